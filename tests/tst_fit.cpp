// Every screen can be read and reached, on a roomy desktop and on the low ones
// of school laptops: a clipped or covered statement is a task the pupil cannot
// read.
#include "harness.h"

using harness::inWindow;
using harness::shownText;

namespace {

QString called(const QWidget *w) {
    return w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName();
}

// The part of the window where a control of this container can be seen.
QRect visibleArea(const QWidget *w) {
    // Qt clips a child to its parents, so the window's area is narrowed by each container on the
    // way up. `w` must not be a window itself, as the walk starts at its parent.
    QRect area = w->window()->rect();
    for (const QWidget *c = w->parentWidget(); !c->isWindow(); c = c->parentWidget())
        area &= inWindow(c);
    return area;
}

// Static texts are drawn without falling back to other fonts, so their own
// font must hold every character they use.
QStringList missingLetters(const QWidget &form) {
    // Blanks and line breaks are passed over. A missing letter that is used twice is listed twice.
    QStringList found;
    for (const QWidget *w : form.findChildren<QWidget *>())
        for (const QChar c : shownText(w))
            if (c > u' ' && !w->fontMetrics().inFont(c))
                found << called(w) + ": font lacks " + c;
    return found;
}

// A label must hold its content both in its own box and in the visible part of its containers;
// buttons, frames and text boxes are judged by their text plus a margin. A button text 60 pixels
// wide needs a width of 68.
QStringList clipped(const QWidget &form) {
    QStringList found;
    for (const QLabel *l : form.findChildren<QLabel *>()) {
        // A picture counts at its size in logical pixels; its raw size would be larger on a scaled
        // display.
        const QRect content =
            l->pixmap().isNull() ? harness::textRect(l)
                                 : QRect(inWindow(l).topLeft(), l->pixmap().deviceIndependentSize().toSize());
        if (!(inWindow(l) & visibleArea(l)).contains(content))
            found << called(l) + ": cut off";
    }
    for (const QPushButton *b : form.findChildren<QPushButton *>())
        if (b->fontMetrics().horizontalAdvance(b->text()) + 8 > b->width() ||
            b->fontMetrics().height() + 4 > b->height())
            found << called(b) + ": cut off";
    for (const QGroupBox *g : form.findChildren<QGroupBox *>())
        if (g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width())
            found << called(g) + ": cut off";
    // A box scrolls a text that is too long for it, which takes its start out of sight.
    for (QLineEdit *box : form.findChildren<QLineEdit *>())
        if (box->fontMetrics().horizontalAdvance(box->text()) + 4 > box->width())
            found << called(box) + ": cut off";
    return found;
}

// What a control paints, in its window: a label its lines of text, a frame
// its caption and border, any other control its whole box.
QRegion painted(const QWidget *w) {
    if (auto *l = qobject_cast<const QLabel *>(w); l && l->pixmap().isNull())
        return harness::textLines(l);
    if (qobject_cast<const QGroupBox *>(w)) {
        const QFontMetrics metrics = w->fontMetrics();
        // The caption sits on the upper edge, so the border starts half a text height down: 6
        // pixels for a height of 13.
        const QRect border = inWindow(w).adjusted(0, metrics.height() / 2, 0, 0);
        const QRect caption(inWindow(w).topLeft() + QPoint(8, metrics.ascent() - metrics.capHeight()),
                            QSize(metrics.horizontalAdvance(shownText(w)), metrics.capHeight()));
        // A ring 2 pixels wide and the caption remain, so controls well inside the frame do not
        // count as meeting it.
        return QRegion(border) - border.adjusted(2, 2, -2, -2) + caption;
    }
    return w->findChild<QLabel *>() ? QRegion() : inWindow(w); // a row of option texts paints nothing itself
}

// Pairs are tried both ways round and stacking order is not looked at. Two overlapping labels are
// reported twice, once from each side; an empty box appears only as the one that is met.
QStringList covered(const QWidget &form) {
    QStringList found;
    const QList<QWidget *> controls = form.findChildren<QWidget *>();
    for (const QWidget *text : controls)
        for (const QWidget *other : controls) {
            const bool twoFrames =
                qobject_cast<const QGroupBox *>(text) && qobject_cast<const QGroupBox *>(other);
            if (other != text && !twoFrames && !shownText(text).isEmpty() &&
                painted(text).intersects(painted(other)))
                found << called(text) + ": meets " + called(other);
        }
    return found;
}

// The bounds of everything in an image that is darker than its ground.
QRectF inkBounds(const QImage &image, const QColor &ground) {
    // On a ground of grey 240 a pixel below 220 is ink. The result is a QRectF so that its centre
    // can fall on a half: rows 3 to 13 give 8.5.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(ground.rgb()) - 20)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// How far down its window the middle of an option button's circle stands.
qreal circleLevel(QRadioButton *button) {
    // The grab is in device pixels, so the level is divided by the ratio: 12 at a ratio of 1.5 is
    // 8. The button must show nothing but its circle, as all its ink is measured.
    const QImage look = button->grab().toImage();
    const QRectF circle = inkBounds(look, button->palette().window().color());
    return inWindow(button).top() + circle.center().y() / look.devicePixelRatio();
}

} // namespace

// The checks above return their faults as texts, so one failed row can name several at once;
// theChecksSeeFaults runs them on controls made to fail.
class FitTest : public QObject {
    Q_OBJECT
  private slots:
    void everyScreenFits_data() {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<zurk::Screen>("screen");
        // Work areas in logical pixels: 1920x1080 at 150% is 1280x720, of which 680 rows are left.
        // Only the work area is varied here; the display's ratio stays that of the running
        // application.
        const std::pair<const char *, QRect> desktops[] = {
            {"1280x1024", harness::RoomyDesktop},
            {"1366x768", {0, 0, 1366, 728}},
            {"1920x1080 at 150%", {0, 0, 1280, 680}},
            {"1366x768, panels left and above", {64, 32, 1302, 736}},
            {"1280x800 at 125%", {0, 0, 1024, 610}},
            {"1366x768 at 125%", {0, 0, 1093, 574}},
        };
        for (const auto &[desktop, workArea] : desktops)
            for (const zurk::Screen screen : harness::allScreens())
                QTest::addRow("%s on %s", qPrintable(nameOf(screen)), desktop) << workArea << screen;
    }
    void everyScreenFits() {
        QFETCH(QRect, workArea);
        QFETCH(zurk::Screen, screen);
        harness::Run run(workArea);
        // Comes after the Run, which starts from a fresh test state.
        Module1::StartAttempt(1);
        zurk::Form &form = run.screens.form(screen);
        if (screen == Form12)
            harness::score();

        QStringList found = missingLetters(form) + clipped(form) + covered(form);
        // Control positions are relative to the window, so the form's own position is added before
        // comparing with the desktop.
        for (const QWidget *w : form.findChildren<QWidget *>())
            if (!workArea.contains(inWindow(w).translated(form.geometry().topLeft())))
                found << called(w) + ": outside the work area";
        for (const QLabel *l : form.findChildren<QLabel *>())
            if (!l->pixmap().isNull() && l->pixmap().devicePixelRatio() != qApp->devicePixelRatio())
                found << called(l) + ": picture not drawn at the display's ratio";
        // `!text` is tested first, so a button without a text is a fault and the null pointer is
        // not used.
        for (QRadioButton *b : form.findChildren<QRadioButton *>())
            if (const QLabel *text = harness::textBeside(b);
                !text || qAbs(circleLevel(b) - QRectF(harness::textRect(text)).center().y()) > 1.5)
                found << called(b) + ": circle not level with its text";
        QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
    }

    // A picture shrinks whole, rather than losing its right and lower edges.
    void picturesShrinkWhole() {
        // Each call has its own Run, gone before the next begins. Reducing to 12 by 4 cells lets
        // pictures of different sizes be compared, since a cell covers the same share of the
        // picture at either size.
        const auto tones = [](const QRect &workArea) {
            harness::Run run(workArea);
            QList<QImage> pictures;
            for (const zurk::Screen screen : harness::allScreens())
                for (const QLabel *l : run.screens.form(screen).findChildren<QLabel *>())
                    if (!l->pixmap().isNull())
                        pictures << l->pixmap().toImage().scaled(12, 4, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation);
            return pictures;
        };
        const QList<QImage> full = tones(harness::RoomyDesktop), shrunken = tones({0, 0, 1366, 728});
        // The count keeps the loop from passing over nothing; it has to change when a picture is
        // added or removed.
        QCOMPARE(full.size(), 21);
        for (int i = 0; i < full.size(); ++i)
            for (int y = 0; y < full[i].height(); ++y)
                for (int x = 0; x < full[i].width(); ++x)
                    QVERIFY2(qAbs(qGray(full[i].pixel(x, y)) - qGray(shrunken[i].pixel(x, y))) < 32,
                             qPrintable(QString("picture %1 at %2, %3").arg(i).arg(x).arg(y)));
    }

    void nothingShrinksWhileEveryControlHasRoom() {
        harness::Run run(QRect(0, 0, 939, 781));
        // The form itself may reach past the work area: 68 + 741 = 809, beyond the height of 781.
        // It keeps its size because its controls still fit.
        QCOMPARE(run.screens.form(Form21).geometry(), QRect(55, 68, 846, 741));
        for (const zurk::Screen screen : harness::allScreens()) {
            const zurk::Form &form = run.screens.form(screen);
            for (const QWidget *w : form.findChildren<QWidget *>())
                QVERIFY2(QRect(0, 0, 939, 781).contains(inWindow(w).translated(form.geometry().topLeft())),
                         qPrintable(nameOf(screen) + " " + called(w)));
        }
    }

    void theChecksSeeFaults() {
        harness::Run run;
        const QFont font = zurk::Font("MS Sans Serif", 9.75);
        QWidget probe;
        probe.resize(400, 200);
        zurk::label(&probe, "Label1", {0, 0, 1500, 375}, "Слишком длинный текст для такой метки", font);
        zurk::button(&probe, "Command1", {3000, 0, 600, 375}, "Подвести  итоги теста", font);
        zurk::label(&probe, "Label2", {0, 1200, 1500, 375}, "ДА漢", font);
        // Text1 is empty, so it is met by Label2 but reports nothing itself, hence a single
        // message from covered().
        zurk::textBox(&probe, "Text1", {150, 1200, 1500, 375}, font);
        QCOMPARE(clipped(probe), (QStringList{"Label1: cut off", "Command1: cut off"}));
        QCOMPARE(missingLetters(probe), QStringList{"Label2: font lacks 漢"});
        QCOMPARE(covered(probe), QStringList{"Label2: meets Text1"});
    }
};

QTEST_MAIN(FitTest)
#include "tst_fit.moc"
