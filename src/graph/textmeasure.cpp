#include "graph/textmeasure.h"

#include <utility>

namespace zandrel::graph {

namespace {

TTextMeasureFactory &factory()
{
    static TTextMeasureFactory current;
    return current;
}

} // namespace

std::unique_ptr<TTextMeasure> CreateTextMeasure(const TFontSet &font)
{
    const TTextMeasureFactory &make = factory();
    return make ? make(font) : nullptr;
}

TTextMeasureFactory SetTextMeasureFactory(TTextMeasureFactory replacement)
{
    return std::exchange(factory(), std::move(replacement));
}

} // namespace zandrel::graph
