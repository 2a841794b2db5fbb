#pragma once

#include "foundation/values/depth.h"
#include "foundation/values/exponential.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/int.h"
#include "foundation/values/meter.h"
#include "foundation/xml/xmlchildnameindex.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>

namespace zandrel {

class TXmlNode;

// Reads the children of one element by name, the way every exchange reader walks its elements: find the expected
// child (Find, or a FindNext loop for repeated ones), convert its text, and issue the readers' warnings with their
// exact texts. It moves the element's own find cursor, which every other walker of that element shares.
// Searches and conversions are used after a successful Begin; a conversion without a current child reads "".
class TXmlChildReader
{
public:
    // element may be null (Begin then fails); its find cursor is reset.
    explicit TXmlChildReader(TXmlNode *element);

    // False, with the warning "<name>がありません", when the element is missing or named otherwise. An element
    // without children shows "<name>中にデータが存在しません" and gives ShowErrorMessage's result.
    bool Begin(const QString &name);
    // Begin for an element without which the whole read ends: when Begin fails, its text is also left as the
    // read's failure reason (platform::addFailureReason).
    bool BeginOrRefuse(const QString &name);
    // The first child named name becomes current; false (current kept) when there is none.
    bool Find(const QString &name);
    // The next child named name after the last one found (the first one after Find, after a search for another
    // name, or with restart set); false when there is none. Set restart before searching the same name again
    // after a loop ended with false.
    bool FindNext(const QString &name);
    // Find and FindNext for a name that outlives the reader (a record family's table): the reader refers to it
    // instead of keeping a copy, which the lookups of every record child would otherwise make.
    bool FindLasting(const QString &name);
    bool FindNextLasting(const QString &name);
    // The child after the element's cursor, or the current child once more after a failed search; null at the end.
    TXmlNode *Next();
    // Children that no search asked for are not reported: always true.
    bool CheckNoMore();

    // The current child's text; "" without one.
    QString Text() const;
    // The text as a whole number; defaultValue when it is empty or no whole number.
    std::int32_t ToInt(std::int32_t defaultValue) const;
    // The text's number (an empty text gives a value holding defaultValue, NoValueInt for the empty value).
    TInt ToTInt(std::int32_t defaultValue) const;
    // The text as a number; defaultValue when it is empty or no number.
    double ToDouble(double defaultValue) const;
    // The text with that many decimals (0 to 8) when it is plain number text (IsPlainNumberText), else empty.
    TFixFloat ToFixFloat(std::uint16_t decimals) const;
    TMeter ToMeter() const;
    TDepth ToDepth() const;
    // Plain number text with an optional exponent from -99 to 99 after "E" or "e", its mantissa with that many
    // decimals (0 to 8); else empty.
    TExponential ToExponential(std::uint16_t decimals = 2) const;

    // Find(name), then the text (or its conversion); defaultValue when the child is missing.
    QString ReadText(const QString &name, const QString &defaultValue);
    std::int32_t ReadInt(const QString &name, std::int32_t defaultValue);
    double ReadDouble(const QString &name, double defaultValue);

    // Add "<expectedName>は必須です" or "このバージョンにおいて<expectedName>は定義されていません" to the warning
    // list; always false.
    bool WarnRequired();
    bool WarnUndefined();

    // The name of the last search, which the warnings name ("" before one).
    const QString &expectedName() const { return mExpectedLasting ? *mExpectedLasting : mExpectedName; }
    void setExpectedName(const QString &name);

    TXmlNode *element;
    TXmlNode *current = nullptr;
    bool advance = true;
    bool restart = true;

private:
    const QString &currentText() const;
    bool search(const QString &name, bool next, bool lasting);
    // The searches of the element's cursor, through an index of the children's names for an element of many.
    TXmlNode *findFirst(const QString &name);
    TXmlNode *findNextOfCurrentName();
    // The index of the element's children, made again when they changed; for an element of many children only.
    const TXmlChildNameIndex &nameIndex();
    bool knownAbsent(QStringView name) const;
    void noteNameClasses();

    QString mExpectedName;
    const QString *mExpectedLasting = nullptr; // when set, the name of the last search instead of mExpectedName
    TXmlChildNameIndex mNameIndex;
    // The classes of the children's names (see knownAbsent), noted for the child list at mNameClassesOf.
    std::uint64_t mNameClasses = 0;
    std::size_t mNameClassesCount = 0;
    const void *mNameClassesOf = nullptr;
};

// A whole number, or two whole numbers joined by one "." ("12", "-0.25", "3.50"; not "", ".5", "5.", "1.2.3",
// "1e5").
bool IsPlainNumberText(const QString &text);

} // namespace zandrel
