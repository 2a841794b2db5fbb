// Not a fuzzer: writes the seeds of container_fuzzer that come from real files, each "*.xml" file of the given
// folders stored as the one entry of a container, as the real-file test stores them.
//   container_seeds OUTPUT_FOLDER INPUT_FOLDER...

#include "exchange/bdffile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER INPUT_FOLDER...\n", argv[0]);
        return 2;
    }
    const QString output = QFile::decodeName(argv[1]);
    if (!QDir().mkpath(output))
        return 1;
    int written = 0;
    for (int i = 2; i < argc; ++i) {
        const QDir folder(QFile::decodeName(argv[i]));
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
            if (!name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
                continue;
            QFile input(folder.filePath(name));
            if (!input.open(QIODevice::ReadOnly))
                return 1;
            QBuffer source;
            source.setData(input.readAll());
            source.open(QIODevice::ReadOnly);
            zandrel::TBdfFile container;
            container.setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30)); });
            QByteArray image;
            QFile seed(output + QLatin1Char('/') + name + QStringLiteral(".bdf"));
            if (!container.AddEntry(source) || !container.SaveImage(image) || !seed.open(QIODevice::WriteOnly)
                || seed.write(image) != image.size())
                return 1;
            ++written;
        }
    }
    std::printf("%d container seeds in %s\n", written, qPrintable(output));
    return 0;
}
