// Enciphers the rock-form database's JSON source into the file the program ships:
//   rockformencipher <source.json> <RockFormData2.dat>
// The whole text is one key stream from position 0, as the loader deciphers it in one call. The source must
// read as JSON first, so a broken source never becomes a shipped file.

#include "classification/rockformdatakey.h"
#include "classification/simplecrypt_p.h"

#include "foundation/json/jsonparse.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rockformencipher <source.json> <RockFormData2.dat>\n");
        return 2;
    }
    QFile source(QFile::decodeName(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "rockformencipher: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray plain = source.readAll();
    zandrel::TJsonParse check;
    if (plain.isEmpty() || !check.Parse(plain)) {
        std::fprintf(stderr, "rockformencipher: %s is no JSON text\n", argv[1]);
        return 1;
    }
    QSaveFile target(QFile::decodeName(argv[2]));
    if (!target.open(QIODevice::WriteOnly)
        || target.write(zandrel::simplecrypt::Encipher(zandrel::DefaultRockFormDataKey(), plain)) != plain.size()
        || !target.commit()) {
        std::fprintf(stderr, "rockformencipher: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
