#pragma once

#include "classification/hachlist.h"

#include <QString>

namespace zandrel {
class TJsonObject;
}

// The hatches of the soil property chart: one list of entries for each component of a rock class. Read from a
// hatch-set file (".tvhach") or from the "hachs" member that the document and the last-state file hold; written
// only as that member.
class THachSet
{
public:
    // The list of code type 1 (rock) to 4 (mform); null for any other number.
    THachList *GetList(qint32 codeType);
    const THachList *GetList(qint32 codeType) const;
    // True when all four lists are empty.
    bool IsEmpty() const;

    // Empties the four lists and reads object's array "hachs" into them. Not all or nothing: false for a null
    // object (nothing changes) and for no array "hachs" (the lists stay empty), and false when an entry's patterns
    // do not read or it has a member of the wrong kind: that entry alone is left out, with an error row naming its
    // place, the member and what it holds; every other entry is read. Elements that are not objects are passed
    // over. An entry's "code" or "color" given as a text, a decimal, a truth value or a null (kept by a read with
    // zandrel::TJsonNulls::Kept) is read by the JSON getters' conversion (a null code as the empty value, a null
    // colour as none) and adds an error row that names the entry, the stated value and what was read. An integer
    // code or colour the entry cannot hold is named, read as no code or no colour, and kept as the file stated it.
    bool LoadFromJson(const zandrel::TJsonObject *object);
    // Reads a hatch-set file of version 100 to 102. False, the set untouched, for a missing or unreadable file,
    // text that is not JSON, another file type or version, or a "maker_id" that is an object or an array;
    // otherwise LoadFromJson's result.
    bool LoadFromFile(const QString &path);
    // Adds the array "hachs" with every entry (rock list first, then form, mrock, mform) to object, an empty code
    // as null; always true.
    bool SaveToJson(zandrel::TJsonObject &object) const;

    qint32 makerId = 0; // copied with the set, never written nor interpreted
    THachList rock;
    THachList form;
    THachList mrock;
    THachList mform;
};
