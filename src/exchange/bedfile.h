#pragma once

#include "exchange/bdffile.h"

#include <QString>

class TBoringLog;

namespace zandrel {
class TBoringVersion;
class TXmlData;
} // namespace zandrel

// Boring exchange files: a path whose extension is ".xml" in any letter case is a standard-form XML file; any
// other path is a container whose latest entry holds the program's extended form.

// What a caller may hand a save; a save needs none of it.
struct TBedSaveState
{
    zandrel::TBdfFile::TClock clock; // stamps a container entry; the current local time when empty
};

// Reads one boring into log (freshly constructed). From a container, the core photo file that the document
// names is looked for at its path, then under its file name beside the container; when it is in neither place,
// "関連付けされたコア写真データファイルが見つかりませんでした" is shown and the path is emptied. keepCorePhotoPath
// takes the path as the document gives it, without looking. The last flag carries no behaviour. False when the
// file cannot be read or interpreted (after the loaders' and readers' messages); nothing is thrown.
bool LoadBedFile(const QString &path, TBoringLog &log, bool keepCorePhotoPath = false, bool unusedFlag = false);
// Writes log as the document of version: the standard form to a ".xml" path (code page 932, the previous file
// kept as ".bak"), the extended form as a new entry of the container at any other path. Changes log in place
// (see WriteBedDocument). False when the file cannot be written; the previous file then stays.
bool SaveBedFile(const QString &path, TBoringLog &log, const zandrel::TBoringVersion &version,
                 const TBedSaveState *state = nullptr);

// Loads the document of a file; fromContainer tells which kind the path named. False when the file cannot be
// read, the container has no latest entry, or the text does not parse.
bool OpenBedDocument(const QString &path, zandrel::TXmlData &document, bool &fromContainer);
// Writes a built document to path in its form; false when encoding or writing fails.
bool StoreBedDocument(const QString &path, zandrel::TXmlData &document, int encoding, bool selfClosing,
                      bool extended, const TBedSaveState *state = nullptr);

// True when path names a standard-form file: its extension, from the file name's last ".", is ".xml" in any case.
bool IsStandardBedPath(const QString &path);
