// A layer whose name the soil sheet changed, through a save of the survey and an open: every field of every layer
// comes back as it was saved, the older form's entries read from a file with the layer they were read with, and
// every export of the boring stays what it was before the save.

#include "document/bedimport.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"

#include "bedtestsupport.h"
#include "boringdata/rocksoil.h"
#include "classification/layernameedit.h"
#include "foundation/errors/errorlist.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

using zandrel::TRockSoil;

namespace {

QString codeWithOwner(const zandrel::TSInt &value)
{
    return (value.IsEmpty() ? QStringLiteral("-") : QString::number(value.value)) + u'/' + QString::number(value.owner);
}

QString setText(const TRockClassSet &set)
{
    QStringList classes;
    for (const TRockClass &entry : set.classes)
        classes += QStringList{codeWithOwner(entry.rock), codeWithOwner(entry.form), codeWithOwner(entry.mrock),
                               codeWithOwner(entry.mform)}
                       .join(u' ');
    return QString::number(set.kind) + u':' + classes.join(QStringLiteral(", "));
}

// Every field of a layer, the owners of its codes included.
QString layerFields(const TRockSoil &layer)
{
    QStringList fields{layer.depth.ToString(5), layer.name, layer.symbol, QString::number(layer.codesFromName)};
    for (const TRockClassSet &set : layer.rockClassSets)
        fields += QStringLiteral("set ") + setText(set);
    const TRockSoilNameCodes &codes = layer.nameCodes;
    fields += QStringList{QStringLiteral("entries"), codes.name1, codes.symbol1, codeWithOwner(codes.code1),
                          codes.name2, codes.symbol2, codeWithOwner(codes.code2)};
    if (codes.origin) {
        fields += QStringList{QStringLiteral("read as"), QString::number(codes.origin->codeSystem),
                              codes.origin->name, codes.origin->symbol, setText(codes.origin->set)};
    }
    for (const zandrel::TKeptText &kept : layer.kept.entries()) {
        fields += QStringList{QStringLiteral("kept"), kept.key, kept.text, kept.written,
                              QString::number(kept.version), QString::number(kept.absent)};
    }
    return fields.join(u'|');
}

QString layersOf(const TBoringLog &log)
{
    QString text;
    for (const TRockSoil &layer : log.data.rockSoils)
        text += layerFields(layer) + u'\n';
    return text;
}

// The boring's export in each version, as written from a copy.
QString exportsOf(const TBoringLog &log)
{
    QString text;
    for (int code : {210, 300, 400}) {
        zandrel::TBoringVersion version(code);
        version.agency = log.version.agency;
        TBoringLog copy = log;
        text += grundora::test::writtenCore(copy, version);
    }
    return text;
}

// The ways the soil sheet changes a layer's name, through the function its store calls.
struct NameEdit
{
    const char *label;
    std::function<void(std::vector<TRockSoil> &, std::size_t)> edit;
};

const NameEdit kNameEdits[] = {
    {"typed", [](std::vector<TRockSoil> &layers, std::size_t i) { RenameLayer(layers[i], QStringLiteral("礫混り砂")); }},
    {"emptied", [](std::vector<TRockSoil> &layers, std::size_t i) { RenameLayer(layers[i], QString()); }},
    {"pasted from the next row",
     [](std::vector<TRockSoil> &layers, std::size_t i) {
         RenameLayer(layers[i], layers[(i + 1) % layers.size()].name + QStringLiteral("混り"));
     }},
};

// The survey saved and opened again.
std::unique_ptr<TGrundoraSettingData> reopened(TGrundoraSettingData &survey)
{
    QByteArray entries[2];
    EXPECT_TRUE(survey.SaveToEntries(entries[0], entries[1]));
    auto opened = std::make_unique<TGrundoraSettingData>();
    EXPECT_TRUE(opened->LoadFromEntries(entries[0], entries[1], QStringLiteral("survey.gdx")));
    return opened;
}

// Each edit of every layer of every file, the survey saved and opened, and each name typed back as it was read:
// the borings whose layers or exports differ from the survey's own.
QStringList boringsNotGivenBack(const QStringList &paths, std::span<const NameEdit> edits = kNameEdits)
{
    QStringList differing;
    for (const NameEdit &nameEdit : edits) {
        SCOPED_TRACE(nameEdit.label);
        platform::MessageRecorder messages;
        platform::QuestionRecorder questions;
        TGrundoraSettingData survey;
        std::vector<std::vector<QString>> namesAsRead;
        for (const QString &path : paths) {
            zandrel::ClearErrors();
            grundora::TBoring &boring = *survey.AddBoring();
            EXPECT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString())) << path.toStdString();
            std::vector<TRockSoil> &layers = boring.log.data.rockSoils;
            namesAsRead.emplace_back();
            for (const TRockSoil &layer : layers)
                namesAsRead.back().push_back(layer.name);
            for (std::size_t i = 0; i < layers.size(); ++i)
                nameEdit.edit(layers, i);
        }
        std::unique_ptr<TGrundoraSettingData> opened = reopened(survey);
        if (opened->data.borings.size() != survey.data.borings.size()) {
            ADD_FAILURE() << "the open gave another number of borings";
            return paths;
        }
        for (std::size_t b = 0; b < survey.data.borings.size(); ++b) {
            TBoringLog &saved = survey.data.borings[b]->log;
            TBoringLog &back = opened->data.borings[b]->log;
            bool same = layersOf(back) == layersOf(saved) && exportsOf(back) == exportsOf(saved);
            // A name typed back as read makes the file's own entries the layer's again, after the open as before.
            for (TBoringLog *log : {&saved, &back}) {
                for (std::size_t i = 0; i < log->data.rockSoils.size() && i < namesAsRead[b].size(); ++i)
                    RenameLayer(log->data.rockSoils[i], namesAsRead[b][i]);
            }
            same = same && layersOf(back) == layersOf(saved) && exportsOf(back) == exportsOf(saved);
            if (!same) {
                differing += QString::fromUtf8(nameEdit.label) + QStringLiteral(": ")
                    + QFileInfo(paths[qsizetype(b)]).fileName();
            }
        }
    }
    return differing;
}

QStringList publicFilesOfVersion(const QString &dtdVersion)
{
    QStringList paths;
    for (const char *subfolder : {"boring-xml", "boring-xml-fidelity", "boring-xml-exports", "boring-xml-edits",
                                  "boring-xml-silent"}) {
        const QDir folder(grundora::test::publicDataDir(QString::fromUtf8(subfolder)));
        for (const QString &name : grundora::test::xmlFilesIn(folder)) {
            const QByteArray head = grundora::test::readFile(folder.filePath(name)).left(600);
            if (head.contains(QByteArrayLiteral("DTD_version=\"") + dtdVersion.toLatin1() + '"'))
                paths += folder.filePath(name);
        }
    }
    return paths;
}

TEST(LayerNameReopen, EveryPublic210BoringWithEditedNamesComesBackAsSaved)
{
    const QStringList paths = publicFilesOfVersion(QStringLiteral("2.10"));
    ASSERT_EQ(paths.size(), 15);
    const QStringList differing = boringsNotGivenBack(paths);
    EXPECT_TRUE(differing.isEmpty()) << differing.size() << " of " << paths.size() * std::size(kNameEdits)
                                     << " differ:\n" << differing.join(u'\n').toStdString();
}

// Their layers hold no older entries unless a 3.00 file uses the 2.x element; a typed name stands for the edits.
TEST(LayerNameReopen, Public300And400BoringsWithEditedNamesComeBackAsSaved)
{
    for (const QString &dtdVersion : {QStringLiteral("3.00"), QStringLiteral("4.00")}) {
        SCOPED_TRACE(dtdVersion.toStdString());
        const QStringList paths = publicFilesOfVersion(dtdVersion);
        ASSERT_FALSE(paths.isEmpty());
        const QStringList differing = boringsNotGivenBack(paths, std::span(kNameEdits, 1));
        EXPECT_TRUE(differing.isEmpty()) << differing.join(u'\n').toStdString();
    }
}

// A 2.10 layer whose second entry names another component: the layer keeps the first name, and a 2.10 export
// gives the second entry back only as the file's own.
TEST(LayerNameReopen, EntriesOfA210LayerRenamedAndTypedBackAfterAnOpenAreTheFilesOwn)
{
    const QString p = QStringLiteral("土質岩種区分");
    const QString layer = QStringLiteral("<%1><%1_下端深度>3.20</%1_下端深度><%1_土質岩種区分1>埋土</%1_土質岩種区分1>"
                                         "<%1_土質岩種記号1>FI</%1_土質岩種記号1><%1_分類コード1>09500</%1_分類コード1>"
                                         "<%1_土質岩種区分2>砂利混り砂</%1_土質岩種区分2><%1_土質岩種記号2>S-G</%1_土質岩種記号2>"
                                         "<%1_分類コード2>02002</%1_分類コード2></%1>")
                              .arg(p);
    platform::MessageRecorder messages;
    TGrundoraSettingData survey;
    TBoringLog &log = survey.AddBoring()->log;
    ASSERT_TRUE(grundora::test::readDocumentText(grundora::test::standardDocument(210, layer), log));
    ASSERT_EQ(log.data.rockSoils.size(), 1u);
    const QString asRead = log.data.rockSoils[0].name;
    const QString exportAsRead = exportsOf(log);

    RenameLayer(log.data.rockSoils[0], QStringLiteral("盛土"));
    std::unique_ptr<TGrundoraSettingData> opened = reopened(survey);
    ASSERT_EQ(opened->data.borings.size(), 1u);
    TBoringLog &back = opened->data.borings[0]->log;
    ASSERT_EQ(back.data.rockSoils.size(), 1u);
    EXPECT_EQ(layersOf(back), layersOf(log));
    EXPECT_EQ(back.data.rockSoils[0].nameCodes.name2, QStringLiteral("砂利混り砂"));

    RenameLayer(back.data.rockSoils[0], asRead);
    EXPECT_EQ(exportsOf(back), exportAsRead);
    EXPECT_TRUE(grundora::test::writtenCore(back, zandrel::TBoringVersion(210)).contains(u"\"砂利混り砂\""));
}


// A layer typed into the sheet has the codes of its name; its name emptied takes them along, and the open gives
// back a layer without rock groups, not one with a default group.
TEST(LayerNameReopen, ATypedLayerWhoseNameWasEmptiedComesBackWithoutCodes)
{
    TGrundoraSettingData survey;
    std::vector<TRockSoil> &layers = survey.AddBoring()->log.data.rockSoils;
    TRockSoil layer;
    layer.depth = zandrel::TDepth(1.5);
    layer.name = QStringLiteral("砂質シルト");
    ASSERT_TRUE(GiveLayerCodesFromName(layer));
    RenameLayer(layer, QString());
    ASSERT_TRUE(layer.rockClassSets.empty());
    layers.push_back(layer);

    std::unique_ptr<TGrundoraSettingData> opened = reopened(survey);
    ASSERT_EQ(opened->data.borings.size(), 1u);
    EXPECT_EQ(layersOf(opened->data.borings[0]->log), layersOf(survey.data.borings[0]->log));
}

} // namespace
