#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace zandrel {

// One element text of an exchange file that its field cannot give back as written ("57.5" in a whole-number
// field, ".70", "-", a code the version's list does not hold, an empty text the writer would fill). written is
// what the writer of that version gives for the value as read: while it still gives that, the value was not
// edited and the file's own text goes out instead.
struct TKeptText
{
    QString key;     // see KeptTextKey; the same in every version
    QString text;    // as the file has it
    QString written; // what the writer gives for the value read from it
    int version = 0; // the version code of the file the text came from
    // The file had no such element (text and written are then empty): a write in its version leaves out the
    // element while it would have no text.
    bool absent = false;

    bool operator==(const TKeptText &) const = default;
};

// The kept texts of one record or header.
class TKeptTexts
{
public:
    // Keeps text under key, replacing an earlier entry of the key.
    void Keep(TKeptText entry);
    const TKeptText *Find(QStringView key) const;
    // The text to write for key in version: the kept text when written is what was written for the value read
    // and the version is the file's own, else written.
    QString TextFor(QStringView key, const QString &written, int version) const;
    // True when the file of version had no element for key.
    bool AbsentIn(QStringView key, int version) const;

    bool empty() const { return mEntries.empty(); }
    const std::vector<TKeptText> &entries() const { return mEntries; }

    bool operator==(const TKeptTexts &) const = default;

private:
    std::vector<TKeptText> mEntries;
};

// The key of a child element of a record: its name after the record element's name and "_"
// ("孔内載荷試験_初期圧" and "孔内水平載荷試験_初期圧" share "初期圧"), or its whole name when it does not start so.
QString KeptTextKey(const QString &recordName, const QString &elementName);

} // namespace zandrel
