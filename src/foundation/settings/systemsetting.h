#pragma once

#include <QString>

#include <memory>

// The program's folders and its settings key. Three groups of folders, each with a company, a product and a sub
// folder level:
//   application data  <appData>/ZandrelSoftware[/Grundora[/Grundora]]      appData = $XDG_DATA_HOME
//   user files        <user>/ZandrelSoftware[/Grundora[/Grundora]]         user = "SettingDataFolder" or ~/Documents
//   shipped data      <program folder>/org/Grundora                        the executable's folder
// and the key Software\ZandrelSoftware\Grundora, kept in $XDG_CONFIG_HOME/ZandrelSoftware/Grundora.conf
// (foundation/settings/settingsfileprogramcache.h).
namespace zandrel {

class TProgramCache;

// The base folders the platform gives; tests pass temporary ones.
struct TSystemFolderRoots
{
    QString appData;       // the user's application-data folder
    QString documents;     // the user's Documents folder
    QString programFolder; // the folder that holds the executable
    QString configRoot;    // the folder that holds the settings files

    // $XDG_DATA_HOME, the Documents folder, the application's folder and $XDG_CONFIG_HOME.
    static TSystemFolderRoots platform();
};

class TSystemSetting
{
public:
    // Reads the user-folder override, makes sure the Documents folder exists when no override applies (shows
    // "fails to create User folder." when it cannot be created), and copies the shipped folder tree over the
    // application-data product folder.
    TSystemSetting();
    explicit TSystemSetting(const TSystemFolderRoots &roots);
    virtual ~TSystemSetting();
    TSystemSetting(const TSystemSetting &) = delete;
    TSystemSetting &operator=(const TSystemSetting &) = delete;

    // The most recently constructed object that still exists; null when there is none.
    static TSystemSetting *Instance();

    // Folder paths; none of them creates anything. The product and sub folders build on the two company folders.
    virtual QString GetAppDataCompanyFolder() const;
    virtual QString GetUserCompanyFolder() const;
    virtual QString GetAppDataProductFolder() const;
    virtual QString GetUserProductFolder() const;
    virtual QString GetAppDataSubFolder() const;
    virtual QString GetUserSubFolder() const;
    // True when the folder exists; when it does not and create is set, creates it with its missing parents and
    // tells whether it exists then. False for the empty path.
    virtual bool ForceFolder(const QString &path, bool create) const;

    // A new store in cache, opened on the key of the depth (1 company, 2 product, any other product\subFolder)
    // for reading (it must exist) or for writing (created when missing). False, with cache emptied, when the key
    // cannot be opened.
    bool OpenReadCache(std::shared_ptr<TProgramCache> &cache, int depth) const;
    bool OpenWriteCache(std::shared_ptr<TProgramCache> &cache, int depth) const;
    // A new closed store in cache, and in path the key path of the depth; false when no store could be made.
    bool MakeKeyPath(std::shared_ptr<TProgramCache> &cache, int depth, QString &path) const;

    // <program folder>/org/<product>.
    QString GetShippedFolder() const;
    // CopyFolderTree(application-data product folder, shipped folder).
    void CopyShippedData();
    // Copies every file of source over destination's (whatever the dates), merges the subfolders that destination
    // has and copies the others whole. Subfolders whose names hold a dot, and hidden entries, are not looked at;
    // nothing in destination is deleted.
    void CopyFolderTree(const QString &destination, const QString &source);
    // Copies source/name to destination/name when force is set, the destination file is missing, or the source
    // is newer; the copy keeps the source's modification time and replaces the old file only once complete.
    // False when the source file is missing, the destination folder cannot be made, or the copy fails.
    bool CopyFileIfNewer(const QString &name, const QString &destination, const QString &source, bool force);
    // CopyFileIfNewer(name, application-data product folder, shipped folder, force).
    bool RefreshFromShipped(const QString &name, bool force);
    // Brings the file from the application-data product folder (refreshed from the shipped folder when missing
    // there) into the user product folder; false when it is in neither or the copy fails.
    bool UpdateUserFile(const QString &name, bool force);

    // The value that names the user-folder override.
    static const QString SettingDataFolderValue;

    QString company;    // "ZandrelSoftware"
    QString product;    // "Grundora"
    QString subFolder;  // "Grundora"
    QString userFolder; // the override; empty: the Documents folder

private:
    bool openCache(std::shared_ptr<TProgramCache> &cache, int depth, bool forWriting) const;
    void readUserFolderOverride();

    TSystemFolderRoots mRoots;
};

} // namespace zandrel
