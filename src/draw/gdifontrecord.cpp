#include "draw/gdifontrecord.h"

#include "draw/fontset.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace zandrel::draw {

namespace {

// A standard face, the IPA face that stands in for it here, and the generic family of its style.
struct TStandInFace
{
    const char16_t *face;
    const char16_t *standIn;
    const char16_t *generic;
};

constexpr TStandInFace StandInFaces[] = {
    {u"ＭＳ 明朝", u"IPAMincho", u"serif"},
    {u"ＭＳ ゴシック", u"IPAGothic", u"sans-serif"},
};

// The program's standard faces come with the platform they were chosen on; here the IPA faces stand in, by name,
// since the font configuration's own guess for them is a Latin face.
void installFaceSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const TStandInFace &face : StandInFaces)
            QFont::insertSubstitution(QString::fromUtf16(face.face), QString::fromUtf16(face.standIn));
    });
}

} // namespace

// The face the texts were measured in comes first, so that a reader on any platform that has it lays them out as
// they were fitted; the standard face's own name next for a reader that has only that.
QStringList documentFontFamilies(const QString &family)
{
    for (const TStandInFace &face : StandInFaces) {
        if (family == QStringView(face.face))
            return {QString::fromUtf16(face.standIn), family, QString::fromUtf16(face.generic)};
    }
    return {family};
}

TGdiFontRecord &TGdiFontRecord::operator=(const TGdiFontRecord &other)
{
    if (this != &other) {
        TFontRecord::operator=(other);
        handle.reset();
    }
    return *this;
}

bool TGdiFontRecord::CreateFont()
{
    handle = makeFont(*this, widthRatio);
    return true;
}

// The height is the character height (the em), at least one unit. A width ratio is applied through the average
// character width, half the height at the natural width; a ratio whose width truncates to 0 means the natural
// width, as it does for a device font.
QFont makeFont(const TFontRecord &record, int widthRatio)
{
    installFaceSubstitutions();
    QString family = record.face;
    if (IsVerticalFace(family))
        family.remove(0, 1);
    QFont font(family);
    const int height = std::max(1, std::abs(record.height));
    font.setPixelSize(height);
    const long long averageWidth = static_cast<long long>(record.height) * widthRatio / 200;
    if (widthRatio != 100 && averageWidth != 0)
        font.setStretch(std::clamp(widthRatio, 1, 4000));
    font.setWeight(record.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(record.italic);
    font.setUnderline(record.underline);
    return font;
}

} // namespace zandrel::draw
