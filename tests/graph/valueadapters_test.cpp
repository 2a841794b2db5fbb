/*
 * Checks the adapters that turn typed text into integers, fixed-point numbers, depths and list
 * choices, and back. Bound supplies callbacks over a value for most of them, while the depth
 * adapters work on a TDepth by pointer. SetText and SetTextChecked may rewrite the text they are
 * given, so the tests look at the return value, the stored value and the text afterwards. The
 * count of setter calls tells a text refused by the adapter from a value refused by the setter.
 */
#include "graph/depthio.h"
#include "graph/fixfloatfncio.h"
#include "graph/intfncio.h"
#include "graph/selitemio.h"

#include "foundation/params/param.h"
#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

using namespace zandrel;
using namespace zandrel::graph;

namespace {

// A value the adapters edit through callbacks, counting the calls of the setter.
template <typename T>
struct Bound
{
    T value;
    int sets = 0;
    // When false, the setter reports a refusal and leaves the value alone.
    bool accept = true;

    // This callback and the setter capture the object's address, so a Bound must stay in place and
    // outlive the adapter's use of it.
    std::function<T()> getter()
    {
        return [this] { return value; };
    }
    std::function<bool(T)> setter()
    {
        return [this](T v) {
            // Counted before the decision, so a refused value counts as a call too.
            ++sets;
            if (accept)
                value = v;
            return accept;
        };
    }
};

} // namespace

TEST(IntFncIo, SetTextTrimsAndStoresIntegers)
{
    Bound<int> bound{7};
    const auto io = MakeIntFncIo(bound.getter(), bound.setter(), NoValueInt);
    QString text = QStringLiteral(" 42 ");
    EXPECT_TRUE(io->SetText(text));
    EXPECT_EQ(bound.value, 42);
    EXPECT_EQ(text, QStringLiteral("42"));
    EXPECT_EQ(io->GetText(), QStringLiteral("42"));

    // The text is a valid integer here and only the setter refuses it, so it stays as typed. Text
    // that is no storable integer is replaced by the current value instead.
    bound.accept = false;
    text = QStringLiteral("43");
    EXPECT_FALSE(io->SetText(text)) << "the setter's refusal";
    EXPECT_EQ(text, QStringLiteral("43"));
}

TEST(IntFncIo, TextThatIsNoStorableIntegerBecomesTheCurrentText)
{
    // Some of these are numbers and still not storable: 1e10 is whole but beyond 32 bits, 4e-1 is
    // the fraction 0.4, and -2147483640 lies one below the adapter's minimum of -2147483639.
    const char *texts[] = {"4a2", "", "  ", "+", "1.5", "1,000", "12345678901", "-2147483649", "2147483648",
                           "-2147483640", "99999999999999999999999", "1e10", "4e-1"};
    for (const char *raw : texts) {
        SCOPED_TRACE(raw);
        Bound<int> bound{-5};
        const auto io = MakeIntFncIo(bound.getter(), bound.setter(), NoValueInt);
        QString text = QString::fromUtf8(raw);
        EXPECT_FALSE(io->SetText(text));
        EXPECT_EQ(text, QStringLiteral("-5"));
        // The refusal comes before the setter is reached.
        EXPECT_EQ(bound.sets, 0);
    }
    Bound<int> bound{0};
    const auto io = MakeIntFncIo(bound.getter(), bound.setter(), 0);
    // Full-width digits read as their digits, an exponent worked in.
    for (const char *raw : {"2147483647", "-2147483639", "-0", "４２", "2.147483647e9", "+7"}) {
        QString text = QString::fromUtf8(raw);
        EXPECT_TRUE(io->SetText(text)) << raw;
    }
    // One Bound serves the whole loop, so the value is that of the last text, "+7".
    EXPECT_EQ(bound.value, 7);
}

// A whole-number setting takes a whole number however it is written (with zeros after a point, with an exponent)
// and refuses any fraction, never cutting it (60.7 is no 60): the integer rows and the fixed-point rows without
// decimals alike.
TEST(IntFncIo, WholeNumbersWithAPointAndNoFractionCutOff)
{
    struct Case
    {
        const char *text;
        int stored; // NoValueInt: refused, the value kept
    };
    // The exponent is applied before the text is judged: 4.5e1 is 45 and taken, while 4.55e1 is
    // 45.5 and 45e-1 is 4.5, both refused.
    const Case cases[] = {
        {"45.0", 45},          {" 45. ", 45},        {"-3.000", -3},        {".0", 0},
        {"-.0", 0},            {"+7.00", 7},         {"45.5", NoValueInt},  {"60.7", NoValueInt},
        {"0.5", NoValueInt},   {"100.05", NoValueInt}, {"4.0.0", NoValueInt}, {"4e1", 40},
        {"4.0e0", 4},          {".", NoValueInt},    {"-.", NoValueInt},    {"4.0a", NoValueInt},
        {"4.5e1", 45},         {"4.55e1", NoValueInt}, {"45e-1", NoValueInt}, {"１２", 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const bool taken = c.stored != NoValueInt;
        // No case stores -5, so finding it afterwards proves that the value was left alone.
        Bound<int> whole{-5};
        const auto intIo = MakeIntFncIo(whole.getter(), whole.setter(), 0);
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(intIo->SetText(text), taken);
        EXPECT_EQ(whole.value, taken ? c.stored : -5);

        // With no decimals the raw value of a TFixFloat is the whole number itself, so both
        // adapters can share one expected result.
        Bound<TFixFloat> scale{TFixFloat(0, -5)};
        const auto fixedIo = MakeFixFloatFncIo(scale.getter(), scale.setter(), 0, 0);
        text = QString::fromUtf8(c.text);
        EXPECT_EQ(fixedIo->SetText(text), taken);
        EXPECT_EQ(scale.value.value, taken ? c.stored : -5);
    }
}

TEST(IntFncIo, UnsetCallbacks)
{
    // Empty callbacks are allowed: reading gives NoValueInt, which shows as an empty text, and
    // writing is refused.
    const auto io = MakeIntFncIo({}, {}, 3);
    EXPECT_EQ(io->GetValue(), NoValueInt);
    EXPECT_EQ(io->GetText(), QString());
    EXPECT_FALSE(io->SetValue(1));
    QString text = QStringLiteral("1");
    EXPECT_FALSE(io->SetText(text));
    EXPECT_EQ(text, QStringLiteral("1")) << "an integer the setter could not take stays as it was";
    EXPECT_EQ(io->GetDefault(), 3);
    EXPECT_EQ(io->GetMin(), -2147483639);
    EXPECT_EQ(io->GetMax(), 2147483640);
}

TEST(FixFloatFncIo, TextWithTheAdaptersDecimals)
{
    // Two decimals and a raw value of 150 stand for 1.50.
    Bound<TFixFloat> bound{TFixFloat(2, 150)};
    const auto io = MakeFixFloatFncIo(bound.getter(), bound.setter(), 2, NoValueInt);
    EXPECT_EQ(io->GetText(), QStringLiteral("1.50"));
    QString text = QStringLiteral(" 2.345 ");
    EXPECT_FALSE(io->SetText(text)) << "a digit beyond two decimals is refused, never rounded";
    EXPECT_EQ(bound.value.value, 150);
    EXPECT_EQ(text, QStringLiteral(" 2.345 ")) << "the text is left as it was";
    EXPECT_EQ(bound.sets, 0);

    // Zeros beyond the second decimal do no harm: 2.340 is stored as 234. 1.25e1 is 12.5, stored
    // as 1250.
    for (const auto &[typed, stored] : {std::pair{" 2.340 ", 234}, {"-1.5", -150}, {"1.25e1", 1250}, {"２.５", 250}}) {
        text = QString::fromUtf8(typed);
        EXPECT_TRUE(io->SetText(text)) << typed;
        EXPECT_EQ(bound.value.value, stored) << typed;
        EXPECT_EQ(bound.value.decimals, 2);
    }

    text = QStringLiteral("x1");
    EXPECT_FALSE(io->SetText(text));
    EXPECT_EQ(text, QStringLiteral("x1"));
    // Exactly the four texts accepted in the loop; neither " 2.345 " nor "x1" reached the setter.
    EXPECT_EQ(bound.sets, 4);

    // Differs from the integer and depth adapters, which refuse an empty text.
    text = QString();
    EXPECT_TRUE(io->SetText(text)) << "the empty text is the empty value";
    EXPECT_TRUE(bound.value.IsEmpty());
}

TEST(FixFloatFncIo, WithoutAGetterTheValueIsEmptyWithItsDecimals)
{
    const auto io = MakeFixFloatFncIo({}, {}, 3, 1500);
    EXPECT_EQ(io->GetText(), QString());
    EXPECT_TRUE(io->GetValue().IsEmpty());
    EXPECT_EQ(io->GetValue().decimals, 3);
    QString text = QStringLiteral("1");
    // The text is a valid number, but there is no setter to take it.
    EXPECT_FALSE(io->SetText(text));
    EXPECT_EQ(io->GetDefault().value, 1500);
    EXPECT_EQ(io->GetDefault().decimals, 3);
    EXPECT_EQ(io->GetMin().value, -2147483639);
    EXPECT_EQ(io->GetMax().decimals, 3);

    // One decimal and 25 stand for 2.5. With no getter the value stays empty, but it now carries
    // one decimal instead of three.
    io->SetDefault(TFixFloat(1, 25));
    EXPECT_EQ(io->GetDefault().decimals, 1) << "the default keeps its own decimals";
    EXPECT_EQ(io->GetDefault().value, 25);
    EXPECT_EQ(io->GetValue().decimals, 1) << "and the adapter takes them";
}

TEST(DepthIo, AcceptsItsRangeWithBothEnds)
{
    // A depth counts 100000 units to 1.00, so 300000 shows as 3.00 and the range below runs from 0
    // to 10.
    TDepth depth(300000);
    const auto io = MakeDepthIo(&depth, 0, 1000000, NoValueInt);
    EXPECT_EQ(io->GetText(), QStringLiteral("3.00"));
    struct Case
    {
        const char *text;
        bool accepted;
        int stored;
    };
    // The cases share one depth and depend on their order: a refused text is expected to leave the
    // value of the last accepted one. "99999999" therefore expects the 250000 stored by " 2.5 ".
    // With an exponent the decimals are counted on the result: 1.5e-1 is 0.15 and taken, 1e-3 is
    // 0.001 and refused.
    const Case cases[] = {
        {"0", true, 0},           {"10", true, 1000000},        {"-0.00001", false, 1000000},
        {"10.00001", false, 1000000}, {"", false, 1000000},     {"  ", false, 1000000},
        {"abc", false, 1000000},  {" 2.5 ", true, 250000},       {"99999999", false, 250000},
        // Typed with two decimals at most, as the row shows it: a third is refused, never rounded.
        {"1.005", false, 250000}, {"1.00499999", false, 250000}, {"9.995", false, 250000},
        {"0.004", false, 250000}, {"-0.004", false, 250000},     {"2.994", false, 250000},
        {"2.990", true, 299000},  {"1e1", true, 1000000},        {"1.5e-1", true, 15000},
        {"1e-3", false, 15000},   {"１.２５", true, 125000},
    };
    for (const Case &c : cases) {
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(io->SetText(text), c.accepted) << c.text;
        EXPECT_EQ(depth.value, c.stored) << c.text;
    }
    // NoValueInt as the default means that there is none.
    EXPECT_TRUE(io->GetDefault().IsEmpty());
}

TEST(DepthIo, TheRangeOfTheBase)
{
    TDepth depth;
    TDepthIo io(&depth);
    EXPECT_TRUE(io.GetMin().IsEmpty()) << "no range until one is set";
    EXPECT_FALSE(io.SetValue(TDepth(1)));
    // Starting one above NoValueInt keeps the empty marker itself out of the range.
    io.SetRange(NoValueInt + 1, -(NoValueInt));
    EXPECT_TRUE(io.SetValue(TDepth(-2147483639)));
    EXPECT_FALSE(io.SetValue(TDepth()));
    // The qualified call asks the base class directly, past the range just set on the derived one.
    EXPECT_EQ(io.TBasicDepthIo::GetMax().value, 2147483640) << "the widest range";
}

TEST(SelItemIo, TrueFalseOverABoolSetting)
{
    param::TParam<bool> setting(QStringLiteral("show"), true);
    // The order matters: index 0 is the text for true, index 1 the one for false.
    const auto list = std::make_shared<QStringList>(QStringList{QStringLiteral("する"), QStringLiteral("しない")});
    const auto io = MakeTrueFalseSelItemIo(setting, list);
    EXPECT_EQ(io->GetList(), list) << "shared, not copied";
    EXPECT_EQ(io->GetText(), QStringLiteral("する"));
    // The index is not checked against the list; whatever is not 0 is stored as false, which then
    // reads back as index 1.
    EXPECT_TRUE(io->SetIndex(-1));
    EXPECT_FALSE(setting.value) << "any index but 0 is false";
    EXPECT_EQ(io->GetIndex(), 1);
    EXPECT_EQ(io->SelectNext(), 0);
    EXPECT_TRUE(setting.value);
}

TEST(SelItemIo, SelectNextWrapsAndRefusesAnIndexOutsideTheList)
{
    // Index 2 is the last of the three entries, so the next one wraps round to 0.
    Bound<int> bound{2};
    const auto io = MakeFuncIntSelItemIo(bound.getter(), bound.setter());
    *io->GetList() = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(io->SelectNext(), 0);
    EXPECT_EQ(bound.value, 0);
    // From an index the list does not have there is no next entry, so SelectNext returns -1
    // without calling the setter.
    for (const int outside : {-1, 5}) {
        bound.value = outside;
        bound.sets = 0;
        EXPECT_EQ(io->SelectNext(), -1);
        EXPECT_EQ(bound.sets, 0);
        EXPECT_EQ(io->GetText(), QString());
    }
}

TEST(SelItemIo, SetTextCheckedFindsATrimmedEntryAndEmptiesAnUnknownText)
{
    // Here index 0 is false and index 1 is true, the reverse of the adapter in
    // TrueFalseOverABoolSetting.
    Bound<bool> bound{false};
    const auto io = MakeFuncFalseTrueSelItemIo(bound.getter(), bound.setter());
    *io->GetList() = {QStringLiteral("表示しない"), QStringLiteral("表示する"), QStringLiteral(" an entry ")};
    QString text = QStringLiteral(" 表示する ");
    EXPECT_TRUE(io->SetTextChecked(text));
    EXPECT_EQ(text, QStringLiteral("表示する"));
    EXPECT_TRUE(bound.value);
    EXPECT_EQ(io->GetText(), QStringLiteral("表示する"));

    // A part of an entry is no match. The failed text comes back empty, and the setter has still
    // been called just once, for the text before.
    text = QStringLiteral("表示");
    EXPECT_FALSE(io->SetTextChecked(text));
    EXPECT_EQ(text, QString());
    EXPECT_EQ(bound.sets, 1);

    // Trimming turns the text into "an entry", which no longer equals the entry stored with its
    // blanks.
    text = QStringLiteral(" an entry ");
    EXPECT_FALSE(io->SetTextChecked(text)) << "entries are compared as stored, the text trimmed";

    io->SetText(QStringLiteral("nothing"));
    EXPECT_FALSE(bound.value) << "SetText passes -1 on, which is not index 1";
}

TEST(SelItemIo, UnsetCallbacks)
{
    const auto flag = MakeFuncFalseTrueSelItemIo({}, {});
    const auto index = MakeFuncIntSelItemIo({}, {});
    // The casts to the common base let one loop check the bool and the int adapter for the same
    // answers.
    for (TBasicSelItemIo *io : {static_cast<TBasicSelItemIo *>(flag.get()), static_cast<TBasicSelItemIo *>(index.get())}) {
        *io->GetList() = {QStringLiteral("a"), QStringLiteral("b")};
        EXPECT_EQ(io->GetIndex(), -1);
        EXPECT_FALSE(io->SetIndex(0));
        EXPECT_EQ(io->SelectNext(), -1);
        EXPECT_EQ(io->GetText(), QString());
    }
}
