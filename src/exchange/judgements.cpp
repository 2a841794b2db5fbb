/*
 * Maps seven rock classifications between the core element's children and the lists in the
 * context's data. Each element is described as a record family, and shared family functions walk
 * the records. The families are built once, on first use, and serve the readers, the writers and
 * the not-carried warnings alike, so a name or rule changed in a builder changes in all three. The
 * version decides the element names, which children are demanded and whether a missing class is
 * remembered. Five classifications differ only in names and target lists and run off one table;
 * fracture degree and rock grade have functions of their own.
 */
#include "exchange/judgements.h"

#include "boringdata/boringlogdata.h"
#include "exchange/depthtext.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "exchange/uncarriedtexts.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"

#include <array>
#include <utility>

using zandrel::TBoringLogTable;
using zandrel::TDepthIntObject;
using zandrel::TRangeDepthIntObject;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

// Three digits, zero-filled: class 7 goes out as "007". Table rows and judgements share it, so a
// class looks the same in both.
const QString kCodePattern = QStringLiteral("000");
// A judgement can hold this besides zandrel::NoValueInt, which a missing class child leaves.
// judgedClass turns the first into the second when it writes the standard form.
constexpr int kNoClass = -1;
// Files read the renamed elements from this version on; the writers write them from 4.00 on (the same version of
// those that exist).
constexpr int kFirstLongNameRead = 301;
constexpr int kFirstLongNameWritten = 400;
// Versions up to these demand a table row's category and description, and a judgement's class.
constexpr int kLastVersionDemandingTableTexts = 201;
constexpr int kLastVersionDemandingClass = 210;
// The fracture degree exists from 4.00 on.
constexpr int kLastVersionWithoutFractureDegree = 300;

// Everything in which the five single-row classifications differ. The member pointers let one
// piece of code reach the right two lists of whichever TBoringLogData it is given.
struct Classification
{
    const char16_t *tableName;
    const char16_t *longTableName;
    const char16_t *className;
    const char16_t *longClassName;
    std::vector<TBoringLogTable> TBoringLogData::*table;
    std::vector<TDepthIntObject> TBoringLogData::*classes;
};

// An entry's position is its identity: readClassification<3> means the weathering entry, and
// classificationFamilies finds its families by the same index. Reordering or inserting entries
// therefore means changing the numbers in the Read functions below. Hardness gives its names twice
// because they do not change, while the lookup expects a short and a long set for each entry.
constexpr std::array<Classification, 5> kClassifications = {{
    {u"硬軟区分判定表", u"硬軟区分判定表", u"硬軟区分", u"硬軟区分", &TBoringLogData::hardnessTable,
     &TBoringLogData::hardnesses},
    {u"コア形状区分判定表", u"ボーリングコアの形状区分判定表", u"コア形状区分", u"ボーリングコアの形状区分",
     &TBoringLogData::coreShapeTable, &TBoringLogData::coreShapes},
    {u"割れ目区分判定表", u"割れ目の状態区分判定表", u"割れ目区分", u"割れ目の状態区分", &TBoringLogData::crackTable,
     &TBoringLogData::cracks},
    {u"風化区分判定表", u"風化の程度区分判定表", u"風化区分", u"風化の程度区分", &TBoringLogData::weatheringTable,
     &TBoringLogData::weatherings},
    {u"変質区分判定表", u"熱水変質の程度区分判定表", u"変質区分", u"熱水変質の程度区分",
     &TBoringLogData::alterationTable, &TBoringLogData::alterations},
}};

const QString kFractureDegree = QStringLiteral("破砕度");
const QString kFractureDegreeTable = QStringLiteral("破砕度判定表");
const QString kRockGrade = QStringLiteral("岩級区分");
const QString kRockGradeTable = QStringLiteral("岩級区分判定表");

// The class judged, zero-filled to three digits. A judgement without its class child has no class (the empty
// integer), not class 0, which nobody gave; versions up to demandedUpTo warn about the missing child, and a write
// in the file's version leaves it out again while the judgement has no class where that version lets it (other
// writes give an empty child).
// No class chosen (-1) is written empty in the standard form and "-001" in the program's own.
template <typename Record>
TRecordChild<Record> judgedClass(const QString &family, int demandedUpTo)
{
    // The child repeats its parent's name: family "岩級区分" gives "岩級区分_岩級区分".
    const QString name = family + u'_' + family;
    const QString key = zandrel::KeptTextKey(family, name);
    TRecordChild<Record> child = recordchild::make<Record>(
        name, TChildNeed::Optional,
        [name, key, demandedUpTo](TCoreContext &context, TXmlChildReader &reader, Record &record) {
            // name lives in the family's table, which outlives the record's reader.
            if (reader.FindLasting(name)) {
                // A child that is present returns here without an absent note, so a later write
                // gives the element again even when it holds no class.
                record.value = reader.ToInt(zandrel::NoValueInt);
                return;
            }
            record.value = zandrel::NoValueInt;
            // With demandedUpTo 210, a file of 300 that lacks the class keeps an absent note and
            // gives no warning. A file of 210 warns and keeps no note, so writing it again gives
            // an empty child. The extended form keeps no note in any version.
            if (!context.extended && context.versionCode() > demandedUpTo) {
                zandrel::TKeptText absent{key, {}, {}, context.versionCode()};
                absent.absent = true;
                record.kept.Keep(std::move(absent));
            }
            if (context.versionCode() <= demandedUpTo)
                reader.WarnRequired();
        },
        [name, key](const TCoreContext &context, TXmlNode &element, const Record &record) {
            // Mapping -1 before the absent test matters: a judgement read without a class and
            // later set to -1 is still left out, like one nobody touched.
            const bool noClass = record.value == kNoClass && !context.extended;
            const std::int32_t written = noClass ? zandrel::NoValueInt : record.value;
            // The note alone does not suppress the child. If the judgement has been given class 5
            // since the read, written is 5 and "005" goes out although the note is still kept.
            if (written == zandrel::NoValueInt && !context.extended
                && record.kept.AbsentIn(key, context.versionCode()))
                return;
            element.AddChild(name, zandrel::FormatIntOrEmpty(kCodePattern, written));
        });
    // It looks itself up, so that a missing child can be told from a present one.
    child.repeated = true;
    return child;
}

// Code and symbol are needed in every version. Category and description are Optional with a demand
// attached for versions 0 to 201 only, so a file of 210 may lack them.
TRecordFamily<TBoringLogTable> tableFamily(const QString &n)
{
    const TVersionSpan demanded = Versions(0, kLastVersionDemandingTableTexts);
    TRecordChild<TBoringLogTable> category =
        recordchild::text<TBoringLogTable>(n + "_区分", TChildNeed::Optional, &TBoringLogTable::className);
    category.requiredBy = demanded;
    TRecordChild<TBoringLogTable> description =
        recordchild::text<TBoringLogTable>(n + "_説明", TChildNeed::Optional, &TBoringLogTable::description);
    description.requiredBy = demanded;
    return {n,
            {
                recordchild::integer<TBoringLogTable>(n + "_コード", TChildNeed::Required, &TBoringLogTable::code,
                                                      kCodePattern),
                recordchild::text<TBoringLogTable>(n + "_記号", TChildNeed::Required, &TBoringLogTable::symbol),
                category,
                description,
            },
            {}};
}

// A judgement here has only a lower depth, no upper one. Rock grade uses this family too, so a
// change reaches six classifications.
TRecordFamily<TDepthIntObject> classFamily(const QString &n)
{
    return {n,
            {
                recordchild::depth<TDepthIntObject>(n + "_下端深度", TChildNeed::Required, &TDepthIntObject::depth),
                judgedClass<TDepthIntObject>(n, kLastVersionDemandingClass),
            },
            {}};
}

// A table of item names and judgement rows; a row that lacks its code or symbol is skipped alone.
TRecordFamily<TTextListTable> codeListFamily(const QString &n)
{
    // The row's children carry the table's name, not the row's: for "岩級区分判定表" the row is
    // "岩級区分判定表_判定" and its code is "岩級区分判定表_コード".
    const TRecordFamily<TTextListEntry> row{
        n + "_判定",
        {
            recordchild::integer<TTextListEntry>(n + "_コード", TChildNeed::Required, &TTextListEntry::code,
                                                 kCodePattern),
            recordchild::text<TTextListEntry>(n + "_記号", TChildNeed::Required, &TTextListEntry::symbol),
            recordchild::texts<TTextListEntry>(n + "_説明", &TTextListEntry::descriptions),
        },
        {}};
    return {n,
            {
                recordchild::texts<TTextListTable>(n + "_項目名", &TTextListTable::itemNames),
                recordchild::group<TTextListTable>(row, &TTextListTable::entries),
            },
            {}};
}

// Both ends of the range are needed. The 0 given to judgedClass means that no real version demands
// the class: a file of 400 without it keeps an absent note and gives no warning.
TRecordFamily<TRangeDepthIntObject> rangeClassFamily(const QString &n)
{
    using Record = TRangeDepthIntObject;
    return {n,
            {
                recordchild::depth<Record>(n + "_上端深度", TChildNeed::Required, &Record::topDepth),
                recordchild::depth<Record>(n + "_下端深度", TChildNeed::Required, &Record::depth),
                judgedClass<Record>(n, 0),
            },
            {}};
}

// Keeps a table's family and its judgements' family together under one set of names, so that a
// caller cannot mix the short name of one with the long name of the other.
struct ClassificationFamilies
{
    TRecordFamily<TBoringLogTable> table;
    TRecordFamily<TDepthIntObject> classes;
};

// The families of one classification under its short (false) or long (true) names.
const ClassificationFamilies &classificationFamilies(std::size_t kind, bool longNames)
{
    // The static is needed, not just quicker: the readers made by judgedClass pass their name to
    // FindLasting, which relies on it outliving the record's reader.
    static const auto all = [] {
        std::vector<ClassificationFamilies> made;
        for (const Classification &c : kClassifications) {
            made.push_back({tableFamily(QString::fromUtf16(c.tableName)), classFamily(QString::fromUtf16(c.className))});
            made.push_back(
                {tableFamily(QString::fromUtf16(c.longTableName)), classFamily(QString::fromUtf16(c.longClassName))});
        }
        return made;
    }();
    // The loop above adds the short names and then the long ones for each entry, so weathering,
    // kind 3, has its short families at 6 and its long ones at 7.
    return all[kind * 2 + (longNames ? 1 : 0)];
}

const TRecordFamily<TTextListTable> &fractureDegreeTables()
{
    static const TRecordFamily<TTextListTable> family = codeListFamily(kFractureDegreeTable);
    return family;
}

const TRecordFamily<TRangeDepthIntObject> &fractureDegrees()
{
    // Static for the same reason as the classification families: the class child's name has to
    // last.
    static const TRecordFamily<TRangeDepthIntObject> family = rangeClassFamily(kFractureDegree);
    return family;
}

const TRecordFamily<TTextListTable> &rockGradeTables()
{
    static const TRecordFamily<TTextListTable> family = codeListFamily(kRockGradeTable);
    return family;
}

// Built by classFamily, so a missing class is warned about up to 2.10, unlike for the fracture
// degree.
const TRecordFamily<TDepthIntObject> &rockGrades()
{
    static const TRecordFamily<TDepthIntObject> family = classFamily(kRockGrade);
    return family;
}

// Kind must be 0 to 4, an index into kClassifications. One set of names is chosen for both lists:
// a file of 300 is searched for "風化区分判定表" and "風化区分", one of 400 for "風化の程度区分判定表" and "風化の程度区分".
template <std::size_t Kind>
bool readClassification(TCoreContext &context, TXmlChildReader &coreReader)
{
    const Classification &c = kClassifications[Kind];
    const ClassificationFamilies &f = classificationFamilies(Kind, context.versionCode() >= kFirstLongNameRead);
    ReadRecordFamily(context, coreReader, f.table, context.data.*c.table);
    ReadRecordFamily(context, coreReader, f.classes, context.data.*c.classes);
    return true;
}

} // namespace

bool ReadHardnessJudgements(TCoreContext &context, TXmlChildReader &coreReader)
{
    return readClassification<0>(context, coreReader);
}

bool ReadCoreShapeJudgements(TCoreContext &context, TXmlChildReader &coreReader)
{
    return readClassification<1>(context, coreReader);
}

bool ReadCrackJudgements(TCoreContext &context, TXmlChildReader &coreReader)
{
    return readClassification<2>(context, coreReader);
}

bool ReadWeatheringJudgements(TCoreContext &context, TXmlChildReader &coreReader)
{
    return readClassification<3>(context, coreReader);
}

bool ReadAlterationJudgements(TCoreContext &context, TXmlChildReader &coreReader)
{
    return readClassification<4>(context, coreReader);
}

bool ReadFractureDegreeJudgements(TCoreContext &context, TXmlChildReader &coreReader)
{
    // The span starts at 301, the same version code from which the renamed elements are read. Keep
    // the two in step if a version between 3.00 and 4.00 is ever added.
    const TVersionSpan defined = Versions(kLastVersionWithoutFractureDegree + 1);
    ReadRecordFamilyDefinedIn(context, coreReader, fractureDegreeTables(), context.data.fractureDegreeTables, defined);
    ReadRecordFamilyDefinedIn(context, coreReader, fractureDegrees(), context.data.fractureDegrees, defined);
    return true;
}

bool ReadRockGradeJudgements(TCoreContext &context, TXmlChildReader &coreReader)
{
    // No span is given and no long name exists: the same elements are looked for in every version.
    ReadRecordFamily(context, coreReader, rockGradeTables(), context.data.rockGradeTables);
    ReadRecordFamily(context, coreReader, rockGrades(), context.data.rockGrades);
    return true;
}

// Each table is followed directly by its own judgements before the next classification starts. A
// write in 3.00 takes the short names, one in 4.00 the long ones. The extended form writes the
// elements in versions below 2.00 as well.
bool WriteJudgements(TCoreContext &context, TXmlNode &coreNode)
{
    const bool longNames = context.versionCode() >= kFirstLongNameWritten;
    for (std::size_t kind = 0; kind < kClassifications.size(); ++kind) {
        const Classification &c = kClassifications[kind];
        const ClassificationFamilies &f = classificationFamilies(kind, longNames);
        // 1.10 has no judgement tables nor classes: each row and class left out is said.
        if (!context.extended && context.versionCode() < 200) {
            // A row is named by its class name, or by its code when that is empty. The second text
            // holds the depth for judgements and stays empty here, since a row has none.
            WarnRecordsNotCarried(f.table.name, context.data.*c.table, [](const TBoringLogTable &row) {
                return std::pair(row.className.isEmpty() ? zandrel::IntToTextOrEmpty(row.code) : row.className,
                                 QString());
            });
            WarnRecordsNotCarried(f.classes.name, context.data.*c.classes, [](const TDepthIntObject &entry) {
                return std::pair(zandrel::IntToTextOrEmpty(entry.value), DepthText(entry.depth));
            });
            // Goes on to the next classification rather than returning, so that the losses of all
            // five are said.
            continue;
        }
        // Rows go out in the order the list holds; only the judgements are sorted.
        WriteRecordFamily(context, coreNode, f.table, context.data.*c.table);
        WriteSortedRecordFamily(context, coreNode, f.classes, context.data.*c.classes);
    }
    return true;
}

// Makes no version check of its own: the caller has to choose between this and
// WarnFractureDegreeTablesNotCarried.
bool WriteFractureDegreeTables(TCoreContext &context, TXmlNode &coreNode)
{
    WriteRecordFamily(context, coreNode, fractureDegreeTables(), context.data.fractureDegreeTables);
    return true;
}

bool WriteFractureDegrees(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, fractureDegrees(), context.data.fractureDegrees);
    return true;
}

bool WriteRockGradeJudgements(TCoreContext &context, TXmlNode &coreNode)
{
    WriteRecordFamily(context, coreNode, rockGradeTables(), context.data.rockGradeTables);
    WriteSortedRecordFamily(context, coreNode, rockGrades(), context.data.rockGrades);
    return true;
}

// Gives only the element name and the number of records, where WriteJudgements names each record
// it leaves out.
void WarnFractureDegreeTablesNotCarried(const TCoreContext &context)
{
    WarnFamilyNotCarried(fractureDegreeTables().name, context.data.fractureDegreeTables.size());
}

void WarnFractureDegreesNotCarried(const TCoreContext &context)
{
    WarnFamilyNotCarried(fractureDegrees().name, context.data.fractureDegrees.size());
}

// Tables and grades are counted apart, each under its own element name.
void WarnRockGradeJudgementsNotCarried(const TCoreContext &context)
{
    WarnFamilyNotCarried(rockGradeTables().name, context.data.rockGradeTables.size());
    WarnFamilyNotCarried(rockGrades().name, context.data.rockGrades.size());
}
