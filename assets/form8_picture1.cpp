// Variant 1, task 10: the first semester with the lowest mark.
#include "assets/pictures.h"

namespace art {

// The three texts hold the same data and must change together. The search starts from m = 7, term
// = 1; k = 3 lowers m to 6 and k = 5 to 4. At k = 7 the mark is 4 again, but the strict < keeps
// the earlier term, so 5 is printed.
const Listing Form8Picture1{
    .size = {486, 254},
    .school = R"(
алг
нач
  цел k, m, term
  цел таб Dat[1:8]
  Dat[1]:=7; Dat[2]:=7
  Dat[3]:=6; Dat[4]:=8
  Dat[5]:=4; Dat[6]:=5
  Dat[7]:=4; Dat[8]:=7
  term:=1; m:=Dat[1]
  нц для k от 2 до 8
    если Dat[k] < m то
      m := Dat[k]
      term := k
    все
  кц
  вывод term
кон
)",
    .basic = R"(
DIM k AS INTEGER
DIM m AS INTEGER
DIM term AS INTEGER
DIM Dat(8) AS INTEGER
Dat(1)=7: Dat(2)=7
Dat(3)=6: Dat(4)=8
Dat(5)=4: Dat(6)=5
Dat(7)=4: Dat(8)=7
term=1: m=Dat(1)
FOR k = 2 TO 8
  IF Dat(k) < m THEN
    m = Dat(k)
    term = k
  END IF
NEXT k
PRINT term
END
)",
    .pascal = R"(
var
  k, m, term: integer;
  Dat: array[1..8]
    of integer;
begin
  Dat[1]:=7; Dat[2]:=7;
  Dat[3]:=6; Dat[4]:=8;
  Dat[5]:=4; Dat[6]:=5;
  Dat[7]:=4; Dat[8]:=7;
  term:=1; m:=Dat[1];
  for k := 2 to 8 do
    if Dat[k] < m then
    begin
      m := Dat[k];
      term := k;
    end;
  writeln(term);
end.
)",
};

} // namespace art
