#pragma once

#include <QStringList>
#include <QStringView>

// The word rules that refine a soil head code by the words in front of the head: a word before 質 qualifies the
// head, a word before 混 is an admixture. The lists are the caller's working copies; rules remove the words they
// use up.

// Appends the pieces that end at each 質 to qualifiers and at each 混 to admixtures (markers dropped, empty
// pieces kept) and returns the text after the last marker, the whole text when there is none.
QString SplitSoilWords(QStringView text, QStringList &qualifiers, QStringList &admixtures);

// Removes the first element of list that ends with word; false when none does.
bool TakeSoilWord(QStringView word, QStringList &list);

// Adds to code what the admixtures and qualifiers say for the soil class of code (code div 100000); a word
// "玉石" among the admixtures lowers the code by 10000000 first. False, code unchanged, for a class without
// rules and for a fine soil whose ten-thousands digit names neither silt nor clay.
bool ApplySoilAdmixtures(int &code, QStringList &admixtures, QStringList &qualifiers);

// What ApplySoilAdmixtures answers for code, whatever the lists hold.
bool SoilAdmixturesApply(int code);
