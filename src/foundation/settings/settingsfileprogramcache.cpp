#include "foundation/settings/settingsfileprogramcache.h"

#include "platform/failurereasons.h"
#include "platform/regularfile.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace zandrel {

namespace {
bool isSafeComponent(QStringView part)
{
    return !part.isEmpty() && part != u"." && part != u".." && !part.contains(u'/');
}
} // namespace

QString DefaultSettingsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

std::optional<TSettingsLocation> SettingsLocationForKey(const QString &configRoot, QStringView keyPath)
{
    while (keyPath.startsWith(u'\\'))
        keyPath = keyPath.sliced(1);
    const QList<QStringView> parts = keyPath.split(u'\\');
    if (parts.size() < 2 || parts.front().compare(u"Software", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    for (QStringView part : parts) {
        if (!isSafeComponent(part))
            return std::nullopt;
    }
    const QDir root(configRoot);
    if (parts.size() == 2)
        return TSettingsLocation{root.filePath(parts[1].toString() + QStringLiteral(".conf")), QString()};
    QStringList group;
    for (qsizetype i = 3; i < parts.size(); ++i)
        group.append(parts[i].toString());
    return TSettingsLocation{
        root.filePath(parts[1].toString() + QLatin1Char('/') + parts[2].toString() + QStringLiteral(".conf")),
        group.join(QLatin1Char('/'))};
}

TSettingsFileProgramCache::TSettingsFileProgramCache(const QString &configRoot)
    : mConfigRoot(configRoot.isEmpty() ? DefaultSettingsRoot() : configRoot)
{
}

TSettingsFileProgramCache::~TSettingsFileProgramCache() = default;

bool TSettingsFileProgramCache::OpenRead(const QString &path)
{
    return open(path, false);
}

bool TSettingsFileProgramCache::OpenWrite(const QString &path)
{
    return open(path, true);
}

// Opening replaces the key that was open. A key opened for reading must exist: its file, and for a deeper key at
// least one value below its group (a settings file cannot hold an empty group). Opening for writing creates the
// file and its folder; an empty group comes into being with its first value.
bool TSettingsFileProgramCache::open(const QString &path, bool forWriting)
{
    Close();
    key = QLatin1Char('\\') + path;
    const std::optional<TSettingsLocation> location = SettingsLocationForKey(mConfigRoot, path);
    if (!location)
        return false;
    if (forWriting) {
        if (!QDir().mkpath(QFileInfo(location->file).absolutePath()))
            return false;
        if (!QFileInfo::exists(location->file)) {
            QFile file(location->file);
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
    } else if (!QFileInfo(location->file).isFile()) {
        return false;
    }
    auto settings = std::make_unique<QSettings>(location->file, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError)
        return false;
    if (!forWriting && !location->group.isEmpty()) {
        const QString prefix = location->group + QLatin1Char('/');
        const QStringList keys = settings->allKeys();
        if (std::none_of(keys.begin(), keys.end(), [&](const QString &k) { return k.startsWith(prefix); }))
            return false;
    }
    mSettings = std::move(settings);
    mFile = location->file;
    mKeyGroup = location->group;
    mGroup = mKeyGroup;
    mWritable = forWriting;
    return true;
}

bool TSettingsFileProgramCache::OpenSubKey(const QString &name)
{
    if (!mSettings)
        return false;
    QString sub = name;
    sub.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (sub.isEmpty())
        mGroup = mKeyGroup;
    else
        mGroup = mKeyGroup.isEmpty() ? sub : mKeyGroup + QLatin1Char('/') + sub;
    return true;
}

QString TSettingsFileProgramCache::valuePath(const QString &name) const
{
    return mGroup.isEmpty() ? name : mGroup + QLatin1Char('/') + name;
}

QString TSettingsFileProgramCache::ReadString(const QString &name, const QString &defaultText)
{
    if (!mSettings)
        return defaultText;
    const QVariant value = mSettings->value(valuePath(name));
    // An unquoted text with commas in a hand-edited file comes back as a list; it is still one text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

std::optional<qint32> TSettingsFileProgramCache::ReadInteger(const QString &name, qint32 defaultValue)
{
    if (!mSettings)
        return defaultValue;
    const QVariant value = mSettings->value(valuePath(name));
    if (!value.isValid() || value.typeId() == QMetaType::QStringList)
        return std::nullopt;
    bool ok = false;
    const qint32 number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(number) : std::nullopt;
}

std::optional<bool> TSettingsFileProgramCache::ReadBool(const QString &name, bool defaultValue)
{
    const std::optional<qint32> number = ReadInteger(name, defaultValue ? 1 : 0);
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

// The open file's values with name set to text, written by QSettings into a scratch file of its own and read back
// from a second one: bytes receives the file's new content, and the settings returned hold exactly what bytes
// say. None when the writing or the reading back fails or does not give the values.
std::unique_ptr<QSettings> TSettingsFileProgramCache::writtenSettings(const QString &name, const QString &text,
                                                                      QByteArray &bytes)
{
    if (!mScratch)
        mScratch = std::make_unique<QTemporaryDir>();
    if (!mScratch->isValid())
        return nullptr;
    // Names never used before: QSettings keeps what it read of a file by its name.
    const QString written = mScratch->filePath(QStringLiteral("w%1.conf").arg(++mScratchFiles));
    const QString checked = mScratch->filePath(QStringLiteral("c%1.conf").arg(mScratchFiles));
    QVariantMap expected;
    for (const QString &key : mSettings->allKeys())
        expected.insert(key, mSettings->value(key));
    expected.insert(valuePath(name), text);
    {
        QSettings out(written, QSettings::IniFormat);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError)
            return nullptr;
    }
    const bool read = platform::readRegularFile(written, bytes) == platform::RegularFileRead::Read;
    QFile::remove(written);
    if (!read || !platform::saveWholeFile(checked, bytes))
        return nullptr;
    auto back = std::make_unique<QSettings>(checked, QSettings::IniFormat);
    QVariantMap found;
    for (const QString &key : back->allKeys())
        found.insert(key, back->value(key));
    if (back->status() != QSettings::NoError || found != expected)
        return nullptr;
    return back;
}

// QSettings writes its files in a way that can report success over a file a full disk left empty, so it only
// puts the new content together; the file itself is replaced by the program's checked save. From then on the
// values are read from the checked copy, which holds the same bytes.
bool TSettingsFileProgramCache::write(const QString &name, const QString &text)
{
    if (!mSettings || !mWritable)
        return false;
    QByteArray bytes;
    std::unique_ptr<QSettings> written = writtenSettings(name, text, bytes);
    if (!written) {
        platform::addFailureReason(QStringLiteral("設定を書き込めません"));
        return false;
    }
    if (!platform::saveWholeFile(mFile, bytes))
        return false;
    mSettings = std::move(written);
    return true;
}

bool TSettingsFileProgramCache::WriteString(const QString &name, const QString &text)
{
    return write(name, text);
}

bool TSettingsFileProgramCache::WriteInteger(const QString &name, qint32 value)
{
    return write(name, QString::number(value));
}

bool TSettingsFileProgramCache::WriteBool(const QString &name, bool value)
{
    return write(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TSettingsFileProgramCache::Close()
{
    mSettings.reset();
    mFile.clear();
    mKeyGroup.clear();
    mGroup.clear();
    mWritable = false;
    return true;
}

bool CreateProgramCache(std::shared_ptr<TProgramCache> &cache, const QString &configRoot)
{
    cache = std::make_shared<TSettingsFileProgramCache>(configRoot);
    return true;
}

} // namespace zandrel
