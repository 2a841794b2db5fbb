// The chart settings' saved form gives back every value the settings sheet takes, digit for digit: each number row
// of the three pages takes a text with every decimal its field allows, the document is saved to a file and
// opened anew, and each row shows the text typed.

#include "settingpagetestsupport.h"

#include "document/grundorasettingdata.h"
#include "graph/basicitemdefine.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>

namespace {

using grundora::test::PlainSettingSheet;
using zandrel::graph::TBasicItemDefine;

// A text with every decimal the field allows, in its plain form, on the side of the scale the row's end lies.
QString fullText(const TBasicItemDefine &item)
{
    const std::optional<platform::NumberField> field = item.numberField();
    const int decimals = field ? field->decimals : 0;
    QString text = QStringLiteral("37");
    if (decimals > 0)
        text += u'.' + QStringLiteral("37373737").left(decimals);
    return item.caption().startsWith(QStringLiteral("最小値")) ? u'-' + text : text;
}

// A sheet over the document's chart with the rows of one page.
struct PageSheet
{
    PageSheet(TGrundoraSettingData &document, int tab)
    {
        sheet.attachGraph(&document.chart);
        pages.SetPressureDecimals(document.chart.pressure_unit.value);
        pages.BuildPage(tab);
    }
    PlainSettingSheet sheet;
    graph_::TGrundoraGraphSettingPages pages{sheet};
};

bool isTypedNumberRow(const TBasicItemDefine &item)
{
    return !item.readOnly() && item.numberField() && item.kind() != zandrel::graph::ItemKindNumberList;
}

TEST(ChartSettingsSavedForm, GivesBackEveryNumberTheSheetTook)
{
    for (const bool binaryPressure : {false, true}) {
        SCOPED_TRACE(binaryPressure ? "uniaxial and consolidation apart" : "one pressure column");
        TGrundoraSettingData saved;
        saved.chart.auto_scale.value = false;
        saved.chart.SetBinaryPressure(binaryPressure);
        std::map<std::pair<int, std::size_t>, QString> typed;
        for (const int tab : {0, 1, 2}) {
            PageSheet page(saved, tab);
            const auto &items = page.sheet.items();
            for (std::size_t at = 0; at < items.size(); ++at) {
                TBasicItemDefine &item = *items[at];
                if (!isTypedNumberRow(item))
                    continue;
                QString text = fullText(item);
                const QString entered = text;
                ASSERT_TRUE(item.SetTextChecked(text)) << item.caption().toStdString() << " " << entered.toStdString();
                ASSERT_EQ(item.GetText(), entered) << item.caption().toStdString() << ": held as typed";
                typed[std::pair{tab, at}] = entered;
            }
        }
        ASSERT_GE(typed.size(), 30u);

        QTemporaryDir scratch;
        QString folder = scratch.path();
        if (const QString out = qEnvironmentVariable("GRUNDORA_TEST_OUT_DIR"); !out.isEmpty()) {
            folder = out + QStringLiteral("/document");
            QDir().mkpath(folder);
        }
        const QString path = folder + QStringLiteral("/chartnumbers%1.gdx").arg(binaryPressure ? 2 : 1);
        ASSERT_TRUE(saved.SaveToFile(path));
        TGrundoraSettingData opened;
        ASSERT_TRUE(opened.LoadFromFile(path));
        for (const int tab : {0, 1, 2}) {
            PageSheet page(opened, tab);
            const auto &items = page.sheet.items();
            for (std::size_t at = 0; at < items.size(); ++at) {
                if (!isTypedNumberRow(*items[at]))
                    continue;
                EXPECT_EQ(items[at]->GetText(), (typed[std::pair{tab, at}]))
                    << "page " << tab << ", " << items[at]->caption().toStdString() << " (row " << at << ")";
            }
        }
    }
}

// A depth setting a file holds with more decimals than the sheet shows by default is written back with them all.
TEST(ChartSettingsSavedForm, KeepsEveryDecimalOfADepthSetting)
{
    TGrundoraSettingData saved;
    saved.chart.scale_step.value = zandrel::TDepth(399900);
    saved.chart.level_diff.value = zandrel::TDepth(-12345);
    QByteArray xml;
    QByteArray json;
    ASSERT_TRUE(saved.SaveToEntries(xml, json));
    // The entry is UTF-16 (little-endian).
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(xml.constData()), xml.size() / 2);
    EXPECT_TRUE(text.contains(QStringLiteral("<scale_step>3.999</scale_step>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<level_diff>-0.12345</level_diff>")));
    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromEntries(xml, json, QStringLiteral("/kept.gdx")));
    EXPECT_EQ(opened.chart.scale_step.value.value, 399900);
    EXPECT_EQ(opened.chart.level_diff.value.value, -12345);
}

} // namespace
