#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace zandrel {
class TFontSet;
}

// Measuring texts in a font before any drawing, as the chart's plot-area layout does to leave room for tick
// labels. The program measures through the font service of the drawing library; tests install a factory with
// fixed metrics, so that layouts do not depend on installed fonts.
namespace zandrel::graph {

class TTextMeasure
{
public:
    virtual ~TTextMeasure() = default;

    // Makes the font ready; false when it cannot be measured.
    virtual bool Prepare() = 0;
    // The width of text in pixels of the measuring device; 0 before Prepare.
    virtual int TextWidth(const QString &text) const = 0;
    // The pixel height of the reference text "あ", to turn pixel widths into drawing units
    // (width x font height / ReferenceHeight()); 0 before Prepare or without a measuring device.
    virtual int ReferenceHeight() const = 0;
    // Lets the font go.
    virtual bool Release() = 0;
};

using TTextMeasureFactory = std::function<std::unique_ptr<TTextMeasure>(const TFontSet &font)>;

// A measure for the font (by default over TFontService), or none when the factory makes none.
std::unique_ptr<TTextMeasure> CreateTextMeasure(const TFontSet &font);
// Replaces the factory and returns the one in place before; an empty factory makes no measures.
TTextMeasureFactory SetTextMeasureFactory(TTextMeasureFactory factory);

} // namespace zandrel::graph
