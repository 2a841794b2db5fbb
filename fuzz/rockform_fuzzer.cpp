// The rock-form readers on any text: enciphered as the shipped file is and read as the database, and read as the
// user's rock-form file; then every lookup runs over what was read.

#include "fuzzsupport.h"

#include "classification/rockformdatakey.h"
#include "classification/rockformdatas.h"
#include "classification/simplecrypt_p.h"

#include "foundation/settings/systemsetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The folders of one fuzzing process: the user folder lies in a temporary folder.
struct Workspace
{
    Workspace()
        : setting(zandrel::TSystemFolderRoots{folder.filePath(QStringLiteral("data")),
                                             folder.filePath(QStringLiteral("Documents")),
                                             folder.filePath(QStringLiteral("program")),
                                             folder.filePath(QStringLiteral("config"))})
    {
        QDir().mkpath(setting.GetUserProductFolder());
    }

    // Declared before setting because members are built in declaration order and the constructor
    // takes setting's four root paths from this folder.
    QTemporaryDir folder;
    zandrel::TSystemSetting setting;
};

// Truncating keeps the tail of a longer earlier input out of a shorter one. A file that can't be
// opened is skipped silently, and the folder must already exist, since opening a file doesn't
// create it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Walks the tree below node depth first, querying the whole database with the names and code of
// each child. Results are not compared with anything; the calls only have to return.
void lookUpEverything(const zandrel::TRockFormDatas &database, const zandrel::TBasicRockFormData &node)
{
    for (const auto &child : node.children) {
        for (const QString &name : std::as_const(child->names)) {
            TRockFormList list;
            database.FindRockForms(name, &list);
            TUserRockForm record;
            database.FindName(name, record);
            database.FindSuffix(name, record);
            child->CollectMatches(name.left(1), list);
        }
        zandrel::TRockFormData copy;
        database.FindByCode(child->component, child->code, &copy);
        lookUpEverything(database, *child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    // Built on the first input and kept for the process, so later inputs overwrite the same two
    // files.
    static Workspace workspace;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString databasePath = workspace.folder.filePath(QStringLiteral("RockFormData2.dat"));
    writeFile(databasePath, zandrel::simplecrypt::Encipher(zandrel::RockFormDataKey(), text));
    writeFile(zandrel::TRockFormDatas().GetUserRockFormPath(), text);

    // A new database for each input, so no entries carry over. Load results are ignored: the
    // lookups also run over whatever a failed load leaves.
    zandrel::TRockFormDatas database;
    database.LoadRockFormData(databasePath);
    database.LoadUserRockForm();
    lookUpEverything(database, database);
    for (const TUserRockForm &entry : database.userRockForms()) {
        TUserRockForm record;
        database.FindName(entry.text, record);
        // The added letter makes the name longer than the entry: for "ab" the search gets "xab",
        // which has the entry's text only as its ending.
        database.FindSuffix(QStringLiteral("x") + entry.text, record);
    }
    return 0;
}
