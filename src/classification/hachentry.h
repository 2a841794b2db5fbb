#pragma once

#include "classification/hachpattern.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zandrel {
class TJsonObject;
}

// The hatch of one rock-class code of one component: name, symbol, background colour, patterns and an
// arrangement word. A few entries are drawn with a fixed figure and carry no patterns (GetSpecialPattern).
class THachEntry
{
public:
    static constexpr qint32 NoColor = 0xFFFFFF;

    // The pattern at index; index must be below PatternCount().
    const THachPattern &GetPattern(qint32 index) const;
    qint32 PatternCount() const;
    // 3 for code 534000000 of any type; for type 2, 1 for 599200001 and 599200002 and 2 for 599200003; else 0.
    qint32 GetSpecialPattern() const;

    // Appends the patterns of object's array "patterns" to entry. False at the first command whose "command" is
    // missing, empty or no command name, or at a member of the wrong kind; the patterns read before stay, and fault
    // (when given) says where, for a report: "patternsの2番目のcommandsの1番目のcommandがありません",
    // "patternsの1番目のreferが整数ではなく配列です". A missing "patterns" or "commands" array, or one that is no
    // array, reads as empty; elements that are not objects are passed over. A number read as no value (a text that
    // is no number, a number beyond 32 bits) holds the empty integer, one of another form read as a number (a
    // decimal, a text of digits, a truth value, a null) that number; either keeps what the file stated, which the
    // writer writes back, and notes (when given) gets a report text for each, to follow "ハッチ設定の<n>番目の項目の".
    static bool ReadPatternsJson(const zandrel::TJsonObject &object, THachEntry &entry, QString *fault = nullptr,
                                 QStringList *notes = nullptr);
    // Adds the array "patterns" (also when empty) holding entry's patterns to object.
    static void WritePatternsJson(zandrel::TJsonObject &object, const THachEntry &entry);

    QString name;
    QString symbol;
    qint32 codeType = 1; // 1 rock, 2 form, 3 mrock, 4 mform: the list that holds the entry
    qint32 code = 0;     // 0: the entry takes no part in the code tree
    // A code the file stated that code cannot hold (beyond 32 bits, the empty integer's own number, a text that is
    // no number, a decimal beyond 32 bits), kept as the file wrote it while code is empty, or in another form read
    // as a code (a decimal, a text of digits, a truth value, a null); and an entry that stated no code (read as 0).
    // A save writes either back as the file had it, as long as code is what the read made of it.
    THachStatedValue statedCode;
    bool codeMissing = false;
    bool colorFlag = false;
    qint32 color = NoColor;
    // A colour the file stated that color cannot hold (in any of those forms), read as no colour, or in another
    // form read as a colour or none (a decimal, a text of digits, a null); a save writes it back while the entry
    // still has the colour (or none) read from it.
    THachStatedValue statedColor;
    std::vector<THachPattern> patterns;
    qint32 arrange = 0; // 0 none, 1 muddy, 2 silty, 3 sandy, 4 gravely, 5 tuffecious
};
