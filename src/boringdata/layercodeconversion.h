#pragma once

class TRockClass;

namespace zandrel {
class TSInt;
}

// Conversions between the short layer codes of the older exchange forms and the nine-digit rock-class codes,
// through the tables of layercodetables.h. A reading conversion stores the code it finds with owner 0 into one
// component of target and reports that component's number (1 to 4; 1 when nothing matched); a short code that
// converts to nothing is marked with owner 1 and the result is false.

// A soil code of the oldest exchange form.
bool SoilCodeToRockClass(zandrel::TSInt &soilCode, TRockClass &target, int &component);
// The soil code for a component; 99 for a rock code outside the soil range, 98 for one no table knows.
int RockClassToSoilCode(const TRockClass &rockClass);

// A four- or five-digit geology code of the 2.x exchange forms.
bool GeologyCodeToRockClass(zandrel::TSInt &geologyCode, TRockClass &target, int &component);
// The nine-digit code of a four-digit geology code and the component it goes into; 999999999 when its group is
// unknown.
int GeologyGroupCodeToRockCode(int geologyCode, int &component);
// The geology code for a component; 99999 when nothing fits. With useGroupCodes (the log styles whose value has
// the bit of value 2) the first two rows of the geology table give the four-digit codes 1100 and 3000.
int RockClassToGeologyCode(const TRockClass &rockClass, bool useGroupCodes);
