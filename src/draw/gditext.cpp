#include "draw/gditext.h"

#include "draw/textplacement.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace zandrel::draw {

namespace {

// Turns the painter so that its x axis runs along the text (Qt turns clockwise, the escapement counter-clockwise).
void turnToEscapement(QPainter &painter, int angleTenths)
{
    if (angleTenths % 3600 != 0)
        painter.rotate(-angleTenths / 10.0);
}

// One line from the baseline start in the painter's current (text-aligned) frame. In a vertical face every
// full-width character is turned back upright in the middle of its own cell, so that the line read down the
// column shows it standing.
void drawRun(QPainter &painter, const QFontMetricsF &metrics, QPointF baselineStart, const QString &text,
             bool verticalFace)
{
    if (!verticalFace) {
        painter.drawText(baselineStart, text);
        return;
    }
    const qreal ascent = metrics.ascent();
    const qreal descent = metrics.descent();
    const qreal cellMiddle = baselineStart.y() - ascent + (ascent + descent) / 2;
    qreal x = baselineStart.x();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const char32_t code = length == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const qreal advance = metrics.horizontalAdvance(character);
        if (isUprightInColumn(code)) {
            painter.save();
            painter.translate(x + advance / 2, cellMiddle);
            painter.rotate(-90);
            painter.drawText(QPointF(-advance / 2, (ascent - descent) / 2), character);
            painter.restore();
        } else {
            painter.drawText(QPointF(x, baselineStart.y()), character);
        }
        x += advance;
        i += length;
    }
}

QString withLineSeparators(QString text)
{
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}

struct WrappedLine
{
    QString text;
    qreal width = 0;
};

QList<WrappedLine> wrapLines(const QFont &font, const QPaintDevice *device, const QString &text, qreal width)
{
    QTextLayout layout(withLineSeparators(text), font, const_cast<QPaintDevice *>(device));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<WrappedLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(width, 0));
        QString lineText = layout.text().mid(line.textStart(), line.textLength());
        lineText.remove(QChar::LineSeparator);
        lines.append({lineText, line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

} // namespace

bool isUprightInColumn(char32_t c)
{
    // Latin-1 signs and Greek and Cyrillic letters that the Japanese code page holds as full-width characters.
    static constexpr char32_t fullWidthBelowHangul[] = {0xA7, 0xA8, 0xB0, 0xB1, 0xB4, 0xB6, 0xD7, 0xF7};
    if (c < 0x1100) {
        for (char32_t sign : fullWidthBelowHangul) {
            if (c == sign)
                return true;
        }
        return (c >= 0x391 && c <= 0x3C9) || (c >= 0x401 && c <= 0x451);
    }
    const bool halfWidthForm = (c >= 0xFF61 && c <= 0xFFDC) || (c >= 0xFFE8 && c <= 0xFFEE);
    return !halfWidthForm;
}

QSize textCellExtent(const QFont &font, const QPaintDevice *device, const QString &text)
{
    const QFontMetricsF metrics(font, device);
    return QSize(qRound(metrics.horizontalAdvance(text)), qRound(metrics.height()));
}

void drawAlignedText(QPainter &painter, QPointF reference, int textAlign, int angleTenths, bool verticalFace,
                     const QString &text)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal width = metrics.horizontalAdvance(text);
    qreal x = 0;
    if ((textAlign & TextAlignCenter) == TextAlignCenter)
        x = -width / 2;
    else if ((textAlign & TextAlignCenter) == TextAlignRight)
        x = -width;
    const qreal baseline = (textAlign & TextAlignBottom) ? -metrics.descent() : metrics.ascent();
    painter.save();
    painter.translate(reference);
    turnToEscapement(painter, angleTenths);
    drawRun(painter, metrics, QPointF(x, baseline), text, verticalFace);
    painter.restore();
}

int wrappedTextHeight(const QFont &font, const QPaintDevice *device, const QString &text, int width)
{
    const QFontMetricsF metrics(font, device);
    return qRound(wrapLines(font, device, text, width).size() * metrics.height());
}

void drawWrappedText(QPainter &painter, const QRectF &box, int boxFlags, int angleTenths, bool verticalFace,
                     const QString &text)
{
    const QRectF area = box.normalized();
    painter.save();
    QRectF local(QPointF(0, 0), area.size());
    if (angleTenths == 2700) {
        painter.translate(area.topRight());
        painter.rotate(90);
        local = QRectF(0, 0, area.height(), area.width());
    } else if (angleTenths == 900) {
        painter.translate(area.bottomLeft());
        painter.rotate(-90);
        local = QRectF(0, 0, area.height(), area.width());
    } else {
        painter.translate(area.topLeft());
    }
    const QFontMetricsF metrics(painter.font(), painter.device());
    qreal top = 0;
    for (const WrappedLine &line : wrapLines(painter.font(), painter.device(), text, local.width())) {
        qreal x = 0;
        if (boxFlags == TextBoxCenter)
            x = (local.width() - line.width) / 2;
        else if (boxFlags == TextBoxRight)
            x = local.width() - line.width;
        drawRun(painter, metrics, QPointF(x, top + metrics.ascent()), line.text, verticalFace);
        top += metrics.height();
    }
    painter.restore();
}

} // namespace zandrel::draw
