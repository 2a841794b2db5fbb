#pragma once

#include "boringdata/rocksoil.h"

#include <QString>

#include <array>
#include <vector>

// The layers the benchmarks' borings are made of: ten kinds coded for the shipped default hatch set (topsoil,
// sand, clay, sandy gravel, silt, a sandy code drawn with marks, alternating sand and silt, mixed gravel and
// organic soil, made ground over sandy soil, rhyolite), each named as a log would name it.
namespace grundora::bench {

inline TRockClass rockClass(qint32 rock, qint32 form = 0)
{
    TRockClass result;
    result.rock.value = rock;
    if (form)
        result.form.value = form;
    return result;
}

// A layer of kind (taken modulo 10) down to depth.
inline zandrel::TRockSoil benchLayer(int kind, const zandrel::TDepth &depth)
{
    struct Kind
    {
        const char16_t *name;
        int setKind;
        std::vector<TRockClass> classes;
    };
    static const std::array<Kind, 10> kinds = {{
        {u"表土", TRockClassSet::Single, {rockClass(0, 599200003)}},
        {u"砂", TRockClassSet::Single, {rockClass(531211000)}},
        {u"粘土", TRockClassSet::Single, {rockClass(532120000)}},
        {u"砂礫", TRockClassSet::Single, {rockClass(531120000)}},
        {u"シルト", TRockClassSet::Single, {rockClass(532110000)}},
        {u"貝殻混じり砂", TRockClassSet::Single, {rockClass(531112045)}},
        {u"砂・シルト互層", TRockClassSet::Alternating, {rockClass(531211000), rockClass(532110000)}},
        {u"礫・有機質土混在層", TRockClassSet::Mixed, {rockClass(531111000), rockClass(532200000)}},
        {u"盛土", TRockClassSet::Single, {rockClass(531200000, 599200001)}},
        {u"流紋岩", TRockClassSet::Single, {rockClass(221112000)}},
    }};
    const Kind &chosen = kinds[std::size_t(kind % 10)];
    zandrel::TRockSoil layer;
    layer.depth = depth;
    layer.name = QString::fromUtf16(chosen.name);
    TRockClassSet set;
    set.kind = chosen.setKind;
    set.classes = chosen.classes;
    layer.rockClassSets.push_back(set);
    return layer;
}

} // namespace grundora::bench
