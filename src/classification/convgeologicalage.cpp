#include "classification/convgeologicalage.h"

#include "classification/geologicalagetable.h"
#include "foundation/values/novalue.h"

namespace {

constexpr int kNoCode = 0;
constexpr int kNoOldCode = 99999;
constexpr int kOtherClass = 999;
constexpr int kHolocene = 111010000;
constexpr int kPleistocene = 111020000;
// An old code "before X" is X's old code plus this.
constexpr int kBeforeOffset = 40;

const GeologicalAgeRow *firstAgeWithCode(int code)
{
    for (const GeologicalAgeRow &row : GeologicalAges()) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

} // namespace

int ConvGeologicalAgeClassToCode(int ageClass)
{
    if (zandrel::IsNoValue(ageClass))
        return ageClass;
    switch (ageClass) {
    case 1:
        return kHolocene;
    case 2:
        return kPleistocene;
    default:
        return kNoCode;
    }
}

int ConvGeologicalAgeOldToCode(int oldCode)
{
    if (zandrel::IsNoValue(oldCode))
        return oldCode;
    if (oldCode == kNoOldCode)
        return kNoCode;
    for (const GeologicalAgeRow &row : GeologicalAges()) {
        if (row.oldCode == oldCode)
            return row.code;
    }
    return kNoCode;
}

int ConvGeologicalAgeCodeToClass(int code, QString &name)
{
    if (zandrel::IsNoValue(code))
        return code;
    if (code == kNoCode)
        return kOtherClass;
    if (code == kHolocene)
        return 1;
    if (code == kPleistocene)
        return 2;
    if (const GeologicalAgeRow *row = firstAgeWithCode(code))
        name = row->name.toString();
    return kOtherClass;
}

// The name carries what the old code cannot: the age itself when it has no old code, or an unknown age written
// as "先" (before) and a known age's name, which is "before" that age's old code.
int ConvGeologicalAgeCodeToOld(int code, QString &name)
{
    if (zandrel::IsNoValue(code))
        return code;
    if (code == kNoCode)
        return kNoOldCode;
    if (const GeologicalAgeRow *row = firstAgeWithCode(code)) {
        if (row->oldCode == kNoOldCode)
            name = row->name.toString();
        return row->oldCode;
    }
    if (name.isEmpty() || name[0] != u'先')
        return kNoOldCode;
    const QStringView rest = QStringView(name).mid(1);
    for (const GeologicalAgeRow &row : GeologicalAges()) {
        if (row.oldCode != kNoOldCode && row.name == rest) {
            name.clear();
            return row.oldCode + kBeforeOffset;
        }
    }
    return kNoOldCode;
}
