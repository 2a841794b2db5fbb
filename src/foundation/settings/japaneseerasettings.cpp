/*
 * Turns the entries of one settings group into a list of eras in date order. The key path is
 * resolved to a file and a group, each entry goes through eraFromEntry, and those that pass are
 * sorted by start date. The built-in eras stand in when the file, the group or a usable entry is
 * absent, while the result tells separately whether everything present could be read.
 */
#include "foundation/settings/japaneseerasettings.h"

#include "foundation/dates/datevalue.h"
#include "foundation/settings/settingsfileprogramcache.h"
#include "platform/numberparse.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace zandrel {

namespace {
// The key whose values list the eras, in the settings file of the product.
const QString ErasKeyPath = QStringLiteral("Software\\ZandrelSoftware\\Grundora\\eras");

std::optional<TJapaneseEra> eraFromEntry(const QString &valueName, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QStringList names = text.split(QLatin1Char('_'));
    const QStringList date = valueName.split(QLatin1Char(' '));
    // Parts beyond the fourth name or the third date field are ignored, so "2019 05 01 x" still
    // counts as 2019-05-01.
    if (names.size() < 4 || date.size() < 3)
        return std::nullopt;
    const std::optional<int> year = platform::parseInt32(date[0]);
    const std::optional<int> month = platform::parseInt32(date[1]);
    const std::optional<int> day = platform::parseInt32(date[2]);
    if (!year || !month || !day)
        return std::nullopt;
    const std::optional<double> start = EncodeDateValue(*year, *month, *day);
    if (!start)
        return std::nullopt;
    return TJapaneseEra{names[0], names[1], names[2], names[3], *start};
}
} // namespace

bool LoadJapaneseEras(std::vector<TJapaneseEra> &list, const QString &configRoot)
{
    list.clear();
    const std::optional<TSettingsLocation> location =
        SettingsLocationForKey(configRoot.isEmpty() ? DefaultSettingsRoot() : configRoot, ErasKeyPath);
    std::optional<QSettings> settings;
    if (location && QFileInfo(location->file).isFile())
        settings.emplace(location->file, QSettings::IniFormat);
    // A missing file counts as readable: a user without settings gets the built-in eras and true.
    const bool readable = !settings || settings->status() == QSettings::NoError;
    if (!settings || !readable || !settings->childGroups().contains(location->group)) {
        list = BuiltInJapaneseEras();
        return readable;
    }
    settings->beginGroup(location->group);
    const QStringList entries = settings->childKeys();
    for (const QString &valueName : entries) {
        // QSettings reads an unquoted value with commas as a list, whose toString is empty, so
        // such an entry is skipped.
        if (std::optional<TJapaneseEra> era = eraFromEntry(valueName, settings->value(valueName).toString()))
            list.push_back(std::move(*era));
    }
    // Taken before the fallback below refills list, which would spoil the comparison.
    const bool whole = list.size() == size_t(entries.size());
    // Without any era no date could show its era name.
    if (list.empty()) {
        list = BuiltInJapaneseEras();
        return whole;
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const TJapaneseEra &a, const TJapaneseEra &b) { return a.startDate < b.startDate; });
    return whole;
}

} // namespace zandrel
