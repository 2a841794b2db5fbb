/*
 * Turns calls on a drawing back-end into lines of text that a test can compare. Each override
 * first hands its name and formatted arguments to record(), which appends one line to the shared
 * DrawLog. After that an override either stops, answers from fields the test set in the log, or
 * passes the call on to TDrawBase. Since the log is shared by pointer, it outlives the recorders
 * that write to it. RecordingBackends puts a factory in place that gives each new recorder the
 * same log, and puts the former factory back when it ends.
 */
#include "drawrecorder.h"

#include <QImage>

#include <utility>

namespace grundora::test {

namespace {

// Decimal without digit grouping or locale, so expected lines read the same on every machine.
QString number(int value)
{
    return QString::number(value);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Nothing is escaped: a quotation mark inside the text stands in the line as it is, so a"b becomes
// "a"b".
QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

} // namespace

// The cast to unsigned keeps a minus sign out of the digits. Padding fills up to six digits but
// never cuts: 255 gives 0x0000FF, and a value above 0xFFFFFF keeps all its digits. Only the digits
// are put in upper case; the x of the prefix stays small.
QString colorText(TColor color)
{
    return QStringLiteral("0x") + QString::number(quint32(color), 16).toUpper().rightJustified(6, u'0');
}

QString penArguments(const zandrel::TPenSet &pen)
{
    return QStringList{number(pen.widthIndex), colorText(pen.color), number(pen.style)}.join(QStringLiteral(", "));
}

QString fontArguments(const zandrel::TFontSet &font)
{
    // The order is part of what tests compare, so a change here changes each expected SetFont
    // line. Only the face is quoted; the point size comes in the text form of its own type.
    return QStringList{number(font.standardFont), quoted(font.face), font.point.ToString(), number(font.height),
                       colorText(font.color), number(font.widthRatio), number(font.angle), flag(font.bold),
                       flag(font.italic), flag(font.underline)}
        .join(QStringLiteral(", "));
}

// The log must not be null, as it is written to at once. A later recorder on the same log takes
// over the live pointer. No line is recorded here; the Create line comes from the factory in
// RecordingBackends.
DrawRecorder::DrawRecorder(std::shared_ptr<DrawLog> log)
    : mLog(std::move(log))
{
    mLog->live = this;
}

DrawRecorder::~DrawRecorder()
{
    record("Delete");
    // Only the recorder that is still the live one clears the pointer. If a second recorder is
    // made before the first is deleted, live already points to the second and must stay so.
    if (mLog->live == this)
        mLog->live = nullptr;
}

// With no arguments the join is empty and the line ends in bare parentheses, as in BeginDraw().
// The operation is read as Latin-1, which suits the plain ASCII names passed here.
void DrawRecorder::record(const char *operation, const QStringList &arguments)
{
    mLog->calls << QString::fromLatin1(operation) + u'(' + arguments.join(QStringLiteral(", ")) + u')';
}

void DrawRecorder::SetPageSize(int width, int height)
{
    record("SetPageSize", {number(width), number(height)});
}

void DrawRecorder::SetLimits(int x1, int y1, int x2, int y2)
{
    record("SetLimits", {number(x1), number(y1), number(x2), number(y2)});
}

void DrawRecorder::BeginDraw()
{
    record("BeginDraw");
}

void DrawRecorder::EndDraw()
{
    record("EndDraw");
}

void DrawRecorder::FillRect(const TRect &rect)
{
    record("FillRect", {number(rect.left), number(rect.top), number(rect.right), number(rect.bottom)});
}

void DrawRecorder::MoveTo(int x, int y)
{
    record("MoveTo", {number(x), number(y)});
}

void DrawRecorder::LineTo(int x, int y)
{
    record("LineTo", {number(x), number(y)});
}

void DrawRecorder::BezierTo(const std::array<QPoint, 3> &points)
{
    // The three points become six numbers in path order, x before y: (1,2), (3,4), (5,6) are
    // recorded as BezierTo(1, 2, 3, 4, 5, 6).
    QStringList arguments;
    for (const QPoint &point : points)
        arguments << number(point.x()) << number(point.y());
    record("BezierTo", arguments);
}

void DrawRecorder::StrokePath(bool close, bool fill, bool draw)
{
    record("StrokePath", {flag(close), flag(fill), flag(draw)});
    // The base runs after the line is written, so any line its work causes in this log comes after
    // the call that led to it. The other overrides that pass a call on keep the same order.
    TDrawBase::StrokePath(close, fill, draw);
}

void DrawRecorder::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    record("Arc", {number(x1), number(y1), number(x2), number(y2), number(x3), number(y3), number(x4), number(y4)});
}

void DrawRecorder::Circle(int x, int y, int r, bool fill)
{
    record("Circle", {number(x), number(y), number(r), flag(fill)});
}

void DrawRecorder::Ellipse(int cx, int cy, int rx, int ry, bool fill)
{
    record("Ellipse", {number(cx), number(cy), number(rx), number(ry), flag(fill)});
}

void DrawRecorder::Triangle(int x, int y, int w, int h, bool fill)
{
    record("Triangle", {number(x), number(y), number(w), number(h), flag(fill)});
}

void DrawRecorder::Rectangle(int x, int y, int w, int h, bool fill)
{
    record("Rectangle", {number(x), number(y), number(w), number(h), flag(fill)});
}

int DrawRecorder::TextWidth(const QString &text)
{
    record("TextWidth", {quoted(text)});
    // With textWidth 10 and characterWidth 6, "abc" measures 10 + 6 * 3 = 28. The size counts
    // UTF-16 units, so a character that needs a surrogate pair counts twice.
    return mLog->textWidth + mLog->characterWidth * int(text.size());
}

void DrawRecorder::TextExtent(const QString &text, int &width, int &height)
{
    record("TextExtent", {quoted(text)});
    // The answer does not depend on the text; both sizes are 0 until the test sets them in the
    // log.
    width = mLog->extentWidth;
    height = mLog->extentHeight;
}

int DrawRecorder::FitWidthRatio(int width, const QString &text)
{
    record("FitWidthRatio", {number(width), quoted(text)});
    // The wanted width is recorded but has no influence on the answer, which is 100 unless the
    // test changed it.
    return mLog->fitWidthRatio;
}

void DrawRecorder::TextOut(int x, int y, int align, const QString &text)
{
    record("TextOut", {number(x), number(y), number(align), quoted(text)});
}

void DrawRecorder::TextOutFit(int x, int y, int width, int align, const QString &text)
{
    record("TextOutFit", {number(x), number(y), number(width), number(align), quoted(text)});
}

void DrawRecorder::TextBox(int x, int y, int width, int align, const QString &text)
{
    record("TextBox", {number(x), number(y), number(width), number(align), quoted(text)});
}

void DrawRecorder::DrawPicture(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                               const QString &fileName)
{
    // Only the size of the image goes into the line, not its pixels, so two images of equal size
    // look alike in the log. A null graphic is allowed here and recorded as "no image".
    const QString picture = graphic ? QStringLiteral("image %1x%2").arg(graphic->width()).arg(graphic->height())
                                    : QStringLiteral("no image");
    record("DrawPicture", {number(x), number(y), number(w), number(h), picture, number(pixelWidth),
                           number(pixelHeight), quoted(fileName)});
    TDrawBase::DrawPicture(x, y, w, h, graphic, pixelWidth, pixelHeight, fileName);
}

void DrawRecorder::SetPenWidth(int widthIndex)
{
    record("SetPenWidth", {number(widthIndex)});
}

void DrawRecorder::SetPenColor(TColor color)
{
    record("SetPenColor", {colorText(color)});
}

void DrawRecorder::SetPenStyle(int style, int n)
{
    record("SetPenStyle", {number(style), number(n)});
}

void DrawRecorder::SetPen(const zandrel::TPenSet &pen, int n)
{
    record("SetPen", {penArguments(pen), number(n)});
}

void DrawRecorder::SetFillColor(TColor color)
{
    record("SetFillColor", {colorText(color)});
}

void DrawRecorder::SetStandardFont(int number)
{
    // The parameter hides the helper number() in this scope, so QString::number is called
    // directly; SetFontFace does so for the same reason.
    record("SetStandardFont", {QString::number(number)});
}

void DrawRecorder::SetFontFace(const QString &face, int number)
{
    record("SetFontFace", {quoted(face), QString::number(number)});
}

void DrawRecorder::SetFontHeight(int height)
{
    record("SetFontHeight", {number(height)});
}

void DrawRecorder::SetFontPoint(int points)
{
    record("SetFontPoint", {number(points)});
}

void DrawRecorder::SetFontWidthRatio(int ratio)
{
    record("SetFontWidthRatio", {number(ratio)});
}

void DrawRecorder::SetFontColor(TColor color)
{
    record("SetFontColor", {colorText(color)});
}

void DrawRecorder::SetFontStyle(bool bold, bool italic, bool underline)
{
    record("SetFontStyle", {flag(bold), flag(italic), flag(underline)});
}

void DrawRecorder::SetFontAngle(int degrees)
{
    record("SetFontAngle", {number(degrees)});
}

void DrawRecorder::SetFont(const zandrel::TFontSet &font)
{
    record("SetFont", {fontArguments(font)});
}

void DrawRecorder::UpdatePrinterScale()
{
    record("UpdatePrinterScale");
    TDrawBase::UpdatePrinterScale();
}

void DrawRecorder::BeginDocument()
{
    record("BeginDocument");
    TDrawBase::BeginDocument();
}

void DrawRecorder::EndDocument()
{
    record("EndDocument");
    TDrawBase::EndDocument();
}

void DrawRecorder::SetPageOrigin(int x, int y)
{
    record("SetPageOrigin", {number(x), number(y)});
    TDrawBase::SetPageOrigin(x, y);
}

zandrel::draw::TClipRegion DrawRecorder::CreateClipRegion(int x1, int y1, int x2, int y2)
{
    record("CreateClipRegion", {number(x1), number(y1), number(x2), number(y2)});
    // The region handed back is the base's own, so a later SelectClipRegion passes on something
    // the base made itself.
    return TDrawBase::CreateClipRegion(x1, y1, x2, y2);
}

void DrawRecorder::SelectClipRegion(const zandrel::draw::TClipRegion &region)
{
    // A region has no text form here, so the line tells only whether one was given.
    record("SelectClipRegion", {region ? QStringLiteral("region") : QStringLiteral("no region")});
    TDrawBase::SelectClipRegion(region);
}

void DrawRecorder::ClearClipRegion()
{
    record("ClearClipRegion");
    TDrawBase::ClearClipRegion();
}

double DrawRecorder::GetPrinterScale()
{
    record("GetPrinterScale");
    // The base is not asked: the scale stays at the log's value whatever UpdatePrinterScale or
    // ResetPrinterScale did before.
    return mLog->printerScale;
}

void DrawRecorder::GetPageSizePixels(int &width, int &height)
{
    record("GetPageSizePixels");
    width = mLog->pagePixelWidth;
    height = mLog->pagePixelHeight;
}

void DrawRecorder::SetPrinterFlag(bool flag)
{
    // The parameter hides the helper flag(), which is therefore named through its namespace.
    record("SetPrinterFlag", {test::flag(flag)});
    TDrawBase::SetPrinterFlag(flag);
}

void DrawRecorder::NewPage()
{
    record("NewPage");
    TDrawBase::NewPage();
}

void DrawRecorder::GetPrintableSize(int &width, int &height)
{
    // Width and height are results, not input, so the line has no arguments; the base fills them
    // in afterwards.
    record("GetPrintableSize");
    TDrawBase::GetPrintableSize(width, height);
}

void DrawRecorder::FitToPrintableArea(int x1, int y1, int x2, int y2)
{
    record("FitToPrintableArea", {number(x1), number(y1), number(x2), number(y2)});
    TDrawBase::FitToPrintableArea(x1, y1, x2, y2);
}

void DrawRecorder::ResetPrinterScale()
{
    record("ResetPrinterScale");
    TDrawBase::ResetPrinterScale();
}

bool DrawRecorder::SaveToFile(const QString &fileName)
{
    record("SaveToFile", {quoted(fileName)});
    return TDrawBase::SaveToFile(fileName);
}

RecordingBackends::RecordingBackends()
{
    // The lambda holds its own share of the log instead of a pointer to this object, so a recorder
    // that outlives this guard can still write its Delete line. The Create line is added before
    // the recorder exists and so precedes all of its calls. The factory that was in place is kept
    // for the destructor.
    mPrevious = zandrel::draw::SetBackendFactory([log = mLog](int target, int dxfVersion) {
        log->calls << QStringLiteral("Create(%1, %2)").arg(target).arg(dxfVersion);
        return std::make_unique<DrawRecorder>(log);
    });
}

RecordingBackends::~RecordingBackends()
{
    // Guards that overlap must end in the reverse order of their making, or an older factory would
    // replace a newer one.
    zandrel::draw::SetBackendFactory(std::move(mPrevious));
}

QStringList RecordingBackends::takeCalls()
{
    // Only the lines are taken. The preset answers and the live pointer stay, so a test can check
    // one step after another with the same recorder.
    return std::exchange(mLog->calls, {});
}

} // namespace grundora::test
