#pragma once

#include "draw/fontrecord.h"

#include <QFont>
#include <QStringList>

#include <optional>

// The font record of the canvas back-ends with the font made from it. Fonts are Qt fonts: the face by name
// (the two standard Japanese faces resolve to the IPA faces), the height in device units as the character
// height, the width ratio as the stretch. The escapement is not part of a Qt font; the back-end turns the
// painter instead.
namespace zandrel::draw {

struct TGdiFontRecord : TFontRecord
{
    TGdiFontRecord() = default;
    // A copy takes the fields; its font is made again when it is needed.
    TGdiFontRecord(const TGdiFontRecord &other) : TFontRecord(other) {}
    TGdiFontRecord &operator=(const TGdiFontRecord &other);

    // Makes the font from the fields; a Qt font can always be made, so true.
    bool CreateFont();

    // The made font, or none.
    std::optional<QFont> handle;
};

// The Qt font for the record's fields at the given width ratio.
QFont makeFont(const TFontRecord &record, int widthRatio);

// The families a document written for other programs names for a font of this family, most wanted first: for a
// standard face the IPA face that stands in for it, the face itself and a generic family; else the family alone.
QStringList documentFontFamilies(const QString &family);

} // namespace zandrel::draw
