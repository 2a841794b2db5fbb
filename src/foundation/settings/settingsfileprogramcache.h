#pragma once

#include "foundation/settings/programcache.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

class QSettings;
class QTemporaryDir;

// The program cache kept in settings files of INI form. A key path names a file and a group in it:
// Software\<company> is the file <config root>/<company>.conf, Software\<company>\<product> the file
// <config root>/<company>/<product>.conf, and every deeper key a group of that file. The product key
// Software\ZandrelSoftware\Grundora is therefore $XDG_CONFIG_HOME/ZandrelSoftware/Grundora.conf, holding the values
// "SettingDataFolder" and "wp_flags" .. "wp_norm_pos_bottom".
namespace zandrel {

struct TSettingsLocation
{
    QString file;  // the settings file
    QString group; // the group inside it, "/"-separated; empty for the file's top level
};

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
QString DefaultSettingsRoot();

// Where the key path (components separated by "\", the first one "Software") lies below configRoot; none for a
// path of another form or with a component that could leave the folder ("", ".", "..", or one holding "/").
std::optional<TSettingsLocation> SettingsLocationForKey(const QString &configRoot, QStringView keyPath);

class TSettingsFileProgramCache : public TProgramCache
{
public:
    // configRoot: the folder that holds the settings files; the empty text gives DefaultSettingsRoot().
    explicit TSettingsFileProgramCache(const QString &configRoot = {});
    ~TSettingsFileProgramCache() override;

    bool OpenRead(const QString &path) override;
    bool OpenWrite(const QString &path) override;
    bool OpenSubKey(const QString &name) override;
    QString ReadString(const QString &name, const QString &defaultText) override;
    std::optional<qint32> ReadInteger(const QString &name, qint32 defaultValue) override;
    std::optional<bool> ReadBool(const QString &name, bool defaultValue) override;
    bool WriteString(const QString &name, const QString &text) override;
    bool WriteInteger(const QString &name, qint32 value) override;
    bool WriteBool(const QString &name, bool value) override;
    bool Close() override;

private:
    bool open(const QString &path, bool forWriting);
    QString valuePath(const QString &name) const;
    bool write(const QString &name, const QString &text);
    std::unique_ptr<QSettings> writtenSettings(const QString &name, const QString &text, QByteArray &bytes);

    QString mConfigRoot;
    std::unique_ptr<QSettings> mSettings; // the open key's file; none while closed
    QString mFile;                        // the open key's file
    std::unique_ptr<QTemporaryDir> mScratch; // where writes are put together and checked; made by the first
    int mScratchFiles = 0;
    QString mKeyGroup;                    // the group of the opened key
    QString mGroup;                       // the group reads and writes go to (the key or a sub key of it)
    bool mWritable = false;
};

} // namespace zandrel
