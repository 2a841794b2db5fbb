// The "patterns" member of a hatch entry's JSON object (part of THachEntry).

#include "classification/hachentry.h"
#include "classification/jsonmemberreader.h"

#include "foundation/json/jsonnode.h"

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

// A command object: "command", then the numbers of its type ("fill" as a boolean). Keys of other types are not
// read. False for a missing, empty or unknown name and for a member of the wrong kind, with fault saying which.
bool readCommand(const TJsonObject &object, THachCommand &command, QString &fault)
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
        command.numbers[size_t(i)] = keys[i] == kFill ? qint32(member.Bool(kFill, false)) : member.Int(keys[i], 0);
    fault = member.faultText();
    return !member.failed();
}

// A tile pattern; "moveY" defaults to the value read for "moveX".
bool readTile(const TJsonObject &object, TJsonMemberReader &member, THachPattern &pattern, QString &fault)
{
    pattern.offsetX = member.Int(QStringLiteral("offsetX"), 0);
    pattern.offsetY = member.Int(QStringLiteral("offsetY"), 0);
    pattern.moveX = member.Int(QStringLiteral("moveX"), 0);
    pattern.moveY = member.Int(QStringLiteral("moveY"), pattern.moveX);
    pattern.slide = member.Int(QStringLiteral("slide"), 0);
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
        if (!readCommand(*commandObject, command, fault)) {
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
            object.AddInteger(keys[i], command.numbers[size_t(i)]);
    }
}

} // namespace

bool THachEntry::ReadPatternsJson(const TJsonObject &object, THachEntry &entry, QString *fault)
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
        const qint32 refer = member.Int(QStringLiteral("refer"), 0);
        bool read = !member.failed();
        if (!read) {
            where = member.faultText();
        } else if (refer != 0) {
            pattern.referFlag = true;
            pattern.refer = refer;
        } else {
            read = readTile(*patternObject, member, pattern, where);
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
        if (pattern.referFlag) {
            item.AddInteger(QStringLiteral("refer"), pattern.refer);
            continue;
        }
        item.AddInteger(QStringLiteral("offsetX"), pattern.offsetX);
        item.AddInteger(QStringLiteral("offsetY"), pattern.offsetY);
        item.AddInteger(QStringLiteral("moveX"), pattern.moveX);
        item.AddInteger(QStringLiteral("moveY"), pattern.moveY);
        item.AddInteger(QStringLiteral("slide"), pattern.slide);
        auto commands = std::make_shared<TJsonArray>(QStringLiteral("commands"));
        for (const THachCommand &command : pattern.commands) {
            if (command.type >= 1 && command.type <= THachCommand::TypeCount)
                writeCommand(*commands->AddObjectItem(), command);
        }
        item.Add(commands);
    }
    object.Add(patterns);
}
