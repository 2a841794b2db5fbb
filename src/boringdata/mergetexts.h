#pragma once

#include <QString>

// How a merge of a file into a boring compares texts (header texts, sample numbers, a sample's texts): blanks at the
// ends, ASCII or full-width (U+3000), make no other text, so a file's "P-1　" is the boring's "P-1" and the boring
// keeps its own. A blank inside a text still makes another one.

// A text of blanks only states no value.
bool IsBlankText(const QString &text);

// Texts alike but for blanks at their ends: "東山 " is "東山".
bool AlikeTexts(const QString &held, const QString &stated);
