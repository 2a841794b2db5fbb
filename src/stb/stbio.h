#pragma once

#include "stb/stbcontext.h"

#include <QByteArray>
#include <QString>

namespace zandrel {
class TXmlData;
}

// Soil test result files as a whole: the frame (declaration, DOCTYPE, root and its "DTD_version") around the
// header sections and one "試験情報" per sample. Reading fills a boring without discarding what it holds; the
// caller reads into a copy and keeps it only when the read succeeds.

// False when the file cannot be read or does not parse, has no DOCTYPE naming one of its top-level elements, or
// names a version other than "3.00" and "4.00" (the older ones are recognised and refused too), lacks
// "標題情報", or holds a "試験情報" without its sample number. After false the boring may hold part of the file.
bool ReadStbFile(const QString &path, grundora::TBoring &boring, StbImport import = StbImport::Merge);
// The same for the bytes of a file (any encoding the XML layer detects).
bool ReadStbBytes(QByteArray bytes, grundora::TBoring &boring, StbImport import = StbImport::Merge);
// The same for a parsed document.
bool ReadStbDocument(zandrel::TXmlData &document, grundora::TBoring &boring, StbImport import = StbImport::Merge);

// Writes the boring as a file of version 300 or 400 in code page 932; false, writing nothing, for any other
// version, and false when saving fails (an existing file then stays as it was). A boring without a hole-mouth
// elevation and without a correction to T.P. takes its height as hole-mouth elevation first.
bool WriteStbFile(const QString &path, grundora::TBoring &boring, int version);
// The document WriteStbFile saves. False with nothing built for a version outside 200, 210, 300 and 400; false
// with the frame alone for 200 and 210.
bool BuildStbDocument(zandrel::TXmlData &document, grundora::TBoring &boring, int version);
// The bytes WriteStbFile saves; false as BuildStbDocument.
bool WriteStbBytes(QByteArray &bytes, grundora::TBoring &boring, int version);

// The code of a "DTD_version" text compared exactly ("4.00" gives 400); 0 for any other text.
int StbVersionCode(const QString &text);
