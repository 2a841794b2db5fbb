/*
 * Lays text out as positioned runs and draws them. Aligned and wrapped text each build a frame and
 * pass their lines to appendRuns, which splits them by character for a vertical face. The drawing
 * functions feed the painter's own font and device to these builders, then replay the runs, so
 * what is measured matches what is painted. wrappedTextHeight shares the line breaking of the
 * wrapped runs, so its line count agrees with theirs at the same line length.
 */
#include "draw/gditext.h"

#include "draw/textplacement.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTransform>

#include <cmath>

namespace zandrel::draw {

namespace {

// Turns the painter so that its x axis runs along the text (Qt turns clockwise, the escapement counter-clockwise).
void turnToEscapement(QTransform &frame, int angleTenths)
{
    // Whole turns leave the frame as it is; 900 becomes a rotation by -90, which makes the text
    // run upwards.
    if (angleTenths % 3600 != 0)
        frame.rotate(-angleTenths / 10.0);
}

// One line from the baseline start in the text-aligned frame, as runs. In a vertical face every full-width
// character is turned back upright in the middle of its own cell, so that the line read down the column shows it
// standing.
void appendRuns(QList<TextRun> &runs, const QTransform &frame, const QFontMetricsF &metrics, QPointF baselineStart,
                const QString &text, qreal advance, bool verticalFace)
{
    if (!verticalFace) {
        runs.append({frame, baselineStart, text, advance, metrics.ascent(), metrics.descent()});
        return;
    }
    const qreal ascent = metrics.ascent();
    const qreal descent = metrics.descent();
    // Halfway between the top and bottom of the cell, not on the baseline: with ascent 80, descent
    // 20 and the baseline at 80 it is 50.
    const qreal cellMiddle = baselineStart.y() - ascent + (ascent + descent) / 2;
    qreal x = baselineStart.x();
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate takes the next unit with it, so that a pair is measured and drawn as
        // one character; one that ends the text stands alone, which keeps the read at i + 1 in
        // range.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const char32_t code = length == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const qreal characterAdvance = metrics.horizontalAdvance(character);
        if (isUprightInColumn(code)) {
            QTransform upright = frame;
            // The origin moves to the cell's centre before the turn, so the character spins in
            // place. Its start then centres it there: with ascent 80 and descent 20 the baseline
            // lies at 30, and the cell reaches from -50 to 50.
            upright.translate(x + characterAdvance / 2, cellMiddle);
            upright.rotate(-90);
            runs.append({upright, QPointF(-characterAdvance / 2, (ascent - descent) / 2), character, characterAdvance,
                         ascent, descent});
        } else {
            runs.append({frame, QPointF(x, baselineStart.y()), character, characterAdvance, ascent, descent});
        }
        // Upright characters also move the line on by their horizontal advance, so both kinds
        // share one running position.
        x += characterAdvance;
        i += length;
    }
}

void drawRuns(QPainter &painter, const QList<TextRun> &runs)
{
    for (const TextRun &run : runs) {
        painter.save();
        // Combined with the painter's current transform rather than replacing it; the save and
        // restore around it keep one run's frame out of the next.
        painter.setTransform(run.frame, true);
        painter.drawText(run.start, run.text);
        painter.restore();
    }
}

QString withLineSeparators(QString text)
{
    // The pair has to go first: replaced singly, its two characters would give two separators and
    // an extra empty line.
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}

// A line after wrapping, with the natural width of its text rather than the width allowed, as
// centring and right alignment need.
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
        // Setting the width is what fills the line, so the text range and natural width can be
        // read only after it. A single word wider than the limit is not broken and sticks out.
        line.setLineWidth(std::max<qreal>(width, 0));
        QString lineText = layout.text().mid(line.textStart(), line.textLength());
        // The separator counts as part of the line it ends; left in, it would become an upright
        // run of its own in a vertical face.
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
    // Below U+1100 characters are sideways unless listed, so "A" is turned; from there on they are
    // upright unless they are half-width forms, so U+3042 stands and U+FF71 is turned.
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

QList<TextRun> alignedTextRuns(const QFont &font, const QPaintDevice *device, QPointF reference, int textAlign,
                               int angleTenths, bool verticalFace, const QString &text)
{
    const QFontMetricsF metrics(font, device);
    const qreal width = metrics.horizontalAdvance(text);
    qreal x = 0;
    // The centre value also serves as the mask for the horizontal bits, so the masked value is
    // compared whole. For a width of 120 the line starts at -60 when centred, -120 when
    // right-aligned and 0 otherwise.
    if ((textAlign & TextAlignCenter) == TextAlignCenter)
        x = -width / 2;
    else if ((textAlign & TextAlignCenter) == TextAlignRight)
        x = -width;
    // With y downwards, the bottom flag lifts the baseline by the descent so that the cell rests
    // on the reference point; otherwise the cell hangs from it.
    const qreal baseline = (textAlign & TextAlignBottom) ? -metrics.descent() : metrics.ascent();
    QTransform frame;
    // Moving before turning makes the reference point the pivot.
    frame.translate(reference.x(), reference.y());
    turnToEscapement(frame, angleTenths);
    QList<TextRun> runs;
    appendRuns(runs, frame, metrics, QPointF(x, baseline), text, width, verticalFace);
    return runs;
}

void drawAlignedText(QPainter &painter, QPointF reference, int textAlign, int angleTenths, bool verticalFace,
                     const QString &text)
{
    drawRuns(painter,
             alignedTextRuns(painter.font(), painter.device(), reference, textAlign, angleTenths, verticalFace, text));
}

int wrappedTextHeight(const QFont &font, const QPaintDevice *device, const QString &text, int width)
{
    const QFontMetricsF metrics(font, device);
    // Rounded once, after multiplying: three lines of 12.4 give 37, not 36. For text turned by 900
    // or 2700 the width to pass is the box's height, since the lines run along it.
    return qRound(wrapLines(font, device, text, width).size() * metrics.height());
}

QList<TextRun> wrappedTextRuns(const QFont &font, const QPaintDevice *device, const QRectF &box, int boxFlags,
                               int angleTenths, bool verticalFace, const QString &text)
{
    const QRectF area = box.normalized();
    QTransform frame;
    QRectF local(QPointF(0, 0), area.size());
    if (angleTenths == 2700) {
        frame.translate(area.right(), area.top());
        frame.rotate(90);
        local = QRectF(0, 0, area.height(), area.width());
    } else if (angleTenths == 900) {
        frame.translate(area.left(), area.bottom());
        frame.rotate(-90);
        local = QRectF(0, 0, area.height(), area.width());
    } else {
        frame.translate(area.left(), area.top());
    }
    const QFontMetricsF metrics(font, device);
    QList<TextRun> runs;
    qreal top = 0;
    for (const WrappedLine &line : wrapLines(font, device, text, local.width())) {
        qreal x = 0;
        if (boxFlags == TextBoxCenter)
            x = (local.width() - line.width) / 2;
        else if (boxFlags == TextBoxRight)
            x = local.width() - line.width;
        appendRuns(runs, frame, metrics, QPointF(x, top + metrics.ascent()), line.text, line.width, verticalFace);
        // The box's depth is not checked, so lines beyond its far edge still get runs.
        top += metrics.height();
    }
    return runs;
}

void drawWrappedText(QPainter &painter, const QRectF &box, int boxFlags, int angleTenths, bool verticalFace,
                     const QString &text)
{
    drawRuns(painter,
             wrappedTextRuns(painter.font(), painter.device(), box, boxFlags, angleTenths, verticalFace, text));
}

} // namespace zandrel::draw
