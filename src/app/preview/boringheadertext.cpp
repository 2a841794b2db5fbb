#include "app/preview/boringheadertext.h"

#include "foundation/values/novalue.h"

QString BoringTabCaption(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("(名称未設定)") : name;
}

ElevationKey ElevationKeyRule(QChar typed, int caret)
{
    const char16_t code = typed.unicode();
    if (code == u'\r')
        return ElevationKey::NextControl;
    if (code == u'-')
        return caret == 0 ? ElevationKey::Accept : ElevationKey::Refuse;
    if (code == u'\b' || code == u'.' || (code >= u'0' && code <= u'9'))
        return ElevationKey::Accept;
    return ElevationKey::Refuse;
}

zandrel::TMeter HoleMouthElevation(const zandrel::TMeter &height, const zandrel::TMeter &correction)
{
    const std::int64_t difference = std::int64_t(height.value) - correction.value;
    if (!zandrel::fitsStoredInt(difference))
        return zandrel::TMeter();
    return zandrel::TMeter(static_cast<std::int32_t>(difference));
}
