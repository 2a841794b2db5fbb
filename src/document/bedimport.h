#pragma once

#include <QString>

class TBoringLog;

namespace grundora {
class TBoring;
}

// Whether an import fills a boring made for the file or merges into one the user holds: a merge names in the
// import report every value and list it replaced or filled, a boring made for the file takes all without a word.
enum class BedImportMode { AsNew, Merge };

// One boring to and from a boring exchange file (".xml" standard form or a ".bdf" container). Both report their
// failures to the user themselves.

// Reads path into boring: the file's header and record lists replace the boring's, and the file becomes its
// source (TBoringLog::source); its version, kept elements and core photo file stay. A survey or boring name that
// differs from the shown one is confirmed first and the shown one kept; the file's samplings complete or extend
// the boring's samples, a depth that would put a sample's bottom above its top aside (said). False, the boring
// unchanged, when the file cannot be read ("<path>の読み込みに失敗しました") or a confirmation is declined.
bool ImportBedFileIntoBoring(const QString &path, grundora::TBoring &boring, const QString &surveyName,
                             const QString &datumText, BedImportMode import = BedImportMode::AsNew);
// Writes log in its own version to path, saying what it supplies that the log's source did not state; false
// after "<path>の保存に失敗しました".
bool ExportBoringToBed(const QString &path, const TBoringLog &log);
