#pragma once

#include <QString>

class TTitleContext;

// Header values whose element text their member cannot give back as written ("7.5" in a whole-number capacity,
// an empty grid-square code the writer would compute): the standard form's text is kept in the header's kept
// texts and written again while the value is unedited; the extended form carries them in its extension element.

// How KeepHeaderText compares: a number's other form ("0537" for "537") is the same value unless its digits are
// the text itself (the parts of a date).
enum class TKeptNumberForm { SameValue, AsWritten };

// Keeps text under key (the element's name) when it differs from written, what the writer gives for the value
// read from it. Only the standard form keeps.
void KeepHeaderText(TTitleContext &context, const QString &key, const QString &text, const QString &written,
                    TKeptNumberForm numbers = TKeptNumberForm::SameValue);
// Whether a kept text goes to other versions than the file's too: a measured number means the same in all.
// ValueOnly: another version writes the same value in its own form (a date), which loses nothing worth a word.
enum class TKeptAcross { SameVersionOnly, EveryVersion, ValueOnly };

// The text to write for key: in the standard form the kept text while written is what was written when it was
// read, in the version it was read in (in every version with EveryVersion); else written. In another version a
// kept text that the write loses is said (WarnTextNotCarried).
QString HeaderTextFor(const TTitleContext &context, const QString &key, const QString &written,
                      TKeptAcross across = TKeptAcross::SameVersionOnly);
// True when the standard form keeps a text for key.
bool HasHeaderText(const TTitleContext &context, const QString &key);
