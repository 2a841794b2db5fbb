#pragma once

#include <QString>

// How a boring is named to the user, in the main window's tabs, the preview's and the soil test result editor's,
// and in their messages: one word for a boring without a name wherever it is shown.
namespace grundora {

// The word for a boring without a name: "(名称未設定)".
QString UnnamedBoringCaption();

// The boring's name, or UnnamedBoringCaption() for the empty name.
QString BoringCaption(const QString &name);

} // namespace grundora
