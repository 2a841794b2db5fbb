#pragma once

#include <QString>

namespace zandrel {

// The key text the shipped rock-form database is enciphered with. It hides the file's text from a casual look and
// protects nothing; it is never shown or logged.
QString DefaultRockFormDataKey();

// The key the loader uses: the setting "RockFormDataKey" of the program's settings, else the default. A site that
// enciphers its own database names its key there instead of in the program.
QString RockFormDataKey(const QString &configRoot = {});

} // namespace zandrel
