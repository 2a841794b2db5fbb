/*
 * Feeds small XML fragments of a boring's title part (drilling machine, engine, pump, hammer tool,
 * N-value recorder, tower, extension) to their readers, and checks the header fields, the warnings
 * and what the writers give back. The version, agency and form chosen by setVersion stay in force
 * for the reads and writes after it, so it comes before them. Readers fill the same header that
 * writers take their values from, so a test can read under one version and write under another.
 * Warnings pile up over the steps of a test, so an expected list covers the earlier steps too.
 */
#include "exchange/drillingequipment.h"

#include "titlegrouptest.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// Adds nothing to TitleGroupTest but a suite name of its own. GoogleTest builds a new fixture
// object for each test, so header values set in one test do not reach the next.
class DrillingEquipment : public TitleGroupTest
{
};

// The same fragment and header go through three settings. At 200 with agency 3 the read succeeds
// and keeps the method in spite of its warning, so a later extended write can still give it out.
TEST_F(DrillingEquipment, TheDrillingMethodOfTheAgricultureMinistrys2xIsUndefined)
{
    const QString machine = QStringLiteral("<試錐機><試錐機_名称>機</試錐機_名称><試錐機_方法>1</試錐機_方法></試錐機>");
    setVersion(200, 3);
    ASSERT_TRUE(readGroup(ReadDrillingMachine, machine));
    EXPECT_EQ(header.rigName, "機");
    // Kept with the warning: the standard form of the version cannot carry it and says so, the extended form can.
    EXPECT_EQ(header.rigMethod, 1);
    EXPECT_EQ(errors.warnings(), QStringList({"このバージョンにおいて試錐機_方法は定義されていません"}));
    EXPECT_EQ(writtenChildren(WriteDrillingMachine), QStringList({"試錐機_名称=機"}));
    // The count includes the warning from reading, so the standard write has added exactly one.
    EXPECT_EQ(errors.warnings().size(), 2);
    setVersion(200, 3, true);
    EXPECT_EQ(writtenChildren(WriteDrillingMachine), QStringList({"試錐機_名称=機", "試錐機_方法=1"}));
    setVersion(210, 3);
    ASSERT_TRUE(readGroup(ReadDrillingMachine, machine));
    EXPECT_EQ(header.rigMethod, 1);
}

// Method 9 goes out as 4 in the standard forms of 110 and 201, and as 9 from 210 on and in 201's
// extended form. The number is swapped on writing, so the header must keep 9 for the later cases.
TEST_F(DrillingEquipment, TheOtherDrillingMethodOfTheFirstEditions)
{
    header.rigMethod = 9;
    header.rigCapacity = QStringLiteral("5t");
    const std::tuple<int, bool, const char *> cases[] = {
        {201, false, "4"}, {110, false, "4"}, {210, false, "9"}, {201, true, "9"}, {400, false, "9"}};
    for (const auto &[code, extendedForm, written] : cases) {
        SCOPED_TRACE(code);
        setVersion(code, 2, extendedForm);
        EXPECT_EQ(writtenChildren(WriteDrillingMachine),
                  QStringList({"試錐機_名称=", "試錐機_能力=5t", QStringLiteral("試錐機_方法=") + written}));
    }
}

// A code the list lacks, or one that is no number, becomes -1 while the read still succeeds and
// gives no warning.
TEST_F(DrillingEquipment, CodesOutsideTheirListsAreNotGiven)
{
    setVersion(300, 1);
    ASSERT_TRUE(readGroup(ReadDrillingMachine, QStringLiteral("<試錐機><試錐機_名称/><試錐機_方法>6</試錐機_方法></試錐機>")));
    ASSERT_TRUE(readGroup(ReadHammerTool, QStringLiteral("<ハンマー落下用具><ハンマー落下用具_コード>5</ハンマー落下用具_コード>"
                                                        "</ハンマー落下用具>")));
    ASSERT_TRUE(readGroup(ReadNValueRecorder, QStringLiteral("<N値記録用具><N値記録用具_コード>3</N値記録用具_コード>"
                                                            "<N値記録用具_名称>手</N値記録用具_名称></N値記録用具>")));
    ASSERT_TRUE(readGroup(ReadTower, QStringLiteral("<櫓種類><櫓種類コード>x</櫓種類コード></櫓種類>")));
    EXPECT_EQ(header.rigMethod, -1);
    EXPECT_EQ(header.hammerDropCode, -1);
    EXPECT_EQ(header.nRecorderCode, -1);
    EXPECT_EQ(header.nRecorderName, "手");
    EXPECT_EQ(header.towerCode, -1);
    // The method's text goes out again as the file gave it.
    EXPECT_EQ(writtenChildren(WriteDrillingMachine), QStringList({"試錐機_名称=", "試錐機_方法=6"}));
    // Unlike the method, the refused tool codes 5 and 3 are not given back: the code element is
    // written empty, and the recorder's name survives beside it.
    EXPECT_EQ(writtenChildren(WriteHammerTool), QStringList({"ハンマー落下用具_コード=", "ハンマー落下用具_名称="}));
    EXPECT_EQ(writtenChildren(WriteNValueRecorder), QStringList({"N値記録用具_コード=", "N値記録用具_名称=手"}));
    EXPECT_TRUE(errors.warnings().isEmpty());

    // A leading zero does no harm: "09" is held as 9. Since 5 was refused above and 9 is taken,
    // the check cannot be a plain upper limit.
    ASSERT_TRUE(readGroup(ReadHammerTool, QStringLiteral("<ハンマー落下用具><ハンマー落下用具_コード>09</ハンマー落下用具_コード>"
                                                        "</ハンマー落下用具>")));
    EXPECT_EQ(header.hammerDropCode, 9);
}

TEST_F(DrillingEquipment, EngineAndPumpLeaveOutWhatIsNotGivenInTheStandardForm)
{
    setVersion(300, 1);
    ASSERT_TRUE(readGroup(ReadEngine, QStringLiteral("<エンジン><エンジン_名称>E</エンジン_名称><エンジン_能力>0</エンジン_能力></エンジン>")));
    // The children stand here as unit, capacity, name, but are written below as name, capacity,
    // unit: the reader does not depend on their order, and the writer has a fixed one.
    ASSERT_TRUE(readGroup(ReadPump, QStringLiteral("<ポンプ><ポンプ_単位>L</ポンプ_単位><ポンプ_能力>40</ポンプ_能力><ポンプ_名称>P</ポンプ_名称></ポンプ>")));
    EXPECT_EQ(header.engineCapacity.AsDouble(), 0);
    // A capacity of 0 is given.
    EXPECT_EQ(writtenChildren(WriteEngine), QStringList({"エンジン_名称=E", "エンジン_能力=0"}));
    EXPECT_EQ(writtenChildren(WritePump), QStringList({"ポンプ_名称=P", "ポンプ_能力=40", "ポンプ_単位=L"}));
    setVersion(300, 1, true);
    // The engine's missing unit is left out of the standard form, but the extended form writes it
    // as an empty element.
    EXPECT_EQ(writtenChildren(WriteEngine), QStringList({"エンジン_名称=E", "エンジン_能力=0", "エンジン_単位="}));
    // An engine without its name is refused, and so is a pump read from an element of another
    // name. The warning list below holds just the pump's entry, so the engine's refusal adds none
    // to it.
    EXPECT_FALSE(readGroup(ReadEngine, QStringLiteral("<エンジン><エンジン_能力>5</エンジン_能力></エンジン>")));
    EXPECT_FALSE(readGroup(ReadPump, QStringLiteral("<エンジン><ポンプ_名称>P</ポンプ_名称></エンジン>")));
    EXPECT_EQ(errors.warnings(), QStringList({"ポンプがありません"}));
}

// A capacity is held with the decimals its file gives, and written with the fewest it needs in any version.
TEST_F(DrillingEquipment, CapacitiesKeepTheirDecimals)
{
    const struct
    {
        const char *text;
        double held;
        const char *asRead;  // in the version read
        const char *as400;
    } cases[] = {
        {"7.5", 7.5, "7.5", "7.5"},
        {"7.25", 7.25, "7.25", "7.25"},
        {"40", 40, "40", "40"},
        {"0", 0, "0", "0"},
        {"86.00", 86, "86", "86"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from an empty header, so that a capacity left from the case before cannot pass
        // for the one just read.
        header = TBoringLogInfo();
        setVersion(300, 1);
        ASSERT_TRUE(readGroup(ReadEngine, QStringLiteral("<エンジン><エンジン_名称>E</エンジン_名称><エンジン_能力>%1"
                                                         "</エンジン_能力></エンジン>")
                                              .arg(QString::fromUtf8(c.text))));
        EXPECT_EQ(header.engineCapacity.AsDouble(), c.held);
        // The capacity is the second child, after the name. QStringList's value() gives an empty
        // string when the index is missing, so a lost element shows as a failed comparison and not
        // as an access out of range.
        EXPECT_EQ(writtenChildren(WriteEngine).value(1), QStringLiteral("エンジン_能力=") + QString::fromUtf8(c.asRead));
        setVersion(400, 2);
        EXPECT_EQ(writtenChildren(WriteEngine).value(1), QStringLiteral("エンジン_能力=") + QString::fromUtf8(c.as400));
    }
}

// The first edition names the hammer tool "ハンマ落下用具"; a later version takes that name too, with a warning.
TEST_F(DrillingEquipment, TheHammerToolsNameIsTheVersions)
{
    const QString shortName = QStringLiteral("<ハンマ落下用具><ハンマ落下用具_コード>2</ハンマ落下用具_コード>"
                                             "<ハンマ落下用具_名称>半自動</ハンマ落下用具_名称></ハンマ落下用具>");
    setVersion(110, 1);
    ASSERT_TRUE(readGroup(ReadHammerTool, shortName));
    EXPECT_EQ(header.hammerDropCode, 2);
    EXPECT_EQ(writtenElements(WriteHammerTool), QStringList({"ハンマ落下用具"}));
    EXPECT_EQ(writtenChildren(WriteHammerTool), QStringList({"ハンマ落下用具_コード=2", "ハンマ落下用具_名称=半自動"}));

    // Emptied so that the code and name checked below must come from the second read.
    header = TBoringLogInfo();
    // A later version reads the first edition's name as the first edition does, with a warning, and writes its own.
    setVersion(300, 1);
    EXPECT_TRUE(readGroup(ReadHammerTool, shortName));
    EXPECT_EQ(header.hammerDropCode, 2);
    EXPECT_EQ(header.hammerDropName, QStringLiteral("半自動"));
    // The list runs from the start of the test, so its single entry also shows that 110 read the
    // short name without a warning.
    EXPECT_EQ(errors.warnings(), QStringList({"このバージョンにおいてハンマ落下用具は定義されていません"}));
    EXPECT_EQ(writtenElements(WriteHammerTool), QStringList({"ハンマー落下用具"}));
    EXPECT_EQ(writtenChildren(WriteHammerTool), QStringList({"ハンマー落下用具_コード=2", "ハンマー落下用具_名称=半自動"}));
}

TEST_F(DrillingEquipment, TheToolsNamesAreDemandedUpTo200)
{
    for (int code : {200, 201}) {
        SCOPED_TRACE(code);
        // Without this, the two warnings of 200 would still be in the list when 201 is expected to
        // have none.
        zandrel::ClearErrors();
        setVersion(code, 2);
        ASSERT_TRUE(readGroup(ReadHammerTool, QStringLiteral("<ハンマー落下用具><ハンマー落下用具_コード>1</ハンマー落下用具_コード>"
                                                            "</ハンマー落下用具>")));
        ASSERT_TRUE(readGroup(ReadNValueRecorder, QStringLiteral("<N値記録用具><N値記録用具_コード>1</N値記録用具_コード></N値記録用具>")));
        EXPECT_EQ(errors.warnings(), code == 200 ? QStringList({"ハンマー落下用具_名称は必須です", "N値記録用具_名称は必須です"})
                                                 : QStringList());
    }
    // Set beforehand to show that a refused read is not without effect: the recorder lacks its
    // code, the read returns false, and the 5 is replaced by -1.
    header.nRecorderCode = 5;
    EXPECT_FALSE(readGroup(ReadNValueRecorder, QStringLiteral("<N値記録用具><N値記録用具_名称>x</N値記録用具_名称></N値記録用具>")));
    EXPECT_EQ(header.nRecorderCode, -1);
}

// The header is left as it starts, so the extended form writes both tool elements even with no
// values set.
TEST_F(DrillingEquipment, ToolsAreNotPartOfThe400StandardForm)
{
    setVersion(400, 2);
    EXPECT_TRUE(writtenElements(WriteHammerTool).isEmpty());
    EXPECT_TRUE(writtenElements(WriteNValueRecorder).isEmpty());
    setVersion(400, 2, true);
    EXPECT_EQ(writtenElements(WriteHammerTool), QStringList({"ハンマー落下用具"}));
    EXPECT_EQ(writtenElements(WriteNValueRecorder), QStringList({"N値記録用具"}));
}

TEST_F(DrillingEquipment, TheRigByVersionAndForm)
{
    header.towerCode = 1;
    header.portName = QStringLiteral("港");
    header.towerName = QStringLiteral("単管");
    struct Case
    {
        int version;
        int agency;
        bool extendedForm;
        QStringList elements;
        QStringList children;
    };
    // Tower code 1 is padded to "01" here and the port name goes out, while the tower name has no
    // place. The later element is the reverse: plain "1", with the tower name and without the
    // port.
    const QStringList harbour = {"櫓種類コード=01", "建設局=", "都道府県=", "港名=港", "調査者="};
    const QStringList later = {"櫓種類コード=1", "櫓種類名称=単管"};
    // Version, agency and form together choose the element. Agency 3 has the harbour element in
    // 110, none in the 200 and 210 rows, and the later one in 300. The extended form of 201
    // changes the element's name but keeps its children.
    const Case cases[] = {
        {110, 1, false, {"港湾局指定コード"}, harbour},
        {110, 3, false, {"港湾局指定コード"}, harbour},
        {200, 2, false, {"港湾局指定コード"}, harbour},
        {201, 2, false, {"港湾局指定コード"}, harbour},
        {201, 2, true, {"櫓種類港湾局指定コード"}, harbour},
        {210, 1, false, {"櫓種類"}, later},
        {400, 2, true, {"櫓種類"}, later},
        {200, 3, false, {}, {}},
        {210, 3, true, {}, {}},
        {300, 3, false, {"櫓種類"}, later},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version * 10 + c.agency);
        setVersion(c.version, c.agency, c.extendedForm);
        EXPECT_EQ(writtenElements(WriteTower), c.elements);
        if (!c.elements.isEmpty()) {
            EXPECT_EQ(writtenChildren(WriteTower), c.children);
        }
    }
    // Code 9 becomes "04" in the harbour element of 201 and stays "9" in 210.
    header.towerCode = 9;
    setVersion(201, 2);
    EXPECT_EQ(writtenChildren(WriteTower).front(), "櫓種類コード=04");
    setVersion(210, 2);
    EXPECT_EQ(writtenChildren(WriteTower).front(), "櫓種類コード=9");
}

// Twelve of the published files carry an empty "<櫓種類/>": the rig reader takes the element as it is.
TEST_F(DrillingEquipment, TheRigReaderTakesAnyElement)
{
    // Set first, so that the -1 below proves that an empty element clears the old code.
    header.towerCode = 2;
    setVersion(300, 1);
    ASSERT_TRUE(readGroup(ReadTower, QStringLiteral("<櫓種類/>")));
    EXPECT_EQ(header.towerCode, -1);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(errors.warnings().isEmpty());

    setVersion(201, 2);
    ASSERT_TRUE(readGroup(ReadTower, QStringLiteral("<港湾局指定コード><櫓種類コード>04</櫓種類コード><都道府県>県</都道府県>"
                                                   "<櫓種類名称>x</櫓種類名称></港湾局指定コード>")));
    // "04" is read as 4 and not turned back into the 9 that the writer may have made it from.
    EXPECT_EQ(header.towerCode, 4);
    EXPECT_EQ(header.prefecture, "県");
    EXPECT_EQ(header.towerName, "");
    EXPECT_TRUE(errors.warnings().isEmpty());

    setVersion(200, 2);
    ASSERT_TRUE(readGroup(ReadTower, QStringLiteral("<港湾局指定コード><櫓種類コード>1</櫓種類コード><建設局/><都道府県/><調査者/>"
                                                   "</港湾局指定コード>")));
    // The empty elements satisfy the demand of 200; the port name is warned about because its
    // element is absent. The 201 fragment above lacked it too, without a warning.
    EXPECT_EQ(errors.warnings(), QStringList({"港名は必須です"}));
}

TEST_F(DrillingEquipment, TheExtensionCarriesTheReferenceNumber)
{
    header.referenceNumber = QStringLiteral("A-1");
    setVersion(300, 1);
    EXPECT_TRUE(writtenElements(WriteExtension).isEmpty());
    setVersion(300, 1, true);
    EXPECT_EQ(writtenChildren(WriteExtension), QStringList({"整理番号=A-1"}));
    // The standard form does not write the extension but still reads it, and an empty extension
    // then clears the number.
    setVersion(300, 1);
    ASSERT_TRUE(readGroup(ReadExtension, QStringLiteral("<ザンドレルソフトウェア拡張><整理番号>B-2</整理番号></ザンドレルソフトウェア拡張>")));
    EXPECT_EQ(header.referenceNumber, "B-2");
    ASSERT_TRUE(readGroup(ReadExtension, QStringLiteral("<ザンドレルソフトウェア拡張/>")));
    EXPECT_EQ(header.referenceNumber, "");
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
