#pragma once

#include "boringdata/kepttexts.h"
#include "boringdata/sortrecords.h"
#include "exchange/corecontext.h"
#include "exchange/depthtext.h"
#include "exchange/integertext.h"
#include "exchange/numbertexts.h"
#include "exchange/reservechildren.h"
#include "exchange/uncarriedtexts.h"
#include "foundation/values/depth.h"
#include "foundation/values/exponential.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/int.h"
#include "foundation/values/numbertext.h"
#include "foundation/values/sint.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// The conventions every record family of the core element follows, as one piece of code. A family is the element
// name of its records and the table of their children: each child with its name, whether a record needs it, the
// versions and forms it belongs to, and how its text becomes a field and back. ReadRecordFamily and
// WriteRecordFamily walk such a table; a family adds code of its own only where it deviates (a completing step,
// a child with its own reading).

// How a record element's reader treats a child that is missing.
enum class TChildNeed {
    Required, // the record is skipped, with a warning; the family goes on with its next element
    Optional, // the field keeps its default
    Expected, // looked up like a required child, but its absence only leaves the field at its default
};

// The versions (codes from low to high, both included) and forms in which a child or a step applies.
struct TVersionSpan
{
    enum Form { AnyForm, StandardForm, ExtendedForm };

    bool contains(const TCoreContext &context) const
    {
        const int code = context.versionCode();
        return code >= low && code <= high
            && (form == AnyForm || (form == ExtendedForm) == context.extended);
    }

    int low = INT_MIN;
    int high = INT_MAX;
    Form form = AnyForm;
};

inline constexpr TVersionSpan AnyVersion{};
inline constexpr TVersionSpan NoVersion{1, 0};
constexpr TVersionSpan Versions(int low, int high = INT_MAX, TVersionSpan::Form form = TVersionSpan::AnyForm)
{
    return {low, high, form};
}

// The writer of one child: appends the child, or nothing, to the record element. A writer that appends one
// element of a name with a text and no children can also say that text without writing it (a reader compares it
// with the file's text of every child it reads), and where that is cheap tell whether it is a given text without
// making it; any other function assigned to it says nothing.
template <typename Record>
class TChildWriter
{
public:
    using Function = std::function<void(const TCoreContext &, zandrel::TXmlNode &, const Record &)>;
    using TextFunction = std::function<QString(const TCoreContext &, const Record &)>;
    // Whether the text that the TextFunction beside it gives is the one given; never another answer.
    using IsTextFunction = std::function<bool(const TCoreContext &, const Record &, QStringView)>;

    TChildWriter() = default;
    template <typename Callable>
        requires(!std::same_as<std::decay_t<Callable>, TChildWriter> && std::is_constructible_v<Function, Callable>)
    TChildWriter(Callable write) // NOLINT(google-explicit-constructor): a writer is assigned as a plain function
        : mWrite(std::move(write))
    {
    }

    // Writes the element name with the text that text gives, and nothing else; isText, when given, tells whether
    // that is a given text.
    static TChildWriter plain(const QString &name, TextFunction text, IsTextFunction isText = {})
    {
        TChildWriter writer([name, text](const TCoreContext &context, zandrel::TXmlNode &element,
                                         const Record &record) { element.AddChild(name, text(context, record)); });
        return std::move(writer).saying(name, std::move(text), std::move(isText));
    }
    // This writer, telling that what it writes is one element name with the text that text gives (attributes
    // aside) and no children; isText, when given, tells whether that is a given text.
    TChildWriter saying(const QString &name, TextFunction text, IsTextFunction isText = {}) &&
    {
        mName = name;
        mText = std::move(text);
        mIsText = std::move(isText);
        return std::move(*this);
    }

    void operator()(const TCoreContext &context, zandrel::TXmlNode &element, const Record &record) const
    {
        mWrite(context, element, record);
    }
    explicit operator bool() const { return bool(mWrite); }

    // The text of the element name this writer would append, when it tells it; nullopt otherwise.
    std::optional<QString> textOf(const QString &name, const TCoreContext &context, const Record &record) const
    {
        if (!tells(name))
            return std::nullopt;
        return mText(context, record);
    }
    // Whether textOf would give text, when the writer tells its text; nullopt otherwise.
    std::optional<bool> isTextOf(const QString &name, const TCoreContext &context, const Record &record,
                                 QStringView text) const
    {
        if (!tells(name))
            return std::nullopt;
        return mIsText ? mIsText(context, record, text) : mText(context, record) == text;
    }
    // True when the writer tells the text it gives the element name.
    bool tells(const QString &name) const
    {
        // The table's name and the writer's are mostly one shared text.
        return mText && mName.size() == name.size() && (mName.constData() == name.constData() || mName == name);
    }

private:
    Function mWrite;
    QString mName;
    TextFunction mText;
    IsTextFunction mIsText;
};

// One child of a record element. read takes the child that the lookup left current (a repeated child does its own
// lookups, starting afresh); write appends the child, or nothing, to the record element.
template <typename Record>
struct TRecordChild
{
    using Reader = std::function<void(TCoreContext &, zandrel::TXmlChildReader &, Record &)>;
    using Writer = TChildWriter<Record>;

    // Restricts reading and writing to span.
    TRecordChild &in(TVersionSpan span)
    {
        readIn = span;
        writeIn = span;
        return *this;
    }

    QString name;
    TChildNeed need = TChildNeed::Optional;
    bool repeated = false;
    TVersionSpan readIn = AnyVersion;
    TVersionSpan writeIn = AnyVersion;
    // The standard demands the child here: its absence adds "<name>は必須です" and reading goes on.
    TVersionSpan requiredBy = NoVersion;
    // The version does not define the child: its presence adds "このバージョンにおいて<name>は定義されていません";
    // the value is kept when readIn holds too.
    TVersionSpan undefinedIn = NoVersion;
    Reader read;
    Writer write;
    // Where the field holds more than the version's usual texts: the usual text, which decides whether the file's
    // text is kept (a text the usual form would not give back is kept, as it was before the field was widened).
    Writer usualWrite;
    // An optional child that a record may leave out (the standard lets it): when the file's record has none, a
    // write in the file's version leaves it out too while it would have no text.
    bool leftOutAsRead = false;
    // The child's text means the same in every version that has it (a depth, a measured number): a write in
    // another version gives back a kept text as well while the value is unedited. Other kept texts that such a
    // write loses are said (WarnTextNotCarried).
    bool keptAcrossVersions = false;
    // Where the field may hold all a kept text says in another unit (a penetration in tenths of a centimetre read
    // into millimetres): true when the record's value does and the write of the context gives it all, so that a
    // write in another version writes the value and has nothing to say.
    std::function<bool(const TCoreContext &, const Record &, const zandrel::TKeptText &)> valueHoldsKept;
};

template <typename Record>
struct TRecordFamily
{
    // After the children were read: "" keeps the record; otherwise the record is skipped and the text says why
    // (the detail of the skip warning). kept holds the records of this family kept so far.
    using Completer = std::function<QString(TCoreContext &, Record &, const std::vector<Record> &kept)>;

    QString name;
    std::vector<TRecordChild<Record>> children;
    Completer complete;
};

namespace recordfamily {

template <typename Record>
concept KeepsTexts = requires(Record &record) { record.kept.Keep(zandrel::TKeptText{}); };

// A child read from a text element, with that text.
template <typename Record>
struct TFoundChild
{
    const TRecordChild<Record> *child;
    const QString *text; // the element's own, which outlives the record's read
};

// True when both texts are numbers of the same value ("3" and "3.00", "0537" and "537"): the writer's own form
// of it needs no kept text.
bool SameNumberText(const QString &first, const QString &second);

// value's text with the fewest decimals, at least fewest (and at most its own), that give it exactly; "" when
// empty.
QString FixedText(const zandrel::TFixFloat &value, int fewest);
// True when FixedText(value, fewest) gives text; the text is not made.
bool IsFixedText(const zandrel::TFixFloat &value, int fewest, QStringView text);
// The same for an exponential's mantissa, at least two decimals, with its exponent as TExponential writes it.
QString ExponentialText(const zandrel::TExponential &value);
// The three significant figures the versions' files usually give ("2.76E+03"); "" when empty.
QString UsualExponentialText(const zandrel::TExponential &value);

// The extended form's element that carries one kept text inside its record element.
inline const QString kKeptElement = QStringLiteral("保持テキスト");

// The text write gives the child when it writes one element of the child's name with text only.
template <typename Record>
std::optional<QString> writtenText(const TCoreContext &context, const TRecordChild<Record> &child,
                                   const typename TRecordChild<Record>::Writer &write, const Record &record)
{
    if (std::optional<QString> told = write.textOf(child.name, context, record))
        return told;
    zandrel::TXmlNode scratch;
    write(context, scratch, record);
    if (scratch.children.size() != 1 || scratch.children.front()->name != child.name
        || !scratch.children.front()->children.empty())
        return std::nullopt;
    return scratch.children.front()->text;
}

// Keeps the text of every found child that the version's writer would not give back for what the record holds now
// (after its completing step, so that a value the reader filled in goes out as the file had it).
// Children the element did not have are noted too, so that a write in the version read leaves them out while
// they would have no text.
template <typename Record>
void keepTexts(const TCoreContext &context, const QString &recordName, const std::vector<TFoundChild<Record>> &found,
               const std::vector<const TRecordChild<Record> *> &absent, Record &record)
{
    for (const TRecordChild<Record> *child : absent) {
        zandrel::TKeptText entry{zandrel::KeptTextKey(recordName, child->name), {}, {}, context.versionCode()};
        entry.absent = true;
        record.kept.Keep(std::move(entry));
    }
    for (const TFoundChild<Record> &entry : found) {
        const QString &text = *entry.text;
        // Nearly every text is the writer's own: told without making the writer's text where the writer can.
        if (entry.child->write.isTextOf(entry.child->name, context, record, text).value_or(false))
            continue;
        const std::optional<QString> written = writtenText(context, *entry.child, entry.child->write, record);
        if (!written || *written == text)
            continue;
        // The usual text is made only for a text the writer does not give back.
        const std::optional<QString> usual = entry.child->usualWrite
            ? writtenText(context, *entry.child, entry.child->usualWrite, record)
            : written;
        // A number with a loose point ("54.") is the writer's number too, but not its text.
        if (usual && *usual != text && (!SameNumberText(*usual, text) || HasLoosePoint(text)))
            record.kept.Keep(
                {zandrel::KeptTextKey(recordName, entry.child->name), text, *written, context.versionCode()});
    }
}

// The text a write in the context's version, other than the version of kept, gives the child for what the record
// holds: the kept text where the child carries it across versions, else written, said where that loses the
// file's text of an unedited value. element is the record element written so far (for the depth it states).
template <typename Record>
QString textInOtherVersion(const TCoreContext &context, const TRecordChild<Record> &child, const Record &record,
                           const zandrel::TKeptText &kept, const QString &written, const zandrel::TXmlNode &element)
{
    zandrel::TBoringVersion source = context.version;
    source.version = kept.version;
    const TCoreContext sourceContext(context.data, source, false);
    const std::optional<QString> sourceText = writtenText(sourceContext, child, child.write, record);
    if (!sourceText || !LosesKeptText(kept, *sourceText, context.versionCode(), written)
        || (child.valueHoldsKept && child.valueHoldsKept(context, record, kept)))
        return written;
    if (child.keptAcrossVersions)
        return kept.text;
    WarnTextNotCarried(child.name, kept.text, written, RecordDepthText(&element));
    return written;
}

// Says every kept text of record from another version than the context's that no child of the version took
// (the version renamed the element or has none) while its value is unedited. written holds the keys of the
// children written.
template <typename Record>
void warnKeptTextsLeftOut(const TCoreContext &context, const TRecordFamily<Record> &family, const Record &record,
                          const std::vector<QString> &written, const zandrel::TXmlNode &element)
{
    for (const zandrel::TKeptText &kept : record.kept.entries()) {
        if (kept.absent || kept.text.isEmpty() || kept.version == context.versionCode()
            || std::find(written.begin(), written.end(), kept.key) != written.end())
            continue;
        zandrel::TBoringVersion source = context.version;
        source.version = kept.version;
        const TCoreContext sourceContext(context.data, source, false);
        for (const TRecordChild<Record> &child : family.children) {
            if (child.repeated || zandrel::KeptTextKey(family.name, child.name) != kept.key
                || !child.writeIn.contains(sourceContext))
                continue;
            const std::optional<QString> sourceText = writtenText(sourceContext, child, child.write, record);
            if (sourceText && *sourceText == kept.written && !(child.valueHoldsKept && child.valueHoldsKept(context, record, kept)))
                WarnTextNotCarried(child.name, kept.text, std::nullopt, RecordDepthText(&element));
            break;
        }
    }
}

// The kept texts the extended form carries in element.
void readKeptTexts(const zandrel::TXmlNode &element, zandrel::TKeptTexts &kept);
void writeKeptTexts(zandrel::TXmlNode &element, const zandrel::TKeptTexts &kept);

// How many elements named name stand side by side from element on among its siblings (element itself counted,
// 1 when element is not at its parent's find cursor): the records of a family follow each other, so their list
// is sized once for them instead of growing record by record.
std::size_t RunOfName(const zandrel::TXmlNode &element, const QString &name);

// Reads the children of one record element into record; the name of the required child that is missing, or "".
// found, when given, collects the children read from elements that hold text only, absent the children left out
// as read that the element does not have.
template <typename Record>
QString readChildren(TCoreContext &context, zandrel::TXmlChildReader &reader,
                     const std::vector<TRecordChild<Record>> &children, Record &record,
                     std::vector<TFoundChild<Record>> *found = nullptr,
                     std::vector<const TRecordChild<Record> *> *absent = nullptr)
{
    for (const TRecordChild<Record> &child : children) {
        const bool read = child.readIn.contains(context);
        const bool undefined = child.undefinedIn.contains(context);
        if (!read && !undefined)
            continue;
        if (child.repeated) {
            reader.restart = true;
            child.read(context, reader, record);
            continue;
        }
        const bool present =
            child.need == TChildNeed::Optional ? reader.FindNextLasting(child.name) : reader.FindLasting(child.name);
        if (present && undefined)
            reader.WarnUndefined();
        if (present && read) {
            child.read(context, reader, record);
            if (found && reader.current && reader.current->children.empty())
                found->push_back({&child, &reader.current->text});
        }
        if (!present && read && child.need == TChildNeed::Required)
            return child.name;
        if (!present && read && absent && child.leftOutAsRead)
            absent->push_back(&child);
        if (!present && child.requiredBy.contains(context))
            reader.WarnRequired();
    }
    return {};
}

} // namespace recordfamily

// Reads every element named family.name among the children of parentReader's element, in document order, into
// list. A record element that lacks a required child, or that the family's completing step refuses, is skipped
// with a warning (WarnRecordSkipped); the others go on. The parent reader then starts its next search afresh.
// A record that keeps texts keeps those of the standard form that its fields cannot give back, and takes those
// the extended form carries. Always true.
template <typename Record>
bool ReadRecordFamily(TCoreContext &context, zandrel::TXmlChildReader &parentReader,
                      const TRecordFamily<Record> &family, std::vector<Record> &list)
{
    std::vector<recordfamily::TFoundChild<Record>> found;
    std::vector<const TRecordChild<Record> *> absent;
    const bool keepsFileTexts = recordfamily::KeepsTexts<Record> && !context.extended;
    // family.name outlives the loop, not necessarily the parent reader: the searches refer to it, and the name
    // is copied once at the end for the parent's later warnings.
    while (parentReader.FindNextLasting(family.name)) {
        // The lists of a record's children are sized once for the family, when it has records at all.
        if (keepsFileTexts && found.capacity() == 0) {
            found.reserve(family.children.size());
            absent.reserve(std::size_t(std::count_if(family.children.begin(), family.children.end(),
                                                     [](const TRecordChild<Record> &child) {
                                                         return child.leftOutAsRead;
                                                     })));
        }
        zandrel::TXmlNode *const element = parentReader.current;
        // At least doubling, as push_back would: where the family's records stand in short runs between other
        // families' elements, growing by each run would copy the list once a run.
        if (list.size() == list.capacity())
            list.reserve(std::max(list.size() + recordfamily::RunOfName(*element, family.name), 2 * list.size()));
        Record record;
        zandrel::TXmlChildReader reader(element);
        found.clear();
        absent.clear();
        const QString missing = recordfamily::readChildren(context, reader, family.children, record,
                                                           keepsFileTexts ? &found : nullptr,
                                                           keepsFileTexts ? &absent : nullptr);
        QString refusal = missing.isEmpty() ? QString() : missing + QStringLiteral("がありません");
        if (refusal.isEmpty() && family.complete)
            refusal = family.complete(context, record, list);
        if constexpr (recordfamily::KeepsTexts<Record>) {
            if (refusal.isEmpty() && context.extended)
                recordfamily::readKeptTexts(*element, record.kept);
            else if (refusal.isEmpty())
                recordfamily::keepTexts(context, family.name, found, absent, record);
        }
        if (refusal.isEmpty())
            list.push_back(std::move(record));
        else
            WarnRecordSkipped(family.name, refusal, parentReader.current);
    }
    parentReader.setExpectedName(family.name);
    parentReader.restart = true;
    return true;
}

// ReadRecordFamily for a family that only the versions of defined have: from a document of another version what
// it holds is kept, with one warning "このバージョンにおいて<element>は定義されていません" when anything was read.
template <typename Record>
bool ReadRecordFamilyDefinedIn(TCoreContext &context, zandrel::TXmlChildReader &parentReader,
                               const TRecordFamily<Record> &family, std::vector<Record> &list, TVersionSpan defined)
{
    const std::size_t before = list.size();
    ReadRecordFamily(context, parentReader, family, list);
    if (!defined.contains(context) && list.size() > before)
        WarnFamilyUndefined(family.name);
    return true;
}

// Appends one element named family.name per record to parent, each with the children of the table that belong to
// the context's version and form, in table order. The standard form writes a kept text where the value was not
// edited; the extended form carries the kept texts after the children.
template <typename Record>
void WriteRecordFamily(const TCoreContext &context, zandrel::TXmlNode &parent, const TRecordFamily<Record> &family,
                       const std::vector<Record> &list)
{
    if (list.empty())
        return;
    // What every record shares is settled once: the children the version writes, and the key of a child's kept
    // text when a record first needs it.
    struct WrittenChild
    {
        const TRecordChild<Record> *child;
        QString key; // null until needed
    };
    std::vector<WrittenChild> writable;
    writable.reserve(family.children.size());
    for (const TRecordChild<Record> &child : family.children) {
        if (child.writeIn.contains(context))
            writable.push_back({&child, {}});
    }
    ReserveChildren(parent, list.size());
    std::vector<QString> writtenKeys;
    for (const Record &record : list) {
        zandrel::TXmlNode *element = parent.AddChild(family.name);
        ReserveChildren(*element, writable.size());
        writtenKeys.clear();
        for (WrittenChild &entry : writable) {
            const TRecordChild<Record> &child = *entry.child;
            const std::size_t before = element->children.size();
            child.write(context, *element, record);
            if constexpr (recordfamily::KeepsTexts<Record>) {
                if (context.extended || record.kept.empty() || child.repeated
                    || element->children.size() != before + 1)
                    continue;
                zandrel::TXmlNode &written = *element->children.back();
                if (written.name != child.name || !written.children.empty())
                    continue;
                if (entry.key.isNull())
                    entry.key = zandrel::KeptTextKey(family.name, child.name);
                const QString &key = entry.key;
                writtenKeys.push_back(key);
                // One search per child: TKeptTexts::AbsentIn and TextFor would each search again.
                const zandrel::TKeptText *kept = record.kept.Find(key);
                if (!kept)
                    continue;
                if (kept->version != context.versionCode())
                    written.text = recordfamily::textInOtherVersion(context, child, record, *kept, written.text,
                                                                    *element);
                else if (written.text.isEmpty() && kept->absent)
                    element->DeleteChild(qsizetype(element->children.size()) - 1);
                else if (kept->written == written.text)
                    written.text = kept->text;
            }
        }
        if constexpr (recordfamily::KeepsTexts<Record>) {
            if (context.extended)
                recordfamily::writeKeptTexts(*element, record.kept);
            else if (!record.kept.empty())
                recordfamily::warnKeptTextsLeftOut(context, family, record, writtenKeys, *element);
        }
    }
}

// Sorts list in place by depth, records of equal depth keeping their order, then writes it as WriteRecordFamily does.
template <typename Record>
void WriteSortedRecordFamily(const TCoreContext &context, zandrel::TXmlNode &parent,
                             const TRecordFamily<Record> &family, std::vector<Record> &list)
{
    SortRecords(list);
    WriteRecordFamily(context, parent, family, list);
}
