#pragma once

#include "document/data.h"

#include <QString>

class TGrundoraSettingData;

// A made-up survey of the size engineers keep in one document, for tests and benchmarks that need a large one.
namespace grundora::test {

// borings borings of 30 m, each with a full header, 12 layers with rock classes, colour tones and observations, an
// SPT every metre with its three intervals, 5 samplings and their 5 laboratory samples (grading, limits,
// densities, three unconfined specimens, consolidation and shear), 2 water levels and 2 remarks. Every text
// carries variant, so surveys of two variants differ in every boring; the same arguments always give the same
// survey, in every process.
TData exampleSurvey(int borings, const QString &variant);

// A document as it stands after some work: exampleSurvey(borings, variant), the shipped default hatch set, the
// chart's pressures in kN/m2 for the variant "A" and in MN/m2 otherwise, and 20 recent files named after variant.
// False when the hatch set cannot be read.
bool fillExampleDocument(TGrundoraSettingData &holder, int borings, const QString &variant);

} // namespace grundora::test
