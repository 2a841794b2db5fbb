/*
 * Checks how a survey is stored as XML and read back, and which incomplete or older documents
 * still open. The round-trip tests put borings in a TData, write it under a root element and read
 * that tree into a second TData; some change the tree in between to stand for an earlier writer or
 * a broken file. Reading replaces the borings the survey held, and a boring without a required
 * part makes the read return false. The path down the tree is data, borings, boring,
 * boring_log_data, and the attributes of the last carry the boring's version, its source and the
 * mark for water kinds.
 */
#include "document/data.h"
#include "document/samplexml.h"

#include "foundation/values/novalue.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"

#include <gtest/gtest.h>

#include <cmath>

using grundora::TBoring;
using grundora::TData;
using zandrel::NoValueDouble;
using zandrel::TXmlNode;

namespace {

// Keeps document order, so comparing the result with a list checks the order of the elements as
// well as their presence.
QStringList childNames(const TXmlNode &node)
{
    QStringList names;
    for (const auto &child : node.children)
        names.append(child->name);
    return names;
}

// Passes a null node on, so lookups can be nested: a missing element anywhere in the chain ends as
// nullptr, and one check on the last result covers them all.
TXmlNode *child(TXmlNode *node, const QString &name)
{
    return node ? node->FindChild(name) : nullptr;
}

// A survey written under a root element and read back into a fresh survey.
bool roundTrip(const TData &written, TData &read, zandrel::TXmlData &document)
{
    // The tree belongs to the caller, who can look at the written elements after the read. A
    // failed write skips the read and gives false.
    TXmlNode *root = document.document.AddChild(QStringLiteral("root"));
    return written.WriteXml(*root) && read.ReadXml(*root, true);
}

// A survey holds its borings by shared pointer, so a test that keeps the returned pointer still
// sees the boring it pushed into the list.
std::shared_ptr<TBoring> namedBoring(const QString &name)
{
    auto boring = std::make_shared<TBoring>();
    boring->log.info.surveyName = QStringLiteral("調査A");
    boring->log.info.boringName = name;
    return boring;
}

} // namespace

TEST(SurveyData, EmptySurveyWritesEmptyBoringsAndReadsBackEmpty)
{
    TData written;
    TData read;
    // Put there so that the empty list expected below proves that reading clears what was held
    // before.
    read.borings.push_back(namedBoring("old"));
    zandrel::TXmlData document;
    ASSERT_TRUE(roundTrip(written, read, document));
    TXmlNode *data = child(&document.document, "root")->FindChild(QStringLiteral("data"));
    ASSERT_NE(data, nullptr);
    // An empty survey still writes its borings element, and nothing beside it.
    EXPECT_EQ(childNames(*data), QStringList({"borings"}));
    EXPECT_TRUE(read.borings.empty());
}

TEST(SurveyData, DataWithoutBoringsOrBoringChildrenReadsAsEmptySurvey)
{
    // Two shapes count as an empty survey: no borings element at all, and one whose only child has
    // another name. Both read as success, and the old boring goes.
    for (const bool withBorings : {false, true}) {
        TXmlNode data;
        data.name = QStringLiteral("data");
        if (withBorings)
            data.AddChild(QStringLiteral("borings"))->AddChild(QStringLiteral("other"));
        TData survey;
        survey.borings.push_back(namedBoring("old"));
        EXPECT_TRUE(survey.ReadXmlItem(data));
        EXPECT_TRUE(survey.borings.empty());
    }
}

TEST(SurveyData, NewBoringIsVersion400OfAgency2WithEmptyTexts)
{
    const TBoring boring;
    EXPECT_EQ(boring.log.version.version, 400);
    EXPECT_EQ(boring.log.version.agency, 2);
    EXPECT_TRUE(boring.samples.empty());
    EXPECT_EQ(boring.index.value, zandrel::NoValueInt);
    // The key is also the name of the element a boring is stored under, which the lookups in the
    // tests below rely on.
    EXPECT_EQ(boring.key, QStringLiteral("boring"));
}

TEST(SurveyData, BoringElementLayoutAndRoundTripOfHeaderRecordsSamplesAndTexts)
{
    TData written;
    auto boring = namedBoring(QStringLiteral("B-1"));
    boring->log.info.heightDatum = QStringLiteral("T.P.");
    zandrel::TSampling sampling;
    sampling.topDepth = zandrel::TDepth(1.0);
    sampling.depth = zandrel::TDepth(1.5);
    sampling.sampleNumber = QStringLiteral("S-1");
    boring->log.data.samplings.push_back(sampling);
    // Set only to show that it is dropped: the boring written has a file name here, the one read
    // back has none.
    boring->log.coreDataFile = QStringLiteral("core.jpg");
    boring->samples.emplace_back();
    boring->samples.back().sample_name = QStringLiteral("S-1");
    boring->organizeDate.value = QStringLiteral("2024-01-02");
    boring->personName.value = QStringLiteral("担当");
    boring->folder.value = QStringLiteral("f");
    boring->index.value = 7;
    written.borings.push_back(boring);
    written.borings.push_back(namedBoring(QStringLiteral("B-2")));

    TData read;
    zandrel::TXmlData document;
    ASSERT_TRUE(roundTrip(written, read, document));
    TXmlNode *element = child(child(child(child(&document.document, "root"), "data"), "borings"), "boring");
    ASSERT_NE(element, nullptr);
    // The order matters as well: other tests remove children by position and count on
    // boring_log_data being the first.
    EXPECT_EQ(childNames(*element),
              QStringList({"boring_log_data", "samples", "organize_date", "person_name", "folder", "index"}));
    TXmlNode *logData = child(element, "boring_log_data");
    EXPECT_EQ(childNames(*logData), QStringList({"boring_info", "boring_data"}));
    EXPECT_EQ(childNames(*child(logData, "boring_info")), QStringList({"基礎情報", "標題情報"}));
    // The log's only record is a sampling, and コア情報 is the one child written for it.
    EXPECT_EQ(childNames(*child(logData, "boring_data")), QStringList({"コア情報"}));

    // Stops the test before the indexing below when a boring is missing; the two names then show
    // that the order of the list is kept.
    ASSERT_EQ(read.borings.size(), 2u);
    const TBoring &first = *read.borings[0];
    EXPECT_EQ(first.log.info.boringName, "B-1");
    EXPECT_EQ(first.log.info.surveyName, "調査A");
    EXPECT_EQ(read.borings[1]->log.info.boringName, "B-2");
    ASSERT_EQ(first.log.data.samplings.size(), 1u);
    EXPECT_EQ(first.log.data.samplings[0].sampleNumber, "S-1");
    EXPECT_EQ(first.log.data.samplings[0].depth, zandrel::TDepth(1.5));
    EXPECT_TRUE(first.log.coreDataFile.isEmpty()); // not part of the survey document
    ASSERT_EQ(first.samples.size(), 1u);
    EXPECT_EQ(first.samples[0].sample_name, "S-1");
    EXPECT_EQ(first.organizeDate.value, "2024-01-02");
    EXPECT_EQ(first.personName.value, "担当");
    EXPECT_EQ(first.folder.value, "f");
    EXPECT_EQ(first.index.value, 7);
}

TEST(SurveyData, BoringOfAnotherVersionIsStoredAsTheReaderReadsItAndKeepsItsOwnVersion)
{
    TData written;
    auto boring = namedBoring(QStringLiteral("B-1"));
    boring->log.version = zandrel::TBoringVersion(300);
    zandrel::TPermeability test;
    test.topDepth = zandrel::TDepth(2.0);
    test.depth = zandrel::TDepth(3.0);
    test.coefficient.SetDouble(1.5e-5);
    boring->log.data.permeabilities.push_back(test);
    written.borings.push_back(boring);

    TData read;
    zandrel::TXmlData document;
    ASSERT_TRUE(roundTrip(written, read, document));
    // Writing must leave the boring in memory alone: it is stored in the 4.00 form, yet the object
    // written still says 300.
    EXPECT_EQ(boring->log.version.version, 300);
    ASSERT_EQ(read.borings.size(), 1u);
    ASSERT_EQ(read.borings[0]->log.data.permeabilities.size(), 1u);
    // Compared with a tolerance because the coefficient passes through its stored form; 1e-12
    // against 1.5e-5 is less than one part in ten million.
    EXPECT_NEAR(read.borings[0]->log.data.permeabilities[0].coefficient.AsDouble(), 1.5e-5, 1e-12);
}

// The embedded form is always 4.00 of agency 2; the boring's own version goes beside it and comes back. A file that
// stores none (an earlier writer's) or an unreadable one gives the embedded version, as such files always did.
TEST(SurveyData, ABoringComesBackInItsOwnVersion)
{
    // The first pair is what the boring holds when written, the second what must come back. They
    // differ only in the rows that change the stored attributes.
    struct Case
    {
        const char *name;
        int version;
        int agency;
        const char *versionText; // replaces the stored version attribute; nullptr leaves it
        int readVersion;
        int readAgency;
    };
    // An agency of -1 is kept as it is and not replaced by 2. In the last row 2.10 is not read as
    // a version, so the boring opens as 400 although 210 was written.
    const Case cases[] = {
        {"read_from_210", 210, 2, nullptr, 210, 2},
        {"read_from_300_of_agency_3", 300, 3, nullptr, 300, 3},
        {"read_from_110_of_agency_1", 110, 1, nullptr, 110, 1},
        {"embedded_version", 400, 2, nullptr, 400, 2},
        {"agency_unset", 201, -1, nullptr, 201, -1},
        {"earlier_writer_stores_none", 210, 2, "", 400, 2},
        {"unreadable_version", 210, 2, "2.10", 400, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TData written;
        auto boring = namedBoring(QStringLiteral("B-1"));
        boring->log.version = zandrel::TBoringVersion(c.version);
        boring->log.version.agency = c.agency;
        written.borings.push_back(boring);
        zandrel::TXmlData document;
        TXmlNode *root = document.document.AddChild(QStringLiteral("root"));
        // Write and read are separate steps here, not one roundTrip call, because the attributes
        // are changed between them.
        ASSERT_TRUE(written.WriteXml(*root));
        TXmlNode *logData = child(child(child(child(root, "data"), "borings"), "boring"), "boring_log_data");
        ASSERT_NE(logData, nullptr);
        // The empty text has to be tested first: it removes all the attributes, agency included,
        // as if none had been stored, while any other text replaces the version alone.
        if (c.versionText && QString::fromUtf8(c.versionText).isEmpty())
            logData->attribute.rawText.clear();
        else if (c.versionText)
            logData->attribute.SetValue(u"version", QString::fromUtf8(c.versionText));
        TData read;
        ASSERT_TRUE(read.ReadXml(*root, true));
        ASSERT_EQ(read.borings.size(), 1u);
        EXPECT_EQ(read.borings[0]->log.version.version, c.readVersion);
        EXPECT_EQ(read.borings[0]->log.version.agency, c.readAgency);
        EXPECT_EQ(read.borings[0]->log.info.boringName, "B-1");
    }
}

// Where a boring's values came from goes beside it and comes back; a boring from no file writes nothing (its
// file is what it was before), and a file without it (an earlier writer's) or with an unreadable one opens with
// no source, so that an export claims nothing about a file it does not know.
TEST(SurveyData, ABoringKeepsWhereItCameFrom)
{
    // source is written and read is expected back; they differ where the stored attribute is
    // replaced or removed.
    struct Case
    {
        const char *name;
        TBoringSource source;
        const char *attributes; // the attributes written beside the log, after version and agency
        const char *replaced;   // replaces source_version; nullptr leaves it
        TBoringSource read;
    };
    // The form is written only for a container: {300, true} gives source_version and source_form,
    // while {210, false} gives source_version alone. A default source gives neither.
    const Case cases[] = {
        {"read_from_210", {210, false}, " source_version=\"210\"", nullptr, {210, false}},
        {"read_from_a_container_of_300", {300, true}, " source_version=\"300\" source_form=\"extended\"", nullptr,
         {300, true}},
        {"made_in_the_program", {}, "", nullptr, {}},
        {"unreadable_source", {210, false}, " source_version=\"210\"", "2.10", {}},
        {"earlier_writer_stores_none", {210, false}, " source_version=\"210\"", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TData written;
        auto boring = namedBoring(QStringLiteral("B-1"));
        boring->log.source = c.source;
        written.borings.push_back(boring);
        zandrel::TXmlData document;
        TXmlNode *root = document.document.AddChild(QStringLiteral("root"));
        ASSERT_TRUE(written.WriteXml(*root));
        TXmlNode *logData = child(child(child(child(root, "data"), "borings"), "boring"), "boring_log_data");
        ASSERT_NE(logData, nullptr);
        // Compares the whole attribute text, so an attribute added, renamed or moved fails here.
        // The boring has the default version, hence 400 and agency 2 in front; the mark for water
        // kinds comes last in every row.
        EXPECT_EQ(logData->attribute.rawText, QStringLiteral("version=\"400\" agency=\"2\"")
                                                  + QString::fromUtf8(c.attributes)
                                                  + QStringLiteral(" water_kinds=\"stated\""));
        // Puts back the text without a source and without the water mark. For any other
        // replacement only source_version changes, and 2.10 does not read as a number, so the
        // source comes back as the default one.
        if (c.replaced && QString::fromUtf8(c.replaced).isEmpty())
            logData->attribute.rawText = QStringLiteral("version=\"400\" agency=\"2\"");
        else if (c.replaced)
            logData->attribute.SetValue(u"source_version", QString::fromUtf8(c.replaced));
        TData read;
        ASSERT_TRUE(read.ReadXml(*root, true));
        ASSERT_EQ(read.borings.size(), 1u);
        EXPECT_EQ(read.borings[0]->log.source, c.read);
    }
}

// A water reading comes back with the kind it had, none too: a 99 the user or a file stated (copied into a boring
// of any source) was opened as no kind once the boring came from a 4.00 standard file. Surveys saved before every
// boring said its kinds are stated hold 99 for a reading of a 4.00 standard file that states no kind (that form
// tells a kind by keywords only, so it cannot state 99): such a survey's reading opens without a kind, while a 99 of
// any other source is a code its file stated and stays.
TEST(SurveyData, AWaterReadingComesBackWithTheKindItHad)
{
    // Only one row drops the 99: the survey has no mark and its boring comes from a 4.00 file that
    // is no container. Changing either condition, as the neighbouring rows do, keeps the code.
    const struct
    {
        const char *name;
        TBoringSource source;
        bool olderSurvey; // saved before the mark: written, then the mark taken away
        bool standInDropped;
    } cases[] = {
        {"read_from_standard_400", {400, false}, false, false},
        {"read_from_a_container_of_400", {400, true}, false, false},
        {"read_from_300", {300, false}, false, false},
        {"made_in_the_program", {}, false, false},
        {"older_survey_read_from_standard_400", {400, false}, true, true},
        {"older_survey_read_from_a_container_of_400", {400, true}, true, false},
        {"older_survey_read_from_300", {300, false}, true, false},
        {"older_survey_made_in_the_program", {}, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TData written;
        auto boring = namedBoring(QStringLiteral("B-1"));
        boring->log.source = c.source;
        // Gives three readings in a fixed order that the checks below use by index: 0 without a
        // kind, 1 with 99, 2 with 12.
        for (const std::int32_t kind : {zandrel::NoValueInt, 99, 12}) {
            // The reference holds only until the next emplace_back, which may move the readings,
            // so each one is finished within its own turn of the loop.
            TPoreWaterLevel &level = boring->log.data.poreWaterLevels.emplace_back();
            // The new reading is already counted, so the dates run from 2001-01-01 to 2001-01-03.
            level.date = QStringLiteral("2001-01-0%1").arg(boring->log.data.poreWaterLevels.size());
            level.waterLevel = zandrel::TDepth(QStringLiteral("1.5"));
            // For NoValueInt the code is left as a new reading has it, which is how a reading
            // without a kind looks.
            if (kind != zandrel::NoValueInt)
                level.levelKindCode = zandrel::TInt(kind);
        }
        written.borings.push_back(boring);
        zandrel::TXmlData document;
        TXmlNode *root = document.document.AddChild(QStringLiteral("root"));
        ASSERT_TRUE(written.WriteXml(*root));
        if (c.olderSurvey) {
            TXmlNode *logData = child(child(child(child(root, "data"), "borings"), "boring"), "boring_log_data");
            ASSERT_NE(logData, nullptr);
            // Makes sure there is a mark to remove. Were it spelled otherwise, remove would do
            // nothing and the older-survey rows would test a new survey instead.
            ASSERT_TRUE(logData->attribute.rawText.contains(QStringLiteral(" water_kinds=\"stated\"")));
            logData->attribute.rawText.remove(QStringLiteral(" water_kinds=\"stated\""));
        }
        TData read;
        ASSERT_TRUE(read.ReadXml(*root, true));
        ASSERT_EQ(read.borings.size(), 1u);
        const std::vector<TPoreWaterLevel> &levels = read.borings[0]->log.data.poreWaterLevels;
        ASSERT_EQ(levels.size(), 3u);
        EXPECT_TRUE(levels[0].levelKindCode.IsEmpty()) << levels[0].levelKindCode.value;
        // Kind 99 is the only one whose result depends on the row: no kind stays no kind, and 12
        // stays 12 throughout.
        EXPECT_EQ(levels[1].levelKindCode.IsEmpty(), c.standInDropped);
        if (!c.standInDropped) {
            EXPECT_EQ(levels[1].levelKindCode.value, 99);
        }
        EXPECT_EQ(levels[2].levelKindCode.value, 12);
    }
}

TEST(SurveyData, BoringThatLacksAPartFailsTheWholeRead)
{
    // Each name is a part removed from the second boring in one turn of the loop; the last entry
    // stands for a boring_info that is there but has lost both its children.
    const QStringList removable = {"boring_log_data", "boring_info", "基礎情報", "boring_data", "コア情報", ""};
    for (const QString &name : removable) {
        SCOPED_TRACE(name.toStdString());
        TData written;
        written.borings.push_back(namedBoring("B-1"));
        written.borings.push_back(namedBoring("B-2"));
        zandrel::TXmlData document;
        TXmlNode *root = document.document.AddChild(QStringLiteral("root"));
        ASSERT_TRUE(written.WriteXml(*root));
        // The second boring is the broken one, so that the first has already been read when the
        // failure comes.
        TXmlNode *second = child(child(root, "data"), "borings")->children[1].get();
        TXmlNode *logData = child(second, "boring_log_data");
        if (name == "boring_log_data") {
            // The children are removed by position: boring_log_data is the first in its boring,
            // boring_info and boring_data are 0 and 1 in the log, and 基礎情報 comes before 標題情報. A
            // new order in the writer would make these lines remove another part.
            second->DeleteChild(0);
        } else if (name == "boring_info" || name == "boring_data") {
            logData->DeleteChild(name == "boring_info" ? 0 : 1);
        } else if (name == "基礎情報") {
            child(logData, "boring_info")->DeleteChild(0);
        } else if (name == "コア情報") {
            child(logData, "boring_data")->DeleteChild(0);
        } else {
            child(logData, "boring_info")->children.clear(); // present but empty
        }
        TData read;
        // A false result does not mean an untouched survey: the list then holds the borings read
        // so far, so a caller must look at the result before using it.
        EXPECT_FALSE(read.ReadXml(*root, true));
        ASSERT_EQ(read.borings.size(), 1u); // those read before the failing one stay
        EXPECT_EQ(read.borings[0]->log.info.boringName, "B-1");
    }
}

TEST(SurveyData, MissingSamplesAndTextsAreNoFailure)
{
    TData written;
    written.borings.push_back(namedBoring("B-1"));
    zandrel::TXmlData document;
    TXmlNode *root = document.document.AddChild(QStringLiteral("root"));
    ASSERT_TRUE(written.WriteXml(*root));
    TXmlNode *element = child(child(child(root, "data"), "borings"), "boring");
    // Removes whatever follows the first child until only boring_log_data is left, so the loop
    // needs no count of the optional elements.
    while (element->children.size() > 1)
        element->DeleteChild(1);
    TData read;
    ASSERT_TRUE(read.ReadXml(*root, true));
    ASSERT_EQ(read.borings.size(), 1u);
    EXPECT_TRUE(read.borings[0]->samples.empty());
    EXPECT_TRUE(read.borings[0]->organizeDate.value.isEmpty());
    // A missing index gives NoValueInt, as in a new boring, and not 0, which could be taken for a
    // real index.
    EXPECT_EQ(read.borings[0]->index.value, zandrel::NoValueInt);
}

TEST(SurveyData, DeleteBoringOutsideTheListChangesNothing)
{
    TData survey;
    survey.borings = {namedBoring("a"), namedBoring("b"), namedBoring("c")};
    // -1 and 3 lie just outside the valid range of 0 to 2 for three borings; both calls must
    // return without removing anything.
    survey.DeleteBoring(-1);
    survey.DeleteBoring(3);
    ASSERT_EQ(survey.borings.size(), 3u);
    survey.DeleteBoring(1);
    ASSERT_EQ(survey.borings.size(), 2u);
    // Removing index 1 takes out b and closes the gap, so c moves from index 2 to 1; an index kept
    // from before a removal may then name another boring.
    EXPECT_EQ(survey.borings[1]->log.info.boringName, "c");
    survey.Clear();
    EXPECT_TRUE(survey.borings.empty());
}
