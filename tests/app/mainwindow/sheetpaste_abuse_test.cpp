// Text from the clipboard into the record sheets: whatever is pasted, nothing crashes, and the boring stored from
// the sheets comes back the same when it is shown and stored again.

#include "commandtest.h"
#include "sheetpastecheck.h"

#include "platform/widgets/datagrid.h"

namespace grundora::test {
namespace {

class SheetPasteAbuse : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    }
    // Pastes text into every record sheet of an empty boring and checks the stores.
    void pasteEverywhere(const QString &text)
    {
        for (int index = 0; index < PastedSheetCount; ++index) {
            form->settingData.data.borings.front()->log.data = {};
            form->ShowBoring(0);
            PasteIntoSheet(*form, index, text);
            EXPECT_EQ(StoreTwiceDifference(*form), QString()) << index;
        }
    }
    // The texts of a real boring's sheets as a copy of all their normal cells gives them.
    QStringList copiedSheets()
    {
        dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
        dialogs->importAnswers << 0;
        answerQuestions({platform::Answer::Ok, platform::Answer::Ok});
        form->mfImportClick();
        QStringList texts;
        for (platform::DataGrid *sheet : {form->SoilSheet, form->WaterLevelSheet, form->SitePermeabilitySheet,
                                          form->SptSheet}) {
            sheet->setSelectedCells(QRect(1, 1, sheet->columnCount() - 1, sheet->rowCount() - 1));
            texts << sheet->selectionText();
        }
        return texts;
    }
};

TEST_F(SheetPasteAbuse, EveryPrefixOfARealBoringsCopiedSheet)
{
    const QStringList texts = copiedSheets();
    ASSERT_EQ(texts.size(), PastedSheetCount);
    // The boring's 14 layers and 22 tests, each a line.
    EXPECT_GE(texts[0].count(u'\n'), 13);
    EXPECT_GE(texts[3].count(u'\n'), 21);
    for (int index = 0; index < PastedSheetCount; ++index) {
        ASSERT_FALSE(texts[index].isEmpty()) << index;
        // Every prefix into the sheet it came from, an empty boring each time.
        for (qsizetype length = 0; length <= texts[index].size(); ++length) {
            form->settingData.data.borings.front()->log.data = {};
            form->ShowBoring(0);
            PasteIntoSheet(*form, index, texts[index].left(length));
            const QString difference = StoreTwiceDifference(*form);
            ASSERT_EQ(difference, QString()) << index << " at " << length;
        }
    }
}

TEST_F(SheetPasteAbuse, LineBreaksSizesAndUnusualCharacters)
{
    const QString row = QStringLiteral("2.5\t50/10\t砂\t1.0E-05");
    QString tenThousand;
    for (int i = 0; i < 10000; ++i)
        tenThousand += QString::number(i) + QStringLiteral("\t") + QString::number(i % 60) + QStringLiteral("\tx\n");
    const QString cases[] = {
        row + u'\r' + row + u'\r' + row,
        row + u'\n' + row + u'\n',
        row + QStringLiteral("\r\n") + row + QStringLiteral("\r\n"),
        row + QStringLiteral("\t\t\t\t\tmore\tcolumns\tthan\tthe\tgrid"),
        QString(20, u'\n') + row,
        tenThousand,
        QStringLiteral("1\t\0\t\0x") + QChar(0) + QStringLiteral("end"),
        QString(QChar(0xD800)) + QStringLiteral("\t") + QChar(0xDC00) + QStringLiteral("\t") + QChar(0xDFFF),
        QStringLiteral("\"quoted\ttab\"\t\"line\nbreak\"\t\"\""),
        QStringLiteral("-1\t-50/-1\t \t-0"),
        QStringLiteral("99999999999\t2147483647/214748364\t1e309\t1E+2147483647"),
        QStringLiteral("　全角　\t５０\t令和元年５月１日\t泥水位"),
    };
    for (const QString &text : cases) {
        SCOPED_TRACE(text.left(60).toStdString());
        pasteEverywhere(text);
    }
}

// More rows pasted than the sheet has: the sheet grows to take them all and stores what it shows.
TEST_F(SheetPasteAbuse, APasteLongerThanTheSheetAddsRows)
{
    QString text;
    for (int i = 1; i <= 30; ++i)
        text += QStringLiteral("%1\t%1\n").arg(i);
    form->ShowBoring(0);
    PasteIntoSheet(*form, 3, text);
    EXPECT_EQ(form->SptSheet->rowCount(), 1 + 30);
    ASSERT_TRUE(form->StoreBoring());
    EXPECT_EQ(form->currentBoring->log.data.spts.size(), std::size_t(30));
    EXPECT_EQ(StoreTwiceDifference(*form), QString());
}

} // namespace
} // namespace grundora::test
