#include "graph/markuptext.h"

#include "draw/drawif.h"
#include "graph/drawingint.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace zandrel::graph {

namespace {

constexpr QChar Superscript = u'^';
constexpr QChar Subscript = u'_';
constexpr QChar NormalScript = u'~';
constexpr QChar Macron = QChar(0x00AF);
constexpr QChar CombiningOverline = QChar(0x0305);
constexpr double ScriptScale = 0.65;

// One piece of text in one script (0 normal, 1 superscript, -1 subscript), as a range of the prepared text.
struct Run
{
    int offset;
    int script;
    qsizetype start;
    qsizetype length;
};

// Splits a text into runs. The run storage is kept from call to call, so that drawing many labels does not
// allocate for each; run texts are views of the prepared text and are measured and drawn without a copy.
class MarkupParser
{
public:
    // The width of the whole text; runs() holds its pieces until the next parse.
    int parse(TDrawIF &draw, const QString &source)
    {
        mText = source;
        if (mText.contains(Macron))
            mText.replace(Macron, CombiningOverline);
        mRuns.clear();
        mStart = 0;
        mScript = 0;
        mX = 0;
        mGap = draw.GetFontHeight() * double(draw.GetFontWidthRatio()) * 0.01 * 0.1;
        mGap = std::trunc(mGap);
        for (qsizetype i = 0; i < mText.size(); ++i) {
            const QChar c = mText[i];
            if (c == NormalScript)
                endRun(draw, i, 0);
            else if (c == Subscript)
                endRun(draw, i, mScript == -1 ? 0 : -1);
            else if (c == Superscript)
                endRun(draw, i, mScript == 1 ? 0 : 1);
        }
        if (mStart < mText.size())
            endRun(draw, mText.size(), 0);
        return drawingInt(mX, &draw);
    }

    const std::vector<Run> &runs() const { return mRuns; }
    // The run's text, sharing the prepared text's characters.
    QString text(const Run &run) const { return QString::fromRawData(mText.constData() + run.start, run.length); }

private:
    void endRun(TDrawIF &draw, qsizetype end, int nextScript)
    {
        if (mStart < end) {
            const Run run{drawingInt(mX, &draw), mScript, mStart, end - mStart};
            mRuns.push_back(run);
            const double factor = mScript == 0 ? 1.0 : ScriptScale;
            mX = std::trunc(factor * draw.TextWidth(text(run)) + mGap + mX);
        }
        mScript = nextScript;
        mStart = end + 1;
    }

    QString mText;
    std::vector<Run> mRuns;
    qsizetype mStart = 0;
    int mScript = 0;
    double mX = 0;
    double mGap = 0;
};

MarkupParser &parser()
{
    thread_local MarkupParser shared;
    return shared;
}

} // namespace

int MeasureMarkupText(TDrawIF &draw, const QString &text)
{
    return parser().parse(draw, text);
}

void DrawMarkupText(TDrawIF &draw, int x, int y, const QString &text)
{
    MarkupParser &markup = parser();
    markup.parse(draw, text);
    const int height = draw.GetFontHeight();
    const double angle = draw.GetFontAngle() * std::numbers::pi / 180;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const auto drawRuns = [&](bool scripts) {
        for (const Run &run : markup.runs()) {
            if ((run.script != 0) != scripts)
                continue;
            // Scripts move across the baseline: up for a superscript, down for a subscript.
            const double across = run.script == 1 ? -0.4 * height : run.script == -1 ? 0.2 * height : 0.0;
            const double px = x + run.offset * cosine + across * sine;
            const double py = y - run.offset * sine + across * cosine;
            draw.TextOut(drawingInt(px, &draw), drawingInt(py, &draw), 33, markup.text(run));
        }
    };
    drawRuns(false);
    draw.SetFontHeight(drawingInt(ScriptScale * height, &draw));
    drawRuns(true);
    draw.SetFontHeight(height);
}

} // namespace zandrel::graph
