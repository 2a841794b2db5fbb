// Layer names as a hostile or broken file may carry them: brackets that do not pair, separators and kind endings
// alone, lone surrogates, every prefix of good names, and very long names. Each analysis must give a set of at
// least one class, throw nothing and show nothing.

#include "boringdata/rocksoil.h"
#include "classification/analyzerocksoilname.h"
#include "classification/setrockclassfromname.h"
#include "nametestdatabase.h"

#include "platform/messages.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using grundora::test::NameTestDatabase;

class RockSoilNameAbuseTest : public ::testing::Test
{
protected:
    // Analyses name into a fresh set and sets it on a layer whose kind-2 set has one class.
    void expectSound(const QString &name)
    {
        SCOPED_TRACE(testing::Message() << "name of " << name.size() << " units: " << name.left(40).toStdString());
        TRockClassSet set;
        std::vector<TRockSoilNamePart> parts;
        ASSERT_EQ(AnalyzeRockSoilName(name, set, parts, database.forms()), !name.isEmpty());
        if (!name.isEmpty()) {
            EXPECT_GE(set.Count(), 1);
            EXPECT_LE(set.Count(), 3);
        }
        zandrel::TRockSoil layer;
        layer.name = name;
        TRockClassSet layerSet;
        layerSet.kind = TRockClassSet::Alternating;
        layerSet.classes.front().rock = zandrel::TSInt(grundora::test::kSandstone, 99);
        layer.SetRockClassSet(layerSet);
        SetRockClassFromName(layer, database.forms());
        EXPECT_EQ(layer.rockClassSets.size(), 1u);
        EXPECT_TRUE(messages.messages().isEmpty());
    }

    NameTestDatabase database{grundora::test::kNameTestForms, grundora::test::kNameTestUserForms};
    platform::MessageRecorder messages;
};

TEST_F(RockSoilNameAbuseTest, BracketsSeparatorsAndKindEndingsAlone)
{
    for (const char16_t *name : {u"砂(", u"砂)", u"(砂)", u"砂((礫))", u"砂(礫(", u")(", u"()", u"((((", u"))))",
             u"砂（", u"砂）", u"（砂）", u"砂（礫)", u"・", u"・・・", u"(・)", u"・(・)・", u"互層", u"層", u"層層層",
             u"混在層", u"混在岩", u"優勢互層", u"・互層", u"(互層)", u"互層(互層)", u"優勢優勢混在層", u"質", u"混",
             u"質混質", u"まじり", u"石", u"岩", u"\u3000", u" ", u"\t\r\n", u"\uFF65", u"（・）"}) {
        expectSound(QString::fromUtf16(name));
    }
}

TEST_F(RockSoilNameAbuseTest, LoneSurrogates)
{
    const QChar high(char16_t(0xD800));
    const QChar low(char16_t(0xDC00));
    for (const QString &name : {QString(high), QString(low), QString(low) + high, u"砂"_s + high,
             QString(high) + u"互層"_s, u"泥岩・"_s + low + u"互層"_s, u"砂("_s + high + u")"_s,
             QString(high) + u"層"_s}) {
        expectSound(name);
    }
}

TEST_F(RockSoilNameAbuseTest, EveryPrefixOfGoodNames)
{
    for (const char16_t *name : {u"泥岩・砂岩互層", u"砂岩優勢砂岩泥岩互層", u"砂(細粒分混じり)", u"塊状(花こう岩・砂岩)",
             u"細粒分まじり礫質砂", u"玉石混じり砂礫", u"火土（II型）", u"シルト（高液性限界）", u"亜円巨石",
             u"砂岩泥岩混在岩", u"泥岩・砂岩混在層", u"礫混じりまさ土"}) {
        const QString whole = QString::fromUtf16(name);
        for (qsizetype length = 0; length <= whole.size(); ++length)
            expectSound(whole.left(length));
    }
}

TEST_F(RockSoilNameAbuseTest, NamesOfAHundredThousandCharacters)
{
    const qsizetype length = 100'000;
    const QString units[] = {u"層"_s, u"砂"_s, u"砂岩・"_s, u"礫混じり"_s, u"シルト質"_s, u"(・"_s, u"層 "_s, u"x"_s,
        u"塊状("_s, u"優勢"_s};
    for (const QString &unit : units) {
        QString name = unit.repeated(length / unit.size());
        expectSound(name);
        expectSound(name + u"砂岩互層"_s);
    }
    expectSound(u"塊状("_s + u"砂岩・"_s.repeated(length / 3) + u")"_s);
    expectSound(u"礫混じり"_s.repeated(length / 4) + u"砂"_s);
}

} // namespace
