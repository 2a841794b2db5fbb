#pragma once

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"

#include <QString>
#include <QStringList>

#include <vector>

#include "qtprinters.h"

class QDir;

// Stable text dumps of XML trees, so that tests compare a whole tree in one readable assertion.
namespace grundora::test {

// One line per node below root (root itself not included), indented two blanks per level:
// kind, name, then [attribute text] and "text" when they are not empty. Example: `0 a [x="1"] "t"`.
QString dumpXmlTree(const zandrel::TXmlNode &root);

// The first node where two trees differ ("" when they are equal), with both sides.
QString firstXmlDifference(const zandrel::TXmlNode &left, const zandrel::TXmlNode &right);

// "" when cut is what a reading of a cut-off text gives: the same node as whole, with its text a beginning of
// whole's, all children but the last equal to whole's and the last again such a prefix; else the first node that
// is not.
QString firstPrefixDifference(const zandrel::TXmlNode &cut, const zandrel::TXmlNode &whole);

// For every cut of an XML text (0 to its length): true when the cut falls after a "<" whose markup it has not
// closed yet. Quotes inside markup hide its ">".
std::vector<bool> cutsInsideATag(const QString &text);

// text (an XML document) with the text of every element that holds only text, free of references and as it reads
// (no blanks at its ends, no run of them, no line break), put in a CDATA section; count, when given, becomes how
// many.
QString withTextsInCdata(const QString &text, int *count = nullptr);

// "（3行目、10文字目）": the line and column of the character at at of text, as a reader's messages tell them (a
// line ends at CR LF, CR or LF; a surrogate pair is one character).
QString placeText(const QString &text, qsizetype at);

// The message a reader gives for the character at at of text, which a name (where: "タグ名", 「x」の属性名…) cannot
// hold: its code, line and column as a reader counts them (a line ends at CR LF, CR or LF; a surrogate pair is one
// character).
QString nameRefusal(const QString &text, qsizetype at, const QString &where);

// The XML files (*.xml, *.XML) directly in folder, by name. A folder without one fails the test, naming the
// folder, so that a wrong or empty test-data folder is never mistaken for a pass.
QStringList xmlFilesIn(const QDir &folder);

// An encoding the variant tests write a public file's text in, and the name its declaration gives it.
struct XmlVariantEncoding
{
    const char *label;
    const char *declared;
    int code;
};

// UTF-8, Shift_JIS, UTF-16LE and UTF-16BE.
const std::vector<XmlVariantEncoding> &xmlVariantEncodings();

// A public boring file as its decoded text (line breaks as the file has them).
struct PublicXmlText
{
    QString name;
    QString text;
};

// The first, the middle and the last public boring file.
std::vector<PublicXmlText> firstMiddleLastPublicTexts();

// text with its XML declaration naming encoding instead.
QString declaringEncoding(QString text, const XmlVariantEncoding &encoding);

// Loads text written in encoding; the error list the load made into errors.
bool loadInEncoding(const QString &text, const XmlVariantEncoding &encoding, zandrel::TXmlData &data,
                    QStringList &errors);

} // namespace grundora::test
