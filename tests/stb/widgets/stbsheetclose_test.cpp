// The editor's close follows the one close rule: every open editor is committed whatever its widget (the local
// coordinates' list, the sample grid), every refused text is told in one message at the first close, and the next
// close leaves without them, whichever way the user closes (the close box or Alt+F4, ファイル > 閉じる, Escape with
// no cell being edited, the dialog's reject).

#include "stbsheettestsupport.h"

#include "boringdata/boringloginfo.h"
#include "boringdata/soilpropertydata.h"
#include "foundation/values/novalue.h"
#include "platform/messages.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/valuelisteditor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace grundora::test;

enum class Close { Box, Menu, Escape, Reject };

const char *nameOf(Close way)
{
    const char *names[] = {"close box", "閉じる", "Escape", "reject"};
    return names[int(way)];
}

void settleAfterClose()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// A survey of one boring with a local coordinate and a whole position.
grundora::TData surveyWithPosition()
{
    grundora::TData survey = surveyOf({QStringLiteral("B1")});
    TBoringLogInfo &info = survey.borings.front()->log.info;
    info.localCoordinates = {{QStringLiteral("X"), QStringLiteral("4000.000")}};
    info.coordinates.emplace_back();
    zandrel::TCoodinate &longitude = info.coordinates.front().longitude;
    longitude.degreeText = QStringLiteral("136");
    longitude.minuteText = QStringLiteral("10");
    longitude.secondText = QStringLiteral("58.2");
    EXPECT_TRUE(longitude.SetFromText());
    return survey;
}

// Said after the refused texts a close told of.
const QString kNextCloseLeaves = QStringLiteral("もう一度閉じると、これらの欄は元の値のまま閉じます");

struct CloseTest
{
    platform::MessageRecorder messages;
    EditorTest editor;
    TStbSheetDialog &dialog = *editor.dialog;

    explicit CloseTest(grundora::TData survey = surveyWithPosition())
        : editor(std::move(survey))
    {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    ~CloseTest()
    {
        for (int tries = 0; tries < 3 && dialog.isVisible(); ++tries)
            close(Close::Box);
    }
    void close(Close way)
    {
        switch (way) {
        case Close::Box: {
            // The window system's close request: the close box and Alt+F4 alike.
            QCloseEvent request;
            QCoreApplication::sendEvent(dialog.windowHandle(), &request);
            break;
        }
        case Close::Menu: dialog.mfClose->trigger(); break;
        case Close::Escape: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
        case Close::Reject: dialog.reject(); break;
        }
        settleAfterClose();
    }
    // Opens the list's editor on a cell and types over the text it holds.
    void typeInList(int line, int column, const QString &text)
    {
        platform::ValueListEditor &list = *dialog.LocalCoodinateList;
        list.setFocus();
        list.setCurrentCell(line, column);
        list.edit(list.currentIndex());
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(field && list.isAncestorOf(field)) << "the cell's editor is open";
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Types over an edit's text with the focus in it.
    void typeOver(QLineEdit *edit, const QString &text)
    {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Types over a cell's text with its editor open, as keys do.
    QLineEdit *typeInCell(int row, const QString &text)
    {
        platform::DataGrid &grid = *dialog.TestSheet;
        grid.setFocus();
        grid.setCurrentCell(row, 1);
        grid.edit(grid.model()->index(row, 1));
        auto *line = qobject_cast<QLineEdit *>(grid.inplaceEditor());
        EXPECT_NE(line, nullptr);
        if (!line)
            return nullptr;
        line->selectAll();
        QTest::keyClicks(line, text);
        return line;
    }
    const TTextPair &storedCoordinate() const { return editor.survey.borings.front()->log.info.localCoordinates.at(0); }
};

// A text typed into the list with its editor open is stored at the close, the definition as the value.
TEST(StbSheetClose, ALocalCoordinateTypedWithItsEditorOpenIsStoredAtEveryClose)
{
    for (const Close way : {Close::Box, Close::Menu, Close::Reject}) {
        for (const int column : {0, 1}) {
            SCOPED_TRACE(testing::Message() << nameOf(way) << ", column " << column);
            CloseTest t;
            t.typeInList(0, column, QStringLiteral("12.34567"));
            t.close(way);
            EXPECT_FALSE(t.dialog.isVisible());
            EXPECT_EQ(t.messages.messages(), QStringList());
            EXPECT_EQ(column == 0 ? t.storedCoordinate().definition : t.storedCoordinate().value, "12.34567");
            EXPECT_EQ(column == 0 ? t.storedCoordinate().value : t.storedCoordinate().definition,
                      column == 0 ? "4000.000" : "X");
        }
    }
}

// Escape in a cell being edited leaves the cell, not the window; Escape with none being edited is a close, by the
// close rule: what is typed elsewhere is stored, never dropped.
TEST(StbSheetClose, EscapeLeavesTheCellFirstThenClosesByTheRule)
{
    CloseTest t;
    t.typeOver(t.dialog.FolderNameEdit, QStringLiteral("F1"));
    t.typeInList(0, 1, QStringLiteral("1"));
    t.close(Close::Escape);
    ASSERT_TRUE(t.dialog.isVisible()) << "Escape took back the cell's text only";
    EXPECT_EQ(t.dialog.LocalCoodinateList->value(0), "4000.000");
    t.close(Close::Escape);
    EXPECT_FALSE(t.dialog.isVisible());
    EXPECT_EQ(t.editor.boring(0).folder.value, "F1");
    EXPECT_EQ(t.messages.messages(), QStringList());
}

// A refused serial and an angle lacking its minutes: both are told at the first close, in one message; the next
// close leaves without them, the boring keeping what it held.
TEST(StbSheetClose, EveryRefusedTextIsToldAtOnceAndTheNextCloseLeaves)
{
    const QString told =
        QStringLiteral("連番に入力できる数値ではありません\n経度は度、分、秒をすべて入力してください\n") + kNextCloseLeaves;
    for (const Close way : {Close::Box, Close::Menu, Close::Escape, Close::Reject}) {
        SCOPED_TRACE(nameOf(way));
        CloseTest t;
        t.typeOver(t.dialog.IndexEdit, QStringLiteral("abc"));
        typeInto(t.dialog.LongitudeMinEdit, QString());
        t.close(way);
        EXPECT_TRUE(t.dialog.isVisible());
        EXPECT_EQ(t.messages.messages(), QStringList{told});
        t.messages.clear();
        t.close(way);
        EXPECT_FALSE(t.dialog.isVisible()) << "told once, the user can leave";
        EXPECT_EQ(t.messages.messages(), QStringList());
        const grundora::TBoring &boring = t.editor.boring(0);
        EXPECT_EQ(boring.index.value, 1);
        EXPECT_EQ(boring.log.info.coordinates.front().longitude.minuteText, "10");
    }
}

// A refusal found anew after the first close is told with the one still standing.
TEST(StbSheetClose, ATextRefusedAfterTheFirstCloseIsToldWithTheOthers)
{
    CloseTest t;
    t.typeOver(t.dialog.IndexEdit, QStringLiteral("abc"));
    t.close(Close::Box);
    typeInto(t.dialog.LongitudeSecEdit, QStringLiteral("x"));
    t.messages.clear();
    t.close(Close::Box);
    EXPECT_TRUE(t.dialog.isVisible());
    EXPECT_EQ(t.messages.messages(),
              QStringList{QStringLiteral("連番に入力できる数値ではありません\n経度 秒に入力できる数値ではありません\n")
                          + kNextCloseLeaves});
    t.close(Close::Box);
    EXPECT_FALSE(t.dialog.isVisible());
}

// What a close told belongs to the values shown: loaded anew, the fields are told again, the angle's empty minutes
// as well (an empty text never reads as mended).
TEST(StbSheetClose, WhatWasToldIsToldAgainOnceTheFieldsAreLoadedAnew)
{
    CloseTest t;
    const QString told =
        QStringLiteral("経度 度には整数を入力してください\n経度は度、分、秒をすべて入力してください\n") + kNextCloseLeaves;
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        typeInto(t.dialog.LongitudeDegEdit, QStringLiteral("1.5"));
        typeInto(t.dialog.LongitudeMinEdit, QString());
        t.messages.clear();
        t.close(Close::Box);
        EXPECT_EQ(t.messages.messages(), QStringList{told});
        EXPECT_TRUE(t.dialog.isVisible());
        t.dialog.SetData(t.editor.survey);
    }
}

// A boring without samples: what is typed into its column is the sample made at the close, whichever way it is
// closed (Escape leaves a cell being edited first: the text is committed by Return before it).
TEST(StbSheetClose, TheColumnOfABoringWithoutSamplesIsStoredAsASampleAtEveryClose)
{
    for (const Close way : {Close::Box, Close::Menu, Close::Escape, Close::Reject}) {
        SCOPED_TRACE(nameOf(way));
        grundora::TData survey = surveyWithPosition();
        survey.borings.front()->samples.clear();
        CloseTest t(std::move(survey));
        QLineEdit *editor = t.typeInCell(11, QStringLiteral("12.3"));
        ASSERT_NE(editor, nullptr);
        if (way == Close::Escape) {
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        t.close(way);
        EXPECT_FALSE(t.dialog.isVisible());
        EXPECT_EQ(t.messages.messages(), QStringList());
        const grundora::TBoring &boring = t.editor.boring(0);
        ASSERT_EQ(boring.samples.size(), 1u);
        EXPECT_EQ(boring.samples.front().shear_total_strength, 12.3);
    }
}

// A cell's text refused at a close is told with what the next close does, and stands in the cell's editor again for
// its correction; the next close finding it there leaves without it, the sample keeping its value. Mended, it is
// stored.
TEST(StbSheetClose, ACellRefusedAtACloseComesBackForCorrectionAndTheNextCloseLeaves)
{
    for (const bool mended : {false, true}) {
        SCOPED_TRACE(mended ? "mended" : "left as told");
        CloseTest t;
        t.typeInCell(11, QStringLiteral("12.34"));
        t.close(Close::Box);
        ASSERT_TRUE(t.dialog.isVisible());
        EXPECT_EQ(t.messages.messages(),
                  QStringList{QStringLiteral("全応力 せん断強さには小数第1位までの数値を入力してください\n")
                              + kNextCloseLeaves});
        auto *editor = qobject_cast<QLineEdit *>(t.dialog.TestSheet->inplaceEditor());
        ASSERT_NE(editor, nullptr) << "the text typed is back in the cell's editor";
        EXPECT_EQ(editor->text(), "12.34");
        EXPECT_EQ(t.dialog.TestSheet->cellText(11, 1), QString()) << "the cell shows what it holds";
        t.messages.clear();
        if (mended) {
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("12.5"));
        }
        t.close(Close::Box);
        EXPECT_FALSE(t.dialog.isVisible());
        EXPECT_EQ(t.messages.messages(), QStringList());
        EXPECT_EQ(t.editor.boring(0).samples.front().shear_total_strength, mended ? 12.5 : zandrel::NoValueDouble);
    }
}

} // namespace
