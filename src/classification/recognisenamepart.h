#pragma once

#include <QString>
#include <QtGlobal>

namespace zandrel {
class TRockFormDatas;
class TSInt;
} // namespace zandrel

// The rock-form database as the name analysis reads it, with the length of its longest name (database names and
// user rock forms): a longer text cannot be found, so its lookups are skipped.
class RockFormLookup
{
public:
    explicit RockFormLookup(const zandrel::TRockFormDatas &forms);

    const zandrel::TRockFormDatas &forms() const { return mForms; }
    qsizetype longestName() const { return mLongestName; }

private:
    const zandrel::TRockFormDatas &mForms;
    qsizetype mLongestName = 0;
};

// Recognises one part of a layer name: a user rock form ending it (with soil words in front), a database name, a
// user rock form, a soil name; the part without a final 層; else the longest database or user rock-form name that
// ends it. Returns the component of the code found and sets value's code to it (owner 1 when a user rock form
// gave it); -1 when nothing was found, value unchanged. matchedText is the text that was recognised, or the
// last one tried (the trimmed part, or its last two characters).
int RecogniseNamePart(const QString &part, zandrel::TSInt &value, QString &matchedText, const RockFormLookup &lookup);
// The same over the program's database.
int RecogniseNamePart(const QString &part, zandrel::TSInt &value, QString &matchedText);
