/*
 * Gives the options of the N-value graph their stored names, their starting values and their JSON
 * reading. Each of the three enums has one name table: keepUnlessNamed() looks a text up and hands
 * in the present value as its own fallback, and nameOr() goes the other way with a fixed fallback.
 * A name's position in its table is the enum value, so the tables must follow the order of the
 * enums. JSON reading walks the member list in the header, so an option left out of that list is
 * not read.
 */
#include "chart/sptgraphsetting.h"

#include "foundation/values/novalue.h"
#include "graph/enumnames_p.h"

using zandrel::graph::TEnumNameTable;

namespace {

// Indexed by ecSPT60Line: 0 gives "ssl60" and 3 gives "ssl50".
constexpr TEnumNameTable<4> SixtyLineNames = {u"ssl60", u"just50", u"over50", u"ssl50"};
constexpr TEnumNameTable<3> Over50Names = {u"normal", u"fixed", u"limit"};
constexpr TEnumNameTable<3> ArrowNames = {u"none", u"inside", u"outside"};

// A name that matches none keeps the value.
template <typename E, std::size_t N>
bool keepUnlessNamed(const TEnumNameTable<N> &names, const QString &text, E &value)
{
    zandrel::graph::nameToValue(names, text, value, value);
    return true;
}

template <typename E, std::size_t N>
bool nameOr(const TEnumNameTable<N> &names, E value, E fallback, QString &text)
{
    // The enums rest on qint32 and can hold numbers without a name, so the range is checked before
    // the lookup: with four names, -1 and 4 both take the fallback.
    const bool named = value >= 0 && std::size_t(value) < N;
    text = zandrel::graph::valueToName(names, named ? value : fallback);
    return true;
}

} // namespace

bool TextToSPT60Line(const QString &text, ecSPT60Line &value)
{
    return keepUnlessNamed(SixtyLineNames, text, value);
}

bool SPT60LineToText(ecSPT60Line value, QString &text)
{
    return nameOr(SixtyLineNames, value, SPT60LineSSL60, text);
}

bool TextToSPTOver50(const QString &text, ecSPTOver50 &value)
{
    return keepUnlessNamed(Over50Names, text, value);
}

bool SPTOver50ToText(ecSPTOver50 value, QString &text)
{
    return nameOr(Over50Names, value, SPTOver50Normal, text);
}

bool TextToSPTArrow(const QString &text, ecSPTArrow &value)
{
    return keepUnlessNamed(ArrowNames, text, value);
}

bool SPTArrowToText(ecSPTArrow value, QString &text)
{
    // The fallback is not the group's default, which is SPTArrowInside.
    return nameOr(ArrowNames, value, SPTArrowOutside, text);
}

TSPTGraphSetting::TSPTGraphSetting()
    : TSettingGroup(QStringLiteral("graph_setting"))
    , color(QStringLiteral("color"), 0)
    , round_conversion(QStringLiteral("round_conversion"), false)
    , show_conversion(QStringLiteral("show_conversion"), true)
    , always_denominator(QStringLiteral("always_denominator"), false)
    , show_sucide(QStringLiteral("show_sucide"), false)
    , show_no_length(QStringLiteral("show_no_length"), true)
    , sixty_line(QStringLiteral("sixty_line"), SPT60LineJust50)
    , over50(QStringLiteral("over50"), SPTOver50Normal)
    , arrow(QStringLiteral("arrow"), SPTArrowInside)
    , fix_pitch(QStringLiteral("fix_pitch"), zandrel::NoValueInt)
    , circle_size(QStringLiteral("circle_size"), 50)
{
}

// Sets the values only and leaves the keys. The values repeat those of the constructor, so change
// both together or a reset group will differ from a new one.
void TSPTGraphSetting::SetDefault()
{
    color.color = 0;
    round_conversion.value = false;
    show_conversion.value = true;
    always_denominator.value = false;
    show_sucide.value = false;
    show_no_length.value = true;
    sixty_line.value = SPT60LineJust50;
    over50.value = SPTOver50Normal;
    arrow.value = SPTArrowInside;
    fix_pitch.value = zandrel::NoValueInt;
    circle_size.value = 50;
}

TSPTGraphSetting &TSPTGraphSetting::Assign(const TSPTGraphSetting &other)
{
    return *this = other;
}

bool TSPTGraphSetting::ReadJsonBody(const zandrel::TJsonObject &object)
{
    for (zandrel::param::TBasicParam *member : members(*this))
        member->ReadJson(object, false);
    return true;
}
