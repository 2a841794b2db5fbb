/*
 * Works out boring header values from the arguments alone, keeping no state between calls.
 */
#include "app/preview/boringheadertext.h"

#include "document/boringcaption.h"
#include "foundation/values/novalue.h"

QString BoringTabCaption(const QString &name)
{
    return grundora::BoringCaption(name);
}

ElevationKey ElevationKeyRule(QChar typed)
{
    return typed == u'\r' ? ElevationKey::NextControl : ElevationKey::Accept;
}

zandrel::TMeter HoleMouthElevation(const zandrel::TMeter &height, const zandrel::TMeter &correction)
{
    // Widened to 64 bits before subtracting: 2000000000 less -2000000000 is 4000000000, which the
    // check turns away, where 32 bits would overflow.
    const std::int64_t difference = std::int64_t(height.value) - correction.value;
    if (!zandrel::fitsStoredInt(difference))
        return zandrel::TMeter();
    return zandrel::TMeter(static_cast<std::int32_t>(difference));
}
