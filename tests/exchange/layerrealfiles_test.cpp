// Public files whose layers carry what the name analysis or the code conversions used to replace: every layer
// element comes back as the file wrote it, from a write in the file's version, after our own storage and after a
// container save.

#include "boringdata/boringlog.h"
#include "exchange/bedfile.h"
#include "exchange/beddocument.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "platform/messages.h"
#include "bedtestsupport.h"
#include "coretestsupport.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

QString fidelityFile(const char *name)
{
    return publicDataDir(QStringLiteral("boring-xml-fidelity")) + u'/' + QString::fromUtf8(name);
}

// The layer elements of a document, each as the dump of its children without the depth (whose text a write
// gives with two decimals), and the depths as values.
QStringList layerElements(zandrel::TXmlData &document, int version)
{
    QStringList elements;
    zandrel::TXmlNode *root = BedRootElement(document);
    zandrel::TXmlNode *core = root ? root->FindChild(u"コア情報") : nullptr;
    if (!core)
        return {QStringLiteral("(no コア情報)")};
    const QString name = layerElementName(version);
    for (const zandrel::TXmlNodePtr &child : core->children) {
        if (child->name != name)
            continue;
        QStringList lines = dumpXmlTree(*child).split(u'\n');
        const QString depth = lines.takeFirst();
        const zandrel::TDepth value(depth.section(u'"', 1, 1));
        elements += value.ToString(3) + u'\n' + lines.join(u'\n');
    }
    return elements;
}

QStringList fileLayers(const QString &path, int version)
{
    zandrel::TXmlData document;
    bool fromContainer = false;
    EXPECT_TRUE(OpenBedDocument(path, document, fromContainer));
    return layerElements(document, version);
}

QStringList writtenLayers(TBoringLog log)
{
    zandrel::TXmlData document;
    const zandrel::TBoringVersion version = log.version;
    writeDocument(log, version, false, document);
    return layerElements(document, version.version);
}

class LayerRealFiles : public testing::Test
{
protected:
    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mErrors;
};

TEST_F(LayerRealFiles, LayerElementsComeBackAsWritten)
{
    const char *const files[] = {
        "BOREHOLE_FUKUI_18000103101305645-BED0001.xml", // group kinds 2 and 3 of one code
        "BOREHOLE_FUKUI_BED10418000011068.xml",         // an empty first code, a code in the second slot
        "BOREHOLE_FUKUI_18000103101305789-BED0010.xml", // layers without codes
        "BOREHOLE_FUKUI_18000103101800366-BED0001.xml", // full-width brackets in names
        "BOREHOLE_K-NET_BED10118000010002.xml",         // 2.10 name-and-code pairs
    };
    const std::unique_ptr<QTemporaryDir> scratch = scratchFolder();
    ASSERT_TRUE(scratch->isValid());
    for (const char *file : files) {
        SCOPED_TRACE(file);
        TBoringLog log;
        ASSERT_TRUE(LoadBedFile(fidelityFile(file), log));
        const QStringList asWritten = fileLayers(fidelityFile(file), log.version.version);
        ASSERT_FALSE(asWritten.isEmpty());
        EXPECT_EQ(writtenLayers(log), asWritten) << "a write in the file's version";

        TBoringLog kept = log;
        kept.data = roundTrip(log.data, 400, true);
        EXPECT_EQ(writtenLayers(kept), asWritten) << "through the survey document's form";

        const QString container = scratch->filePath(QString::fromUtf8(file) + QStringLiteral(".bdf"));
        TBoringLog saved = log;
        ASSERT_TRUE(SaveBedFile(container, saved, log.version));
        TBoringLog opened;
        ASSERT_TRUE(LoadBedFile(container, opened, true));
        EXPECT_EQ(writtenLayers(opened), asWritten) << "through a container";
    }
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

TEST_F(LayerRealFiles, NamesAndCodesStayAsTheFileStatesThem)
{
    TBoringLog brackets;
    ASSERT_TRUE(LoadBedFile(fidelityFile("BOREHOLE_FUKUI_18000103101800366-BED0001.xml"), brackets));
    EXPECT_TRUE(std::any_of(brackets.data.rockSoils.begin(), brackets.data.rockSoils.end(),
                            [](const zandrel::TRockSoil &layer) { return layer.name.contains(u'（'); }));

    TBoringLog secondSlot;
    ASSERT_TRUE(LoadBedFile(fidelityFile("BOREHOLE_FUKUI_BED10418000011068.xml"), secondSlot));
    ASSERT_FALSE(secondSlot.data.rockSoils.empty());
    const TRockClassSet &set = secondSlot.data.rockSoils.front().rockClassSets.at(0);
    EXPECT_EQ(set.kind, TRockClassSet::Alternating);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_TRUE(set.At(0).rock.IsEmpty());
    EXPECT_EQ(set.At(1).rock.value, 532110001);
}

TEST_F(LayerRealFiles, A300FileWithThe2xLayerElement)
{
    const QString path = fidelityFile("BOREHOLE_FUKUI_18000210472000331-BED0001.xml");
    TBoringLog log;
    ASSERT_TRUE(LoadBedFile(path, log));
    ASSERT_EQ(log.version.version, 300);
    EXPECT_TRUE(mErrors.warnings().contains(QStringLiteral("このバージョンにおいて土質岩種区分は定義されていません")));
    const QStringList asWritten = fileLayers(path, 210);
    ASSERT_EQ(log.data.rockSoils.size(), size_t(asWritten.size()));
    for (const zandrel::TRockSoil &layer : log.data.rockSoils) {
        const int rock = layer.rockClassSets.at(0).At(0).rock.value;
        EXPECT_FALSE(rock == zandrel::NoValueInt || rock == 999999999) << layer.name.toStdString();
    }

    // Written as 3.00 the layers take rock groups converted from their codes, which read back alike.
    TBoringLog copy = log;
    TBoringLog back;
    ASSERT_TRUE(readDocumentText(writtenText(copy, log.version, false), back));
    ASSERT_EQ(back.data.rockSoils.size(), log.data.rockSoils.size());
    for (size_t i = 0; i < log.data.rockSoils.size(); ++i) {
        EXPECT_EQ(back.data.rockSoils[i].name, log.data.rockSoils[i].name);
        EXPECT_EQ(back.data.rockSoils[i].rockClassSets.at(0).At(0).rock.value,
                  log.data.rockSoils[i].rockClassSets.at(0).At(0).rock.value);
    }

    // Our own storage keeps the codes as the file wrote them.
    TBoringLog kept = log;
    kept.data = roundTrip(log.data, 400, true);
    kept.version = zandrel::TBoringVersion(210);
    kept.version.agency = log.version.agency;
    EXPECT_EQ(writtenLayers(kept), asWritten);
}

} // namespace
