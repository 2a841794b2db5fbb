#pragma once

#include "document/data.h"

#include <QString>

class TGrundoraSettingData;

// A made-up survey of the size engineers keep in one document, for tests and benchmarks that need a large one.
namespace grundora::test {

// The depth of a boring as engineers drill it; shallower borings make a survey with fewer records.
inline constexpr int ExampleBoringDepth = 30;

// borings borings of depth metres, each with a full header, layers with rock classes (12 at 30 m), colour tones
// and observations, an SPT every metre with its three intervals, a sampling every 6 m (at least one) with its
// laboratory sample (grading, limits, densities, three unconfined specimens, consolidation and shear), 2 water
// levels and 2 remarks. Every text carries variant, so surveys of two variants differ in every boring; the same
// arguments always give the same survey, in every process.
TData exampleSurvey(int borings, const QString &variant, int depth = ExampleBoringDepth);

// A document as it stands after some work: exampleSurvey(borings, variant, depth), the shipped default hatch set, the
// chart's pressures in kN/m2 for the variant "A" and in MN/m2 otherwise, and 20 recent files named after variant.
// False when the hatch set cannot be read.
bool fillExampleDocument(TGrundoraSettingData &holder, int borings, const QString &variant,
                         int depth = ExampleBoringDepth);

} // namespace grundora::test
