/*
 * Turns a piece of core element XML into boring data, writes that data back as a tree, and reduces
 * either side to plain strings that tests can compare. A read starts by emptying the shared
 * warning list, and the warnings are collected from that same list afterwards, so readCore has to
 * run before familyWarnings. The three writing helpers each build a fresh tree through writeCore
 * and look at the core element inside it. dumpDescriptiveFamilies needs no tree: it walks the
 * lists held in the data and relies on the small line builders above it.
 */
#include "familytestsupport.h"

#include "coretestsupport.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/numbertext.h"
#include "xmltestsupport.h"

#include <memory>

namespace grundora::test {

namespace {

// Takes the first child of the tree that writeCore returns as the core element. The parent must
// have at least one child, since front() on an empty list is undefined, and must outlive the
// returned reference.
const zandrel::TXmlNode &coreOf(const zandrel::TXmlNode &parent)
{
    return *parent.children.front();
}

} // namespace

TBoringLogData readCore(const QString &children, int version, bool extended)
{
    // Cleared before the read, not after, so that what familyWarnings finds comes from this read
    // and not from an earlier one.
    zandrel::ClearErrors();
    return readCoreText(children, version, extended);
}

QStringList familyWarnings()
{
    QStringList warnings;
    for (const zandrel::TErrorObject &entry : zandrel::WarningList())
        warnings += entry.message;
    return warnings;
}

QStringList writtenRecords(TBoringLogData &data, int version, bool extended, const QString &element)
{
    // Held in a local because the loop below walks references into this tree, which is freed with
    // its owner.
    const std::unique_ptr<zandrel::TXmlNode> parent = writeCore(data, version, extended);
    QStringList records;
    for (const zandrel::TXmlNodePtr &record : coreOf(*parent).children) {
        if (record->name != element)
            continue;
        // One level of children is taken. A child without text still leaves its name: a with "1"
        // and b with nothing give "a=1|b=".
        QStringList children;
        for (const zandrel::TXmlNodePtr &child : record->children)
            children += child->name + u'=' + child->text;
        records += children.join(u'|');
    }
    return records;
}

QStringList writtenFamilies(TBoringLogData &data, int version, bool extended)
{
    const std::unique_ptr<zandrel::TXmlNode> parent = writeCore(data, version, extended);
    QStringList names;
    for (const zandrel::TXmlNodePtr &child : coreOf(*parent).children) {
        // Compared with the last name alone, so A A B A gives A, B, A: a family written in two
        // separate places appears twice. The isEmpty check comes first because back() needs an
        // entry.
        if (names.isEmpty() || names.back() != child->name)
            names += child->name;
    }
    return names;
}

QString writtenCoreDump(TBoringLogData &data, int version, bool extended)
{
    // The tree is a temporary that lives until the end of this full expression, so it still exists
    // while dumpXmlTree runs. Storing the coreOf result in a reference first would leave it
    // dangling.
    return dumpXmlTree(coreOf(*writeCore(data, version, extended)));
}

namespace {

QString familyLine(const QString &kind, const QStringList &fields)
{
    return kind + u'|' + fields.join(u'|') + u'\n';
}

QString depthText(const zandrel::TDepth &depth)
{
    // Depths of all families here pass through this one call with the same argument, so equal
    // depths give equal texts wherever they stand.
    return depth.ToString(5);
}

// A template because the class lists differ in record type; a record needs a depth and an integer
// value. An empty list adds nothing to the dump, not even its kind.
template <typename Record>
QString dumpClasses(const QString &kind, const std::vector<Record> &list)
{
    QString out;
    for (const Record &record : list)
        out += familyLine(kind, {depthText(record.depth), zandrel::IntToTextOrEmpty(record.value)});
    return out;
}

// The kind is repeated on every row, so rows of two tables with the same code and symbol remain
// distinguishable.
QString dumpTables(const QString &kind, const std::vector<zandrel::TBoringLogTable> &list)
{
    QString out;
    for (const zandrel::TBoringLogTable &row : list)
        out += familyLine(kind, {zandrel::IntToTextOrEmpty(row.code), row.symbol, row.className, row.description});
    return out;
}

QString dumpCodeLists(const QString &kind, const std::vector<TTextListTable> &list)
{
    QString out;
    for (const TTextListTable &table : list) {
        // The item names come first as the heading of the table, so a table without entries still
        // shows up with one line.
        out += familyLine(kind, table.itemNames);
        // Rows are indented under their table and carry as many descriptions as the entry has:
        // code 3, symbol A and descriptions x and y give "  row|3|A|x|y".
        for (const TTextListEntry &entry : table.entries)
            out += familyLine(QStringLiteral("  row"),
                              QStringList({zandrel::IntToTextOrEmpty(entry.code), entry.symbol}) + entry.descriptions);
    }
    return out;
}

} // namespace

// The order of the families is fixed by this code, while the records of a family appear in stored
// order. Two readings of the same content therefore differ here when their records are ordered
// differently.
QString dumpDescriptiveFamilies(const TBoringLogData &data)
{
    QString out;
    for (const zandrel::TDepthTextObject &colour : data.colorTones)
        out += familyLine(QStringLiteral("colour"), {depthText(colour.depth), colour.text});
    for (const zandrel::TRangeDepthTextObject &note : data.observations)
        out += familyLine(QStringLiteral("note"), {depthText(note.topDepth), depthText(note.depth), note.text});
    for (const zandrel::TBasicDepthDataObject &frame : data.observationLines)
        out += familyLine(QStringLiteral("frame"), {depthText(frame.depth)});
    for (const zandrel::TLugeon &test : data.lugeons)
        out += familyLine(QStringLiteral("lugeon"),
                          {test.testNumber.ToString(), depthText(test.topDepth), depthText(test.depth),
                           QString::number(test.pressureControlCode), test.pressureControlMethod, test.headLossPipe.ToString(),
                           test.headLossPacker.ToString(), zandrel::IntToTextOrEmpty(test.pressureMaxScale),
                           zandrel::IntToTextOrEmpty(test.injectionMaxScale), test.pressureStart.ToString(),
                           test.injectionStart.ToString(), QString::number(test.lugeonClass), test.lugeonValue.ToString(),
                           test.criticalPressure.ToString()});
    // Steps sit in a list of their own and refer to a test by number, so the number leads the
    // line, and a step is shown even if no test has that number.
    for (const TLugeonDetailData &step : data.lugeonDetails)
        out += familyLine(QStringLiteral("lugeon step"), {zandrel::IntToTextOrEmpty(step.testNumber), step.pressure.ToString(),
                                                          step.injection.ToString()});
    for (const zandrel::TDensityConsistency &record : data.densityConsistencies)
        out += familyLine(QStringLiteral("density"), {depthText(record.depth), record.densityCode.ToString(), record.densityState,
                                                      record.consistencyCode.ToString(), record.consistencyState});
    // The word "table" in these labels separates the judgement tables from the classes dumped
    // further down under the same names.
    out += dumpTables(QStringLiteral("hardness table"), data.hardnessTable);
    out += dumpTables(QStringLiteral("core shape table"), data.coreShapeTable);
    out += dumpTables(QStringLiteral("crack table"), data.crackTable);
    out += dumpTables(QStringLiteral("weathering table"), data.weatheringTable);
    out += dumpTables(QStringLiteral("alteration table"), data.alterationTable);
    out += dumpCodeLists(QStringLiteral("fracture degree table"), data.fractureDegreeTables);
    out += dumpCodeLists(QStringLiteral("rock grade table"), data.rockGradeTables);
    out += dumpClasses(QStringLiteral("hardness"), data.hardnesses);
    out += dumpClasses(QStringLiteral("core shape"), data.coreShapes);
    out += dumpClasses(QStringLiteral("crack"), data.cracks);
    out += dumpClasses(QStringLiteral("weathering"), data.weatherings);
    out += dumpClasses(QStringLiteral("alteration"), data.alterations);
    // These records cover a range, so they cannot go through dumpClasses, which prints a single
    // depth.
    for (const zandrel::TRangeDepthIntObject &record : data.fractureDegrees)
        out += familyLine(QStringLiteral("fracture degree"),
                          {depthText(record.topDepth), depthText(record.depth),
                           zandrel::IntToTextOrEmpty(record.value)});
    out += dumpClasses(QStringLiteral("rock grade"), data.rockGrades);
    for (const zandrel::TDepthTextObject &record : data.engineeringClasses)
        out += familyLine(QStringLiteral("classification"), {depthText(record.depth), record.text});
    for (const zandrel::TGeologicalAge &age : data.geologicalAges)
        out += familyLine(QStringLiteral("age"), {depthText(age.topDepth), depthText(age.depth), age.code.ToString(), age.name,
                                                  age.formationUpper.ToString(), age.formationLower.ToString(),
                                                  age.metamorphismUpper.ToString(), age.metamorphismLower.ToString()});
    for (const zandrel::TRangeDepthTextObject &stratum : data.stratumNames)
        out += familyLine(QStringLiteral("stratum"),
                          {depthText(stratum.topDepth), depthText(stratum.depth), stratum.text});
    for (const zandrel::TRemark &remark : data.remarks)
        out += familyLine(QStringLiteral("remark"), {depthText(remark.topDepth), depthText(remark.depth), remark.title,
                                                     remark.content});
    for (const QString &text : data.freeInfos)
        out += familyLine(QStringLiteral("free"), {text});
    return out;
}

} // namespace grundora::test
