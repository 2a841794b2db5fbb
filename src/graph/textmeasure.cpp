/*
 * Hands out text measures through a replaceable factory. The factory starts out wrapping
 * TFontService, and CreateTextMeasure uses whichever one is in place at the time of the call, so a
 * replacement affects later measures, not existing ones.
 */
#include "graph/textmeasure.h"

#include "draw/fontservice.h"

#include <utility>

namespace zandrel::graph {

namespace {

// The program's measure: the drawing library's font service on the screen (which needs the GUI application).
class FontServiceMeasure : public TTextMeasure
{
public:
    explicit FontServiceMeasure(const TFontSet &font)
        : mService(font)
    {
    }
    bool Prepare() override { return mService.Prepare(); }
    int TextWidth(const QString &text) const override { return mService.TextWidth(text); }
    int ReferenceHeight() const override { return mService.referenceHeight; }
    bool Release() override { return mService.Release(); }

private:
    TFontService mService;
};

TTextMeasureFactory &factory()
{
    // A function-local static is built at first use, so it is ready even for callers running
    // during static initialization.
    static TTextMeasureFactory current = [](const TFontSet &font) { return std::make_unique<FontServiceMeasure>(font); };
    return current;
}

} // namespace

std::unique_ptr<TTextMeasure> CreateTextMeasure(const TFontSet &font)
{
    const TTextMeasureFactory &make = factory();
    // Calling an empty std::function would throw, hence the test.
    return make ? make(font) : nullptr;
}

TTextMeasureFactory SetTextMeasureFactory(TTextMeasureFactory replacement)
{
    return std::exchange(factory(), std::move(replacement));
}

} // namespace zandrel::graph
