// The "patterns" member of a hatch entry's JSON object (part of THachEntry).

#include "classification/hachentry.h"
#include "classification/jsonmemberreader.h"

#include "foundation/json/jsonnode.h"
#include "foundation/values/novalue.h"

#include <memory>

using zandrel::TJsonArray;
using zandrel::TJsonMemberReader;
using zandrel::TJsonObject;

namespace {

const QString kFill = QStringLiteral("fill");
const QString kCommand = QStringLiteral("command");

// "<array>の<position>番目の": the start of a fault's place inside an element of array (counted from 1, every
// element counted).
QString elementPlace(const QString &array, std::size_t index)
{
    return QStringLiteral("%1の%2番目の").arg(array).arg(index + 1);
}

// Where the numbers of a pattern are read, for the notes on a number read as no value.
struct NumberPlace
{
    QString prefix; // "patternsの1番目の", "patternsの1番目のcommandsの2番目の"
    QStringList *notes = nullptr;
};

// What a note says the read made of a number.
QString readAsText(qint32 value)
{
    return value == zandrel::NoValueInt ? QStringLiteral("値なし") : QString::number(value);
}

// A number member as the getters convert it. One read as no value (a text that is no number, a number beyond 32
// bits, the empty integer's own number) holds the empty integer; one of another form read as a number (a decimal
// truncated, a text of digits, a truth value, a null as the default) holds that number. Either keeps what the file
// stated for the save and is named in the notes.
qint32 readNumber(TJsonMemberReader &member, const TJsonObject &object, const QString &key, qint32 defaultValue,
                  const NumberPlace &place, std::map<QString, THachStatedValue> &stated)
{
    const qint32 value = member.Int(key, defaultValue);
    if (THachStatedValue none = HachStatedAsNone(object, key); !none.IsEmpty()) {
        if (place.notes)
            place.notes->push_back(HachNoValueText(object, key, place.prefix + key));
        stated[key] = std::move(none);
        return zandrel::NoValueInt;
    }
    THachStatedValue other = HachStatedOtherForm(object, key, value);
    if (other.IsEmpty())
        return value;
    if (place.notes) {
        const QString stated = zandrel::JsonValueDescription(*object.Find(key));
        place.notes->push_back(HachNotIntegerText(place.prefix + key, stated, readAsText(value)));
    }
    stated[key] = std::move(other);
    return value;
}

// A number as the save writes it: as the file stated it while it still holds what was read from it.
void writeNumber(TJsonObject &item, const QString &key, qint32 value, const std::map<QString, THachStatedValue> &stated)
{
    const auto found = stated.find(key);
    if (found != stated.end() && value == found->second.readAs)
        AddHachStated(item, key, found->second);
    else
        item.AddInteger(key, value);
}

// A command object: "command", then the numbers of its type ("fill" as a boolean). Keys of other types are not
// read. False for a missing, empty or unknown name and for a member of the wrong kind, with fault saying which.
bool readCommand(const TJsonObject &object, THachCommand &command, const NumberPlace &place, QString &fault)
{
    TJsonMemberReader member(object);
    const QString name = member.String(kCommand, QString());
    if (member.failed()) {
        fault = member.faultText();
        return false;
    }
    command.SetName(name);
    if (command.type == 0) {
        const zandrel::TBasicJsonObject *stated = object.Find(kCommand);
        fault = !stated || stated->kind == zandrel::JsonNullKind
                    ? kCommand + QStringLiteral("がありません")
                    : kCommand + QStringLiteral("が命令の名前ではなく") + zandrel::JsonValueDescription(*stated)
                          + QStringLiteral("です");
        return false;
    }
    const QStringList &keys = THachCommand::NumberKeys(command.type);
    for (qsizetype i = 0; i < keys.size(); ++i)
        command.numbers[size_t(i)] = keys[i] == kFill ? qint32(member.Bool(kFill, false))
                                                      : readNumber(member, object, keys[i], 0, place, command.stated);
    fault = member.faultText();
    return !member.failed();
}

// A tile pattern; "moveY" defaults to the value read for "moveX".
bool readTile(const TJsonObject &object, TJsonMemberReader &member, const NumberPlace &place, THachPattern &pattern,
              QString &fault)
{
    const auto number = [&](const char16_t *key, qint32 defaultValue) {
        return readNumber(member, object, QString::fromUtf16(key), defaultValue, place, pattern.stated);
    };
    pattern.offsetX = number(u"offsetX", 0);
    pattern.offsetY = number(u"offsetY", 0);
    pattern.moveX = number(u"moveX", 0);
    pattern.moveYLeftOut = !object.Find(QStringLiteral("moveY"));
    pattern.moveY = number(u"moveY", pattern.moveX);
    pattern.slide = number(u"slide", 0);
    if (member.failed()) {
        fault = member.faultText();
        return false;
    }
    const QString commandsKey = QStringLiteral("commands");
    const TJsonArray *commands = object.FindArray(commandsKey);
    if (!commands)
        return true;
    for (std::size_t index = 0; index < commands->children.size(); ++index) {
        const auto *commandObject = dynamic_cast<const TJsonObject *>(commands->children[index].get());
        if (!commandObject)
            continue;
        THachCommand command;
        const NumberPlace commandPlace{place.prefix + elementPlace(commandsKey, index), place.notes};
        if (!readCommand(*commandObject, command, commandPlace, fault)) {
            fault.prepend(elementPlace(commandsKey, index));
            return false;
        }
        pattern.AddCommand(command);
    }
    return true;
}

// The numbers of a command in the order they are written: "fill" first, then the others in number order.
void writeCommand(TJsonObject &object, const THachCommand &command)
{
    object.AddString(QStringLiteral("command"), command.name);
    const QStringList &keys = THachCommand::NumberKeys(command.type);
    const qsizetype fill = keys.indexOf(kFill);
    if (fill >= 0)
        object.AddBoolean(kFill, command.numbers[size_t(fill)] != 0);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i != fill)
            writeNumber(object, keys[i], command.numbers[size_t(i)], command.stated);
    }
}

} // namespace

bool THachEntry::ReadPatternsJson(const TJsonObject &object, THachEntry &entry, QString *fault, QStringList *notes)
{
    const QString patternsKey = QStringLiteral("patterns");
    const TJsonArray *patterns = object.FindArray(patternsKey);
    if (!patterns)
        return true;
    for (std::size_t index = 0; index < patterns->children.size(); ++index) {
        const auto *patternObject = dynamic_cast<const TJsonObject *>(patterns->children[index].get());
        if (!patternObject)
            continue;
        TJsonMemberReader member(*patternObject);
        THachPattern pattern;
        QString where;
        const NumberPlace place{elementPlace(patternsKey, index), notes};
        const qint32 refer = readNumber(member, *patternObject, QStringLiteral("refer"), 0, place, pattern.stated);
        bool read = !member.failed();
        if (!read) {
            where = member.faultText();
        } else if (refer != 0) {
            pattern.referFlag = true;
            pattern.refer = refer;
        } else {
            read = readTile(*patternObject, member, place, pattern, where);
        }
        if (!read) {
            if (fault)
                *fault = elementPlace(patternsKey, index) + where;
            return false;
        }
        entry.patterns.push_back(std::move(pattern));
    }
    return true;
}

void THachEntry::WritePatternsJson(TJsonObject &object, const THachEntry &entry)
{
    auto patterns = std::make_shared<TJsonArray>(QStringLiteral("patterns"));
    for (const THachPattern &pattern : entry.patterns) {
        TJsonObject &item = *patterns->AddObjectItem();
        const auto number = [&](const char16_t *key, qint32 value) {
            writeNumber(item, QString::fromUtf16(key), value, pattern.stated);
        };
        if (pattern.referFlag) {
            number(u"refer", pattern.refer);
            continue;
        }
        // A reference the file stated in another form that read as none (0.5, null) made the pattern a tile; it
        // goes back before the tile's numbers, as the file had it.
        if (pattern.stated.contains(QStringLiteral("refer")))
            number(u"refer", pattern.refer);
        number(u"offsetX", pattern.offsetX);
        number(u"offsetY", pattern.offsetY);
        number(u"moveX", pattern.moveX);
        // A moveY the file left out, read as a moveX it stated in another form: left out again, it reads back the
        // same.
        const auto moveX = pattern.stated.find(QStringLiteral("moveX"));
        const bool moveYFollows = pattern.moveYLeftOut && moveX != pattern.stated.end()
                                  && pattern.moveX == moveX->second.readAs && pattern.moveY == pattern.moveX;
        if (!moveYFollows)
            number(u"moveY", pattern.moveY);
        number(u"slide", pattern.slide);
        auto commands = std::make_shared<TJsonArray>(QStringLiteral("commands"));
        for (const THachCommand &command : pattern.commands) {
            if (command.type >= 1 && command.type <= THachCommand::TypeCount)
                writeCommand(*commands->AddObjectItem(), command);
        }
        item.Add(commands);
    }
    object.Add(patterns);
}
