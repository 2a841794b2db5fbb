#pragma once

#include <QString>

// Conversions between the three forms of a geological age code: the age class of exchange version 1.10 (1
// Holocene, 2 Pleistocene, 999 any other), the five-digit code of the versions up to 2.10 and the nine-digit code
// kept in memory. The empty integer passes through each unchanged; a value that matches nothing gives the
// result form's none value (0, 999 or 99999). None fails.

// 1 gives 111010000, 2 gives 111020000, anything else 0.
int ConvGeologicalAgeClassToCode(int ageClass);
// The code of the first age with this old code; 0 for 99999 and for an unknown old code.
int ConvGeologicalAgeOldToCode(int oldCode);
// 1 or 2 for Holocene and Pleistocene; 999 for any other code, and then name becomes the age's name when the code
// is a known one.
int ConvGeologicalAgeCodeToClass(int code, QString &name);
// The old code of the first age with this code; for an age without one, 99999 and name becomes its name. An
// unknown code with a name "先X" (before X) gives X's old code + 40 and empties name.
int ConvGeologicalAgeCodeToOld(int code, QString &name);
