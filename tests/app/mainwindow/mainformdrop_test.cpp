/*
 * Sends drag-enter and drop events straight to the main window and checks which URLs it takes.
 * Local files ending in bdf or gdx are accepted as links, while a local text file and a remote gdx
 * are refused. The serialized document is compared before and after all cases, so a handler that
 * altered the survey within the event would show up.
 */
#include "commandtest.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using grundora::test::CommandTest;
using grundora::test::tabTexts;

using DropOnWindow = CommandTest;

TEST_F(DropOnWindow, DocumentsAreLinkedAndDroppingChangesNothing)
{
    // Mixed case in the names means the suffix must be matched without regard to case. The files
    // exist, so no refusal comes from a missing one.
    for (const char *name : {"x.BDF", "y.Gdx", "z.txt"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    loadBorings({"A"});
    const QByteArray before = [this] {
        QByteArray xml, json;
        form->settingData.SaveToEntries(xml, json);
        return xml + json;
    }();
    const struct
    {
        const char *name;
        QList<QUrl> urls;
        bool accepted;
    } cases[] = {
        {"bdf", {QUrl::fromLocalFile(folder.filePath("x.BDF"))}, true},
        {"gdx", {QUrl::fromLocalFile(folder.filePath("y.Gdx"))}, true},
        {"txt", {QUrl::fromLocalFile(folder.filePath("z.txt"))}, false},
        {"remote", {QUrl(QStringLiteral("https://example.org/y.gdx"))}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData data;
        data.setUrls(c.urls);
        const QPoint inside = form->rect().center();
        QDragEnterEvent enter(inside, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        QDropEvent drop(QPointF(inside), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        EXPECT_EQ(drop.isAccepted(), c.accepted);
        // Both events offer copy and link, so the window itself has to settle on link.
        if (c.accepted) {
            EXPECT_EQ(enter.dropAction(), Qt::LinkAction);
            EXPECT_EQ(drop.dropAction(), Qt::LinkAction);
        }
    }
    QByteArray xml, json;
    form->settingData.SaveToEntries(xml, json);
    EXPECT_EQ(xml + json, before);
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "(孔の追加+)"}));
}

} // namespace
