#pragma once

#include "document/boring.h"
#include "document/boringfields.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace zandrel {
class TCoodinate;
} // namespace zandrel

// The census of a boring's fields for the merge tests of the document and the soil test result exchange: a value a
// user gives each field, and what every report row must not hold.
namespace grundora::test {

using BoringFieldFill = std::function<void(grundora::TBoring &)>;

// A value a user gives each field of the description, by its caption: a field added to the description without
// one fails the census.
const std::map<QString, BoringFieldFill> &BoringFieldFills();
// An angle of the degrees given, 30 minutes and 15.5 seconds.
zandrel::TCoodinate angle(const char *degrees);
// The field of the caption (a failure, and the first field, where none has it).
const grundora::TBoringField &field(const QString &caption);
// The rows of the current warning list that say the field of the caption was taken in or changed.
QStringList rowsNaming(const QString &caption);
// No row holds a stored "no value" mark, an empty quote where a value belongs, or a code the window shows as words.
void expectRowsInTheUsersWords();
// The field is named by one row where the merge changed its value and by none where it did not; every row in the
// user's words.
void expectNamedOnceWhereChanged(const grundora::TBoringField &described, const grundora::TBoring &held,
                                 const grundora::TBoring &merged);

} // namespace grundora::test
