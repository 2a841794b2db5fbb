/*
 * Works out the program's folders from a set of base folders and opens stores on its settings
 * keys. Construction registers the object, settles the user folder from the product key and then
 * copies the shipped files into the application-data folder. Each deeper path is built from the
 * one above it at every call, so a change to company, product or userFolder shows in the next path
 * asked for. Files travel from the shipped folder to application data and from there, on request,
 * to the user folder.
 */
#include "foundation/settings/systemsetting.h"

#include "foundation/settings/programcache.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zandrel {

namespace {
TSystemSetting *&instanceSlot()
{
    static TSystemSetting *instance = nullptr;
    return instance;
}

// Joins two path parts with one "/"; an absolute second part stands alone.
QString joinPath(const QString &first, const QString &second)
{
    if (first.isEmpty() || QDir::isAbsolutePath(second))
        return second;
    return first.endsWith(QLatin1Char('/')) ? first + second : first + QLatin1Char('/') + second;
}
} // namespace

const QString TSystemSetting::SettingDataFolderValue = QStringLiteral("SettingDataFolder");

// The values must stay in the order of the struct's fields; applicationDirPath needs the
// QCoreApplication to exist first.
TSystemFolderRoots TSystemFolderRoots::platform()
{
    return TSystemFolderRoots{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                              QCoreApplication::applicationDirPath(),
                              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

TSystemSetting::TSystemSetting()
    : TSystemSetting(TSystemFolderRoots::platform())
{
}

TSystemSetting::TSystemSetting(const TSystemFolderRoots &roots)
    : company(QStringLiteral("ZandrelSoftware"))
    , product(QStringLiteral("Grundora"))
    , subFolder(QStringLiteral("Grundora"))
    , mRoots(roots)
{
    instanceSlot() = this;
    // Virtual calls made during construction reach this class's own folder methods, not those of a
    // derived class.
    readUserFolderOverride();
    CopyShippedData();
}

// Destroying an older object leaves a newer one registered.
TSystemSetting::~TSystemSetting()
{
    // A destroyed object is never handed out again.
    if (instanceSlot() == this)
        instanceSlot() = nullptr;
}

TSystemSetting *TSystemSetting::Instance()
{
    return instanceSlot();
}

// Without the product key nothing is read and the Documents folder is neither looked at nor created. An override
// counts only when it is an absolute path to an existing folder other than the Documents folder.
void TSystemSetting::readUserFolderOverride()
{
    std::shared_ptr<TProgramCache> cache;
    if (!OpenReadCache(cache, 2))
        return;
    // A missing value reads as the empty text, which is not an absolute path and so leaves
    // userFolder empty.
    const QString value = cache->ReadString(SettingDataFolderValue, QString());
    const QString documents = mRoots.documents;
    if (value != documents && QDir::isAbsolutePath(value) && QFileInfo(value).isDir())
        userFolder = value;
    // With an override in force the Documents folder is not needed and stays untouched.
    if (userFolder.isEmpty() && !ForceFolder(documents, true))
        platform::showMessage(QStringLiteral("fails to create User folder."));
    cache->Close();
}

QString TSystemSetting::GetAppDataCompanyFolder() const
{
    return joinPath(mRoots.appData, company);
}

QString TSystemSetting::GetUserCompanyFolder() const
{
    return joinPath(userFolder.isEmpty() ? mRoots.documents : userFolder, company);
}

QString TSystemSetting::GetAppDataProductFolder() const
{
    return joinPath(GetAppDataCompanyFolder(), product);
}

QString TSystemSetting::GetUserProductFolder() const
{
    return joinPath(GetUserCompanyFolder(), product);
}

QString TSystemSetting::GetAppDataSubFolder() const
{
    return joinPath(GetAppDataProductFolder(), subFolder);
}

QString TSystemSetting::GetUserSubFolder() const
{
    return joinPath(GetUserProductFolder(), subFolder);
}

bool TSystemSetting::ForceFolder(const QString &path, bool create) const
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;
    if (!create)
        return false;
    // The folder itself is checked afterwards, so one that another process made in the meantime
    // counts as success.
    QDir().mkpath(path);
    return QFileInfo(path).isDir();
}

bool TSystemSetting::MakeKeyPath(std::shared_ptr<TProgramCache> &cache, int depth, QString &path) const
{
    if (!CreateProgramCache(cache, mRoots.configRoot))
        return false;
    // Depth 1 gives Software\ZandrelSoftware, 2 adds \Grundora, and any other number, 0 included,
    // adds \Grundora\Grundora.
    path = QStringLiteral("Software\\") + company;
    if (depth == 1)
        return true;
    path += QLatin1Char('\\') + product;
    if (depth != 2)
        path += QLatin1Char('\\') + subFolder;
    return true;
}

bool TSystemSetting::openCache(std::shared_ptr<TProgramCache> &cache, int depth, bool forWriting) const
{
    QString path;
    if (!MakeKeyPath(cache, depth, path))
        return false;
    if (forWriting ? cache->OpenWrite(path) : cache->OpenRead(path))
        return true;
    cache->Close();
    // The caller's pointer is null from here on, so it must not be used after a false result.
    cache.reset();
    return false;
}

bool TSystemSetting::OpenReadCache(std::shared_ptr<TProgramCache> &cache, int depth) const
{
    return openCache(cache, depth, false);
}

bool TSystemSetting::OpenWriteCache(std::shared_ptr<TProgramCache> &cache, int depth) const
{
    return openCache(cache, depth, true);
}

QString TSystemSetting::GetShippedFolder() const
{
    return joinPath(joinPath(mRoots.programFolder, QStringLiteral("org")), product);
}

void TSystemSetting::CopyShippedData()
{
    CopyFolderTree(GetAppDataProductFolder(), GetShippedFolder());
}

bool TSystemSetting::RefreshFromShipped(const QString &name, bool force)
{
    return CopyFileIfNewer(name, GetAppDataProductFolder(), GetShippedFolder(), force);
}

bool TSystemSetting::UpdateUserFile(const QString &name, bool force)
{
    const QString appData = GetAppDataProductFolder();
    // An application-data copy that exists is used as it stands; the shipped file is not
    // consulted, even with force.
    if (!QFileInfo::exists(joinPath(appData, name)) && !RefreshFromShipped(name, force))
        return false;
    // Also true when the user's file is already up to date and nothing was copied.
    return CopyFileIfNewer(name, GetUserProductFolder(), appData, force);
}

} // namespace zandrel
