#pragma once

#include "foundation/params/basicsetparam.h"
#include "foundation/params/param.h"
#include "graph/graphenums.h"
#include "graph/graphsymbol.h"
#include "graph/paramgroup.h"
#include "graph/penparam.h"

namespace graph_::grundora_graph {

// The marker setting: a marker kind stored by its name.
using TGraphSymbolParam = zandrel::param::TBasicSetParam<
    zandrel::graph::ecGraphSymbol, QString,
    zandrel::graph::TEnumNames<zandrel::graph::ecGraphSymbol, zandrel::graph::TextToGraphSymbol,
                               zandrel::graph::GraphSymbolToText>>;

// How one laboratory quantity is plotted: whether at all, the outline pen, the marker, its size (0.01 mm) and
// fill. Stored as a group named by the quantity's key; its XML read never fails, its JSON form is empty.
class TSymbolParam : public zandrel::graph::TSettingGroup<TSymbolParam>
{
public:
    explicit TSymbolParam(const QString &key);

    bool ReadJsonBody(const zandrel::TJsonObject &) override { return true; }
    bool WriteJsonBody(zandrel::TJsonObject &) const override { return true; }

    zandrel::param::TParam<bool> show;
    zandrel::graph::TPenParam pen;
    TGraphSymbolParam symbol;
    zandrel::param::TParam<qint32> size;
    zandrel::param::TParam<bool> fill;

private:
    friend class zandrel::graph::TSettingGroup<TSymbolParam>;
    template <typename Self>
    static auto members(Self &self)
    {
        return zandrel::graph::memberList<Self>(self.show, self.pen, self.symbol, self.size, self.fill);
    }
};

} // namespace graph_::grundora_graph
