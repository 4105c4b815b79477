// Every text of every screen fits its own box with the installed fonts: a
// clipped statement is a task the pupil cannot read.
#include "harness.h"

#include "shell/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The part of the window where a control of this container can be seen.
QRect visibleArea(const QWidget *w) {
    QRect area = w->window()->rect();
    for (const QWidget *c = w->parentWidget(); c && !c->isWindow(); c = c->parentWidget())
        area &= QRect(c->mapTo(c->window(), QPoint()), c->size());
    return area;
}

// Static texts are drawn without falling back to other fonts, so their own
// font must hold every character they use.
QString missingGlyphs(const QFont &font, const QString &text) {
    const QFontMetrics fm(font);
    QString missing;
    for (char32_t c : text.toUcs4())
        if (c > ' ' && !fm.inFontUcs4(c))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}

QStringList problems(vb::Form *form) {
    QStringList found;
    const QString where = form->objectName() + ": ";
    for (QWidget *w : form->findChildren<QWidget *>()) {
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            text = g->title();
        if (const QString missing = missingGlyphs(w->font(), text); !missing.isEmpty())
            found << where + w->objectName() + " font lacks " + missing;
    }
    for (QLabel *l : form->findChildren<QLabel *>()) {
        const QString name = l->objectName().isEmpty() ? l->parentWidget()->objectName() : l->objectName();
        if (!l->pixmap().isNull()) {
            if (l->pixmap().devicePixelRatio() != qApp->devicePixelRatio())
                found << where + name + " picture not drawn at the screen's ratio";
            const QSizeF size = l->pixmap().deviceIndependentSize();
            if (size.width() > l->width() || size.height() > l->height())
                found << where + name + " picture larger than its box";
            continue;
        }
        if (l->text().isEmpty())
            continue;
        const QRect text = harness::textRect(l);
        const QRect own(l->mapTo(form, l->contentsRect().topLeft()), l->contentsRect().size());
        if (!own.contains(text))
            found << where + name +
                         QStringLiteral(" text %1x%2 does not fit %3x%4: ")
                             .arg(text.width())
                             .arg(text.height())
                             .arg(own.width())
                             .arg(own.height()) +
                         l->text().left(40);
        else if (!visibleArea(l).contains(text))
            found << where + name + " text runs outside its container";
    }
    for (QPushButton *b : form->findChildren<QPushButton *>()) {
        const QFontMetrics fm(b->font());
        if (fm.horizontalAdvance(b->text()) + 8 > b->width() || fm.height() + 4 > b->height())
            found << where + b->objectName() + " caption does not fit: " + b->text();
    }
    for (QGroupBox *g : form->findChildren<QGroupBox *>()) {
        const QFontMetrics fm(g->font());
        if (fm.horizontalAdvance(g->title()) + 16 > g->width())
            found << where + g->objectName() + " caption does not fit";
    }
    return found;
}

} // namespace

class FitTest : public QObject {
    Q_OBJECT
  private slots:
    void everyTextFits_data() {
        QTest::addColumn<QString>("screen");
        for (const QString &name : vb::Screens::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextFits() {
        QFETCH(QString, screen);
        harness::Run run;
        vb::Form &form = run.screens.form(screen);
        const QStringList found = problems(&form);
        if (!found.isEmpty())
            QFAIL(qPrintable(found.join('\n')));
    }

    // The check itself sees a text that is cut off and a letter its font lacks.
    void seesClippedText() {
        harness::Run run;
        vb::Form probe("Probe", "Probe", vb::WindowStyle::Borderless, {0, 0, 6000, 3000});
        vb::label(&probe, "Label1", {0, 0, 1500, 375}, "Слишком длинный текст для такой метки",
                  vb::Font("MS Sans Serif", 9.75));
        vb::button(&probe, "Command1", {0, 600, 600, 375}, "Подвести  итоги теста",
                   vb::Font("MS Sans Serif", 13.5));
        vb::label(&probe, "Label2", {0, 1200, 1500, 375}, "ДА漢", vb::Font("MS Sans Serif", 9.75));
        QCOMPARE(problems(&probe).size(), 3);
    }
};

QTEST_MAIN(FitTest)
#include "tst_fit.moc"
