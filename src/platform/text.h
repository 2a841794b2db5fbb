#pragma once

#include <QString>
#include <QStringView>

// Text rules shared by every number, date and element-text reader.
namespace platform {

// Removes the characters up to U+0020 (control characters and the space) at both ends. Other white space, the
// full-width space U+3000 among it, stays: QString::trimmed() would remove it and is therefore not used for
// values.
QStringView trimmedView(QStringView text);
QString trimmed(const QString &text);

// The first character of the user locale's decimal separator, read once on first use; "." when the locale gives
// none. setLocaleDecimalSeparatorForTesting() replaces it (tests only).
QChar localeDecimalSeparator();
void setLocaleDecimalSeparatorForTesting(QChar separator);

} // namespace platform
