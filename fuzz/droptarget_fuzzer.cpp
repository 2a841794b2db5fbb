// Any bytes as the "text/uri-list" of a drag onto the main window: reading the dropped names and the window's
// accept rule must neither crash nor accept anything but an existing local file with a document extension. The
// seeds name the files and the folder made here, so that the rule's accepting side is reached too.

#include "fuzzsupport.h"

#include "app/mainwindow/droppedfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>

#include <cstdlib>

namespace {

// The seeds' files: two documents, a text file and a folder named like a document.
void makeSeedFiles()
{
    const QString folder = QStringLiteral("/tmp/grundora_droptarget_fuzz");
    QDir().mkpath(folder + QStringLiteral("/d.gdx"));
    for (const char *name : {"a.gdx", "b.BDF", "c.txt"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.close();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool made = (makeSeedFiles(), true);
    (void)made;
    grundora::fuzz::InputScope scope;
    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QStringList names = zandrel::ReadDroppedFileNames(mime);
    for (const QString &name : names) {
        if (name.isEmpty() || name.contains(QChar(0)))
            std::abort(); // no file system path
    }
    if (AcceptDroppedFileNames(names)) {
        const QFileInfo first(names.first());
        const QString suffix = QLatin1Char('.') + first.fileName().section(QLatin1Char('.'), -1).toLower();
        if (!first.isFile() || (suffix != ".bdf" && suffix != ".xml" && suffix != ".gdx"))
            std::abort(); // accepted what the window cannot open
    }
    return 0;
}
