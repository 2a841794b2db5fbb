#pragma once

#include <QString>

#include <vector>

namespace zandrel {
class TSimpleSheet;
class TXmlData;
class TXmlNode;
} // namespace zandrel

// One row name of a table of laboratory results and the section and field codes its rows are placed in.
struct TGdxRowName
{
    TGdxRowName(const QString &name, int section, int field);

    QString name;
    int section;
    int field;
};

// How one data row of the sheet is placed: its section and field codes and the how-many-th row of that kind it is.
struct TGdxRowMapEntry
{
    unsigned row;
    int section;
    int field;
    int occurrence;
};

// Turns a table of laboratory results (rows 0-2 the sample number and depths, then one row per property named in
// column 0 with a qualifier in column 1; one column per sample from column 2 on) into a tree in the vocabulary of
// the soil test result files, under a root "室内試験結果リスト". The owner fills rowNames; it is looked up in order
// up to the first entry whose name is empty.
class TGdxCsvImport
{
public:
    // True when every sample column was converted; false at the first row that cannot be placed (a field its
    // section does not have, or a second row for one child), the tree then holding what was appended. Each CBR
    // row of each sample shows a message and is passed over.
    bool Convert(const zandrel::TSimpleSheet &sheet, zandrel::TXmlData &document);

    std::vector<TGdxRowName> rowNames;
    std::vector<TGdxRowMapEntry> rowMap;

private:
    void classifyRows(const zandrel::TSimpleSheet &sheet);
    void resolveGenericRows();
    void numberOccurrences();
    bool convertColumn(const zandrel::TSimpleSheet &sheet, zandrel::TXmlNode &root, unsigned column) const;
    const TGdxRowName *findRowName(const QString &name) const;
};
