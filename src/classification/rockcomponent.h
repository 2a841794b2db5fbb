#pragma once

#include <QString>

// The four components of a rock class, as the JSON files name them: 1 "rock", 2 "form", 3 "mrock", 4 "mform".
namespace zandrel {

// 1 to 4 for the four words, compared exactly; 0 for any other text.
int RockComponentFromText(const QString &text);
// The word of component 1 to 4; empty for any other number.
QString RockComponentText(int component);

} // namespace zandrel
