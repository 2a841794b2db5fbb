#pragma once

#include "chart/grundoragraph.h"
#include "foundation/xml/xmldata.h"

#include <QString>
#include <QStringList>

// Soil property charts in tests: their element as a tree to edit and read back.
namespace grundora::test {

// A chart written as its "grundora_graph" element under <r>.
class WrittenChart
{
public:
    explicit WrittenChart(const graph_::TGrundoraGraph &chart = graph_::TGrundoraGraph());

    zandrel::TXmlNode &element() { return *mElement; }
    // The first child of that name; a test fails when there is none.
    zandrel::TXmlNode &child(const QString &name);
    QStringList childNames() const;
    // Removes every child of that name.
    void remove(const QString &name);
    // Replaces a child's content by a text, or adds it last.
    void set(const QString &name, const QString &text);
    // Replaces a list element ("priorities", "particle_size_colors") by one holding an item per text.
    void setList(const QString &name, const QString &itemName, const QStringList &texts);
    // The element read into chart (required).
    bool readInto(graph_::TGrundoraGraph &chart);
    // The element as one line of text.
    QString text() const;

private:
    zandrel::TXmlData mXml;
    zandrel::TXmlNode *mElement = nullptr;
};

// The chart's element as one line of text ("" when the write failed).
QString chartText(const graph_::TGrundoraGraph &chart);

} // namespace grundora::test
