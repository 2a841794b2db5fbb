/*
 * Loads public boring files, writes their drilling and core records in several versions and forms,
 * and compares the rows written or the records read back with those of the source. Rows come from
 * writtenRows as child texts joined by "|", and whole record sets are compared through
 * dumpDrillingRecords, so a difference shows up as plain text. The extended form stands for the
 * container and is expected to keep the records unchanged, while the standard form may convert
 * them.
 */
#include "exchange/bedfile.h"
#include "exchange/watersupplyfaults.h"

#include "boringdata/boringlog.h"
#include "coretestsupport.h"
#include "drillingtestsupport.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "testenvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

// The drilling and core families on public files whose values show the deliberate conversions.
namespace {

using namespace grundora::test;

// A failed load marks the test as failed but does not stop it, and the log is returned as it then
// stands. Messages of the read go to the local capture and do not mix with those a test captures
// itself.
TBoringLog load(const QString &folder, const QString &name)
{
    TBoringLog log;
    zandrel::TErrorCapture capture;
    EXPECT_TRUE(LoadBedFile(publicDataDir(folder) + u'/' + name, log)) << name.toStdString();
    return log;
}

// The rows of the elements named element in the written core whose depth is depth.
QStringList rowsAt(TBoringLogData data, int version, bool extended, const QString &element, const QString &depth)
{
    // The data comes in by value because writtenRows sorts the lists it is given; the caller's log
    // keeps its order.
    QStringList rows = writtenRows(data, version, extended, element);
    // The separator belongs to the comparison: "3.0" must not match a row starting "3.00|". This
    // relies on the depth being the first child of the element.
    rows.removeIf([&depth](const QString &row) { return !row.startsWith(depth + u'|'); });
    return rows;
}

// The records as a container gives them back: as they were.
QString containerRecords(const TBoringLogData &data)
{
    return dumpDrillingRecords(data, false);
}

QStringList coreLengthsAt(const TBoringLogData &data, const QString &depth)
{
    QStringList found;
    for (const zandrel::TCoreLengthInfo &info : data.coreLengthInfos) {
        // Depths are matched by their text at two decimals, so the caller has to write "6.50", not
        // "6.5".
        if (info.depth.ToString(2) == depth)
            found.append(info.maxCoreLength.ToString());
    }
    return found;
}

// Elements of the file's core named element.
int elementsIn(const QString &path, const QString &element)
{
    zandrel::TXmlData document;
    EXPECT_TRUE(zandrel::LoadXmlFromFile(path, document, 0));
    // The core element has to be a direct child of the root; the count below covers its direct
    // children and does not descend further.
    const zandrel::TXmlNode *core = document.GetRootElement()->FindChild(u"コア情報");
    return int(std::count_if(core->children.begin(), core->children.end(),
                             [&element](const zandrel::TXmlNodePtr &child) { return child->name == element; }));
}

} // namespace

TEST(DrillingRealFiles, TwoMaximumCoreLengthsAtOneDepthBothComeBack)
{
    const TBoringLog log = load(QStringLiteral("boring-xml-samples"), QStringLiteral("BED0400.XML"));
    EXPECT_EQ(coreLengthsAt(log.data, "6.50"), QStringList({"15", "27"}));
    EXPECT_EQ(rowsAt(log.data, 400, false, "最大コア長", "6.50"), QStringList({"6.50|15", "6.50|27"}));
    // The extended form puts both lengths in another element with one child more, empty at this
    // depth, hence the trailing "|" in the rows.
    EXPECT_EQ(rowsAt(log.data, 400, true, "コア長情報", "6.50"), QStringList({"6.50|15|", "6.50|27|"}));
    EXPECT_EQ(coreLengthsAt(roundTrip(log.data, 400), "6.50"), QStringList({"15", "27"}));
    EXPECT_EQ(coreLengthsAt(roundTrip(log.data, 400, true), "6.50"), QStringList({"15", "27"}));
}

TEST(DrillingRealFiles, ElementsWithoutAValueAreWrittenBackInTheStandardFormAndKeptInTheContainer)
{
    // For each file, the elements of which at least one has a depth but no value.
    const struct
    {
        QString file;
        QStringList emptyElements;
    } cases[] = {
        {"BOREHOLE_FUKUI_18000230651305183-BED0001.xml", {"最大コア長", "RQD"}},
        {"BOREHOLE_FUKUI_18000230651305183-BED0004.xml", {"RQD"}},
        {"CBRDB_BEDCB53360642007.xml", {"掘進速度", "コア採取率", "最大コア長", "RQD"}},
        {"CBRDB_BEDCB53360693004.xml", {"掘進速度", "コア採取率", "最大コア長", "RQD"}},
        {"CBRDB_BEDCB53362712040.xml", {"掘進速度", "コア採取率", "最大コア長", "RQD"}},
        {"CBRDB_BEDCB53362714028.xml", {"掘進速度", "コア採取率", "最大コア長", "RQD"}},
        {"KKRDB_BEDKK53351772014.xml", {"掘進速度", "コア採取率", "最大コア長", "RQD"}},
        {"KKRDB_BEDKK53353738027.xml", {"掘進速度", "コア採取率", "最大コア長", "RQD"}},
        {"KKRDB_BEDKK53360072008.xml", {"掘進速度", "コア採取率", "最大コア長", "RQD"}},
        {"KKRDB_BEDKK53361054001.xml", {"掘進速度", "コア採取率", "最大コア長", "RQD"}},
        {"KKRDB_BEDKK53362114003.xml", {"掘進速度", "コア採取率", "最大コア長", "RQD"}},
        {"KKRDB_BEDKK54361125003.xml", {"掘進速度", "コア採取率", "最大コア長", "RQD"}},
    };
    const QString folder = QStringLiteral("boring-xml");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const TBoringLog log = load(folder, c.file);
        ASSERT_EQ(log.version.version, 300);
        // The count is checked for all four elements in every file, including those not listed as
        // empty, so a dropped or doubled record shows either way.
        for (const QString element : {"掘進速度", "コア採取率", "最大コア長", "RQD"}) {
            SCOPED_TRACE(element.toStdString());
            // Each file has one such element of the families named; it is written back with its depth alone.
            TBoringLogData data = log.data;
            // This sorts the copy, so log.data is still in the order read when the container check
            // below dumps it.
            const QStringList rows = writtenRows(data, 300, false, element);
            EXPECT_EQ(rows.size(), elementsIn(publicDataDir(folder) + u'/' + c.file, element));
            if (c.emptyElements.contains(element)) {
                // An empty last child leaves its separator behind: a row such as "6.50|" has a
                // depth and no value.
                EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString &row) { return row.endsWith(u'|'); }));
            }
        }
        const TBoringLogData back = roundTrip(log.data, 300, true);
        EXPECT_EQ(dumpDrillingRecords(back, false), containerRecords(log.data));
    }
}

TEST(DrillingRealFiles, The110WaterSupplyWordsComeBackAndBecomeAKindIn400)
{
    const TBoringLog log = load(QStringLiteral("boring-xml-samples"), QStringLiteral("BED0110.XML"));
    const QString hole = QStringLiteral("孔径孔壁保護");
    EXPECT_EQ(rowsAt(log.data, 110, false, hole, "3.00"), QStringList{"3.00|7.40|86|ケーシング|清水"});
    EXPECT_EQ(rowsAt(log.data, 110, true, hole, "3.00"), QStringList{"3.00|7.40|86|ケーシング|清水"});
    // In 4.00 the water word leaves the hole record and becomes a water supply row. It stands at
    // 7.40, the second value of the hole's row, not at its first, 3.00, and 清水 has turned into the
    // kind code 2 with an empty text after it.
    EXPECT_EQ(rowsAt(log.data, 400, false, "送水条件", "7.40"), QStringList{"7.40||||2|"});

    // Its container keeps the fault zones in the full layout, whose code and remark 1.10 does not define.
    zandrel::TErrorCapture capture;
    const TBoringLogData back = roundTrip(log.data, 110, true);
    // Narrowed to the fault zone messages, so other warnings of the round trip do not matter here.
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("断層区分")),
              QStringList({"このバージョンにおいて断層区分_性状コードは定義されていません",
                           "このバージョンにおいて断層区分_備考は定義されていません"}));
    // The warnings announce no loss: code and remark come back in spite of them.
    EXPECT_EQ(dumpDrillingRecords(back, false), dumpDrillingRecords(log.data, false));
}
