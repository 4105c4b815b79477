// The menu: what the examination and this test are, the sources, and the two
// variants.
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/module1.h"
#include "shell/screens.h"

#include <QApplication>

namespace zurk {

// Offers two ways into the test, each pairing a variant with the first page of its own run of
// screens, and one way out.
class Form2 : public Form {
  public:
    // The negative top puts the window's upper edge 180 twips above the origin of the layout. The
    // caption given here replaces the screen's name as the window title.
    Form2() : Form(Screen::Form2, WindowStyle::Borderless, {885, -180, 11745, 9645}, "Меню") {
        const QFont text = Font("MS Sans Serif", 9.75);
        auto *Label1 = label(this, "Label1", {2280, 360, 5895, 615}, "Подготовка к ЗУРК",
                             Font("@Arial Unicode MS", 14.25, Bold), Qt::AlignHCenter);
        // A label draws its text in WindowText, so changing that one role in a copy of its palette
        // recolours this heading alone. The colour is the application's selection colour, read
        // once while the form is being built.
        QPalette highlight = Label1->palette();
        highlight.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Highlight));
        Label1->setPalette(highlight);
        label(this, "Label2", {480, 1320, 10575, 735},
              "Экзаменационная работа по предмету \"Информатика и ИКТ\" состоит из трех частей, включающих в "
              "себя 20 заданий. На выполнение работы отводится 2 часа 30 минут.",
              text);
        label(this, "Label3", {480, 2400, 10575, 735},
              "Данный тест содержит задания 1 и 2 части экзаменационной работы. Рекомендуемое время "
              "выполнения - 1 час 15 минут (75 минут).",
              text);
        label(
            this, "Label4", {480, 3360, 10575, 735},
            "Часть 1 содержит 6 заданий (1-6). К каждому заданию дается 4 варианта ответа, из которых только "
            "один верный. При выполнении этих заданий необходимо выбрать один переключатель.",
            text);
        label(this, "Label5", {480, 4440, 10575, 735},
              "Часть 2 содержит 12 заданий (7-18) с кратким ответом. Ответ к каждому заданию необходимо "
              "записать в отведенное для него поле ПРОПИСНЫМИ буквами.",
              text);
        const QFont variant = Font("@Arial Unicode MS", 14.25, Bold | Italic);
        auto *Command1 = button(this, "Command1", {480, 6120, 2895, 615}, "Вариант 1", variant);
        auto *Command2 = button(this, "Command2", {3840, 6120, 2895, 615}, "Вариант 2 ", variant);
        auto *Command6 =
            button(this, "Command6", {8280, 6120, 2775, 615}, "ВЫХОД", Font("Times New Roman", 18, Bold));
        label(this, "Label6", {360, 7440, 10575, 375},
              "В тесте были использованы материалы:", Font("MS Sans Serif", 9.75, Bold));
        label(this, "Label7", {360, 7800, 11175, 615},
              "- Иванов И. И., Петров П. П. Информатика и ИКТ. Подготовка к экзамену: тренировочные "
              "варианты. - Энск: Учебная книга, 2010.",
              text);
        label(this, "Label8", {360, 8520, 11175, 615},
              "- Сидорова А. А. Информатика и ИКТ. 9 класс. Сборник тренировочных вариантов экзаменационных "
              "работ. - Энск: Школьная библиотека, 2011.",
              text);

        // The variant number and the first page must match: the number alone selects the answer
        // key, and nothing later checks it against the page. Variant 1 starts at Form3 and variant
        // 2 at Form13.
        connect(Command1, &QPushButton::clicked, this, [] { begin(1, Screen::Form3); });
        connect(Command2, &QPushButton::clicked, this, [] { begin(2, Screen::Form13); });
        connect(Command6, &QPushButton::clicked, this, endProgram);
        // The focus starts on the first variant; Tab then goes to ВЫХОД before it reaches the
        // second variant, unlike the order on the screen.
        focusOrder({Command1, Command6, Command2});
    }

  private:
    // The attempt starts before the screen changes.
    static void begin(int variant, Screen firstPage) {
        // Clears the answer sheet while no page of the test has been opened by this click, so it
        // cannot wipe an answer entered there. It also replaces the key, so a new start discards
        // the attempt before it.
        Module1::StartAttempt(variant);
        // This runs inside a click on the window being hidden. Form::hideEvent puts off the
        // release of the native window with a zero timer, so the click is finished before the
        // window is destroyed.
        hideScreen(Screen::Form2);
        showScreen(firstPage);
    }
};

std::unique_ptr<Form> makeForm2() {
    return std::make_unique<Form2>();
}

} // namespace zurk
