#pragma once

#include "chart/grundoragraphenums.h"
#include "foundation/params/basicsetparam.h"
#include "foundation/params/param.h"
#include "foundation/values/fixfloat.h"
#include "graph/paramgroup.h"

namespace graph_::grundora_graph {

// One graph of a chart column (or, for a text column, its kind): what it shows and its range. The ends and the
// gauge step are scaled integers with `subdecimals` decimals (12 with 1 decimal is 1.2); a permeability graph
// holds whole powers of ten in them instead. Stored as a group "param1" or "param2"; the XML read fails only on
// a type name it does not know, and the JSON form is empty.
class TColumnParam : public zandrel::graph::TSettingGroup<TColumnParam>
{
public:
    TColumnParam(const QString &key, ecColumnType type);

    bool ReadJsonBody(const zandrel::TJsonObject &) override { return true; }
    bool WriteJsonBody(zandrel::TJsonObject &) const override { return true; }

    // subdecimals held at 0-8, the decimals a fixed-point value can carry: a stored count outside them is kept
    // and written back, but every value formed from the graph uses this.
    std::uint16_t Decimals() const;
    // min and max as fixed-point values of Decimals() decimals.
    zandrel::TFixFloat GetMin() const;
    zandrel::TFixFloat GetMax() const;
    // Store the value's scaled integer as it is (the caller gives it this graph's decimals); steps stay.
    void SetMin(const zandrel::TFixFloat &value) { min.value = value.value; }
    void SetMax(const zandrel::TFixFloat &value) { max.value = value.value; }

    // step := (max - min) / (lineCount + 1) truncated, step_max := min + (lineCount + 1) x step. Nothing changes
    // when an end is empty, for lineCount -1, or when a result would not fit an int.
    void UpdateSteps(qint32 lineCount);

    zandrel::param::TBasicSetParam<ecColumnType> type;
    zandrel::param::TParam<qint32> subdecimals;
    zandrel::param::TParam<qint32> min;
    zandrel::param::TParam<qint32> max;
    zandrel::param::TParam<qint32> step_max;
    zandrel::param::TParam<qint32> step;

private:
    friend class zandrel::graph::TSettingGroup<TColumnParam>;
    template <typename Self>
    static auto members(Self &self)
    {
        return zandrel::graph::memberList<Self>(self.type, self.subdecimals, self.min, self.max, self.step_max,
                                                self.step);
    }
};

} // namespace graph_::grundora_graph
