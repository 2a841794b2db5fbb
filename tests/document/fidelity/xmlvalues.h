#pragma once

#include <QString>

#include <vector>

// The values an exchange file states, read by Qt's stream reader rather than the program's own parser, so that a
// comparison with them sees the file as it is and not as the program took it.
namespace grundora::test {

struct XmlValue
{
    QString path; // element names from the root's child down, joined by "/"
    QString text; // trimmed
    int record = -1; // the element below the frame the value belongs to, counted over the file from 0
};

struct XmlValues
{
    std::vector<XmlValue> values;
    int flattenedFreeInfos = 0; // フリー情報 elements that held elements of their own
};

// Every element text that is not blank, in document order: the text of an element without element children, and
// the text of one with them where it has some of its own. A フリー情報 that holds elements gives one value as the
// reader takes it: its own text, then its descendants' texts, trimmed, one a line. False, with error set to the
// line and the stream reader's complaint, when text is not well-formed.
bool xmlValuesOf(const QString &text, XmlValues &values, QString &error);

// The values of core's elements inside a boring's コア情報, for tables of small cases; a core that is not
// well-formed fails the calling test.
XmlValues coreValuesOf(const QString &core);

} // namespace grundora::test
