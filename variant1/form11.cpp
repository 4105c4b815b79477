// Variant 1, tasks 16 to 18: a chain of letters rewritten twice, the parts of
// a file's address, and search queries; then on to the results.
#include "assets/form11_picture2.h"
#include "assets/form11_picture3.h"
#include "assets/form6_picture1.h"
#include "shell/taskpage.h"

namespace vb {

// Three frames are stacked down the page, each with its question and answer box, above the button
// to Form12. Children use coordinates relative to their frame, so a frame can move without
// touching its contents.
class Form11 : public TaskPage {
  public:
    Form11() : TaskPage("Form11", "Form11", WindowStyle::Borderless, {345, 345, 13125, 10845}) {
        using namespace art::form11;

        // Task 16.
        auto *Frame1 = taskFrame("Frame1", {120, 0, 12375, 4095}, "В16.");
        label(Frame1, "Label6", {240, 360, 11895, 1155},
              "Некоторый алгоритм из одной цепочки символов получает новую следующим образом. Если длина "
              "исходной цепочки чётна, то в её середину (между двумя половинами) добавляется символ А, а "
              "если нечётна, то в начало цепочки добавляется символ Б. Затем в полученной цепочке каждая "
              "буква заменяется буквой, следующей за ней в русском алфавите (А — на Б, Б — на В и т. д., а Я "
              "— на А). Получившаяся цепочка является результатом работы алгоритма.",
              fonts::statement());
        // The alphabet comes from a shared value rather than being typed out here.
        label(Frame1, "Label9", {240, 1620, 11895, 375}, "Русский алфавит: " + art::Alphabet,
              fonts::statementBold());
        // By the rule above, ВРМ has odd length, becomes БВРМ and shifts to ВГСН; ПД has even
        // length, becomes ПАД and shifts to РБЕ.
        label(Frame1, "Label7", {240, 2040, 11895, 495},
              "Например, если исходной была цепочка ВРМ, то результатом работы алгоритма будет цепочка ВГСН, "
              "а если исходной была цепочка ПД, то результатом работы алгоритма будет цепочка РБЕ.",
              fonts::statement());
        // ТОР goes to БТОР and then ВУПС. The second pass meets an even length of 4, so ВУПС goes
        // to ВУАПС and then ГФБРТ; the two passes use both branches of the rule. The label ends at
        // 240 + 8295 = 8535, which leaves room for the answer at 8760.
        label(Frame1, "Label8", {240, 2640, 8295, 1335},
              "Дана цепочка русских букв ТОР. Какая цепочка символов получится, если к данной цепочке "
              "применить описанный алгоритм дважды (т. е. применить алгоритм к данной цепочке, а затем к "
              "результату вновь применить алгоритм)? Ответ запишите русскими ПРОПИСНЫМИ буквами без пробелов "
              "и запятых.",
              fonts::statementBold());
        auto *Text1 = answer(Frame1, 16, "Label1", {8760, 3360}, "Text1", {9840, 3240, 1815, 615});

        // Task 17.
        auto *Frame2 = taskFrame("Frame2", {120, 4200, 12375, 2415}, "В17.");
        // The five parts of the address are put in from named values, so the wording follows when
        // a value changes. Their order must match %1 to %5. The multi-argument form of arg fills
        // the places in one pass, so a percent sign inside a value is not taken for a place
        // marker.
        label(Frame2, "Label3", {240, 360, 11895, 795},
              QStringLiteral(
                  "Доступ к файлу %1%2, находящемуся на сервере %3%4, осуществляется по протоколу %5. "
                  "Фрагменты адреса файла закодированы буквами от А до Ж. Запишите последовательность "
                  "этих букв, кодирующую адрес указанного файла в сети Интернет. Ответ запишите "
                  "русскими ПРОПИСНЫМИ буквами без пробелов и запятых.")
                  .arg(FileName, Extension, ServerName, TopLevelDomain, Scheme),
              fonts::statement());
        auto *Picture2 = picture(Frame2, "Picture2", {2040, 1200, 6255, 1095}, art::Form11Picture2);
        auto *Text2 = answer(Frame2, 17, "Label2", {8880, 1680}, "Text2", {9840, 1560, 1815, 615});

        // Task 18.
        auto *Frame3 = taskFrame("Frame3", {120, 6720, 12375, 3135}, "В18.");
        label(Frame3, "Label4", {240, 360, 11895, 555},
              "В таблице даны запросы к поисковому серверу; знак | означает «ИЛИ», знак & — «И». Расположите "
              "их буквы в порядке убывания числа найденных страниц. Ответ запишите русскими ПРОПИСНЫМИ "
              "буквами без пробелов и запятых.",
              fonts::statement());
        auto *Picture3 = picture(Frame3, "Picture3", {2280, 960, 5775, 2055}, art::Form11Picture3);
        auto *Text3 = answer(Frame3, 18, "Label5", {9000, 2400}, "Text3", {9960, 2280, 1815, 615});

        // Form5 and Form10 pass NextFirst where this page passes OwnFirst, so check this argument
        // when copying a button between pages.
        auto *Command1 =
            pageButton("Command1", {5520, 10080, 2655, 615}, "ИТОГИ  ТЕСТА", "Form12", ShowOrder::OwnFirst);
        // Picture2 comes before its answer box, while Picture3 comes after its own.
        focusOrder({Command1, Text1, Picture2, Text2, Text3, Picture3});
    }
};

// The caller owns the returned page.
Form *makeForm11() {
    return new Form11;
}

} // namespace vb
