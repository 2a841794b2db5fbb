#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace grundora {
class TBoring;
}

namespace zandrel {
class TXmlNode;
}

class QTemporaryDir;

// Soil test result files for the tests: the fixture folder, documents written out as text, what a boring holds
// of a file, and the check against a DTD.
namespace grundora::test {

// The hand-written fixtures; GRUNDORA_TEST_STB_DIR may name another folder of files.
QString stbFixtureDir();
// The fixture of that name in the repository's folder.
QString stbFixture(const QString &name);
// Where a test writes the file name: $GRUNDORA_TEST_OUT_DIR/stb when that is set, so that the files stay for a
// look, else the temporary folder.
QString stbWrittenPath(const QTemporaryDir &temporary, const QString &name);

// A file of the version ("3.00") whose root holds body, as UTF-8 bytes; the DOCTYPE names SOILTESTLIST.
QByteArray stbText(const QString &version, const QString &body);
// A title without values and one "試験情報" per name holding only the sample information, for stbText.
QString stbTitle();
QString stbTest(const QString &sampleName, const QString &sections = {});

// The children of element on one line: a leaf as name=text, an element with children as name(children...), an
// attribute in brackets: "試料情報(試料番号=S-1 上端深度=) 一般[count="1"](湿潤密度=1.850)".
QString compactTree(const zandrel::TXmlNode &element);
// The children of the first "試験情報" that BuildStbDocument makes of the boring, as compactTree gives them.
QString writtenTestInfo(TBoring &boring, int version);

// Everything a soil test result file can give a boring, one line per value: the header values the file carries,
// the first coordinate entry, the local coordinates and every sample with every value. Numbers are written with
// the precision the file gives them, so that a value and the value read back from its file dump alike.
QString dumpStbBoring(const TBoring &boring);

// The file's "DTD_version" code (300, 400), 0 when it has none that is known.
int stbFileVersion(const QString &path);

// Success when xmllint validates a UTF-8 copy of the file bytes (code page 932 or UTF-8, the declaration's encoding
// name replaced) against the DTD of the version: ST0300.DTD or ST0400.DTD from GRUNDORA_TEST_STB_DTD_DIR when
// that is set, else the layout DTD in the fixture folder. Callers skip when haveXmllint() is false.
::testing::AssertionResult validatesAgainstDtd(const QByteArray &file, int version);
// True when xmllint can be run.
bool haveXmllint();

} // namespace grundora::test
