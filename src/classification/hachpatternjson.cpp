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

// A command object: "command", then the numbers of its type ("fill" as a boolean). Keys of other types are not
// read. False for a missing, empty or unknown name and for a member of the wrong kind.
bool readCommand(const TJsonObject &object, THachCommand &command)
{
    TJsonMemberReader member(object);
    const QString name = member.String(QStringLiteral("command"), QString());
    if (member.failed() || name.isEmpty())
        return false;
    command.SetName(name);
    if (command.type == 0)
        return false;
    const QStringList &keys = THachCommand::NumberKeys(command.type);
    for (qsizetype i = 0; i < keys.size(); ++i)
        command.numbers[size_t(i)] = keys[i] == kFill ? qint32(member.Bool(kFill, false)) : member.Int(keys[i], 0);
    return !member.failed();
}

// A tile pattern; "moveY" defaults to the value read for "moveX".
bool readTile(const TJsonObject &object, TJsonMemberReader &member, THachPattern &pattern)
{
    pattern.offsetX = member.Int(QStringLiteral("offsetX"), 0);
    pattern.offsetY = member.Int(QStringLiteral("offsetY"), 0);
    pattern.moveX = member.Int(QStringLiteral("moveX"), 0);
    pattern.moveY = member.Int(QStringLiteral("moveY"), pattern.moveX);
    pattern.slide = member.Int(QStringLiteral("slide"), 0);
    if (member.failed())
        return false;
    for (const TJsonObject *commandObject : zandrel::ObjectItems(object.FindArray(QStringLiteral("commands")))) {
        THachCommand command;
        if (!readCommand(*commandObject, command))
            return false;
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

bool THachEntry::ReadPatternsJson(const TJsonObject &object, THachEntry &entry)
{
    for (const TJsonObject *patternObject : zandrel::ObjectItems(object.FindArray(QStringLiteral("patterns")))) {
        TJsonMemberReader member(*patternObject);
        THachPattern pattern;
        const qint32 refer = member.Int(QStringLiteral("refer"), 0);
        if (member.failed())
            return false;
        if (refer != 0) {
            pattern.referFlag = true;
            pattern.refer = refer;
        } else if (!readTile(*patternObject, member, pattern)) {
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
