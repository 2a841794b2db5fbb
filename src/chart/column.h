#pragma once

#include "chart/columnparam.h"
#include "foundation/params/param.h"
#include "graph/paramgroup.h"
#include "graph/penparam.h"

namespace graph_::grundora_graph {

// One column of the chart: where it stands across the page (0.01 mm from the chart's left edge), whether it is
// drawn and ruled, its upper and lower graph and the pen of its ruled lines. Stored as a group "column"; the XML
// read fails only on a graph type it does not know, and recomputes the steps when it succeeds. The JSON form is
// empty.
class TColumn : public zandrel::graph::TSettingGroup<TColumn>
{
public:
    TColumn();
    // A column at the accumulator, which a shown column then advances by its width; the ruled lines grey dashes.
    TColumn(qint32 &left, qint32 width, bool show, bool showGauge, ecColumnType type1, ecColumnType type2);

    bool ReadJsonBody(const zandrel::TJsonObject &) override { return true; }
    bool WriteJsonBody(zandrel::TJsonObject &) const override { return true; }

    // The steps of each graph that has a type, from line_count (TColumnParam::UpdateSteps).
    void UpdateSteps();
    void SetLineCount(qint32 count);
    // The graph of that type: the upper one when it has the type, else the lower one.
    const TColumnParam &GraphOf(ecColumnType type) const;

    zandrel::param::TParam<bool> show;
    zandrel::param::TParam<bool> show_gauge;
    zandrel::param::TParam<qint32> left;
    zandrel::param::TParam<qint32> width;
    zandrel::param::TParam<qint32> sep_height;
    zandrel::param::TParam<qint32> line_count;
    TColumnParam param1;
    TColumnParam param2;
    zandrel::graph::TPenParam scale_pen;

private:
    friend class zandrel::graph::TSettingGroup<TColumn>;
    template <typename Self>
    static auto members(Self &self)
    {
        return zandrel::graph::memberList<Self>(self.show, self.show_gauge, self.left, self.width,
                                                self.sep_height, self.line_count, self.param1, self.param2,
                                                self.scale_pen);
    }
    bool membersRead();
};

} // namespace graph_::grundora_graph
