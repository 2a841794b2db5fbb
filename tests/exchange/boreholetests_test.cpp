/*
 * Checks how loading tests, permeability tests and P and S waves are read from the core of a
 * boring and written again for different versions. Small builders make the element texts,
 * readCoreText turns them into a TBoringLogData, and writtenElements, writtenChild and roundTrip
 * show what a write makes of it. Two forms run through the cases: the standard form holds what the
 * target version defines and replaces or drops the rest, while the extended form gives back what
 * the record holds. Where a value is skipped, replaced or dropped, the captured warnings are
 * compared as well.
 */
#include "coretestsupport.h"

#include "boringdata/boringversion.h"
#include "exchange/boreholetests.h"
#include "exchange/corecontext.h"
#include "foundation/errors/errorlist.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace grundora::test;
using zandrel::TPermeability;
using zandrel::TPoreLoading;
using zandrel::TPSWave;

namespace {

// A loading test element with its required children; more adds further ones.
QString loading(const QString &n, const QString &depth, const QString &code, const QString &modulus,
                const QString &more = {})
{
    // n is both the element's name and the prefix of its children, so one builder serves the name
    // used up to 3.00 and the different one of 4.00. The initial pressure and the yield pressure
    // are fixed; a case that needs others edits the finished text.
    return QStringLiteral("<%1><%1_試験深度>%2</%1_試験深度><%1_試験方法コード>%3</%1_試験方法コード>"
                          "<%1_初期圧>12.34</%1_初期圧><%1_降伏圧>5</%1_降伏圧><%1_変形係数>%4</%1_変形係数>%5</%1>")
        .arg(n, depth, code, modulus, more);
}

QString loading300(const QString &code, const QString &more = {})
{
    // The depth 3.50 is what the warnings about such a test are expected to carry.
    return loading(QStringLiteral("孔内水平載荷試験"), QStringLiteral("3.50"), code, QStringLiteral("1.23E+04"), more);
}

QString permeability(const QString &code, const QString &coefficient, const QString &top = QStringLiteral("8.5"))
{
    // The lower depth is 9 for each test built here, so tests differ in their upper depth, code
    // and coefficient. The default upper depth 8.5 is the one a warning names.
    return QStringLiteral("<透水試験><透水試験_上端深度>%1</透水試験_上端深度><透水試験_下端深度>9</透水試験_下端深度>"
                          "<透水試験_試験コード>%2</透水試験_試験コード><透水試験_透水係数>%3</透水試験_透水係数></透水試験>")
        .arg(top, code, coefficient);
}

QString wave(const QString &n, const QString &more)
{
    // The velocity belongs to more, so that a case can leave the element out, give it empty or
    // give it a value; the three are read differently.
    return QStringLiteral("<%1><%1_上端深度>1</%1_上端深度><%1_下端深度>2</%1_下端深度>%2</%1>").arg(n, more);
}

TCoreContext contextOf(TBoringLogData &data, int version, bool extended = false)
{
    return TCoreContext(data, zandrel::TBoringVersion(version), extended);
}

// The text of the child named suffix in the one written element of family, or "(none)" when it is not written.
QString writtenChild(TBoringLogData &data, int version, bool extended, const QString &family, const QString &suffix)
{
    const QStringList elements = writtenElements(data, version, extended, family);
    // Zero or several elements come back as a text with their number, so a failed comparison shows
    // the cause instead of reading a child of the wrong element.
    if (elements.size() != 1)
        return QStringLiteral("(%1 elements)").arg(elements.size());
    for (const QString &line : elements[0].split(u'\n')) {
        const QString head = QStringLiteral("  0 ") + family + suffix;
        // A child written without text gives an empty string, which a case can tell from "(none)",
        // a child not written at all.
        if (line == head)
            return QString();
        // The blank and quote after the name keep "_試験方法" from matching the line of "_試験方法コード",
        // which starts with the same characters. The slice skips those two characters and the chop
        // takes the closing quote, so a line ending in _試験深度 "3.50" gives 3.50.
        if (line.startsWith(head + QStringLiteral(" \"")))
            return line.sliced(head.size() + 2).chopped(1);
    }
    return QStringLiteral("(none)");
}

} // namespace

TEST(BoreholeTests, LoadingTestMethodCodesEachVersionReads)
{
    const struct
    {
        int version;
        const char *code;
        std::int32_t held;
    } cases[] = {
        {300, "02", 2},  {400, "2", -1},   {110, "3", 3},    {300, "11", 11}, {400, "12", 12}, {300, "13", -1},
        {400, "13", 13}, {300, "99", 99},  {400, "99", 99},  {300, "4", -1},  {300, "", -1},   {300, "x", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.code);
        // 4.00 names the element differently; with the wrong name the size check below would fail
        // before any code is compared.
        const QString n = c.version >= 400 ? QStringLiteral("孔内載荷試験") : QStringLiteral("孔内水平載荷試験");
        const TBoringLogData data =
            readCoreText(loading(n, QStringLiteral("1"), QString::fromUtf8(c.code), QStringLiteral("1")), c.version);
        // An unreadable code does not cost the record: the test is held with -1.
        ASSERT_EQ(data.poreLoadings.size(), 1u);
        EXPECT_EQ(data.poreLoadings[0].methodCode, c.held);
    }
}

TEST(BoreholeTests, LoadingTestMethodWrittenForTheVersion)
{
    const QString typeB = QStringLiteral("B型(等分布荷重方式3室型)");
    const QString indexTest = QStringLiteral("地盤の指標値を求めるためのプレッシャーメータ試験方法");
    const struct
    {
        std::int32_t code;
        const char *method;
        int version;
        std::int32_t written;
        QString writtenMethod;
    } cases[] = {
        {2, "", 300, 2, ""},
        {2, "", 400, 99, typeB},
        {2, "自前の方法", 400, 99, QStringLiteral("自前の方法")},
        {11, "", 300, 99, indexTest},
        {11, "", 400, 11, ""},
        {13, "", 400, 13, ""},
        {13, "", 210, 99, QStringLiteral("ボアホールジャッキ試験方法")},
        {-1, "記録の方法", 300, 99, QStringLiteral("記録の方法")},
        {zandrel::NoValueInt, "", 400, 99, ""},
        {99, "", 110, 99, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " as " + std::to_string(c.version));
        TBoringLogData data;
        QString text = QString::fromUtf8(c.method);
        // The text goes in as the test's method and comes out as the one to write, while the
        // return value is the code to write. So text has to be compared after this call.
        EXPECT_EQ(PoreLoadingMethodForVersion(contextOf(data, c.version), c.code, text), c.written);
        EXPECT_EQ(text, c.writtenMethod);
    }
}

// The real 3.00 loading test of the public files: type B without a method text, a modulus with leading zeros.
TEST(BoreholeTests, LoadingTestOf300WrittenAs300And400)
{
    TBoringLogData data = readCoreText(loading300(QStringLiteral("02"), QStringLiteral("<孔内水平載荷試験_試験方法>"
                                                                                      "</孔内水平載荷試験_試験方法>"))
                                           .replace(QStringLiteral("1.23E+04"), QStringLiteral("00005.41")),
                                       300);
    ASSERT_EQ(data.poreLoadings.size(), 1u);
    // The leading zeros carry no digits of the value: 00005.41 is held as 5.41 and goes out below
    // as 5.41E+00.
    EXPECT_EQ(data.poreLoadings[0].deformationModulus.AsDouble(), 5.41);
    // The initial pressure has more digits than its field: the file's text is kept for a 3.00 write.
    EXPECT_EQ(writtenElements(data, 300, false, "孔内水平載荷試験"),
              QStringList{"0 孔内水平載荷試験\n"
                          "  0 孔内水平載荷試験_試験深度 \"3.50\"\n"
                          "  0 孔内水平載荷試験_試験方法コード \"02\"\n"
                          "  0 孔内水平載荷試験_試験方法\n"
                          "  0 孔内水平載荷試験_載荷パターン\n"
                          "  0 孔内水平載荷試験_初期圧 \"12.34\"\n"
                          "  0 孔内水平載荷試験_降伏圧 \"5.0\"\n"
                          "  0 孔内水平載荷試験_変形係数 \"5.41E+00\"\n"
                          "  0 孔内水平載荷試験_割線弾性係数\n"
                          "  0 孔内水平載荷試験_接線弾性係数\n"});
    // The 4.00 element has another name, so nothing may appear under the old one.
    EXPECT_TRUE(writtenElements(data, 400, false, "孔内水平載荷試験").isEmpty());
    EXPECT_EQ(writtenChild(data, 400, false, "孔内載荷試験", "_試験方法コード"), "99");
    EXPECT_EQ(writtenChild(data, 400, false, "孔内載荷試験", "_試験方法"), "B型(等分布荷重方式3室型)");
    // The replacement by 99 and the filled-in name belong to the written document alone. Were they
    // put into the record, a later 3.00 write would no longer give 02.
    EXPECT_EQ(data.poreLoadings[0].methodCode, 2) << "the record keeps its code";
    EXPECT_TRUE(data.poreLoadings[0].method.isEmpty());
}

// A code the written version lacks goes out as "other", and the name of the code where the test has no method:
// each is said by depth. A code the version has and our own form say nothing.
TEST(BoreholeTests, ALoadingMethodTheVersionLacksIsNamed)
{
    const QString method = QStringLiteral("<孔内水平載荷試験_試験方法>%1</孔内水平載荷試験_試験方法>");
    // A row joins the warning's message, its third argument and its depth with bars. The code row
    // is the same whether or not the test has a method text of its own.
    const QString codeRow = QStringLiteral("孔内載荷試験_試験方法コードの「02」を書き出せませんでした|「99」と書き出しました|3.50");
    struct Case
    {
        const char *label;
        QString method;
        int version;
        bool extended;
        QStringList rows;
    };
    // Type B without a text loses its code and gains a name, hence two rows. With a text of its
    // own just the code is replaced. 3.00 lists code 2 and the extended form keeps it, so neither
    // reports anything.
    const Case cases[] = {
        {"type_b_without_a_method_as_400",
         "",
         400,
         false,
         {codeRow, "孔内載荷試験_試験方法を「B型(等分布荷重方式3室型)」と書き出しました|試験方法コードの名称で補いました|3.50"}},
        {"type_b_with_its_own_method_as_400", "自前の方法", 400, false, {codeRow}},
        {"as_300", "", 300, false, {}},
        {"our_own_form", "", 400, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TBoringLogData data = readCoreText(loading300(QStringLiteral("02"), method.arg(c.method)), 300);
        // Set up between the read and the write, since the rows describe the write.
        zandrel::TErrorCapture capture;
        // The returned elements are not looked at; the write runs for its warnings, so the 4.00
        // name does for the 3.00 row too.
        writtenElements(data, c.version, c.extended, QStringLiteral("孔内載荷試験"));
        QStringList rows;
        for (const zandrel::TErrorObject &warning : zandrel::WarningList())
            rows += warning.message + u'|' + warning.thirdArgument + u'|' + warning.depth;
        EXPECT_EQ(rows, c.rows);
    }
}

// A loading test holds the values its file states, with every digit: other versions and the extended form write
// them so, a write in the version read gives the file's own text.
TEST(BoreholeTests, LoadingTestValuesAreHeldWithTheirDigits)
{
    const struct
    {
        int version;
        const char *suffix;
        const char *text;
        double held;
        const char *asRead; // written in the version read
        const char *as400;
    } cases[] = {
        {300, "_変形係数", "2761", 2761, "2761", "2.761E+03"},
        {300, "_変形係数", "24656", 24656, "24656", "2.4656E+04"},
        {300, "_変形係数", "1.23E+04", 12300, "1.23E+04", "1.23E+04"},
        {300, "_変形係数", "00005.41", 5.41, "5.41E+00", "5.41E+00"},
        {300, "_変形係数", "0.000123456", 0.000123456, "0.000123456", "1.23456E-04"},
        {110, "_変形係数", "12345", 12345, "12345", "1.2345E+04"},
        {300, "_初期圧", "121.33", 121.33, "121.33", "121.33"},
        {300, "_初期圧", "00.19", 0.19, "00.19", "0.19"},
        {300, "_初期圧", "12.345", 12.345, "12.345", "12.345"},
        {300, "_初期圧", "7", 7, "7.0", "7.0"},
    };
    const QString family = QStringLiteral("孔内水平載荷試験");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + c.suffix + " " + c.text);
        const QString suffix = QString::fromUtf8(c.suffix);
        const QString element = family + suffix;
        QString text = loading(family, QStringLiteral("3.50"), QStringLiteral("01"), QStringLiteral("1.23E+04"));
        // Swaps the text of the one child under test in an otherwise complete element, because a
        // loading test without a required child is skipped.
        text.replace(QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(element)),
                     QStringLiteral("<%1>%2</%1>").arg(element, QString::fromUtf8(c.text)));
        TBoringLogData data = readCoreText(text, c.version);
        ASSERT_EQ(data.poreLoadings.size(), 1u);
        const TPoreLoading &test = data.poreLoadings[0];
        const double held = suffix == u"_変形係数" ? test.deformationModulus.AsDouble() : test.initialPressure.AsDouble();
        EXPECT_DOUBLE_EQ(held, c.held);
        EXPECT_EQ(writtenChild(data, c.version, false, family, suffix), QString::fromUtf8(c.asRead));
        EXPECT_EQ(writtenChild(data, 400, false, QStringLiteral("孔内載荷試験"), suffix), QString::fromUtf8(c.as400));
        // Our own storage gives the value back, and with it the file's text for its version.
        TBoringLogData stored = roundTrip(data, 400, true);
        ASSERT_EQ(stored.poreLoadings.size(), 1u);
        // The storage was 4.00, yet a write in the version first read still gives that file's
        // spelling, such as 00.19. The text therefore has to travel with the value through the
        // extended form.
        EXPECT_EQ(writtenChild(stored, c.version, false, family, suffix), QString::fromUtf8(c.asRead));
        EXPECT_EQ(writtenChild(stored, 400, false, QStringLiteral("孔内載荷試験"), suffix), QString::fromUtf8(c.as400));
    }
}

// The extended form is our own storage: a method code comes back as the test held it, also one the version does
// not list (the 3.00 methods stored as 4.00).
TEST(BoreholeTests, ExtendedFormGivesEveryLoadingMethodCodeBack)
{
    const struct
    {
        int version;
        std::int32_t held;
    } cases[] = {{400, 1}, {400, 3}, {400, 13}, {400, -1}, {300, 13}, {300, 99}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.held));
        TBoringLogData data = readCoreText(loading300(QStringLiteral("11")), 300);
        ASSERT_EQ(data.poreLoadings.size(), 1u);
        // Set by hand, because reading would not give each of these: a 3.00 file with code 13, for
        // example, is held as -1.
        data.poreLoadings[0].methodCode = c.held;
        const TBoringLogData back = roundTrip(data, c.version, true);
        ASSERT_EQ(back.poreLoadings.size(), 1u);
        EXPECT_EQ(back.poreLoadings[0].methodCode, c.held);
    }
}

TEST(BoreholeTests, LoadingPatternWarningsByVersion)
{
    const QString pattern = QStringLiteral("<孔内水平載荷試験_載荷パターン>段階</孔内水平載荷試験_載荷パターン>");
    const struct
    {
        int version;
        bool withPattern;
        const char *warning;
        const char *held;
    } cases[] = {
        {110, true, "このバージョンにおいて孔内水平載荷試験_載荷パターンは定義されていません", ""},
        {200, false, "孔内水平載荷試験_載荷パターンは必須です", ""},
        {200, true, nullptr, "段階"},
        {201, false, nullptr, ""},
        {300, true, nullptr, "段階"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        zandrel::TErrorCapture errors;
        const TBoringLogData data = readCoreText(loading300(QStringLiteral("1"), c.withPattern ? pattern : QString()),
                                                 c.version);
        ASSERT_EQ(data.poreLoadings.size(), 1u);
        EXPECT_EQ(data.poreLoadings[0].loadingPattern, QString::fromUtf8(c.held));
        // The whole list is compared, so a null warning means that the read must stay silent.
        EXPECT_EQ(errors.warnings(), c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList());
    }
}

// 1.10's usual depth text of a loading test has one decimal ("10.0"); a depth that holds more goes out with all of
// them, as every depth does.
TEST(BoreholeTests, Standard110WritesTheDepthWithOneDecimalAtLeastAndAWholeNumberModulus)
{
    TPoreLoading test;
    test.depth = zandrel::TDepth(QStringLiteral("12.345"));
    test.methodCode = 1;
    // The modulus 1.23E4 has no decimals to lose and is written as 12300. The pressures stay unset
    // and appear below as empty elements, while the secant modulus and the pattern, set here, do
    // not appear in the 1.10 form at all.
    test.deformationModulus.SetText(QStringLiteral("1.23E4"));
    test.secantModulus.SetText(QStringLiteral("2E3"));
    test.loadingPattern = QStringLiteral("段階");
    TBoringLogData data;
    data.poreLoadings = {test};
    EXPECT_EQ(writtenElements(data, 110, false, "孔内水平載荷試験"),
              QStringList{"0 孔内水平載荷試験\n"
                          "  0 孔内水平載荷試験_試験深度 \"12.345\"\n"
                          "  0 孔内水平載荷試験_試験方法コード \"01\"\n"
                          "  0 孔内水平載荷試験_試験方法\n"
                          "  0 孔内水平載荷試験_初期圧\n"
                          "  0 孔内水平載荷試験_降伏圧\n"
                          "  0 孔内水平載荷試験_変形係数 \"12300\"\n"});
    // A whole depth shows the least number of decimals: one in 1.10 and two in 2.00.
    data.poreLoadings[0].depth = zandrel::TDepth(QStringLiteral("10"));
    EXPECT_EQ(writtenChild(data, 110, false, "孔内水平載荷試験", "_試験深度"), "10.0");
    EXPECT_EQ(writtenChild(data, 200, false, "孔内水平載荷試験", "_試験深度"), "10.00");
    // data holds its own copy of the test, so the depth 12.345 can be taken back from test after
    // the whole depth was tried.
    data.poreLoadings[0].depth = test.depth;
    // The program's own form keeps every child, also for 1.10, and every digit of the depth.
    EXPECT_EQ(writtenChild(data, 110, true, "孔内水平載荷試験", "_試験深度"), "12.345");
    EXPECT_EQ(writtenChild(data, 110, true, "孔内水平載荷試験", "_変形係数"), "1.23E+04");
    EXPECT_EQ(writtenChild(data, 110, true, "孔内水平載荷試験", "_載荷パターン"), "段階");
    EXPECT_EQ(writtenChild(data, 110, true, "孔内水平載荷試験", "_割線弾性係数"), "2.00E+03");
}

// What the 1.10 standard form cannot hold of a loading test is named by depth: the children later versions define
// and the decimals a whole-number modulus drops; an empty modulus stays empty.
TEST(BoreholeTests, Standard110NamesWhatALoadingTestLoses)
{
    TPoreLoading test;
    test.depth = zandrel::TDepth(QStringLiteral("4.75"));
    test.methodCode = 1;
    // 4.56E1 is 45.6. The whole-number form cuts it to 45 and does not round to 46, so a decimal
    // is lost and has to be reported.
    test.deformationModulus.SetText(QStringLiteral("4.56E1"));
    test.secantModulus.SetText(QStringLiteral("2E3"));
    test.loadingPattern = QStringLiteral("段階");
    TBoringLogData data;
    data.poreLoadings = {test};
    {
        // The inner block ends this capture before the second half starts its own, which must see
        // no warnings.
        zandrel::TErrorCapture errors;
        EXPECT_EQ(writtenChild(data, 110, false, "孔内水平載荷試験", "_変形係数"), "45");
        // The warnings follow the order of the children in the element: modulus, pattern, secant
        // modulus. The moduli are quoted in exponent form, with the decimals the written number
        // lacks.
        EXPECT_EQ(errors.warnings(), QStringList({"孔内水平載荷試験_変形係数の「4.56E+01」を書き出せませんでした",
                                                  "孔内水平載荷試験_載荷パターンの「段階」を書き出せませんでした",
                                                  "孔内水平載荷試験_割線弾性係数の「2.00E+03」を書き出せませんでした"}));
        ASSERT_FALSE(zandrel::WarningList().empty());
        EXPECT_EQ(zandrel::WarningList().front().depth, "4.75");
    }
    // Leaves nothing but the depth. A child without a value has nothing to lose, so neither write
    // may warn, and the modulus is written empty, not as 0.
    data.poreLoadings[0] = TPoreLoading();
    data.poreLoadings[0].depth = test.depth;
    zandrel::TErrorCapture errors;
    EXPECT_EQ(writtenChild(data, 110, false, "孔内水平載荷試験", "_変形係数"), "");
    EXPECT_EQ(writtenChild(data, 200, false, "孔内水平載荷試験", "_変形係数"), "");
    EXPECT_EQ(errors.warnings(), QStringList());
}

TEST(BoreholeTests, WholeNumberModulusNeverOverflows)
{
    const struct
    {
        const char *modulus;
        QString text;
    } cases[] = {
        {"1.23E4", QStringLiteral("12300")},
        {"2.50E2", QStringLiteral("250")},
        {"4.56E1", QStringLiteral("45")},
        {"9.9E0", QStringLiteral("9")},
        {"-4.56E1", QStringLiteral("-45")},
        {"", QString()},
        {"0E7", QStringLiteral("0")},
        {"-1.5E3", QStringLiteral("-1500")},
        {"2.5E-3", QStringLiteral("0")},
        {"1.00E99", QStringLiteral("100") + QString(97, u'0')},
        {"9.99E12", QStringLiteral("9990000000000")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.modulus);
        zandrel::TExponential modulus;
        modulus.SetText(QString::fromUtf8(c.modulus));
        EXPECT_EQ(WholeNumberModulusText(modulus), c.text);
    }
}

TEST(BoreholeTests, LoadingTestWithoutARequiredChildIsSkippedAlone)
{
    zandrel::TErrorCapture errors;
    const QString n = QStringLiteral("孔内載荷試験");
    const TBoringLogData data = readCoreText(
        loading(n, "1", "11", "1") + loading(n, "2", "11", "1").remove(QStringLiteral("<孔内載荷試験_降伏圧>5</孔内載荷試験_降伏圧>"))
            + loading(n, "3", "12", "1"),
        400);
    ASSERT_EQ(data.poreLoadings.size(), 2u);
    EXPECT_EQ(data.poreLoadings[1].methodCode, 12);
    EXPECT_EQ(errors.warnings(), QStringList{"孔内載荷試験を読み飛ばしました"});
}

TEST(BoreholeTests, PermeabilityCoefficientOfOlderFilesIsHeldAHundredthSmaller)
{
    const struct
    {
        int version;
        const char *text;
        const char *held;
        const char *as300;
        const char *as400;
    } cases[] = {
        {300, "1.50E-3", "1.50E-05", "1.50E-03", "1.50E-05"},
        {300, "0.000468", "4.68E-06", "4.68E-04", "4.68E-06"},
        {400, "1.50E-3", "1.50E-03", "1.50E-01", "1.50E-03"},
        {210, "", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.text);
        TBoringLogData data = readCoreText(permeability(QStringLiteral("01"), QString::fromUtf8(c.text)), c.version);
        ASSERT_EQ(data.permeabilities.size(), 1u);
        EXPECT_EQ(data.permeabilities[0].coefficient.ToString(), QString::fromUtf8(c.held));
        EXPECT_EQ(writtenChild(data, 300, false, "透水試験", "_透水係数"), QString::fromUtf8(c.as300));
        EXPECT_EQ(writtenChild(data, 400, false, "透水試験", "_透水係数"), QString::fromUtf8(c.as400));
        EXPECT_EQ(data.permeabilities[0].coefficient.ToString(), QString::fromUtf8(c.held)) << "writing changes nothing";
    }
}

TEST(BoreholeTests, PermeabilityTestCodes)
{
    const struct
    {
        int version;
        const char *code;
        std::int32_t held;
    } cases[] = {
        {110, "30", -1}, {200, "30", 30}, {110, "20", 20}, {400, "10", 10},
        {300, "99", 99}, {300, "4", -1},  {300, "", -1},   {300, "-01", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.code);
        const TBoringLogData data = readCoreText(permeability(QString::fromUtf8(c.code), "1.0E-4"), c.version);
        ASSERT_EQ(data.permeabilities.size(), 1u);
        EXPECT_EQ(data.permeabilities[0].testCode, c.held);
    }

    const struct
    {
        std::int32_t code;
        int version;
        bool extended;
        const char *written;
    } writes[] = {
        {20, 110, false, "99"}, {20, 110, true, "20"},  {20, 200, false, "20"},
        {1, 300, false, "01"},  {-1, 300, false, ""},   {-1, 300, true, "-01"},
        {zandrel::NoValueInt, 400, true, ""},
    };
    for (const auto &w : writes) {
        SCOPED_TRACE(std::to_string(w.code) + " as " + std::to_string(w.version) + (w.extended ? " extended" : ""));
        TBoringLogData data;
        TPermeability test;
        test.testCode = w.code;
        data.permeabilities = {test};
        EXPECT_EQ(writtenChild(data, w.version, w.extended, "透水試験", "_試験コード"), QString::fromUtf8(w.written));
    }
}

// A code that names no method of the version reads as none, which shows no method: the read says so, by the
// test's depth; the file's code still goes out again in its version.
TEST(BoreholeTests, APermeabilityCodeOfNoMethodIsSaidAtTheRead)
{
    const struct
    {
        int version;
        bool extended;
        const char *code;
        bool said;
    } cases[] = {
        {300, false, "00", true},  {300, false, "04", true}, {400, false, "11", true}, {300, false, "31", true},
        {110, false, "30", true},  {300, false, "x", true},  {300, false, "01", false}, {300, false, "", false},
        {300, false, " ", false},  {300, true, "-01", false}, {300, true, "04", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.extended ? " extended " : " ") + c.code);
        // Has to exist before the read, which is where these warnings arise.
        zandrel::TErrorCapture capture;
        TBoringLogData data = readCoreText(permeability(QString::fromUtf8(c.code), "1.0E-4"), c.version, c.extended);
        ASSERT_EQ(data.permeabilities.size(), 1u);
        const QStringList said = {QStringLiteral("透水試験_試験コードの「%1」は試験方法のコードとして読めません")
                                      .arg(QString::fromUtf8(c.code))};
        EXPECT_EQ(capture.warnings(), c.said ? said : QStringList());
        if (!c.said)
            continue;
        EXPECT_EQ(data.permeabilities[0].testCode, -1);
        ASSERT_EQ(zandrel::WarningList().size(), 1u);
        EXPECT_EQ(zandrel::WarningList()[0].depth, QStringLiteral("8.5"));
        // A held -1 alone would be written empty in the standard form, so getting 04 back shows
        // that the read kept the file's text beside the code.
        if (!c.extended) {
            EXPECT_EQ(writtenChild(data, c.version, false, "透水試験", "_試験コード"), QString::fromUtf8(c.code));
        }
    }
}

// Both empty codes read back as none, from either form.
TEST(BoreholeTests, NoPermeabilityCodeReadsBackAsNone)
{
    TBoringLogData data;
    // A test as constructed, with no code set. The two forms may write this differently, but both
    // must read back as -1.
    data.permeabilities.resize(1);
    for (bool extended : {false, true}) {
        const TBoringLogData back = roundTrip(data, 300, extended);
        ASSERT_EQ(back.permeabilities.size(), 1u);
        EXPECT_EQ(back.permeabilities[0].testCode, -1);
    }
}

TEST(BoreholeTests, PermeabilityTestsOfOneDepthKeepTheirOrder)
{
    // The three tests share the lower depth 9, and the last has the upper depth 0. Sorting by
    // upper depth would move it to the front, and the checks of the first two codes would fail.
    TBoringLogData data = readCoreText(permeability("01", "1E-3", "8.5") + permeability("02", "1E-3", "8.6")
                                           + permeability("99", "1E-3", "0"),
                                       300);
    ASSERT_EQ(data.permeabilities.size(), 3u);
    EXPECT_EQ(data.permeabilities[0].testCode, 1);
    EXPECT_EQ(data.permeabilities[1].testCode, 2);
    const QStringList written = writtenElements(data, 300, false, "透水試験");
    ASSERT_EQ(written.size(), 3);
    EXPECT_TRUE(written[0].contains(u"_試験コード \"01\""));
    EXPECT_TRUE(written[1].contains(u"_試験コード \"02\""));
}

TEST(BoreholeTests, WaveWithoutVelocitySkippedTheOtherFamilyRead)
{
    zandrel::TErrorCapture errors;
    const TBoringLogData data =
        readCoreText(wave("P波試験", "") + wave("P波試験", "<P波試験_速度>1500</P波試験_速度>")
                         + wave("S波試験", "<S波試験_速度>300</S波試験_速度><S波試験_起振方式>板叩き</S波試験_起振方式>"),
                     300);
    ASSERT_EQ(data.pWaves.size(), 1u);
    EXPECT_EQ(data.pWaves[0].velocity.value, 1500);
    ASSERT_EQ(data.sWaves.size(), 1u);
    EXPECT_EQ(data.sWaves[0].excitationMethod, "板叩き");
    EXPECT_EQ(errors.warnings(), QStringList{"P波試験を読み飛ばしました"});
}

TEST(BoreholeTests, ExcitationOfThe110FormWarnsAndIsNotWritten)
{
    zandrel::TErrorCapture errors;
    TBoringLogData data = readCoreText(
        wave("S波試験", "<S波試験_速度></S波試験_速度><S波試験_起振方式>板叩き</S波試験_起振方式>"), 110);
    EXPECT_EQ(errors.warnings(), QStringList{"このバージョンにおいてS波試験_起振方式は定義されていません"});
    ASSERT_EQ(data.sWaves.size(), 1u);
    EXPECT_TRUE(data.sWaves[0].excitationMethod.isEmpty());
    EXPECT_TRUE(data.sWaves[0].velocity.IsEmpty());
    // The empty velocity is still written as an element, and the wave depths get two decimals even
    // in 1.10, unlike the depth of a loading test.
    EXPECT_EQ(writtenElements(data, 110, false, "S波試験"),
              QStringList{"0 S波試験\n  0 S波試験_上端深度 \"1.00\"\n  0 S波試験_下端深度 \"2.00\"\n  0 S波試験_速度\n"});

    // Put in by hand because the 1.10 read dropped it. It then goes out in the standard 2.00 form,
    // and also in 1.10 when the form is extended.
    data.sWaves[0].excitationMethod = QStringLiteral("板叩き");
    EXPECT_EQ(writtenChild(data, 200, false, "S波試験", "_起振方式"), "板叩き");
    EXPECT_EQ(writtenChild(data, 110, true, "S波試験", "_起振方式"), "板叩き");
}

TEST(BoreholeTests, ExcitationDemandedBy200Only)
{
    // The versions next to and after 2.00 show that the demand ends with 2.01. A missing
    // excitation gives this one warning and no notice of a skipped wave.
    for (int version : {200, 201, 400}) {
        SCOPED_TRACE(version);
        zandrel::TErrorCapture errors;
        readCoreText(wave("P波試験", "<P波試験_速度>1</P波試験_速度>"), version);
        EXPECT_EQ(errors.warnings(), version == 200 ? QStringList{"P波試験_起振方式は必須です"} : QStringList());
    }
}

// Our own form (a survey file embeds its borings in it) gives back every digit of a loading test's depth.
TEST(BoreholeTests, OurOwnFormKeepsEveryDigitOfTheTestDepth)
{
    TBoringLogData data = readCoreText(
        loading(QStringLiteral("孔内水平載荷試験"), QStringLiteral("3.505"), QStringLiteral("02"), QStringLiteral("1.23E+04")),
        300);
    ASSERT_EQ(data.poreLoadings.size(), 1u);
    const TBoringLogData back = roundTrip(data, 400, true);
    ASSERT_EQ(back.poreLoadings.size(), 1u);
    // Five decimals are asked for, more than the depth has, so that a value cut to 3.50 or rounded
    // to 3.51 on the way would show.
    EXPECT_EQ(back.poreLoadings[0].depth.ToString(5), "3.50500");
}
