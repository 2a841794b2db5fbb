#pragma once

#include "draw/backendfactory.h"
#include "draw/drawbase.h"
#include "draw/fontset.h"
#include "draw/penset.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

inline void PrintTo(const TRect &rect, std::ostream *os)
{
    *os << "TRect{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

// A drawing back-end that records every call as one line of text, for tests of the facade and of everything
// that draws through it. Lines read like the call: `MoveTo(110, 70)`, `StrokePath(false, false, true)`,
// `TextOut(10, 20, 17, "text")`; colours in hexadecimal (`SetPenColor(0x0000FF)`), a pen as its three fields and a
// font as its ten (see penArguments and fontArguments). Measuring calls answer with fixed values that a test
// sets; the operations the base class implements keep its behaviour.
namespace grundora::test {

class DrawRecorder;

// What the recording back-ends of a test share, so that the calls survive the back-end the facade deletes.
struct DrawLog
{
    QStringList calls;
    int textWidth = 0;      // TextWidth's answer, plus characterWidth for each character of the text
    int characterWidth = 0;
    int extentWidth = 0;    // TextExtent's answers
    int extentHeight = 0;
    int fitWidthRatio = 100; // FitWidthRatio's answer
    double printerScale = 0;  // GetPrinterScale's answer
    int pagePixelWidth = 0;   // GetPageSizePixels's answers
    int pagePixelHeight = 0;
    DrawRecorder *live = nullptr; // the recorder made last, while it lives
};

// "0x" and at least six upper-case hexadecimal digits.
QString colorText(TColor color);
// "widthIndex, color, style".
QString penArguments(const zandrel::TPenSet &pen);
// "number, "face", point, height, color, widthRatio, angle, bold, italic, underline".
QString fontArguments(const zandrel::TFontSet &font);

class DrawRecorder : public zandrel::draw::TDrawBase
{
public:
    explicit DrawRecorder(std::shared_ptr<DrawLog> log = std::make_shared<DrawLog>());
    // Records "Delete()".
    ~DrawRecorder() override;

    DrawLog &log() const { return *mLog; }

    void SetPageSize(int width, int height) override;
    void SetLimits(int x1, int y1, int x2, int y2) override;
    void BeginDraw() override;
    void EndDraw() override;
    void FillRect(const TRect &rect) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void BezierTo(const std::array<QPoint, 3> &points) override;
    void StrokePath(bool close, bool fill, bool draw) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Circle(int x, int y, int r, bool fill) override;
    void Ellipse(int cx, int cy, int rx, int ry, bool fill) override;
    void Triangle(int x, int y, int w, int h, bool fill) override;
    void Rectangle(int x, int y, int w, int h, bool fill) override;
    int TextWidth(const QString &text) override;
    void TextExtent(const QString &text, int &width, int &height) override;
    int FitWidthRatio(int width, const QString &text) override;
    void TextOut(int x, int y, int align, const QString &text) override;
    void TextOutFit(int x, int y, int width, int align, const QString &text) override;
    void TextBox(int x, int y, int width, int align, const QString &text) override;
    void DrawPicture(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                     const QString &fileName) override;
    void SetPenWidth(int widthIndex) override;
    void SetPenColor(TColor color) override;
    void SetPenStyle(int style, int n) override;
    void SetPen(const zandrel::TPenSet &pen, int n) override;
    void SetFillColor(TColor color) override;
    void SetStandardFont(int number) override;
    void SetFontFace(const QString &face, int number) override;
    void SetFontHeight(int height) override;
    void SetFontPoint(int points) override;
    void SetFontWidthRatio(int ratio) override;
    void SetFontColor(TColor color) override;
    void SetFontStyle(bool bold, bool italic, bool underline) override;
    void SetFontAngle(int degrees) override;
    void SetFont(const zandrel::TFontSet &font) override;
    void UpdatePrinterScale() override;
    void BeginDocument() override;
    void EndDocument() override;
    void SetPageOrigin(int x, int y) override;
    zandrel::draw::TClipRegion CreateClipRegion(int x1, int y1, int x2, int y2) override;
    void SelectClipRegion(const zandrel::draw::TClipRegion &region) override;
    void ClearClipRegion() override;
    double GetPrinterScale() override;
    void GetPageSizePixels(int &width, int &height) override;
    void SetPrinterFlag(bool flag) override;
    void NewPage() override;
    void GetPrintableSize(int &width, int &height) override;
    void FitToPrintableArea(int x1, int y1, int x2, int y2) override;
    void ResetPrinterScale() override;
    bool SaveToFile(const QString &fileName) override;

private:
    void record(const char *operation, const QStringList &arguments = {});

    std::shared_ptr<DrawLog> mLog;
};

// While it lives, every facade target gets a DrawRecorder writing into one log, and each creation is recorded
// as "Create(target, dxfVersion)". The factory in place before comes back afterwards.
class RecordingBackends
{
public:
    RecordingBackends();
    ~RecordingBackends();
    RecordingBackends(const RecordingBackends &) = delete;
    RecordingBackends &operator=(const RecordingBackends &) = delete;

    DrawLog &log() { return *mLog; }
    // The calls so far, which are then forgotten.
    QStringList takeCalls();
    // The recorder made last; null once the facade deleted it.
    DrawRecorder *current() const { return mLog->live; }

private:
    std::shared_ptr<DrawLog> mLog = std::make_shared<DrawLog>();
    zandrel::draw::TBackendFactory mPrevious;
};

} // namespace grundora::test
