/*
 * Swaps an empty boring name for a fixed placeholder; other names pass unchanged.
 */
#include "document/boringcaption.h"

namespace grundora {

QString UnnamedBoringCaption()
{
    return QStringLiteral("(名称未設定)");
}

QString BoringCaption(const QString &name)
{
    return name.isEmpty() ? UnnamedBoringCaption() : name;
}

} // namespace grundora
