#include "draw/textplacement.h"

#include "draw/saturatedint.h"

#include <cmath>
#include <limits>

namespace zandrel::draw {

// Upright text and vertical faces are drawn from their top-left corner. Down a vertical column the measured width
// is the negated line height, so "left" moves the column right by its height and "right" leaves it: x is then the
// column's left or right edge. A rotated horizontal face is drawn from its bottom centre, and the point given for
// another corner is carried there along the text's own axes.
TextAnchor canvasTextAnchor(QPoint point, int align, int angleTenths, bool verticalFace, int width, int height)
{
    const int horizontal = horizontalCode(align);
    const int vertical = verticalCode(align);
    if (angleTenths == 0 || verticalFace) {
        int x = point.x();
        int y = point.y();
        if (angleTenths == 2700) {
            if (horizontal == 1)
                x -= width;
            else if (horizontal == 2)
                x -= width / 2;
        } else if (horizontal == 4) {
            x -= width;
        } else if (horizontal == 2) {
            x -= width / 2;
        }
        if (vertical == 32)
            y -= height;
        else if (vertical == 16)
            y -= height / 2;
        return {QPoint(x, y), TextAlignLeft | TextAlignTop};
    }

    const TextAnchor centreBottom{point, TextAlignCenter | TextAlignBottom};
    if (align == 34)
        return centreBottom;
    const long double angle = angleTenths * 0.0017453292519943296L;
    const long double s = std::sin(angle);
    const long double c = std::cos(angle);
    long double w = width;
    long double h = height;
    if (w < 0) {
        w = height;
        h = -static_cast<long double>(width);
    }
    long double x = point.x();
    long double y = point.y();
    if (horizontal == 1) {
        x += c * w * 0.5L;
        y -= s * w * 0.5L;
    } else if (horizontal == 4) {
        x -= c * w * 0.5L;
        y += s * w * 0.5L;
    }
    if (vertical == 8) {
        x += s * h;
        y += c * h;
    } else if (vertical == 16) {
        x += s * h * 0.5L;
        y += c * h * 0.5L;
    }
    return {QPoint(truncatedInt(x), truncatedInt(y)), centreBottom.textAlign};
}

TextAnchor printerTextAnchor(QPoint point, int align, int angleTenths, int width, int height)
{
    const int horizontal = horizontalCode(align);
    const int vertical = verticalCode(align);
    if (angleTenths == 0 || angleTenths == 2700) {
        int x = point.x();
        int y = point.y();
        if (horizontal == 2)
            x -= width / 2;
        else if (horizontal == 4)
            x -= width;
        if (vertical == 32)
            y -= height;
        else if (vertical == 16)
            y -= height / 2;
        return {QPoint(x, y), TextAlignLeft | TextAlignTop};
    }
    if (vertical == 16)
        return {point, TextAlignCenter};
    int flags = horizontal == 2 ? TextAlignCenter : horizontal == 4 ? TextAlignRight : TextAlignLeft;
    if (vertical == 32)
        flags |= TextAlignBottom;
    return {point, flags};
}

int fittedWidthRatio(int width, int measured)
{
    const long double numerator = static_cast<long double>(width) * 200.0f;
    return truncatedInt(numerator / (static_cast<long double>(measured) * 2.2));
}

TextBoxPlacement textBoxPlacement(QPoint point, int align, int boxWidth, int boxHeight)
{
    TextBoxPlacement placement{point, boxWidth, boxHeight, TextBoxLeft};
    const int horizontal = horizontalCode(align);
    if (horizontal == 4) {
        placement.corner.rx() -= boxWidth;
        placement.flags = TextBoxRight;
    } else if (horizontal == 2) {
        placement.corner.rx() -= boxWidth / 2;
        placement.flags = TextBoxCenter;
    }
    const int vertical = verticalCode(align);
    if (vertical == 32)
        placement.corner.ry() -= boxHeight;
    else if (vertical == 16)
        placement.corner.ry() -= boxHeight / 2;
    return placement;
}

} // namespace zandrel::draw
