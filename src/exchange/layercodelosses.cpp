/*
 * Warns about layer codes that a standard-form write cannot carry into the target version's
 * notation. A loss is found by a round trip: short codes are turned into a rock class and back, or
 * rock classes are compared with what the layer's short codes read back as. Both work on copies,
 * so the layers stay unchanged. Distinct codes and the number of affected layers are gathered over
 * all layers first, which gives one warning per element instead of one per layer.
 */
#include "exchange/layercodelosses.h"

#include "boringdata/layercodeconversion.h"
#include "boringdata/rockclass.h"
#include "boringdata/rocksoil.h"
#include "exchange/layers.h"
#include "foundation/errors/errorlist.h"

#include <QStringList>

using zandrel::TRockSoil;
using zandrel::TSInt;

namespace {

constexpr int kLastShortCodeVersion = 210;
const QString kShortCodePattern = QStringLiteral("00000");
const QString kRockCodePattern = QStringLiteral("000000000");
const QString kRockCode = QStringLiteral("岩石土コード");

// Only SoilCodes counts as soil; any other value is handled as geology codes.
bool soilCodes(int codeSystem)
{
    return codeSystem == TRockSoilNameCodes::SoilCodes;
}

QString codeElement(int codeSystem)
{
    return soilCodes(codeSystem) ? QStringLiteral("地質区分_地質コード") : QStringLiteral("土質岩種区分_分類コード");
}

// The codes "01100" and "11010" become 「01100」「11010」.
QString quoted(const QStringList &texts)
{
    return QStringLiteral("「") + texts.join(QStringLiteral("」「")) + QStringLiteral("」");
}

QString layerCount(int layers)
{
    return QStringLiteral("（%1層）").arg(layers);
}

// Keeps the order in which the texts were first met.
void appendOnce(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list.append(text);
}

// The short code a later form's rock class gives back for a short code: the code itself when that class gives it
// back (a rock log's writer gives the group code of the first two rows, "01100" for "11010": the same rock code in
// another notation) or when it does not convert (the read names that); else the code the writer gives.
int shortCodeGivenBack(int codeSystem, const TSInt &code)
{
    // The converters work on a copy, so the layer's own code cannot change.
    TSInt probe = code;
    TRockClass rockClass;
    int component = 1;
    if (soilCodes(codeSystem)) {
        if (!SoilCodeToRockClass(probe, rockClass, component))
            return code.value;
        return RockClassToSoilCode(rockClass);
    }
    if (!GeologyCodeToRockClass(probe, rockClass, component))
        return code.value;
    const int back = RockClassToGeologyCode(rockClass, false);
    // A match in either notation counts as no loss. Only when both differ is the code made with
    // false returned, and the warning then names that one.
    return back == code.value || RockClassToGeologyCode(rockClass, true) == code.value ? code.value : back;
}

// What was lost under one code system. The two lists drop duplicates separately, so they do not
// pair up: two codes that both become a third give two entries in codes and one in givenBack.
struct Narrowed
{
    QStringList codes;
    QStringList givenBack;
    int layers = 0;
};

void warnShortCodesNarrowed(const std::vector<TRockSoil> &layers)
{
    Narrowed found[2]; // soil codes, geology codes
    for (const TRockSoil &layer : layers) {
        // The origin is dereferenced just below, so this test has to come first.
        if (!OlderEntriesAsRead(layer))
            continue;
        const int codeSystem = layer.nameCodes.origin->codeSystem;
        Narrowed &narrowed = found[soilCodes(codeSystem) ? 0 : 1];
        // A layer has two codes but counts once: if both are narrowed, both are listed and layers
        // grows by 1.
        bool counted = false;
        for (const TSInt *code : {&layer.nameCodes.code1, &layer.nameCodes.code2}) {
            if (code->IsEmpty())
                continue;
            const int back = shortCodeGivenBack(codeSystem, *code);
            if (back == code->value)
                continue;
            appendOnce(narrowed.codes, code->Format(kShortCodePattern));
            appendOnce(narrowed.givenBack, zandrel::TInt(back).Format(kShortCodePattern));
            narrowed.layers += counted ? 0 : 1;
            counted = true;
        }
    }
    for (const int codeSystem : {int(TRockSoilNameCodes::SoilCodes), int(TRockSoilNameCodes::GeologyCodes)}) {
        const Narrowed &narrowed = found[soilCodes(codeSystem) ? 0 : 1];
        if (narrowed.layers == 0)
            continue;
        const QString element = codeElement(codeSystem);
        zandrel::AddRecordWarning(element + QStringLiteral("の") + quoted(narrowed.codes)
                                      + QStringLiteral("を書き出せませんでした"),
                                  element,
                                  QStringLiteral("同じだけ言い表す岩石土コードがないため") + quoted(narrowed.givenBack)
                                      + QStringLiteral("にあたるコードで書き出しました") + layerCount(narrowed.layers),
                                  {});
    }
}

// The codes of set that a read of the entries does not give back, in order.
void appendLostRockCodes(const TRockClassSet &set, const TRockClassSet &readBack, QStringList &codes, bool &lost)
{
    // A different kind is a loss even when every code agrees.
    if (set.kind != readBack.kind)
        lost = true;
    // Rows are compared by position. A row beyond the end of readBack has lost all its codes; the
    // size test comes first so that the index stays in range. Empty codes are passed over, as
    // there is nothing to lose.
    for (std::size_t i = 0; i < set.classes.size(); ++i) {
        for (int component = 1; component <= 4; ++component) {
            const TSInt *code = set.classes[i].component(component);
            const bool same = i < readBack.classes.size() && readBack.classes[i].GetCode(component) == code->value;
            if (same || code->IsEmpty())
                continue;
            // The list takes a code once, but lost is set each time, so a later layer with a code
            // already listed is still counted.
            appendOnce(codes, code->Format(kRockCodePattern));
            lost = true;
        }
    }
}

// Converts no rock class itself: it compares each set with what the layer's name codes hold now,
// so those must already be the codes that go out.
void warnRockCodesNarrowed(const std::vector<TRockSoil> &layers, int codeSystem)
{
    QStringList codes;
    int count = 0;
    for (const TRockSoil &layer : layers) {
        // Entries as read go out as they were; a set no entries can give keeps the entries it has.
        if (layer.nameCodes.origin || !HasConvertibleRockClasses(layer) || layer.rockClassSets.empty())
            continue;
        TRockSoil readBack;
        readBack.nameCodes = layer.nameCodes;
        readBack.nameCodes.origin.reset();
        if (soilCodes(codeSystem))
            readBack.ReadSoilClassCodes();
        else
            readBack.ReadGeologyClassCodes();
        // Stands in when the short codes give no set at all; every code of the layer's set then
        // counts as lost.
        const TRockClassSet none;
        bool lost = false;
        appendLostRockCodes(layer.rockClassSets.front(),
                            readBack.rockClassSets.empty() ? none : readBack.rockClassSets.front(), codes, lost);
        count += lost ? 1 : 0;
    }
    if (count == 0)
        return;
    zandrel::AddRecordWarning(kRockCode + QStringLiteral("の") + quoted(codes) + QStringLiteral("を書き出せませんでした"),
                              kRockCode,
                              QStringLiteral("同じだけ言い表す") + codeElement(codeSystem)
                                  + QStringLiteral("がないため近いコードで書き出しました") + layerCount(count),
                              {});
}

} // namespace

// Above 210 short codes have to become rock codes, so the short ones are checked. Up to 210 it is
// the other way round: 110 checks against soil codes, 200 and 210 against geology codes.
void WarnLayerCodesNarrowed(const std::vector<TRockSoil> &layers, int version, bool extended)
{
    if (extended)
        return;
    if (version > kLastShortCodeVersion)
        warnShortCodesNarrowed(layers);
    else
        warnRockCodesNarrowed(layers,
                              version <= 110 ? TRockSoilNameCodes::SoilCodes : TRockSoilNameCodes::GeologyCodes);
}
