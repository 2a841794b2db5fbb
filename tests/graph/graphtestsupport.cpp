/*
 * Makes chart tests independent of fonts: it installs a text measure factory with fixed widths,
 * sets up a chart over a recording back-end and condenses the resulting call log. The measure
 * answers from two numbers and adds the texts it is asked about to a list held by the fixture.
 * Lines must be joined before filtering when "Line" entries are wanted, because the filter
 * compares operation names as they stand in the log.
 */
#include "graphtestsupport.h"

#include <QRegularExpression>

#include <utility>

namespace grundora::test {

namespace {

class FixedTextMeasure : public zandrel::graph::TTextMeasure
{
public:
    FixedTextMeasure(int characterWidth, int referenceHeight, QStringList &measured)
        : mCharacterWidth(characterWidth)
        , mReferenceHeight(referenceHeight)
        , mMeasured(measured)
    {
    }
    bool Prepare() override
    {
        mPrepared = true;
        return true;
    }
    int TextWidth(const QString &text) const override
    {
        // The text is logged even while the measure is unprepared, when the width is 0; prepared
        // at 10 pixels a character, "abc" gives 30.
        mMeasured << text;
        return mPrepared ? mCharacterWidth * int(text.size()) : 0;
    }
    int ReferenceHeight() const override { return mPrepared ? mReferenceHeight : 0; }
    bool Release() override
    {
        mPrepared = false;
        return true;
    }

private:
    int mCharacterWidth;
    int mReferenceHeight;
    QStringList &mMeasured;
    bool mPrepared = false;
};

} // namespace

FixedTextMeasures::FixedTextMeasures(int characterWidth, int referenceHeight)
{
    // The factory captures this and its measures write to the list by reference, so the fixture
    // must outlive the measures made through it.
    mPrevious = zandrel::graph::SetTextMeasureFactory([this, characterWidth, referenceHeight](const zandrel::TFontSet &) {
        return std::make_unique<FixedTextMeasure>(characterWidth, referenceHeight, measured);
    });
}

FixedTextMeasures::~FixedTextMeasures()
{
    zandrel::graph::SetTextMeasureFactory(std::move(mPrevious));
}

RecordedChart::RecordedChart(int target, int scale)
    : draw(std::make_unique<zandrel::TDrawIF>(target, 0))
{
    backends.log().characterWidth = 100;
    draw->SetScale(scale);
    chart.SetDrawIF(draw.get());
    // Drops what the setup itself logged, so a test's first look holds only its own calls.
    backends.takeCalls();
}

QStringList withLines(const QStringList &calls)
{
    static const QRegularExpression point(QStringLiteral(R"(^(MoveTo|LineTo)\((-?\d+), (-?\d+)\)$)"));
    QStringList result;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (i + 2 < calls.size() && calls[i + 2] == QLatin1String("StrokePath(false, false, true)")) {
            const QRegularExpressionMatch from = point.match(calls[i]);
            const QRegularExpressionMatch to = point.match(calls[i + 1]);
            if (from.hasMatch() && to.hasMatch() && from.captured(1) == QLatin1String("MoveTo")
                && to.captured(1) == QLatin1String("LineTo")) {
                result << QStringLiteral("Line(%1, %2, %3, %4)")
                              .arg(from.captured(2), from.captured(3), to.captured(2), to.captured(3));
                // Moves to the StrokePath entry; the loop's own increment then passes it.
                i += 2;
                continue;
            }
        }
        result << calls[i];
    }
    return result;
}

QStringList only(const QStringList &calls, const QStringList &names)
{
    QStringList result;
    for (const QString &call : calls) {
        if (names.contains(call.section(u'(', 0, 0)))
            result << call;
    }
    return result;
}

} // namespace grundora::test
