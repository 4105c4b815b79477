#include "shell/controls.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <climits>

namespace zurk {

namespace {
template <class W> W *place(W *w, const QString &name, Twips where) {
    w->setObjectName(name);
    w->setGeometry(where.toPixels());
    return w;
}

// An etched border whose top edge runs through
// the middle of the caption, so the controls placed near the top stand inside.
class Frame : public QGroupBox {
  public:
    Frame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        const QRect border = rect().adjusted(0, fm.height() / 2, -1, -1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(border.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(border.adjusted(1, 1, 0, 0));
        if (title().isEmpty())
            return;
        const QRect caption(6, 0, fm.horizontalAdvance(title()) + 4, fm.height());
        p.fillRect(caption, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(caption, Qt::AlignCenter, title());
    }
};

// Draws its circle level with its text rather than in the middle of its box.
// The whole box takes the click.
class OptionButton : public QRadioButton {
  public:
    OptionButton(QWidget *parent, int textTop) : QRadioButton(parent), textTop_(textTop) {}

  protected:
    bool hitButton(const QPoint &at) const override { return rect().contains(at); }

    void paintEvent(QPaintEvent *) override {
        constexpr int LineHeight = 17; // pixels at full size
        QStylePainter p(this);
        QStyleOptionButton look;
        initStyleOption(&look);
        look.rect = QRect(0, 0, LineHeight, LineHeight);
        p.translate(0, textTop_);
        p.scale(layoutScale(), layoutScale());
        p.drawControl(QStyle::CE_RadioButton, look);
    }

  private:
    int textTop_;
};

class Line : public QWidget {
  public:
    Line(QWidget *parent, QPoint a, QPoint b) : QWidget(parent), a_(a), b_(b) {}

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.drawLine(a_ - pos(), b_ - pos());
    }

  private:
    QPoint a_, b_;
};

// A passive control lets clicks fall through, and Form puts it beneath the others.
void makePassive(QWidget *w) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Pictures are drawn with exactly the pixels that the display gives them, so
// they are never resampled.
qreal pictureZoom() {
    return qApp->devicePixelRatio() * layoutScale();
}

QLabel *pictureLabel(QWidget *in, const QString &name, Twips where, QPixmap pixels) {
    auto *l = place(new QLabel(in), name, where);
    pixels.setDevicePixelRatio(qApp->devicePixelRatio());
    l->setPixmap(pixels);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}
} // namespace

QLabel *label(QWidget *in, const QString &name, Twips where, const QString &text, const QFont &font,
              Qt::Alignment align) {
    auto *l = place(new QLabel(in), name, where);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font);
    l->setWordWrap(true);
    l->setAlignment(align | Qt::AlignTop);
    makePassive(l);
    return l;
}

QWidget *labelGroup(QWidget *in, const QString &name, Twips where) {
    QWidget *group = place(new QWidget(in), name, where);
    makePassive(group);
    return group;
}

QPushButton *button(QWidget *in, const QString &name, Twips where, const QString &text, const QFont &font) {
    auto *b = place(new QPushButton(text, in), name, where);
    b->setFont(font);
    // Return presses the focused button too; there is still no default button.
    b->setAutoDefault(true);
    return b;
}

QGroupBox *frame(QWidget *in, const QString &name, Twips where, const QString &caption, const QFont &font) {
    auto *g = place(new Frame(caption, in), name, where);
    g->setFont(font);
    return g;
}

QRadioButton *option(QWidget *in, const QString &name, Twips where, int textTop) {
    return place(new OptionButton(in, textTop - px(where.top)), name, where);
}

QLineEdit *textBox(QWidget *in, const QString &name, Twips where, const QFont &font) {
    auto *t = place(new QLineEdit(in), name, where);
    QFont typed = font;
    typed.setStyleStrategy(QFont::PreferDefault); // any character typed or pasted finds a font
    t->setFont(typed);
    t->setMaxLength(INT_MAX);
    return t;
}

QLabel *picture(QWidget *in, const QString &name, Twips where, const art::Picture &art) {
    auto *l = pictureLabel(in, name, where, art::render(art, pictureZoom()));
    l->setFocusPolicy(Qt::StrongFocus);
    return l;
}

QLabel *image(QWidget *in, const QString &name, Twips where, const art::Illustration &art) {
    auto *l = pictureLabel(in, name, where, art.pixels(pictureZoom()));
    makePassive(l);
    return l;
}

QWidget *line(QWidget *in, const QString &name, QPoint from, QPoint to) {
    const QPoint a(px(from.x()), px(from.y())), b(px(to.x()), px(to.y()));
    const QRect box = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
    auto *l = new Line(in, a, b);
    l->setObjectName(name);
    l->setGeometry(box);
    makePassive(l);
    return l;
}

} // namespace zurk
