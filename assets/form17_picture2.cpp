// Variant 2, task 9: a loop with a condition.
#include "assets/pictures.h"

namespace art {

// The three listings are one program and must stay in step: a takes 4, 6, 8, 10 and b 12, 30, 54,
// 84, so 84 is printed.
const Listing Form17Picture2{
    .size = {512, 165},
    .school = R"(
алг
нач
  цел a, b
  a := 2; b := 0
  нц пока a <> 10
    a := a + 2
    b := b + 3*a
  кц
  вывод b
кон
)",
    .basic = R"(
DIM a AS INTEGER
DIM b AS INTEGER
a = 2: b = 0
WHILE a <> 10
  a = a + 2
  b = b + 3*a
WEND
PRINT b
END
)",
    .pascal = R"(
var
  a, b: integer;
begin
  a := 2; b := 0;
  while a <> 10 do
  begin
    a := a + 2;
    b := b + 3*a;
  end;
  writeln(b);
end.
)",
};

} // namespace art
