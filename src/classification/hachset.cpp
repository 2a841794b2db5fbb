#include "classification/hachset.h"

#include "classification/hachstatedvalue.h"
#include "classification/jsonmemberreader.h"
#include "classification/rockcomponent.h"

#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonparse.h"
#include "foundation/json/jsonvalue.h"
#include "foundation/values/novalue.h"

#include <QFileInfo>

#include <array>
#include <memory>

using zandrel::TBasicJsonObject;
using zandrel::TJsonArray;
using zandrel::TJsonMemberReader;
using zandrel::TJsonObject;

namespace {

// Indexed by the arrange value; 0 is written for values outside 1 to 5 too.
const std::array<QString, 6> &arrangeWords()
{
    static const std::array<QString, 6> words = {QStringLiteral("none"),    QStringLiteral("muddy"),
                                                 QStringLiteral("silty"),   QStringLiteral("sandy"),
                                                 QStringLiteral("gravely"), QStringLiteral("tuffecious")};
    return words;
}

qint32 arrangeFromText(const QString &text)
{
    for (qint32 value = 1; value < qint32(arrangeWords().size()); ++value) {
        if (arrangeWords()[size_t(value)] == text)
            return value;
    }
    return 0;
}

QString arrangeText(qint32 arrange)
{
    return arrangeWords()[arrange >= 1 && arrange <= 5 ? size_t(arrange) : 0];
}

const QString kCode = QStringLiteral("code");
const QString kColor = QStringLiteral("color");

// An entry's whole-number member given as a text, a decimal or a truth value is read by the getters' conversion
// (the text "534000000" as that code, a decimal truncated, a text that is no number as no value), and a null as
// nullValue; the report says what the file stated and what the entry holds (noneValue, besides the empty integer,
// is held as none), so that nothing turns into another value unseen. position counts the elements of "hachs"
// from 1.
qint32 readWholeNumber(TJsonMemberReader &member, const TJsonObject &object, const QString &key, qint32 defaultValue,
                       qint32 nullValue, qint32 noneValue, qsizetype position)
{
    qint32 read = member.Int(key, defaultValue);
    const TBasicJsonObject *value = object.Find(key);
    if (!value || !value->isValue() || value->kind == zandrel::JsonIntegerKind
        || !HachStatedBeyondRange(object, key).isEmpty())
        return read;
    if (value->kind == zandrel::JsonNullKind)
        read = nullValue;
    const bool none = read == zandrel::NoValueInt || read == noneValue;
    const QString result = none ? QStringLiteral("値なし") : QString::number(read);
    zandrel::AddError(QStringLiteral("ハッチ設定の%1番目の項目の").arg(position)
                      + HachNotIntegerText(key, zandrel::JsonValueDescription(*value), result));
    return read;
}

// Names a whole number stated for key that the entry cannot hold; readAs says what the entry keeps instead.
void reportBeyondRange(const QString &key, const QString &stated, const QString &heldAs, const QString &readAs,
                       qsizetype position)
{
    zandrel::AddError(QStringLiteral("ハッチ設定の%1番目の項目の").arg(position)
                      + HachBeyondRangeText(key, stated, heldAs, readAs));
}

// The code of an entry. A code the entry cannot hold and a missing code are named; the entry keeps the empty
// value or 0 with what the file stated, which the save writes back, as it does a code of another form read as a
// number.
void readCode(TJsonMemberReader &member, const TJsonObject &object, qsizetype position, THachEntry &entry)
{
    entry.code = readWholeNumber(member, object, kCode, 0, zandrel::NoValueInt, zandrel::NoValueInt, position);
    entry.statedCode = HachStatedAsNone(object, kCode);
    if (!entry.statedCode.IsEmpty())
        entry.code = zandrel::NoValueInt;
    else
        entry.statedCode = HachStatedOtherForm(object, kCode, entry.code);
    const QString beyondRange = HachStatedBeyondRange(object, kCode);
    if (!object.Find(kCode)) {
        entry.codeMissing = true;
        zandrel::AddError(QStringLiteral("ハッチ設定の%1番目の項目にcodeがありません。コードなし（0）として読み込みました")
                              .arg(position));
    } else if (!beyondRange.isEmpty()) {
        reportBeyondRange(kCode, beyondRange, QStringLiteral("コード"), QStringLiteral("値なし"), position);
    }
}

// The code member a save writes for entry: what the file stated where the read could not hold it.
void writeCode(TJsonObject &item, const THachEntry &entry)
{
    if (entry.code == 0 && entry.codeMissing)
        return;
    if (!entry.statedCode.IsEmpty() && entry.code == entry.statedCode.readAs)
        AddHachStated(item, kCode, entry.statedCode);
    else if (entry.code == zandrel::NoValueInt)
        item.Add(std::make_shared<zandrel::TJsonNull>(kCode));
    else
        item.AddInteger(kCode, entry.code);
}

// The colour the entry draws, or the empty integer for none: what a colour the file stated was read as.
qint32 heldColor(const THachEntry &entry)
{
    return entry.colorFlag ? entry.color : zandrel::NoValueInt;
}

// The colour of an entry. A colour the entry cannot hold, in whatever form the file states it (a whole number or a
// decimal beyond 32 bits, a text that is no number), is named and read as no colour, so that it never draws as a
// colour the file did not state; the save writes it back as stated.
void readColor(TJsonMemberReader &member, const TJsonObject &object, qsizetype position, THachEntry &entry)
{
    entry.color = readWholeNumber(member, object, kColor, THachEntry::NoColor, THachEntry::NoColor,
                                  THachEntry::NoColor, position);
    entry.statedColor = HachStatedAsNone(object, kColor);
    const QString beyondRange = HachStatedBeyondRange(object, kColor);
    if (!beyondRange.isEmpty())
        reportBeyondRange(kColor, beyondRange, QStringLiteral("色"), QStringLiteral("色なし"), position);
    // Whatever reads as no value is no colour: the empty integer drawn would be a colour near black.
    if (!entry.statedColor.IsEmpty() || entry.color == zandrel::NoValueInt)
        entry.color = THachEntry::NoColor;
    entry.colorFlag = entry.color != THachEntry::NoColor;
    // A colour of another form read as a colour (a decimal, a text of digits, a null as none) goes back as stated.
    if (entry.statedColor.IsEmpty())
        entry.statedColor = HachStatedOtherForm(object, kColor, heldColor(entry));
}

void writeColor(TJsonObject &item, const THachEntry &entry)
{
    if (!entry.statedColor.IsEmpty() && heldColor(entry) == entry.statedColor.readAs)
        AddHachStated(item, kColor, entry.statedColor);
    else
        item.AddInteger(kColor, entry.colorFlag ? entry.color : THachEntry::NoColor);
}

// One element of "hachs" at position (from 1); false when its patterns do not read or a member is of the wrong
// kind, with fault saying where ("codeが整数ではなく配列です"). A null code is no code: the entry keeps the empty
// value, which the save writes back as null, so that it never turns into a code the file did not state. A null
// colour is no colour.
bool readEntry(const TJsonObject &object, qsizetype position, THachEntry &entry, QString &fault)
{
    TJsonMemberReader member(object);
    const int codeType = zandrel::RockComponentFromText(member.String(QStringLiteral("code_type"), QString()));
    entry.codeType = codeType == 0 ? 1 : codeType;
    readCode(member, object, position, entry);
    entry.name = member.String(QStringLiteral("name"), QString());
    entry.symbol = member.String(QStringLiteral("symbol"), QString());
    readColor(member, object, position, entry);
    QStringList notes;
    if (!member.failed() && entry.GetSpecialPattern() == 0
        && !THachEntry::ReadPatternsJson(object, entry, &fault, &notes))
        return false;
    for (const QString &note : notes)
        zandrel::AddError(QStringLiteral("ハッチ設定の%1番目の項目の").arg(position) + note);
    entry.arrange = arrangeFromText(member.String(QStringLiteral("arrange"), QString()));
    fault = member.faultText();
    return !member.failed();
}

} // namespace

THachList *THachSet::GetList(qint32 codeType)
{
    THachList *const lists[] = {&rock, &form, &mrock, &mform};
    return codeType >= 1 && codeType <= 4 ? lists[codeType - 1] : nullptr;
}

const THachList *THachSet::GetList(qint32 codeType) const
{
    return const_cast<THachSet *>(this)->GetList(codeType);
}

bool THachSet::IsEmpty() const
{
    return rock.entries.empty() && form.entries.empty() && mrock.entries.empty() && mform.entries.empty();
}

bool THachSet::LoadFromJson(const TJsonObject *object)
{
    if (!object)
        return false;
    for (qint32 codeType = 1; codeType <= 4; ++codeType)
        GetList(codeType)->entries.clear();
    const TJsonArray *hachs = object->FindArray(QStringLiteral("hachs"));
    if (!hachs)
        return false;
    // An entry that does not read costs only itself: the report names it, and every other entry is kept.
    bool whole = true;
    for (qsizetype index = 0; index < qsizetype(hachs->children.size()); ++index) {
        const auto *entryObject = dynamic_cast<const TJsonObject *>(hachs->children[std::size_t(index)].get());
        if (!entryObject)
            continue;
        THachEntry entry;
        QString fault;
        if (!readEntry(*entryObject, index + 1, entry, fault)) {
            zandrel::AddError(QStringLiteral("ハッチ設定の%1番目の項目の%2。この項目は読み込みませんでした")
                                  .arg(index + 1)
                                  .arg(fault));
            whole = false;
            continue;
        }
        GetList(entry.codeType)->Append(entry);
    }
    return whole;
}

bool THachSet::LoadFromFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    zandrel::TJsonParse document;
    if (!document.LoadFromFile(path, zandrel::TJsonNulls::Kept) || !document.IsFileType(QStringLiteral("TV_HACH_SET")))
        return false;
    const qint32 version = document.GetFileVersion();
    if (version == 101 || version == 102) {
        TJsonMemberReader member(document.root);
        const qint32 maker = member.Int(QStringLiteral("maker_id"), 0);
        if (member.failed())
            return false;
        makerId = maker;
    } else if (version == 100) {
        makerId = 0;
    } else {
        return false;
    }
    return LoadFromJson(&document.root);
}

bool THachSet::SaveToJson(TJsonObject &object) const
{
    auto hachs = std::make_shared<TJsonArray>(QStringLiteral("hachs"));
    for (qint32 codeType = 1; codeType <= 4; ++codeType) {
        for (const THachEntry &entry : GetList(codeType)->entries) {
            TJsonObject &item = *hachs->AddObjectItem();
            item.AddString(QStringLiteral("code_type"), zandrel::RockComponentText(codeType));
            writeCode(item, entry);
            item.AddString(QStringLiteral("name"), entry.name);
            item.AddString(QStringLiteral("symbol"), entry.symbol);
            writeColor(item, entry);
            if (entry.GetSpecialPattern() == 0)
                THachEntry::WritePatternsJson(item, entry);
            item.AddString(QStringLiteral("arrange"), arrangeText(entry.arrange));
        }
    }
    object.Add(hachs);
    return true;
}
