#pragma once

// The deep boring the chart benchmarks draw: 60 m in 40 layers coded for the shipped hatch set, 60 penetration
// tests with N from 2 to 80, 30 samples with every laboratory value (one non-plastic), water levels and
// permeability tests; and a full redraw of a chart as a host runs it.
#include "benchlayers.h"

#include "boringdata/insitutests.h"
#include "boringdata/porewaterlevel.h"
#include "boringdata/rocksoil.h"
#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyheader.h"
#include "chart/grundoragraph.h"
#include "chart/sptgraphpoint.h"
#include "chart/stresspoint.h"
#include "classification/hachset.h"
#include "draw/drawif.h"

#include <cstdlib>
#include <vector>

namespace grundora::bench {

using zandrel::TDepth;

// What one drawing takes, as the survey document builds it from a boring.
struct ChartInputs
{
    TSoilPropertyHeader header;
    std::vector<zandrel::TRockSoil> layers;
    std::vector<TSPTGraphPoint> points;
    std::vector<TSoilPropertyData> samples;
    std::vector<TStressPoint> stress;
    std::vector<TPoreWaterLevel> waterLevels;
    std::vector<zandrel::TPermeability> permeabilities;
    TDepth depth{100000};
};

inline TSoilPropertyData sample(int index)
{
    TSoilPropertyData s;
    const qint32 top = index * 200000 + 50000; // every 2 m
    s.st_depth = TDepth(top);
    s.ed_depth = TDepth(top + 80000);
    s.sample_name = QStringLiteral("T-%1").arg(index + 1);
    s.class_name = QStringLiteral("粘土(高液性限界)");
    s.symbol = QStringLiteral("(CH)");
    const double f = index / 29.0; // 0 to 1 down the boring
    s.clay = 30 + 20 * f;
    s.silt = 40 - 10 * f;
    s.fine_sand = 15;
    s.medium_sand = 8;
    s.coarse_sand = 4;
    s.fine_gravel = 2;
    s.medium_gravel = 1;
    s.coarse_gravel = 0;
    s.fine_soil = s.clay + s.silt;
    s.sand = 27;
    s.gravel = 3;
    s.stone = 0;
    s.max_particle_size = 9.5;
    s.equal_coeff = 12;
    s.d50 = 0.01;
    s.d20 = 0.003;
    s.d10 = 0.001;
    s.liquid_limit = 50 + 40 * f;
    s.plastic_limit = 25 + 10 * f;
    s.plasticity_index = s.liquid_limit - s.plastic_limit;
    s.water_content_ratio = 40 + 60 * f;
    s.particle_density = 2.6 + 0.1 * f;
    s.wet_density = 1.9 - 0.5 * f;
    s.dry_density = 1.4 - 0.6 * f; // below the graph's 1.2 in the lower half: arrows
    s.void_ratio = 0.9 + 2.6 * f;  // beyond 3.2 at the foot
    s.saturation = 95;
    s.uniaxial_compressions = {40 + 500 * f, 45 + 500 * f};
    s.fracture_strains = {3.0, 3.5};
    s.e50s = {4 + 60 * f, 5 + 60 * f};
    s.consolidation_index = 0.5 + 1.2 * f;
    s.consolidation_yield_stress = 80 + 450 * f;
    s.consolidation_mass_compression_index = 0.3;
    s.consolidation_coefficient = 100;
    s.shear_total_strength = 20 + 100 * f;
    s.shear_effective_strength = 8 + 30 * f;
    s.shear_total_angle = 5 + 10 * f;
    s.shear_effective_angle = 25 + 30 * f;
    s.shear_resistance_angle = 20;
    s.viscosity = 15;
    s.permeability = 1e-8;
    if (index == 7) { // non-plastic
        s.liquid_limit = -1;
        s.plastic_limit = -1;
        s.plasticity_index = -1;
    }
    return s;
}

inline ChartInputs deepBoring()
{
    ChartInputs inputs;
    inputs.header.surveyName = QStringLiteral("深い孔の調査");
    inputs.header.boringName = QStringLiteral("No.1");
    inputs.header.surveyStart = QStringLiteral("2021-04-01");
    inputs.header.surveyEnd = QStringLiteral("2021-05-31");
    inputs.header.groundElevation.SetDouble(12.34);
    for (int i = 0; i < 40; ++i)
        inputs.layers.push_back(grundora::bench::benchLayer(i, TDepth(qint32((i + 1) * 150000)))); // 1.5 m each
    for (int i = 0; i < 60; ++i) {
        TSPTGraphPoint point;
        const qint32 n = 2 + i * 78 / 59;
        point.blows = n > 50 ? 50 : n;
        point.penetration = n > 50 ? 300 * 50 / n : 300;
        point.convertedN = point.blows * 300.0 / point.penetration;
        point.N = qint32(point.convertedN);
        point.depth = TDepth(qint32(i * 100000 + 130000));
        inputs.points.push_back(point);
    }
    for (int i = 0; i < 30; ++i)
        inputs.samples.push_back(sample(i));
    for (const auto &[depth, kind] : {std::pair{150000, 10}, std::pair{320000, 20}, std::pair{2500000, 10}}) {
        TPoreWaterLevel level;
        level.waterLevel = TDepth(qint32(depth));
        level.levelKindCode.value = kind;
        inputs.waterLevels.push_back(level);
    }
    for (int i = 0; i < 6; ++i) {
        zandrel::TPermeability test;
        test.topDepth = TDepth(qint32(i * 1000000 + 500000));
        test.depth = TDepth(qint32(i * 1000000 + 600000));
        test.coefficient.SetDouble(2.5e-7 * (i + 1));
        inputs.permeabilities.push_back(test);
    }
    inputs.depth = TDepth(6000000);
    return inputs;
}

inline const THachSet &hatchSet()
{
    static const THachSet set = [] {
        THachSet loaded;
        if (!loaded.LoadFromFile(QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default.tvhach")))
            std::abort();
        return loaded;
    }();
    return set;
}

// The chart as the DXF export sets it: the default settings, 1:100, no automatic scale.
inline graph_::TGrundoraGraph chartAt100()
{
    graph_::TGrundoraGraph chart;
    chart.auto_scale.value = false;
    chart.scale.value = 100;
    return chart;
}

// One full redraw: the hatch lookup, the layout onto a page pageHeight high (the chart's own height when 0) and
// the pass, with the penetration points fresh as the host builds them.
inline void redraw(graph_::TGrundoraGraph &chart, zandrel::TDrawIF &draw, const ChartInputs &inputs,
                   int pageHeight = 0)
{
    std::vector<TSPTGraphPoint> points = inputs.points;
    chart.SetDrawIF(&draw);
    chart.PrepareHatchCorrection(hatchSet());
    chart.Layout(inputs.depth, pageHeight > 0 ? pageHeight : chart.GetChartHeight(inputs.depth));
    draw.BeginDraw();
    chart.Draw(inputs.header, inputs.layers, points, inputs.samples, inputs.stress, inputs.stress, inputs.waterLevels,
               inputs.permeabilities);
    draw.EndDraw();
    chart.SetDrawIF(nullptr);
}

} // namespace grundora::bench
