#pragma once

#include <QString>

namespace zandrel {

// The key text of the shipped rock-form database, shared by the loader and the tool that enciphers the file.
// It hides the file's text from a casual look and protects nothing; it is never shown or logged.
QString RockFormDataKey();

} // namespace zandrel
