// Variant 2, task 10: the days on which the temperature did not fall.
#include "assets/pictures.h"

namespace art {

// The three listings are one program and must keep the same data and test. Of 3, -1, 2, 0, 0, 4,
// -2 five values pass, so 5 is printed. The two zeros count because the test is >=; with > the
// result would be 3.
const Listing Form18Picture1{
    .size = {515, 277},
    .school = R"(
алг
нач
  цел k, count
  цел таб Dat[1:7]
  Dat[1]:=3; Dat[2]:=-1
  Dat[3]:=2; Dat[4]:=0
  Dat[5]:=0; Dat[6]:=4
  Dat[7]:=-2; count:=0
  нц для k от 1 до 7
    если Dat[k] >= 0 то
      count := count + 1
    все
  кц
  вывод count
кон
)",
    .basic = R"(
DIM k AS INTEGER
DIM count AS INTEGER
DIM Dat(7) AS INTEGER
Dat(1)=3: Dat(2)=-1
Dat(3)=2: Dat(4)=0
Dat(5)=0: Dat(6)=4
Dat(7)=-2: count=0
FOR k = 1 TO 7
  IF Dat(k) >= 0 THEN
    count = count + 1
  END IF
NEXT k
PRINT count
END
)",
    .pascal = R"(
var
  k, count: integer;
  Dat: array[1..7]
    of integer;
begin
  Dat[1]:=3; Dat[2]:=-1;
  Dat[3]:=2; Dat[4]:=0;
  Dat[5]:=0; Dat[6]:=4;
  Dat[7]:=-2; count:=0;
  for k := 1 to 7 do
    if Dat[k] >= 0 then
      count := count + 1;
  writeln(count);
end.
)",
};

} // namespace art
