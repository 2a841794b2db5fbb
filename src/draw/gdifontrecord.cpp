#include "draw/gdifontrecord.h"

#include "draw/fontset.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace zandrel::draw {

namespace {

// The program's standard faces come with the platform they were chosen on; here the IPA faces stand in, by name,
// since the font configuration's own guess for them is a Latin face.
void installFaceSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
        QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    });
}

} // namespace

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
