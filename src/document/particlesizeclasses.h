#pragma once

#include "platform/color.h"

#include <QList>
#include <QString>

#include <vector>

// The grain-size classes whose background colours the particle-size colour dialog edits.
namespace graph_ {

// One class row: its caption and the slot of its colour in the chart's list of twelve.
struct TParticleSizeClass
{
    QString caption;
    int index;
    bool operator==(const TParticleSizeClass &) const = default;
};

// The class rows of a classification type (0 basic, 1 simple, 2 type1, 3 type2) in display order; none for any
// other type. No type shows slot 11.
QList<TParticleSizeClass> ParticleSizeClasses(int particleSizeType);

// The list completed to the twelve slots with the default colours of the slots it lacks; a longer list is cut.
std::vector<TColor> CompletedParticleSizeColors(const std::vector<TColor> &colors);

// Replaces colors by edited when some slot of edited differs (a slot that colors lacks differs); true then.
bool TakeChangedColors(std::vector<TColor> &colors, const std::vector<TColor> &edited);

} // namespace graph_
