#pragma once

#include <QString>

#include <optional>

namespace grundora::test {

// A date cell's text as the program's documented date rule reads it: the date stored (yyyy-MM-dd), the empty text
// for the empty cell, nothing when the cell must refuse the text. The model's own statement of the rule, read whole.
std::optional<QString> modelDate(const QString &typed);

} // namespace grundora::test
