// The hatch renderer and the layer hatching on any hatch set: the set is read from the input, then its entries
// are drawn as patterns and, by their codes, as single, alternating and mixed layers (with the made-ground split
// and admixture marks) onto a back-end that counts strokes. Nothing may crash or hang, and nothing may be drawn
// outside the rectangle of the call (the pattern's, or the layer's stretch of the column). Each drawing call stops at
// the renderer's work budget; so that one input stays within the fuzzer's time limit however many entries it
// holds, only the first few entries are drawn (references still reach every entry of their list), and drawing
// stops once the input has issued a few budgets' worth of strokes.

#include "fuzzsupport.h"

#include "chart/borhachif.h"
#include "chart/drawhachif.h"
#include "countingrecorder.h"

#include "boringdata/rocksoil.h"
#include "classification/hachcorrection.h"
#include "classification/hachset.h"
#include "classification/rockformdatas.h"
#include "draw/drawif.h"
#include "foundation/json/jsonparse.h"

#include <cstdlib>

namespace {

constexpr int DrawnEntries = 4;
constexpr std::int64_t MostPoints = 4 * zandrel::draw::TDrawHachIF::WorkBudget;

zandrel::TRockSoil layer(int kind, std::initializer_list<TRockClass> classes)
{
    zandrel::TRockSoil result;
    TRockClassSet set;
    set.kind = kind;
    set.classes = classes;
    result.rockClassSets.push_back(set);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    zandrel::TJsonParse document;
    document.Parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    THachSet set;
    set.LoadFromJson(&document.root);

    static grundora::test::CountingBackends backends;
    zandrel::TDrawIF draw(zandrel::draw::TargetScreen, 0);
    zandrel::draw::TDrawHachIF renderer;
    renderer.Attach(&draw, &set);
    renderer.SetScale(1.4);

    static const zandrel::TRockFormDatas database;
    THachCorrection correction(&database);
    correction.Init(set, {1, 3, 2, 4});
    zandrel::draw::TBorHachIF hatcher;
    hatcher.Attach(&draw, &correction);
    hatcher.SetScale(1.4);
    hatcher.SetColumnWidth(601);
    hatcher.SetFillBackground(true);

    std::int64_t points = 0;
    // What the last call drew, which must lie in area; true once enough was drawn for this input.
    auto enough = [&](const TRect &area) {
        draw.FlushPath(false, false, true);
        const grundora::test::StrokeCount count = backends.take();
        if (!count.within(area))
            std::abort();
        points += count.total();
        return points > MostPoints;
    };
    // The entry as a pattern, and its code in a layer of each kind; true once enough was drawn.
    auto drawEntry = [&](qint32 component, const THachEntry &entry) {
        renderer.DrawPattern(entry, {300, 0, 601, 1000}, true, 0);
        if (enough({300, 0, 601, 1000}))
            return true;
        TRockClass own;
        own.component(component)->value = entry.code;
        TRockClass coarse;
        coarse.rock.value = qint32(quint32(entry.code) + 45u);
        coarse.form.value = 599200001;
        const zandrel::TRockSoil layers[] = {layer(1, {own}), layer(1, {coarse}), layer(2, {own, coarse}),
                                             layer(3, {own})};
        for (int i = 0; i < 4; ++i) {
            hatcher.DrawLayer(layers[i], zandrel::TDepth(i * 100000), zandrel::TDepth((i + 1) * 100000),
                              i == 1 ? 0x00FF00 : 0);
            if (enough({0, i * 1000, 601, (i + 1) * 1000}))
                return true;
        }
        return false;
    };
    int drawn = 0;
    for (qint32 component = 1; component <= 4 && drawn < DrawnEntries; ++component) {
        for (const THachEntry &entry : set.GetList(component)->entries) {
            if (drawn == DrawnEntries || drawEntry(component, entry)) {
                drawn = DrawnEntries;
                break;
            }
            ++drawn;
        }
    }
    backends.log().calls.clear();
    return 0;
}
