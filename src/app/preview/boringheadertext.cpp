#include "app/preview/boringheadertext.h"

#include "foundation/values/novalue.h"

QString BoringTabCaption(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("(名称未設定)") : name;
}

ElevationKey ElevationKeyRule(QChar typed)
{
    return typed == u'\r' ? ElevationKey::NextControl : ElevationKey::Accept;
}

zandrel::TMeter HoleMouthElevation(const zandrel::TMeter &height, const zandrel::TMeter &correction)
{
    const std::int64_t difference = std::int64_t(height.value) - correction.value;
    if (!zandrel::fitsStoredInt(difference))
        return zandrel::TMeter();
    return zandrel::TMeter(static_cast<std::int32_t>(difference));
}
