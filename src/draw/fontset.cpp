/*
 * Converts between point sizes and heights in 0.01 mm and names the standard faces.
 */
#include "draw/fontset.h"

#include "draw/saturatedint.h"

namespace zandrel {

namespace {

const QString MinchoFace = QStringLiteral("ＭＳ 明朝");
const QString GothicFace = QStringLiteral("ＭＳ ゴシック");

} // namespace

int PointsToHeight(double points)
{
    return draw::truncatedInt(static_cast<long double>(points) * static_cast<long double>(PointToHeight));
}

QString StandardFontFace(int number)
{
    switch (number) {
    case StandardFontMincho:
        return MinchoFace;
    case StandardFontGothic:
        return GothicFace;
    case StandardFontVerticalMincho:
        return u'@' + MinchoFace;
    case StandardFontVerticalGothic:
        return u'@' + GothicFace;
    default:
        return {};
    }
}

bool IsVerticalFace(const QString &face)
{
    return face.startsWith(u'@');
}

TFontSet::TFontSet()
    : face(GothicFace)
    , point(1, 105, KindFixFloat)
{
}

void TFontSet::SetPoint(double points)
{
    point.SetDouble(points);
    // Taken from the argument, not the rounded point: 10.54 is stored as 10.5 pt but gives height
    // 371, not 370.
    height = PointsToHeight(points);
}

void TFontSet::SetHeight(int height)
{
    this->height = height;
    // Rounding to one decimal absorbs the truncation of PointsToHeight: 9 pt gives 317, and 317 /
    // 35.277777 = 8.99 comes back as 9.0.
    point.SetDouble(height / PointToHeight);
}

} // namespace zandrel
