// The task pictures, named after the screen and the box that show them. Each
// one's data is in the file of its name.
#pragma once

#include "assets/charts.h"
#include "assets/listing.h"
#include "assets/roads.h"
#include "assets/tables.h"

namespace art {

extern const RoadTable Form3Picture1;
extern const Spreadsheet Form4Picture1;
extern const PieChart Form4Picture2;
extern const LetterTable Form6Picture1; // Form16 shows it too
extern const Listing Form7Picture2;
extern const Listing Form8Picture1;
extern const RoadScheme Form9Picture1;
extern const RecordTable Form9Picture2;
extern const AddressTable Form11Picture2;
extern const QueryTable Form11Picture3;

extern const SchemeChoice Form13Picture1;
extern const Spreadsheet Form14Picture1;
extern const ChartChoice Form14Picture2;
extern const Listing Form17Picture2;
extern const Listing Form18Picture1;
extern const RoadScheme Form19Picture1;
extern const RecordTable Form19Picture2;
extern const AddressTable Form21Picture2;
extern const QueryTable Form21Picture3;

} // namespace art
