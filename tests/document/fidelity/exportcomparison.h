#pragma once

#include "valuecomparison.h"
#include "xmlvalues.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The values a file states against those of its export to 4.00, element by element: a value is carried when the
// export holds it under the element's 4.00 name (numbers by their value, penetrations of the centimetre versions in
// millimetres; an older layer's names as their join, exactly), converted when 4.00 states it another way (a kind code as keywords, a layer's codes as rock groups),
// named when a warning names its element (those of the read, which the import's report shows, and those of the
// export); the rest are listed.
namespace grundora::test {

struct ExportComparison
{
    qsizetype carried = 0;
    std::map<QString, int> converted; // by element
    std::vector<ValueDifference> named;
    std::vector<ValueDifference> lost;
};

// The 4.00 name of an element of a file of version.
QString exportElementName(const QString &element, int version);

ExportComparison compareExport(const XmlValues &original, int version, const XmlValues &exported,
                               const QStringList &warnings);

} // namespace grundora::test
