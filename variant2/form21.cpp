// Variant 2, tasks 16 to 18: a chain of letters rewritten twice, the parts of
// a file's address, and search queries; then on to the results.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Builds the last task page: three frames, each with a statement and a box for an answer in
// capital Russian letters, the second and third also with a picture. It ends with resultsButton,
// which is given no target screen, where the other pages name the page to open next. The boxes are
// tied to their tasks by the numbers 16, 17 and 18.
class Form21 : public TaskPage {
  public:
    Form21() : TaskPage(Screen::Form21, WindowStyle::Sizable, {825, 1020, 12690, 11115}) {
        auto *Frame1 = taskFrame("Frame1", {120, 120, 12375, 3135}, "В16.");
        statement(Frame1, "Label7", {240, 480, 11895, 1215},
                  "Некоторый алгоритм из одной цепочки символов получает новую цепочку следующим образом. "
                  "Сначала записывается исходная цепочка символов, после неё записывается первый символ "
                  "исходной цепочки, а затем ещё раз записывается исходная цепочка символов. Получившаяся "
                  "цепочка является результатом работы алгоритма.\n"
                  "Например, если исходной цепочкой была цепочка ЛЕС, то результатом работы алгоритма будет "
                  "цепочка ЛЕСЛЛЕС.");
        // Two lines at most: the answer label and box stand under its end.
        boldStatement(Frame1, "Label8", {240, 1800, 11895, 615},
                      "Дана цепочка символов УЖ. Какая цепочка получится, если применить алгоритм дважды (к "
                      "данной цепочке, а затем к результату)? Ответ запишите русскими ПРОПИСНЫМИ буквами без "
                      "пробелов и запятых.");
        // The box is 3135 wide, against 1815 for Text3, which leaves more room for the
        // eleven-letter answer.
        auto *Text1 = answer(Frame1, 16, "Label1", {7920, 2400}, "Text1", {8880, 2280, 3135, 615});

        auto *Frame2 = taskFrame("Frame2", {120, 3360, 12375, 2535}, "В17.");
        statement(Frame2, "Label3", {360, 360, 11655, 855},
                  "Доступ к файлу lesson.txt, находящемуся на сервере school.ru, осуществляется по протоколу "
                  "http. В таблице фрагменты адреса файла закодированы буквами от А до Ж. Запишите "
                  "последовательность этих букв, кодирующую адрес указанного файла в сети Интернет. Ответ "
                  "запишите русскими ПРОПИСНЫМИ буквами без пробелов и запятых.");
        auto *Picture2 = picture(Frame2, "Picture2", {840, 1200, 6735, 1095}, art::Form21Picture2);
        auto *Text2 = answer(Frame2, 17, "Label2", {8040, 1680}, "Text2", {9120, 1560, 2895, 615});

        auto *Frame3 = taskFrame("Frame3", {120, 6000, 12375, 3375}, "В18.");
        // Joining words with | can only keep or widen the set of pages found, and joining them
        // with & can only keep or narrow it. The order asked for is ascending, so the narrowest
        // query comes first.
        statement(Frame3, "Label4", {360, 480, 11895, 615},
                  "В таблице даны запросы к поисковому серверу; знак | означает «ИЛИ», знак & — «И». "
                  "Расположите их буквы в порядке возрастания числа найденных страниц. Ответ запишите "
                  "русскими ПРОПИСНЫМИ буквами без пробелов и запятых.");
        auto *Picture3 = picture(Frame3, "Picture3", {1800, 1080, 4455, 2070}, art::Form21Picture3);
        auto *Text3 = answer(Frame3, 18, "Label5", {8040, 2400}, "Text3", {9360, 2280, 1815, 615});

        auto *Command1 = resultsButton("Command1", {4440, 10080});
        // The list runs roughly from the bottom task up to the first, with the results button at
        // the end.
        focusOrder({Picture3, Text3, Text2, Picture2, Text1, Command1});
    }
};

// The caller receives sole ownership of the new page through the unique_ptr.
std::unique_ptr<Form> makeForm21() {
    return std::make_unique<Form21>();
}

} // namespace zurk
