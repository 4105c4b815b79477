// Variant 1, task 9: a counted loop.
#include "assets/pictures.h"

namespace art {

// All three texts must keep to the same loop: k from 0 to 8 makes nine passes, so s ends at 50 - 9
// * 4 = 14.
const Listing Form7Picture2{
    .size = {489, 158},
    .school = R"(
алг
нач
  цел s, k
  s := 50
  нц для k от 0 до 8
    s := s - 4
  кц
  вывод s
кон
)",
    .basic = R"(
DIM s AS INTEGER
DIM k AS INTEGER
s = 50
FOR k = 0 TO 8
  s = s - 4
NEXT k
PRINT s
END
)",
    .pascal = R"(
var
  s, k: integer;
begin
  s := 50;
  for k := 0 to 8 do
    s := s - 4;
  writeln(s);
end.
)",
};

} // namespace art
