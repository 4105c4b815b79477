// Every picture box shows a drawing, and every kind of drawing depends on all
// of its data. That a box shows its own task's data is checked where tst_keys
// takes that data.
#include "harness.h"

#include "assets/pictures.h"

using namespace art;

namespace {
// Tells whether a change to the data alters the drawing. The change is made on a copy, so the
// shared picture stays as it was for later checks, and the two images are compared pixel by pixel.
// A change that leaves the data as it was gives false.
template <class Kind, class Change> bool shows(const Kind &picture, Change change) {
    Kind changed = picture;
    change(changed);
    return render(changed, 1).toImage() != render(picture, 1).toImage();
}
} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void boxesShowDrawings_data() { course::addPageRows(); }
    void boxesShowDrawings() {
        QFETCH(Page, page);
        // The sizes stand in the order in which the boxes are looked up by name. A page that is
        // not listed gets an empty list from value(), so it must have no picture box at all.
        const QMap<zurk::Screen, QList<QSize>> sizes = {
            {Form3, {{189, 135}}},
            {Form4, {{391, 72}, {135, 148}}},
            {Form6, {{484, 129}}},
            {Form7, {{489, 158}}},
            {Form8, {{486, 254}}},
            {Form9, {{155, 132}, {486, 227}}},
            {Form11, {{414, 69}, {382, 135}}},
            {Form13, {{452, 172}}},
            {Form14, {{343, 55}, {477, 84}}},
            {Form16, {{484, 129}}},
            {Form17, {{512, 165}}},
            {Form18, {{515, 277}}},
            {Form19, {{183, 142}, {496, 152}}},
            {Form21, {{444, 71}, {286, 138}}},
        };
        harness::Run run;
        QList<QSize> found;
        for (const QString name : {"Picture1", "Picture2", "Picture3"}) {
            const auto *box = run.screens.form(page.screen).findChild<QLabel *>(name);
            // Names may be missing on a page, even between others. Only boxes that exist add a
            // size, so a lost or an extra box changes the length of the list.
            if (!box)
                continue;
            const QImage shown = harness::shownPicture(box);
            found << shown.size();
            int ink = 0;
            // Each pixel darker than grey level 160 adds one. More than a fiftieth of the area
            // must be dark: for 189 by 135 that is 25515 / 50 = 510 in whole numbers, so at least
            // 511 pixels.
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    ink += qGray(shown.pixel(x, y)) < 160;
            QVERIFY2(ink > shown.width() * shown.height() / 50, qPrintable(name + " is blank"));
        }
        QCOMPARE(found, sizes.value(page.screen));
    }

    // A painter that left something out would still draw rules and dots.
    void paintersDrawAllTheirData() {
        harness::Run run;
        // Most changes touch the last item of a list, because a painter that stops one short would
        // miss just that one.
        QVERIFY(shows(Form3Picture1, [](RoadTable &t) { ++t.roads.last().length; }));
        QVERIFY(shows(Form4Picture1, [](Spreadsheet &s) { s.rows.last().last() = "0"; }));
        QVERIFY(shows(Form4Picture2, [](PieChart &c) { ++c.shares.last(); }));
        QVERIFY(shows(Form6Picture1, [](LetterTable &t) { t.letters.back() = u'А'; }));
        // The three texts of the listing are changed in turn, as one could be left out while the
        // others are drawn. Each searched piece must occur in its text: if replace() finds
        // nothing, the data stays the same and the check fails. Anyone who rewords a listing has
        // to adapt these.
        QVERIFY(shows(Form8Picture1, [](Listing &l) { l.school.replace("кон", "нок"); }));
        QVERIFY(shows(Form8Picture1, [](Listing &l) { l.basic.replace("PRINT term", "PRINT m"); }));
        QVERIFY(shows(Form8Picture1, [](Listing &l) { l.pascal.replace("end.", "end;"); }));
        // The new value must differ from the one in the data. If the last road already joined
        // these towns, nothing would change and the check would fail.
        QVERIFY(shows(Form9Picture1, [](RoadScheme &s) { s.roads.last() = {u'К', u'Е'}; }));
        QVERIFY(shows(Form9Picture2, [](RecordTable &t) { t.fields.last() = "0"; }));
        QVERIFY(shows(Form9Picture2, [](RecordTable &t) { t.records.last().last() = "0"; }));
        QVERIFY(shows(Form11Picture2, [](AddressTable &t) { t.fragments.last().text = "0"; }));
        QVERIFY(shows(Form11Picture2, [](AddressTable &t) { t.fragments.last().letter = u'Я'; }));
        QVERIFY(shows(Form11Picture3, [](QueryTable &t) { t.queries.last().text = "0"; }));
        QVERIFY(shows(Form11Picture3, [](QueryTable &t) { t.queries.last().letter = u'Я'; }));
        // This picture holds a table as well as several schemes, so a length is changed in each of
        // them separately.
        QVERIFY(shows(Form13Picture1, [](SchemeChoice &c) { ++c.table.roads.last().length; }));
        QVERIFY(shows(Form13Picture1, [](SchemeChoice &c) { ++c.schemes.last().roads.last().length; }));
        QVERIFY(
            shows(Form13Picture1, [](SchemeChoice &c) { c.schemes.last().towns.last().nameOffset = {}; }));
        // The first and the last chart are both tried, so a painter that draws one chart for all
        // would be caught.
        QVERIFY(shows(Form14Picture2, [](ChartChoice &c) { ++c.charts.first().shares.last(); }));
        QVERIFY(shows(Form14Picture2, [](ChartChoice &c) { ++c.charts.last().shares.last(); }));
    }

    // A cost written near a crossing could belong to either road.
    void noRoadsCrossInTheSchemesOfCosts() {
        for (const auto &[towns, roads] : Form13Picture1.schemes) {
            QMap<QChar, QPointF> at;
            // The map is filled before any road is looked at. Its operator[] would quietly put an
            // unknown town at (0, 0), so each road must end in towns of its own scheme.
            for (const Town &town : towns)
                at[town.name] = town.at;
            // Only pairs with four different ends are tested. A road paired with itself has two,
            // and roads A-B and B-C have three and rightly meet at B. Bounded means that the
            // segments themselves cross; lines that would meet only if extended are allowed.
            for (const Road &a : roads)
                for (const Road &b : roads)
                    if (QSet<QChar>{a.from, a.to, b.from, b.to}.size() == 4)
                        QVERIFY(QLineF(at[a.from], at[a.to]).intersects({at[b.from], at[b.to]}) !=
                                QLineF::BoundedIntersection);
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
