/*
 * Maps the component numbers 1 to 4 to their JSON words and back through one shared table.
 */
#include "classification/rockcomponent.h"

#include <array>

namespace zandrel {

namespace {
const std::array<QString, 4> &componentWords()
{
    // The order is the numbering: index 2, "mrock", is component 3. Moving a word changes both
    // directions.
    static const std::array<QString, 4> words = {QStringLiteral("rock"), QStringLiteral("form"),
                                                 QStringLiteral("mrock"), QStringLiteral("mform")};
    return words;
}
} // namespace

int RockComponentFromText(const QString &text)
{
    const std::array<QString, 4> &words = componentWords();
    for (size_t i = 0; i < words.size(); ++i) {
        if (text == words[i])
            return int(i) + 1;
    }
    return 0;
}

QString RockComponentText(int component)
{
    return component >= 1 && component <= 4 ? componentWords()[size_t(component - 1)] : QString();
}

} // namespace zandrel
