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

// text with each control character (U+0000-U+001F, U+007F-U+009F) written as its code in brackets ("[U+0000]"),
// line feeds kept where keepLineFeeds: for text from a file quoted into a message, which a message box would show
// as nothing or as a break of its own.
QString visibleControlCharacters(const QString &text, bool keepLineFeeds = false);

// The first character of the user locale's decimal separator, read once on first use; "." when the locale gives
// none. setLocaleDecimalSeparatorForTesting() replaces it (tests only).
QChar localeDecimalSeparator();
void setLocaleDecimalSeparatorForTesting(QChar separator);

} // namespace platform
