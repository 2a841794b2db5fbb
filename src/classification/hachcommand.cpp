/*
 * Ties a command's type number to its name and to the keys of its numbers through one shared
 * table. SetName searches the table by name, while the constructor and NumberKeys index it by
 * type.
 */
#include "classification/hachcommand.h"

namespace {

struct CommandForm
{
    QString name;
    QStringList keys;
};

// Indexed by type - 1.
const std::array<CommandForm, THachCommand::TypeCount> &commandForms()
{
    // Rows must follow the order of Type, and keys the order of numbers: "width" of a triangle is
    // third, so it belongs to numbers[2].
    static const std::array<CommandForm, THachCommand::TypeCount> forms = {{
        {QStringLiteral("move"), {QStringLiteral("x"), QStringLiteral("y")}},
        {QStringLiteral("line"), {QStringLiteral("x"), QStringLiteral("y")}},
        {QStringLiteral("circle"), {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("size"), QStringLiteral("fill")}},
        {QStringLiteral("triangle"),
         {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("fill")}},
        {QStringLiteral("rectangle"),
         {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("fill")}},
        {QStringLiteral("vline"), {QStringLiteral("d")}},
        {QStringLiteral("hline"), {QStringLiteral("d")}},
        {QStringLiteral("sline"), {QStringLiteral("dx"), QStringLiteral("dy"), QStringLiteral("slant")}},
    }};
    return forms;
}

// Guards each index of type - 1, which type 0 would turn into a huge size_t.
bool isKnownType(qint32 type)
{
    return type >= 1 && type <= THachCommand::TypeCount;
}

} // namespace

THachCommand::THachCommand(qint32 type)
    : type(type)
{
    if (isKnownType(type))
        name = commandForms()[size_t(type - 1)].name;
}

void THachCommand::SetName(const QString &text)
{
    // An unknown name is kept as text with type 0, and nothing of the former type's numbers or
    // stated values survives.
    name = text;
    type = 0;
    numbers.fill(0);
    stated.clear();
    for (qint32 candidate = 1; candidate <= TypeCount; ++candidate) {
        if (commandForms()[size_t(candidate - 1)].name == text) {
            type = candidate;
            return;
        }
    }
}

const QStringList &THachCommand::NumberKeys(qint32 type)
{
    // Static because a reference to it is returned.
    static const QStringList none;
    return isKnownType(type) ? commandForms()[size_t(type - 1)].keys : none;
}
