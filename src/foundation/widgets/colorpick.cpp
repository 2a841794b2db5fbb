#include "foundation/widgets/colorpick.h"

#include "platform/widgets/datagrid.h"
#include "platform/widgets/gridcolorpicker.h"

namespace zandrel::advstringgrid {

namespace {
constexpr int kHueCount = 24;
constexpr int kShadeOrder[] = {8, 6, 4, 2, 0, 1, 3, 5, 7, 9};
constexpr QRgb kBasic[] = {0xff0000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0xff00ff, 0xffffff, 0x808080, 0xc0c0c0};
constexpr int kValues[] = {255, 204, 153, 127, 76}; // by shade pair
} // namespace

// Integer arithmetic throughout, so every colour is the same on every machine: the shade gives the value V and,
// for odd shades, a lowest component of V / 2; the hue walks the six sections of the colour circle in quarters.
QColor AciColor(int aci)
{
    if (aci >= 1 && aci <= 9)
        return QColor::fromRgb(kBasic[aci - 1]);
    if (aci < 10 || aci > 249)
        return {};
    const int hue = (aci - 10) / 10;
    const int shade = (aci - 10) % 10;
    const int v = kValues[shade / 2];
    const int m = shade % 2 == 0 ? 0 : v / 2;
    const int q = hue / 4;
    const int j = hue % 4;
    const int rising = m + (v - m) * j / 4;
    const int falling = m + (v - m) * (4 - j) / 4;
    switch (q) {
    case 0: return QColor(v, rising, m);
    case 1: return QColor(falling, v, m);
    case 2: return QColor(m, v, rising);
    case 3: return QColor(m, falling, v);
    case 4: return QColor(rising, m, v);
    default: return QColor(v, m, falling);
    }
}

QList<QColor> GridColorPickerPalette()
{
    QList<QColor> palette;
    palette.reserve(249);
    for (const int shade : kShadeOrder) {
        for (int hue = 0; hue < kHueCount; ++hue)
            palette.append(AciColor(10 + 10 * hue + shade));
    }
    for (int aci = 1; aci <= 9; ++aci)
        palette.append(AciColor(aci));
    return palette;
}

void SetGridColorPickerDiscrete(platform::DataGrid *grid)
{
    if (grid)
        grid->colorPicker().selectionStyle = platform::ColorSelectionStyle::Discrete;
}

void FillGridColorPickerPalette(platform::DataGrid *grid)
{
    if (!grid)
        return;
    platform::GridColorPicker &picker = grid->colorPicker();
    picker.columnCount = kHueCount;
    picker.palette = GridColorPickerPalette();
}

} // namespace zandrel::advstringgrid
