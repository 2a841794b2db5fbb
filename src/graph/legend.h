#pragma once

#include "foundation/params/param.h"
#include "graph/colorparam.h"
#include "graph/fontparam.h"
#include "graph/graphenums.h"
#include "graph/legendentry.h"
#include "graph/paramgroup.h"
#include "graph/penparam.h"
#include "graph/pointparam.h"

#include <vector>

namespace zandrel::graph {

// The legend's settings: "show" (false), "pos" (right), "org" and "size" (the box, page coordinates), "font",
// "show_border" (true), "border_style" (width 3, 0x7F7F7F), "show_background" (false), "background_color"
// (white). A "pos" name that is not known fails the read, leaves right and stops it there, so in JSON the later
// members keep their values. Not stored: the entries and the grid of columns and rows the layout chose.
class TLegend : public TSettingGroup<TLegend>
{
public:
    explicit TLegend(const QString &key);

    param::TParam<bool> show;
    TLegendPosParam pos;
    TPointParam org;
    TPointParam size;
    TFontParam font;
    param::TParam<bool> show_border;
    TPenParam border_style;
    param::TParam<bool> show_background;
    TColorParam background_color;

    std::vector<TLegendEntry> entries;
    qint32 column_count = 1;
    qint32 row_count = 1;

private:
    friend class TSettingGroup<TLegend>;
    template <typename Self>
    static auto members(Self &self)
    {
        return memberList<Self>(self.show, self.pos, self.org, self.size, self.font, self.show_border,
                                self.border_style, self.show_background, self.background_color);
    }
};

} // namespace zandrel::graph
