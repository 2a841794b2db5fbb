#pragma once

#include <QString>

namespace zandrel {
class TRockFormDatas;
}

// Soil names of boring logs (砂質シルト, 礫混じり砂, 火土（II型）) turned into nine-digit rock-class codes of
// component 1 by built-in word rules.

// Trims the characters up to U+0020 at both ends (not U+3000), then maps full-width brackets to "(" and ")" and
// the half-width middle dot to "・". True when the mapping changed the trimmed text; text is trimmed either way.
bool NormaliseRockSoilName(QString &text);

// True when text is a soil name the rules recognise: component becomes 1 and code the soil code. False for a
// name they do not know (among them every head ending with 岩, 粘性土 alone and names without a head); the
// outputs then mean nothing.
bool AnalyzeSoilName(const QString &text, int &component, int &code);

// True when text ends with an enabled user rock form of forms and the words in front of it, when there are any,
// are soil qualifiers and admixtures the rules accept: component and code are then the form's, refined by those
// words. False when no user form ends text; component and code are then unchanged.
bool AnalyzeSoilNameBySuffix(const QString &text, int &component, int &code, const zandrel::TRockFormDatas &forms);
