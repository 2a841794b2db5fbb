#pragma once

#include "titledump.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

class TBoringLog;

namespace zandrel {
class TBoringVersion;
class TXmlData;
class TXmlNode;
} // namespace zandrel

// Boring exchange documents for the exchange tests: building them from short texts, reading and writing them in
// memory, and a stable dump of what a read boring holds.
namespace grundora::test {

// The public boring exchange files (every "*.xml" in any letter case of boring-xml and boring-xml-samples, 66),
// or those of the folder GRUNDORA_TEST_XML_DIR names, as full paths; a folder without one fails the test.
inline constexpr int kPublicExchangeFileCount = 66;
QStringList exchangeXmlFiles();
// The repository's own public exchange files, whatever GRUNDORA_TEST_XML_DIR names.
QStringList publicExchangeXmlFiles();
// True when the files are the repository's own, whose counts a test may assert.
bool usingPublicExchangeFiles();

// The name of the layer element of a version ("地質区分" .. "工学的地質区分名現場土質名").
QString layerElementName(int version);

// A temporary folder, on a memory file system when there is one: the savers flush every file to disk, which a run
// over the real files does hundreds of times.
std::unique_ptr<QTemporaryDir> scratchFolder();

// A header that every reader accepts for version: "基礎情報" (3.00 on, with "公開フラグ" in 4.00 or when
// withPublicFlag) and "標題情報" with "調査基本情報" and every group the title demands (up to 2.01 the two tool
// elements too), named as the version names them.
QString minimalHeader(int version, bool withPublicFlag = false);
// A whole standard-form document of version (DOCTYPE "BED<version>.DTD", DTD_version) whose root holds
// minimalHeader and then "コア情報" with core inside; rootChildren, when given, replaces both.
QString standardDocument(int version, const QString &core, const QString &rootChildren = {});

// Parses text into document; the test fails on a syntax error.
void parseDocument(const QString &text, zandrel::TXmlData &document);
// ReadBedDocument over the parsed text.
bool readDocumentText(const QString &text, TBoringLog &log, bool fromContainer = false);
// WriteBedDocument of log into document.
void writeDocument(TBoringLog &log, const zandrel::TBoringVersion &version, bool extended,
                   zandrel::TXmlData &document);
// The rendered text of a written document (two-blank indent, CR LF).
QString writtenText(TBoringLog &log, const zandrel::TBoringVersion &version, bool extended);
// The written "コア情報" of log, as dumpXmlTree gives it.
QString writtenCore(TBoringLog &log, const zandrel::TBoringVersion &version, bool extended = false);

// A text dump of a boring, one line per value group, for comparing what two reads hold. Owner codes and the
// grid-square codes may be left out (writes change them on purpose).
struct BoringDumpOptions
{
    bool owners = true;
    bool meshCodes = true;
    TitleDumpOptions title;
};
QString dumpBoringLog(const TBoringLog &log, BoringDumpOptions options = {});

// The texts of every element named name in document, in document order.
QStringList elementTexts(const zandrel::TXmlData &document, const QString &name);

} // namespace grundora::test
