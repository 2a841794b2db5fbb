// The hatch renderer and the layer hatching on any hatch set: the set is read from the input, then its entries
// are drawn as patterns and, by their codes, as single, alternating and mixed layers (with the made-ground split
// and admixture marks) onto a back-end that counts strokes. Nothing may crash or hang. Each drawing call stops at
// the renderer's work budget; so that one input stays within the fuzzer's time limit however many entries it
// holds, only the first few entries are drawn (references still reach every entry of their list).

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

namespace {

constexpr int DrawnEntries = 6;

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

    int drawn = 0;
    for (qint32 component = 1; component <= 4 && drawn < DrawnEntries; ++component) {
        for (const THachEntry &entry : set.GetList(component)->entries) {
            if (drawn == DrawnEntries)
                break;
            ++drawn;
            renderer.DrawPattern(entry, {300, 0, 601, 1000}, true, 0);
            TRockClass own;
            own.component(component)->value = entry.code;
            TRockClass coarse;
            coarse.rock.value = entry.code + 45;
            coarse.form.value = 599200001;
            hatcher.DrawLayer(layer(1, {own}), zandrel::TDepth(0), zandrel::TDepth(120000), 0);
            hatcher.DrawLayer(layer(1, {coarse}), zandrel::TDepth(120000), zandrel::TDepth(250000), 0x00FF00);
            hatcher.DrawLayer(layer(2, {own, coarse}), zandrel::TDepth(250000), zandrel::TDepth(300000), 0);
            hatcher.DrawLayer(layer(3, {own}), zandrel::TDepth(300000), zandrel::TDepth(400000), 0);
        }
    }
    draw.FlushPath(false, false, true);
    backends.take();
    backends.log().calls.clear();
    return 0;
}
