#include "textboxrecorder.h"

#include "draw/textplacement.h"

#include <QFontMetricsF>
#include <QStringList>

#include <utility>

namespace grundora::test {

TextBoxRecorder::TextBoxRecorder(std::shared_ptr<DrawnPage> page) : mPage(std::move(page)) {}

TextBoxRecorder::~TextBoxRecorder()
{
    EndDraw();
}

void TextBoxRecorder::BeginDraw()
{
    EndDraw();
    mPicture = QPicture();
    if (openCanvas(&mPicture, QPainter::TextAntialiasing))
        TDrawGdi::BeginDraw();
}

void TextBoxRecorder::EndDraw()
{
    if (!canvas())
        return;
    TDrawGdi::EndDraw();
    closeCanvas();
}

void TextBoxRecorder::MoveTo(int x, int y)
{
    mPath.assign(1, QPoint(x, y));
    TDrawGdi::MoveTo(x, y);
}

void TextBoxRecorder::LineTo(int x, int y)
{
    mPath.emplace_back(x, y);
    TDrawGdi::LineTo(x, y);
}

void TextBoxRecorder::StrokePath(bool close, bool fill, bool draw)
{
    if (draw) {
        for (std::size_t i = 1; i < mPath.size(); ++i)
            mPage->lines.emplace_back(mPath[i - 1], mPath[i]);
        if (close && mPath.size() > 2)
            mPage->lines.emplace_back(mPath.back(), mPath.front());
    }
    mPath.clear();
    TDrawGdi::StrokePath(close, fill, draw);
}

namespace {

// The glyphs' outline, character by character at their pen positions: the tight box of a whole text misplaces its
// right edge when the first glyph stands well inside its cell (a box 70 units too wide for "り粘土" at 317).
QRectF inkBox(const QFontMetricsF &metrics, const QString &text)
{
    QRectF box;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QRectF glyph = metrics.tightBoundingRect(text.mid(i, length));
        if (!glyph.isEmpty())
            box = box.united(glyph.translated(metrics.horizontalAdvance(text.left(i)), 0));
        i += length;
    }
    return box;
}

} // namespace

// The fitted text of the canvas back-end comes here too, with its narrowed font in the painter.
void TextBoxRecorder::TextOut(int x, int y, int align, const QString &text)
{
    const int angle = currentFont().angle;
    if (!text.isEmpty() && (angle == 0 || (angle == 2700 && verticalText()))) {
        const QSize cell = MeasureText(text);
        const QSize turned = MeasureTextForAngle(text);
        const zandrel::draw::TextAnchor anchor =
            zandrel::draw::canvasTextAnchor(QPoint(x, y), align, angle, verticalText(), turned.width(),
                                            turned.height());
        // Upright: the glyphs' own outline from the baseline the canvas draws on; turned: the cells.
        QRect box(anchor.point.x() - cell.height(), anchor.point.y(), cell.height(), cell.width());
        if (angle == 0) {
            const QFontMetricsF metrics(canvas()->font(), canvas()->device());
            box = inkBox(metrics, text)
                      .translated(anchor.point.x(), anchor.point.y() + metrics.ascent())
                      .toAlignedRect();
        }
        // A copy of its own: callers may hand over texts on borrowed storage.
        mPage->texts.push_back({QString(text.constData(), text.size()), box, currentFont().height});
    }
    TDrawGdi::TextOut(x, y, align, text);
}

TextBoxBackends::TextBoxBackends()
{
    mPrevious = zandrel::draw::SetBackendFactory(
        [page = mPage](int target, int dxfVersion) -> std::unique_ptr<zandrel::draw::TDrawBase> {
            if (target == zandrel::draw::TargetMetafile)
                return std::make_unique<TextBoxRecorder>(page);
            return zandrel::draw::CreateBuiltinBackend(target, dxfVersion);
        });
}

TextBoxBackends::~TextBoxBackends()
{
    zandrel::draw::SetBackendFactory(std::move(mPrevious));
}

DrawnPage TextBoxBackends::take()
{
    return std::exchange(*mPage, {});
}

QStringList overlappingTexts(const std::vector<DrawnText> &texts, int tolerance)
{
    QStringList pairs;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRect common = texts[i].box.intersected(texts[j].box);
            if (common.width() > tolerance && common.height() > tolerance)
                pairs << QStringLiteral("\"%1\" %2,%3 %4x%5 / \"%6\" %7,%8 %9x%10")
                             .arg(texts[i].text).arg(texts[i].box.x()).arg(texts[i].box.y())
                             .arg(texts[i].box.width()).arg(texts[i].box.height())
                             .arg(texts[j].text).arg(texts[j].box.x()).arg(texts[j].box.y())
                             .arg(texts[j].box.width()).arg(texts[j].box.height());
        }
    }
    return pairs;
}

} // namespace grundora::test
