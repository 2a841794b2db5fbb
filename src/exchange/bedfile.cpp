#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "exchange/beddocument.h"
#include "exchange/savebytempfile.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "platform/failurereasons.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

using zandrel::TXmlData;
using zandrel::TXmlNode;

namespace {

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The path's last component, split at either separator; "" for a name that is no file name ("", ".", "..").
QString lastPathComponent(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QString name = path.sliced(cut + 1);
    return name == u"." || name == u".." ? QString() : name;
}

// The document's path is data from the file: it is only ever tested for existence, and the fallback beside the
// container takes nothing but its last component, so it cannot reach outside that folder.
void takeCorePhotoPath(const QString &containerPath, TXmlData &document, TBoringLog &log, bool look)
{
    TXmlNode *root = BedRootElement(document);
    TXmlNode *element = root ? root->FindChild(u"core_data_file") : nullptr;
    if (!element)
        return;
    QString path = element->text;
    if (look && !path.isEmpty() && !isFile(path)) {
        const QString name = lastPathComponent(path);
        path = name.isEmpty() ? QString() : QFileInfo(containerPath).dir().filePath(name);
        if (!isFile(path)) {
            zandrel::ShowErrorMessage(QStringLiteral("関連付けされたコア写真データファイルが見つかりませんでした"));
            path.clear();
        }
    }
    log.coreDataFile = path;
}

} // namespace

bool IsStandardBedPath(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && name.sliced(dot).compare(u".xml", Qt::CaseInsensitive) == 0;
}

bool OpenBedDocument(const QString &path, TXmlData &document, bool &fromContainer)
{
    fromContainer = !IsStandardBedPath(path);
    if (!fromContainer)
        return zandrel::LoadXmlFromFile(path, document, 0);
    zandrel::TBdfFile container;
    if (!container.Open(path))
        return false;
    if (container.LatestIndex == -1) {
        // A container that holds no entry to read is refused for it (the container's own words); a missing file
        // is told by the command that named it.
        if (isFile(path))
            platform::addFailureReason(QStringLiteral("ファイルに必要なデータがありません"));
        return false;
    }
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    if (!container.ReadEntry(container.LatestIndex, stream))
        return false;
    // The program's own container: a value saved with a character XML forbids in it opens as it was saved.
    document.keepsForbiddenCharacters = true;
    return zandrel::LoadXmlFromStream(stream, document, 0);
}

bool LoadBedFile(const QString &path, TBoringLog &log, bool keepCorePhotoPath, bool)
{
    const zandrel::TErrorScope messages;
    TXmlData document;
    bool fromContainer = false;
    if (!OpenBedDocument(path, document, fromContainer) || !ReadBedDocument(log, document, fromContainer))
        return false;
    if (fromContainer)
        takeCorePhotoPath(path, document, log, !keepCorePhotoPath);
    return true;
}

// The standard form is written at the path as given: renaming it to another letter case would leave the old
// file beside the new one on a case-sensitive file system.
bool StoreBedDocument(const QString &path, TXmlData &document, int encoding, bool selfClosing, bool extended,
                      const TBedSaveState *state)
{
    QByteArray bytes;
    // The container is the program's own and gives back a value saved with a character XML forbids (a control
    // character, U+FFFE, U+FFFF) in it; a standard file is refused with the reason instead of being written as XML
    // no reader takes.
    document.keepsForbiddenCharacters = extended;
    if (!zandrel::saveXmlToBytes(bytes, document, encoding, selfClosing))
        return false;
    QBuffer stream(&bytes);
    if (!extended)
        return zandrel::SaveStreamByTempFile(stream, path);
    zandrel::TBdfFile container;
    if (state && state->clock)
        container.setClock(state->clock);
    stream.open(QIODevice::ReadOnly);
    // A damaged container is replaced by one holding the new entry alone; the damaged file becomes the backup.
    return (container.Open(path) || container.isDamaged()) && container.AddEntry(stream) && container.Save();
}

bool SaveBedFile(const QString &path, TBoringLog &log, const zandrel::TBoringVersion &version,
                 const TBedSaveState *state)
{
    const zandrel::TErrorScope messages;
    const bool extended = !IsStandardBedPath(path);
    TXmlData document;
    int encoding = 0;
    bool selfClosing = false;
    WriteBedDocument(log, document, extended, version, encoding, selfClosing);
    return StoreBedDocument(path, document, encoding, selfClosing, extended, state);
}
