#pragma once

#include "draw/backendfactory.h"
#include "draw/drawgdi.h"

#include <QLine>
#include <QPicture>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

// The canvas back-end drawing into a picture of its own, which also writes down where each text landed (the box of
// its glyphs in the real font, after the narrowing of a fitted text) and each straight line it stroked: for tests
// that texts stay clear of each other and of the lines, measured as the page shows them.
namespace grundora::test {

struct DrawnText
{
    QString text;
    QRect box;       // the ink of an upright text's glyphs; the cells (advance x line height) of a turned one
    int height = 0;  // the font height it was drawn in
};

struct DrawnPage
{
    std::vector<DrawnText> texts;
    std::vector<QLine> lines; // the straight segments of stroked paths
};

class TextBoxRecorder : public zandrel::draw::TDrawGdi
{
public:
    explicit TextBoxRecorder(std::shared_ptr<DrawnPage> page);
    ~TextBoxRecorder() override;

    void BeginDraw() override;
    void EndDraw() override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void StrokePath(bool close, bool fill, bool draw) override;
    // Upright texts and vertical faces are written down; a text at another angle is drawn only.
    void TextOut(int x, int y, int align, const QString &text) override;

private:
    std::shared_ptr<DrawnPage> mPage;
    QPicture mPicture;
    std::vector<QPoint> mPath;
};

// While it lives, the metafile target of every facade gets a TextBoxRecorder writing into one page; the other
// targets keep the factory in place before, which comes back afterwards.
class TextBoxBackends
{
public:
    TextBoxBackends();
    ~TextBoxBackends();
    TextBoxBackends(const TextBoxBackends &) = delete;
    TextBoxBackends &operator=(const TextBoxBackends &) = delete;

    // What was drawn so far, which is then forgotten.
    DrawnPage take();

private:
    std::shared_ptr<DrawnPage> mPage = std::make_shared<DrawnPage>();
    zandrel::draw::TBackendFactory mPrevious;
};

// The pairs of texts whose boxes overlap by more than tolerance units both ways, as "a" / "b" lines.
QStringList overlappingTexts(const std::vector<DrawnText> &texts, int tolerance = 0);

} // namespace grundora::test
