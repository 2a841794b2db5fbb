#include "classification/rockformdatakey.h"

#include "foundation/settings/programcache.h"

namespace zandrel {

QString DefaultRockFormDataKey()
{
    // Four characters, eight key bytes; the shipped file is enciphered with exactly this text.
    return QStringLiteral("岩g相7");
}

QString RockFormDataKey(const QString &configRoot)
{
    std::shared_ptr<TProgramCache> cache;
    CreateProgramCache(cache, configRoot);
    QString key;
    if (cache->OpenRead(QStringLiteral("Software\\ZandrelSoftware\\Grundora"))) {
        key = cache->ReadString(QStringLiteral("RockFormDataKey"), QString());
        cache->Close();
    }
    return key.isEmpty() ? DefaultRockFormDataKey() : key;
}

} // namespace zandrel
