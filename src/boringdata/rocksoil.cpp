#include "boringdata/rocksoil.h"

#include "boringdata/layercodeconversion.h"
#include "platform/designedexception.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

namespace zandrel {

namespace {

const QChar kNameSeparator(u'・');
const QString kAlternation = QStringLiteral("互層");
constexpr int kMinimumNameForAlternation = 4;
constexpr int kWrittenCodeOwner = 0;

using ReadConversion = bool (*)(TSInt &, TRockClass &, int &);
using WriteConversion = std::function<int(const TRockClass &)>;

// Two codes that land in the same component make an alternation (one entry each, the names joined with "互層"
// once); a second code of another component completes the first entry, and in the 2.x form joins its name to the
// first. Either joins a second name only when there is one: a layer the file names once keeps that name.
bool readClassCodes(TRockSoil &layer, ReadConversion convert, bool joinNameOfSecondComponent)
{
    TRockSoilNameCodes &codes = layer.nameCodes;
    TRockClassSet set;
    int firstComponent = 1;
    const bool firstConverted = convert(codes.code1, set.classes.front(), firstComponent);
    layer.name = codes.name1;
    layer.symbol = codes.symbol1;

    bool secondConverted = true;
    if (!codes.code2.IsEmpty()) {
        TRockClass second;
        int secondComponent = 1;
        secondConverted = convert(codes.code2, second, secondComponent);
        if (secondComponent == firstComponent) {
            // "砂岩泥岩互層" with a second code and symbol but no second name stays as stated, not "砂岩泥岩互層・互層".
            if (!codes.name2.isEmpty()) {
                layer.name += kNameSeparator + codes.name2;
                if (layer.name.size() >= kMinimumNameForAlternation && !layer.name.endsWith(kAlternation))
                    layer.name += kAlternation;
            }
            layer.symbol += kNameSeparator + codes.symbol2;
            set.kind = TRockClassSet::Alternating;
            set.classes.push_back(second);
        } else {
            if (TSInt *target = set.classes.front().component(secondComponent))
                *target = *second.component(secondComponent);
            // A second entry with a code and no name (a symbol alone) adds nothing to the name, not a bare "・".
            if (joinNameOfSecondComponent && !codes.name2.isEmpty())
                layer.name += kNameSeparator + codes.name2;
        }
    }

    if (firstConverted && secondConverted) {
        layer.rockClassSets.assign(1, set);
        return true;
    }
    // The name analysis takes over from here and expects a first set with an entry to fill.
    if (layer.rockClassSets.empty())
        layer.AddRockClassSet();
    else if (layer.rockClassSets.front().classes.empty())
        layer.rockClassSets.front().Reset();
    return false;
}

struct MixedRockCodes
{
    int code;
    std::optional<QString> symbol; // the layer's own symbol when not given
};

// Builds the entries in a fresh record and stores it only at the end, so a name or symbol that does not split
// into the two parts of an alternation leaves nameCodes as it was. The entries of the set are reached through
// TRockClassSet::At, whose designed failure reaches the application's event dispatch.
bool writeClassCodes(TRockSoil &layer, const WriteConversion &convert, const MixedRockCodes &mixed)
{
    const TRockClassSet defaultSet;
    const TRockClassSet &set = layer.rockClassSets.empty() ? defaultSet : layer.rockClassSets.front();
    TRockSoilNameCodes codes;

    if (set.kind == TRockClassSet::Alternating) {
        const QStringList names = layer.name.split(kNameSeparator);
        if (names.size() < 2)
            return false;
        codes.name1 = names.at(0);
        codes.code1 = TSInt(convert(set.At(0)), kWrittenCodeOwner);
        QString secondName = names.at(1);
        if (secondName.contains(kAlternation))
            secondName.chop(kAlternation.size());
        codes.name2 = secondName;
        codes.code2 = TSInt(convert(set.At(1)), kWrittenCodeOwner);
        if (!layer.symbol.isEmpty()) {
            const QStringList symbols = layer.symbol.split(kNameSeparator);
            if (symbols.size() < 2)
                return false;
            codes.symbol1 = symbols.at(0);
            codes.symbol2 = symbols.at(1);
        }
    } else if (set.kind == TRockClassSet::Mixed) {
        codes.code1 = TSInt(mixed.code, kWrittenCodeOwner);
        codes.name1 = layer.name;
        codes.symbol1 = mixed.symbol.value_or(layer.symbol);
    } else {
        codes.code1 = TSInt(convert(set.At(0)), kWrittenCodeOwner);
        codes.name1 = layer.name;
        codes.symbol1 = layer.symbol;
    }
    layer.nameCodes = codes;
    return true;
}

bool sameCodes(const TRockClass &left, const TRockClass &right)
{
    for (int component = 1; component <= 4; ++component) {
        if (left.GetCode(component) != right.GetCode(component))
            return false;
    }
    return true;
}

bool sameSet(const TRockClassSet &left, const TRockClassSet &right)
{
    return left.kind == right.kind
           && std::equal(left.classes.begin(), left.classes.end(), right.classes.begin(), right.classes.end(),
                         sameCodes);
}

} // namespace

// Out of range is a caller's fault; the thrown false reaches the application's event dispatch or program entry.
TRockClassSet &TRockSoil::GetRockClassSet(int index)
{
    if (index == 0 && rockClassSets.empty())
        rockClassSets.emplace_back();
    if (index < 0 || index >= int(rockClassSets.size()))
        platform::throwDesignedFalse();
    return rockClassSets[size_t(index)];
}

TRockClassSet &TRockSoil::AddRockClassSet()
{
    return rockClassSets.emplace_back();
}

// The copies are taken first: set may be one of this layer's own sets.
TRockClassSet &TRockSoil::AddRockClassSet(const TRockClassSet &set)
{
    TRockClassSet copy = set;
    return rockClassSets.emplace_back(std::move(copy));
}

TRockClassSet &TRockSoil::SetRockClassSet(const TRockClassSet &set)
{
    TRockClassSet copy = set;
    rockClassSets.clear();
    return rockClassSets.emplace_back(std::move(copy));
}

bool TRockSoil::ReadSoilClassCodes()
{
    return readClassCodes(*this, SoilCodeToRockClass, false);
}

bool TRockSoil::ReadGeologyClassCodes()
{
    return readClassCodes(*this, GeologyCodeToRockClass, true);
}

// 98 is the soil code of a mixed rock; the oldest form has no symbols of its own, so the layer's is kept.
bool TRockSoil::WriteSoilClassCodes()
{
    return writeClassCodes(*this, RockClassToSoilCode, MixedRockCodes{98, std::nullopt});
}

// 20170 is the geology code of "混在岩", whose symbol is "Mx".
bool TRockSoil::WriteGeologyClassCodes(int logStyle)
{
    const bool useGroupCodes = (logStyle & 2) != 0;
    const auto convert = [useGroupCodes](const TRockClass &entry) {
        return RockClassToGeologyCode(entry, useGroupCodes);
    };
    return writeClassCodes(*this, convert, MixedRockCodes{20170, QStringLiteral("Mx")});
}

// A layer without sets compares as the default set it is written with.
void TRockSoil::KeepNameCodesAsRead(int codeSystem)
{
    nameCodes.origin = TRockSoilNameCodes::Origin{
        codeSystem, name, symbol, rockClassSets.empty() ? TRockClassSet() : rockClassSets.front()};
}

bool TRockSoil::NameCodesAsRead(int codeSystem) const
{
    const std::optional<TRockSoilNameCodes::Origin> &origin = nameCodes.origin;
    if (!origin || origin->codeSystem != codeSystem || origin->name != name || origin->symbol != symbol)
        return false;
    return sameSet(origin->set, rockClassSets.empty() ? TRockClassSet() : rockClassSets.front());
}

} // namespace zandrel
