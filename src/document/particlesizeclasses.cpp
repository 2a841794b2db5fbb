/*
 * Maps each classification type to its captions and colour slots, and keeps the colour list those
 * slots point into complete and up to date. Slots are shared between types, so a colour edited
 * under one type also shows under the others that use its slot.
 */
#include "document/particlesizeclasses.h"

#include "chart/grundoragraph.h"

namespace graph_ {

QList<TParticleSizeClass> ParticleSizeClasses(int particleSizeType)
{
    const QString clay = QStringLiteral("粘土");
    const QString silt = QStringLiteral("シルト");
    const QString fineSand = QStringLiteral("細砂");
    const QString mediumSand = QStringLiteral("中砂");
    const QString coarseSand = QStringLiteral("粗砂");
    switch (particleSizeType) {
    case grundora_graph::ParticleSizeBasic:
        return {{clay, 1}, {silt, 2}, {QStringLiteral("砂"), 3}, {QStringLiteral("礫"), 4}};
    // The index is a colour slot, not the row number: the second row here edits slot 3.
    case grundora_graph::ParticleSizeSimple:
        return {{QStringLiteral("粘性土"), 0}, {QStringLiteral("砂質土"), 3}, {QStringLiteral("礫質土"), 4}};
    case grundora_graph::ParticleSizeType1:
        return {{clay, 1}, {silt, 2}, {fineSand, 5}, {mediumSand, 6}, {coarseSand, 7}, {QStringLiteral("礫"), 4}};
    case grundora_graph::ParticleSizeType2:
        return {{clay, 1},       {silt, 2},
                {fineSand, 5},   {mediumSand, 6},
                {coarseSand, 7}, {QStringLiteral("細礫"), 8},
                {QStringLiteral("中礫"), 9}, {QStringLiteral("粗礫"), 10}};
    default: return {};
    }
}

std::vector<TColor> CompletedParticleSizeColors(const std::vector<TColor> &colors)
{
    std::vector<TColor> completed;
    SetDefaultParticleSizeColors(completed);
    // The defaults go in first and set the length; the smaller size bounds the copy. Five given
    // colours replace slots 0 to 4 and the rest stay default.
    std::copy_n(colors.begin(), std::min(colors.size(), completed.size()), completed.begin());
    return completed;
}

bool TakeChangedColors(std::vector<TColor> &colors, const std::vector<TColor> &edited)
{
    // Only the slots of edited are compared, so extra trailing entries in colors do not count as a
    // change.
    for (std::size_t i = 0; i < edited.size(); ++i) {
        if (i >= colors.size() || colors[i] != edited[i]) {
            colors = edited;
            return true;
        }
    }
    return false;
}

} // namespace graph_
