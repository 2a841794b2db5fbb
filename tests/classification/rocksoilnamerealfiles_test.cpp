// The layer names of the public boring exchange files, analysed with the database the program ships.

#include "boringdata/rocksoil.h"
#include "classification/analyzerocksoilname.h"
#include "classification/rockformdatas.h"
#include "classification/setrockclassfromname.h"

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmlnode.h"
#include "platform/messages.h"
#include "testenvironment.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// When this variable is set, the fixed counts and the listed codes at the end are not checked,
// since they hold only for the shared files.
const char *const kFolderVariable = "GRUNDORA_TEST_XML_DIR";
constexpr int kSharedFileCount = 64;
// Layer names in the repository's public files: 355 岩石土区分 names and 41 工学的地質区分名現場土質名 names.
constexpr int kSharedNameCount = 396;
// GRUNDORA_DATA_DIR has to be defined as a string literal, because it is joined with the rest of
// the path at compile time.
const QString kShippedDatabase = QStringLiteral(GRUNDORA_DATA_DIR "/org/Grundora/RockFormData2.dat");
const QStringList kNameElements = {QStringLiteral("岩石土区分_岩石土名"),
    QStringLiteral("工学的地質区分名現場土質名_工学的地質区分名現場土質名")};

// Walks the tree depth first, so names come in document order. Empty texts are kept as well and
// count towards the total.
void collectNames(const zandrel::TXmlNode &node, QStringList &names)
{
    for (const zandrel::TXmlNodePtr &child : node.children) {
        if (kNameElements.contains(child->name))
            names.append(child->text);
        collectNames(*child, names);
    }
}

QStringList layerNamesOfFolder(const QDir &folder, int &fileCount)
{
    QStringList names;
    // A file that fits both patterns is still listed once, so the file count holds where matching
    // ignores case.
    const QStringList files =
        folder.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files, QDir::Name);
    fileCount = int(files.size());
    // Without this failure an empty folder given through the variable would pass, as the loop over
    // the names would have nothing to check.
    if (files.isEmpty())
        ADD_FAILURE() << "no XML file found in the folder " << folder.absolutePath().toStdString();
    for (const QString &file : files) {
        zandrel::TXmlData data;
        EXPECT_TRUE(zandrel::LoadXmlFromFile(folder.filePath(file), data, 0)) << file.toStdString();
        collectNames(data.document, names);
    }
    return names;
}

// A code the rules or the database can give: the placeholder, a built-in soil code, or a database code of its
// component.
bool isKnownCode(const zandrel::TRockFormDatas &forms, int component, const zandrel::TSInt &code)
{
    // The database is asked only when the first two tests fail. 531211000 passes by the range,
    // whose ends are included, while 219111000 has to be found in the database under the given
    // component.
    return code.value == 999999999 || (code.value >= 510000000 && code.value <= 540120000)
        || forms.FindByCode(component, code.value, nullptr);
}

TEST(RockSoilNameRealFiles, EveryLayerNameGivesASetOfKnownCodes)
{
    zandrel::TRockFormDatas forms;
    ASSERT_TRUE(forms.LoadRockFormData(kShippedDatabase));
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml"), kFolderVariable));
    int fileCount = 0;
    const QStringList names = layerNamesOfFolder(folder, fileCount);
    if (qEnvironmentVariableIsEmpty(kFolderVariable)) {
        EXPECT_EQ(fileCount, kSharedFileCount);
        EXPECT_EQ(names.size(), kSharedNameCount);
    }

    platform::MessageRecorder messages;
    std::map<QString, int> firstRocks;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        zandrel::TRockSoil layer;
        layer.name = name;
        FillRockClassFromName(layer, forms);
        // An empty name leaves the layer without a set, so the front() below must not be reached.
        if (name.isEmpty()) {
            EXPECT_TRUE(layer.rockClassSets.empty());
            continue;
        }
        ASSERT_EQ(layer.rockClassSets.size(), 1u);
        const TRockClassSet &set = layer.rockClassSets.front();
        ASSERT_GE(set.Count(), 1);
        for (const TRockClass &entry : set.classes) {
            // Each code is looked up under its own component, because the same number under
            // another component is a different key.
            for (int component = 1; component <= 4; ++component) {
                const zandrel::TSInt &code = *entry.component(component);
                if (!code.IsEmpty()) {
                    EXPECT_TRUE(isKnownCode(forms, component, code)) << component << " " << code.value;
                }
            }
        }
        // emplace keeps the first result for a name that occurs in several layers; later ones do
        // not replace it.
        firstRocks.emplace(layer.name, set.classes.front().rock.value);

        TRockClassSet analysed;
        std::vector<TRockSoilNamePart> parts;
        EXPECT_TRUE(AnalyzeRockSoilName(name, analysed, parts, forms));
    }
    EXPECT_TRUE(messages.messages().isEmpty());

    // Files in a folder of the user's choice need not contain the names listed below.
    if (!qEnvironmentVariableIsEmpty(kFolderVariable))
        return;
    // Guards against a weaker pass: the loop above also accepts the placeholder 999999999, whereas
    // these names must give exactly these codes.
    const std::pair<const char16_t *, int> mustResolve[] = {
        {u"砂", 531211000},
        {u"砂礫", 531120000},
        {u"シルト", 532110000},
        {u"粘土", 532120000},
        {u"砂質シルト", 532110020},
        {u"礫混じり砂", 531212000},
        {u"かんらん岩", 219111000},
        {u"斑れい岩", 219125500},
        {u"安山岩", 221141000},
        {u"泥岩", 111300002},
    };
    for (const auto &[name, rock] : mustResolve) {
        const auto found = firstRocks.find(QString::fromUtf16(name));
        ASSERT_NE(found, firstRocks.end()) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(found->second, rock) << QString::fromUtf16(name).toStdString();
    }
}

} // namespace
