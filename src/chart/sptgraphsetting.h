#pragma once

#include "foundation/params/basicsetparam.h"
#include "foundation/params/param.h"
#include "graph/colorparam.h"
#include "graph/graphenums.h"
#include "graph/paramgroup.h"

// How a graph whose scale ends at 60 treats 50 and 60: "ssl60", "just50", "over50", "ssl50".
enum ecSPT60Line : qint32 { SPT60LineSSL60 = 0, SPT60LineJust50 = 1, SPT60LineOver50 = 2, SPT60LineSSL50 = 3 };
// How the line joins a result beyond the scale limit: "normal", "fixed", "limit".
enum ecSPTOver50 : qint32 { SPTOver50Normal = 0, SPTOver50Fixed = 1, SPTOver50Limit = 2 };
// Where the arrow of a result beyond the limit stands: "none", "inside", "outside".
enum ecSPTArrow : qint32 { SPTArrowNone = 0, SPTArrowInside = 1, SPTArrowOutside = 2 };

// Text to value compares exactly and keeps the value when no name matches; value to text gives "ssl60",
// "normal" and "outside" for a value without a name. All always true.
bool TextToSPT60Line(const QString &text, ecSPT60Line &value);
bool SPT60LineToText(ecSPT60Line value, QString &text);
bool TextToSPTOver50(const QString &text, ecSPTOver50 &value);
bool SPTOver50ToText(ecSPTOver50 value, QString &text);
bool TextToSPTArrow(const QString &text, ecSPTArrow &value);
bool SPTArrowToText(ecSPTArrow value, QString &text);

namespace zandrel::param {

template <>
struct TSetParamFuncObject<ecSPT60Line, QString> : graph::TEnumNames<ecSPT60Line, TextToSPT60Line, SPT60LineToText>
{
};
template <>
struct TSetParamFuncObject<ecSPTOver50, QString> : graph::TEnumNames<ecSPTOver50, TextToSPTOver50, SPTOver50ToText>
{
};
template <>
struct TSetParamFuncObject<ecSPTArrow, QString> : graph::TEnumNames<ecSPTArrow, TextToSPTArrow, SPTArrowToText>
{
};

} // namespace zandrel::param

// The options of the N-value graph and of the wording of one test result, stored as the group "graph_setting".
// Reading never changes a value it cannot understand: a missing member, an unknown name or a malformed number
// keeps the value. Only the XML body can fail, and only on the colour.
class TSPTGraphSetting : public zandrel::graph::TSettingGroup<TSPTGraphSetting>
{
public:
    TSPTGraphSetting();

    void SetDefault();
    // Copies every value and every key.
    TSPTGraphSetting &Assign(const TSPTGraphSetting &other);

    // Reads every member that is present; the results of single members are not looked at. Always true.
    bool ReadJsonBody(const zandrel::TJsonObject &object) override;

    zandrel::graph::TColorParam color;
    zandrel::param::TParam<bool> round_conversion;
    zandrel::param::TParam<bool> show_conversion;
    zandrel::param::TParam<bool> always_denominator;
    zandrel::param::TParam<bool> show_sucide;
    zandrel::param::TParam<bool> show_no_length;
    zandrel::param::TBasicSetParam<ecSPT60Line> sixty_line;
    zandrel::param::TBasicSetParam<ecSPTOver50> over50;
    zandrel::param::TBasicSetParam<ecSPTArrow> arrow;
    zandrel::param::TParam<qint32> fix_pitch; // empty by default
    zandrel::param::TParam<qint32> circle_size;

private:
    friend class zandrel::graph::TSettingGroup<TSPTGraphSetting>;
    template <typename Self>
    static auto members(Self &self)
    {
        return zandrel::graph::memberList<Self>(self.color, self.round_conversion, self.show_conversion,
                                                self.always_denominator, self.show_sucide, self.show_no_length,
                                                self.sixty_line, self.over50, self.arrow, self.fix_pitch,
                                                self.circle_size);
    }
};
