// Every command that reports, driven on small fixtures and the public files: which headlines its report shows and
// which rows stand under each. A row stands only under the headline of its kind, and no row's own words say
// otherwise than its headline (a value written or taken in under "could not", or the reverse).

#include "commandtest.h"

#include "app/dialogs/commandreport.h"
#include "bedtestsupport.h"
#include "boringdata/porewaterlevel.h"
#include "boringdata/rocksoil.h"
#include "boringdata/soilpropertydata.h"
#include "document/grundorasettingdata.h"
#include "document/settingcontainer.h"
#include "stb/stbio.h"
#include "testenvironment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace {

using namespace grundora::test;
using zandrel::TEntryKind;

const QString kDetailOpen = QStringLiteral("（");

// What a row's own words say happened, from the end of its message (a detail in brackets at its end aside): not
// carried, taken in, replaced by the file's value, or written as something (supplied or changed). Nothing for
// other words.
enum class Said { NotCarried, TakenIn, Replaced, Written };

std::optional<Said> saidBy(QString reason)
{
    if (reason.endsWith(u'）') && reason.lastIndexOf(kDetailOpen) > 0)
        reason.truncate(reason.lastIndexOf(kDetailOpen));
    const struct
    {
        const char16_t *end;
        Said said;
    } ends[] = {
        {u"ませんでした", Said::NotCarried}, {u"ありません", Said::NotCarried}, {u"読めません", Said::NotCarried},
        {u"読み飛ばしました", Said::NotCarried}, {u"を取り込みました", Said::TakenIn}, {u"追加しました", Said::TakenIn},
        {u"読み込みました", Said::TakenIn}, {u"置き換えました", Said::Replaced}, {u"と書き出しました", Said::Written},
    };
    for (const auto &e : ends) {
        // Bytes a read could not decode are "replaced" too, by a mark: that is no value of the file's.
        if (reason.endsWith(QStringView(e.end))
            && (e.said != Said::Replaced || reason.contains(QStringLiteral("をファイルの「"))))
            return e.said;
    }
    return std::nullopt;
}

// Whether words of said may stand under a headline over rows of kind.
bool agrees(TEntryKind kind, Said said)
{
    switch (kind) {
    case TEntryKind::NotCarried:
        return said == Said::NotCarried;
    case TEntryKind::TakenIn:
        return said == Said::TakenIn || said == Said::Written;
    case TEntryKind::Changed:
        return said == Said::Replaced || said == Said::Written;
    }
    return false;
}

// One row as a route expects it under a headline: its kind and a part of its text.
struct Expected
{
    TEntryKind kind;
    const char *text;
};

// The report's headlines in order, each followed by its rows ("  <file>|<element>|<reason>"), for a failure's
// message and the checks.
QString shown(const QList<TCommandReport> &reports)
{
    QStringList lines;
    for (const TCommandReport &report : reports) {
        for (const TReportSection &section : ReportSections(report)) {
            lines << section.headline;
            for (const TFileReport &file : section.files) {
                for (const TReportRow &row : file.rows)
                    lines << QStringLiteral("  ") + QFileInfo(file.path).fileName() + u'|' + row.element + u'|'
                                 + row.reason;
            }
        }
    }
    return lines.join(u'\n');
}

class ReportHeadlines : public CommandTest
{
protected:
    // A new survey in a new window, as the program starts.
    void newSurvey()
    {
        form.reset();
        showForm();
        form->SetDialogs(dialogs);
        dialogs->reports.clear();
    }

    void importFile(const QString &path, bool asNew)
    {
        dialogs->openAnswers << QStringList{path};
        dialogs->importAnswers << (asNew ? 1 : 0);
        form->mfImportClick();
    }

    void importStb(const QString &path, bool asNew)
    {
        dialogs->openAnswers << QStringList{path};
        dialogs->importAnswers << (asNew ? 1 : 0);
        form->mfStbImpotClick();
    }

    // The first boring of a public exchange file exported by 柱状図へエクスポート to name (its extension the form).
    void exportPublicFile(const QString &file, const QString &name)
    {
        importFile(file, true);
        dialogs->reports.clear();
        dialogs->saveAnswers << folder.filePath(name);
        form->mfExportClick();
        ASSERT_TRUE(QFileInfo::exists(folder.filePath(name)));
    }

    // A soil test result file the program wrote of the fixture's boring.
    QString writtenStbFile()
    {
        grundora::TBoring boring;
        EXPECT_TRUE(ReadStbFile(QStringLiteral(GRUNDORA_STB_FIXTURE_DIR "/full_400.xml"), boring, StbImport::AsNew));
        const QString path = folder.filePath(QStringLiteral("STB0003.xml"));
        EXPECT_TRUE(WriteStbFile(path, boring, 400));
        return path;
    }

    // The boring shown as the user typed it: 標高 12.34, a layer at 2.50 and a water reading; no 孔番, so a merge
    // asks nothing.
    void typedBoring()
    {
        loadBorings({QString()});
        grundora::TBoring &boring = *form->settingData.data.borings[0];
        boring.log.info.height.SetDouble(12.34);
        zandrel::TRockSoil layer;
        layer.depth = zandrel::TDepth(2.5);
        layer.name = QStringLiteral("粘土");
        boring.log.data.rockSoils = {layer};
        TPoreWaterLevel reading;
        reading.date = QStringLiteral("2020-01-01");
        reading.waterLevel = zandrel::TDepth(1.2);
        boring.log.data.poreWaterLevels = {reading};
        form->RefreshDocumentView();
    }

    const TBoringLogInfo &shownInfo() const { return form->settingData.data.borings[0]->log.info; }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
};

QString publicFile(const char *folder, const char *name)
{
    return QDir(publicDataDir(QString::fromUtf8(folder))).filePath(QString::fromUtf8(name));
}

// A 4.00 document with a colour tone that lacks its name at 2.50 m.
QByteArray skippedTone()
{
    return standardDocument(400, QStringLiteral("<色調><色調_下端深度>2.50</色調_下端深度></色調>")).toUtf8();
}

TEST_F(ReportHeadlines, EachRouteShowsItsRowsUnderTheHeadlinesOfTheirKinds)
{
    const QString v110 = publicFile("boring-xml-samples", "BED0110.XML");
    const QString v210 = publicFile("boring-xml", "BOREHOLE_KIK-NET_BED10121000020027.xml");
    const QString v300 = publicFile("boring-xml", "HRRDB_BEDHR54361650007.xml");
    const struct
    {
        const char *name;
        std::function<void()> run;
        std::set<TEntryKind> kinds; // the headlines shown
        std::vector<Expected> rows; // rows that must stand under their kind's headline
    } routes[] = {
        {"exchange XML import as new",
         [this] { importFile(write(QStringLiteral("tone.xml"), skippedTone()), true); },
         {TEntryKind::NotCarried},
         {{TEntryKind::NotCarried, "色調を読み飛ばしました"}}},
        // Into a new survey's empty boring: what the file gives is taken in, each value named.
        {"exchange XML merged into the boring shown",
         [this] { importFile(write(QStringLiteral("tone.xml"), skippedTone()), false); },
         {TEntryKind::NotCarried, TEntryKind::TakenIn},
         {{TEntryKind::NotCarried, "色調を読み飛ばしました"}}},
        // The merge replaces the header and the lists by design, and says what went.
        {"exchange XML merged into a boring the user typed into",
         [&, this] {
             typedBoring();
             importFile(v300, false);
             EXPECT_NE(shownInfo().height.ToString(2), QStringLiteral("12.34"));
             EXPECT_NE(form->settingData.data.borings[0]->log.data.rockSoils.size(), 1u);
         },
         {TEntryKind::Changed, TEntryKind::TakenIn},
         {{TEntryKind::Changed, "標高の「12.34」をファイルの「"},
          {TEntryKind::Changed, "層情報の1件をファイルの"},
          {TEntryKind::Changed, "地下水位の1件をファイルの"},
          {TEntryKind::TakenIn, "孔番が空のため、ファイルの「"}}},
        // The file's 標高 is another than the one shown: the boring keeps its own, and no collar elevation is
        // filled beside it.
        {"soil test result file merged into a boring whose 標高 is typed",
         [this] {
             typedBoring();
             importStb(writtenStbFile(), false);
             EXPECT_EQ(shownInfo().height.ToString(2), QStringLiteral("12.34"));
             EXPECT_TRUE(shownInfo().groundElevation.IsEmpty());
         },
         {TEntryKind::NotCarried, TEntryKind::TakenIn},
         {{TEntryKind::NotCarried, "標高を既に「12.34」で持っているため、ファイルの「12.35」を取り込みませんでした"}}},
        {"soil test result file the program wrote, as new", [this] { importStb(writtenStbFile(), true); },
         {},
         {}},
        {"soil test result file the program wrote, merged into a new survey",
         [this] { importStb(writtenStbFile(), false); },
         {TEntryKind::NotCarried, TEntryKind::TakenIn},
         {{TEntryKind::TakenIn, "調査名が空のため、ファイルの「東山川改修工事に伴う地質調査」を取り込みました"},
          {TEntryKind::TakenIn, "経度が空のため、ファイルの「139度45分05.1234秒」を取り込みました"},
          {TEntryKind::TakenIn, "読み取り精度が新しい孔の既定の「整数部まで」のため、ファイルの「1/1000秒(約3cm)まで」を取り込みました"},
          {TEntryKind::NotCarried, "公開フラグ_コードを既に「1」で持っているため、ファイルの「0」を取り込みませんでした"}}},
        {"soil test result file merged into a boring of its own values",
         [this] {
             loadBorings({"A"});
             form->settingData.data.borings[0]->folder.value = QStringLiteral("OWN");
             form->RefreshDocumentView();
             importStb(writtenStbFile(), false);
         },
         {TEntryKind::NotCarried, TEntryKind::Changed, TEntryKind::TakenIn},
         {{TEntryKind::NotCarried, "孔番を既に「A」で持っているため、ファイルの「No.3」を取り込みませんでした"},
          {TEntryKind::Changed, "フォルダー名の「OWN」をファイルの「BRG0003」に置き換えました"},
          {TEntryKind::TakenIn, "緯度が空のため、ファイルの「35度40分12.5000秒」を取り込みました"}}},
        // A file that states no standards and no public flag has both supplied; a 3.00 file's standards are
        // rewritten for 4.00; what 4.00 has no place for, in the standard form, is not written.
        {"1.10 exported as .xml", [&, this] { exportPublicFile(v110, QStringLiteral("out.xml")); },
         {TEntryKind::NotCarried, TEntryKind::TakenIn},
         {{TEntryKind::TakenIn, "適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました"},
          {TEntryKind::TakenIn, "公開フラグ_コードを「1」と書き出しました"},
          {TEntryKind::TakenIn, "孔内載荷試験_試験方法を「B型(等分布荷重方式3室型)」と書き出しました"},
          {TEntryKind::NotCarried, "孔内載荷試験_試験方法コードの「02」を書き出せませんでした（「99」と書き出しました）"},
          {TEntryKind::NotCarried, "ハンマー落下用具_コードの「2」を書き出せませんでした"}}},
        {"1.10 exported as .bdf", [&, this] { exportPublicFile(v110, QStringLiteral("out.bdf")); },
         {TEntryKind::TakenIn},
         {{TEntryKind::TakenIn, "適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました"},
          {TEntryKind::TakenIn, "公開フラグ_コードを「1」と書き出しました"}}},
        {"2.10 exported as .xml", [&, this] { exportPublicFile(v210, QStringLiteral("out.xml")); },
         {TEntryKind::NotCarried, TEntryKind::TakenIn},
         {{TEntryKind::TakenIn, "適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました"},
          {TEntryKind::TakenIn, "公開フラグ_コードを「1」と書き出しました"},
          {TEntryKind::NotCarried, "ハンマー落下用具_コードの「9」を書き出せませんでした"}}},
        {"2.10 exported as .bdf", [&, this] { exportPublicFile(v210, QStringLiteral("out.bdf")); },
         {TEntryKind::TakenIn},
         {{TEntryKind::TakenIn, "適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました"},
          {TEntryKind::TakenIn, "公開フラグ_コードを「1」と書き出しました"}}},
        {"3.00 exported as .xml", [&, this] { exportPublicFile(v300, QStringLiteral("out.xml")); },
         {TEntryKind::NotCarried, TEntryKind::Changed, TEntryKind::TakenIn},
         {{TEntryKind::Changed, "適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました（書き出すバージョンの規格に書き換えました）"},
          {TEntryKind::TakenIn, "公開フラグ_コードを「1」と書き出しました"},
          {TEntryKind::NotCarried, "N値記録用具_コードの「9」を書き出せませんでした"}}},
        {"3.00 exported as .bdf", [&, this] { exportPublicFile(v300, QStringLiteral("out.bdf")); },
         {TEntryKind::Changed, TEntryKind::TakenIn},
         {{TEntryKind::Changed, "適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました（書き出すバージョンの規格に書き換えました）"},
          {TEntryKind::TakenIn, "公開フラグ_コードを「1」と書き出しました"}}},
        // The survey's hatch set goes whole, by design: the report names it with both counts.
        {"hatch set loaded", [this] {
             dialogs->openAnswers << QStringList{QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default_e.tvhach")};
             form->mfLoadHachClick();
         },
         {TEntryKind::Changed},
         {{TEntryKind::Changed, "ハッチの"}}},
        {"survey document opened with a record its reader skips",
         [this] {
             const QString path = folder.filePath(QStringLiteral("tone.gdx"));
             ASSERT_TRUE(WriteSurveyWithSkippedTone(path));
             ASSERT_TRUE(form->OpenDocument(path));
         },
         {TEntryKind::NotCarried},
         {{TEntryKind::NotCarried, "色調を読み飛ばしました"}}},
        {"boring exported with a character no file could read",
         [this] {
             loadBorings({"A"});
             form->settingData.data.borings[0]->log.info.surveyName = QStringLiteral("調査\uFFFD");
             form->RefreshDocumentView();
             dialogs->saveAnswers << folder.filePath(QStringLiteral("out.xml"));
             form->mfExportClick();
         },
         {TEntryKind::Changed},
         {{TEntryKind::Changed, "元の文字が分からないため「&#xFFFD;」と書き出しました"}}},
        {"laboratory table with a character code page 932 lacks",
         [this] {
             loadBorings({"A"});
             TSoilPropertyData sample;
             sample.sample_name = QStringLiteral("𠮟-1");
             form->settingData.data.borings[0]->samples = {sample};
             form->RefreshDocumentView();
             dialogs->saveAnswers << folder.filePath(QStringLiteral("t.csv"));
             form->mfCsvExportClick();
         },
         {TEntryKind::Changed},
         {{TEntryKind::Changed, "試料名の「𠮟-1」の「𠮟」はShift_JISにない文字のため「?」と書き出しました"}}},
    };
    for (const auto &route : routes) {
        SCOPED_TRACE(route.name);
        newSurvey();
        route.run();
        const QString text = shown(dialogs->reports);
        std::set<TEntryKind> kinds;
        for (const TCommandReport &report : dialogs->reports) {
            for (const TReportSection &section : ReportSections(report)) {
                kinds.insert(section.kind);
                for (const TFileReport &file : section.files) {
                    for (const TReportRow &row : file.rows) {
                        EXPECT_EQ(row.kind, section.kind);
                        const std::optional<Said> said = saidBy(row.reason);
                        EXPECT_TRUE(!said || agrees(section.kind, *said))
                            << "under " << section.headline.toStdString() << ": " << row.reason.toStdString();
                    }
                }
            }
        }
        EXPECT_EQ(kinds, route.kinds) << text.toStdString();
        for (const Expected &expected : route.rows) {
            bool found = false;
            for (const TCommandReport &report : dialogs->reports) {
                for (const TReportSection &section : ReportSections(report)) {
                    for (const TFileReport &file : section.files) {
                        for (const TReportRow &row : file.rows)
                            found = found
                                 || (section.kind == expected.kind && row.reason.contains(QString::fromUtf8(expected.text)));
                    }
                }
            }
            EXPECT_TRUE(found) << expected.text << " under its headline in\n" << text.toStdString();
        }
    }
}

} // namespace
