// Lays the user manual's HTML source out on A4 pages and writes it as a PDF:
//   manualpdf <source.html> <output.pdf>
// The pictures the source names are read from beside it; a picture that cannot be read fails the run, so a manual
// with a hole in it is never shipped. The build runs it under the offscreen platform.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>

namespace {

int fail(const QString &text)
{
    std::fprintf(stderr, "manualpdf: %s\n", qPrintable(text));
    return 1;
}

// Reads the pictures the document shows from folder into the document itself (printing lays out a copy, which
// would look for them in the working folder); returns the names of those that could not be read.
QStringList loadImages(QTextDocument &document, const QDir &folder)
{
    QStringList missing;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            const QImage image(folder.filePath(name));
            if (image.isNull())
                missing << name;
            else
                document.addResource(QTextDocument::ImageResource, QUrl(name), image);
        }
    }
    return missing;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return fail(QStringLiteral("usage: manualpdf <source.html> <output.pdf>"));

    QFile source(arguments[1]);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(source.fileName(), source.errorString()));
    const QString html = QString::fromUtf8(source.readAll());

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("IPAPGothic"), 10));
    document.setHtml(html);
    const QStringList missing = loadImages(document, QFileInfo(source).absoluteDir());
    if (!missing.isEmpty())
        return fail(QStringLiteral("pictures not found beside %1: %2").arg(source.fileName(), missing.join(", ")));

    // Written beside the output and put in place only when complete, so a failed run leaves the old manual.
    QSaveFile output(arguments[2]);
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
    {
        QPdfWriter writer(&output);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                         QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("Grundora"));
        document.print(&writer);
    }
    if (!output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
    return 0;
}
