// The key/value list editor: lines added and deleted by key, and never fewer than one line.

#include "platform/widgets/valuelisteditor.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::ValueListEditor;

QStringList linesOf(const ValueListEditor &list)
{
    // Each line reads as key=value, so an empty line gives a bare "=".
    QStringList lines;
    for (int line = 0; line < list.lineCount(); ++line)
        lines << list.key(line) + u'=' + list.value(line);
    return lines;
}

TEST(ValueListEditor, LinesAreAddedAndDeletedByKey)
{
    ValueListEditor list(QStringLiteral("座標定義"), QStringLiteral("座標値"));
    EXPECT_EQ(list.horizontalHeaderItem(1)->text(), "座標値");
    EXPECT_EQ(linesOf(list), QStringList{"="}) << "an empty list shows one empty line";
    list.addLine(QStringLiteral("X"), QStringLiteral("1"));
    list.addLine(QStringLiteral("Y"), QStringLiteral("2"));
    EXPECT_EQ(linesOf(list), QStringList({"X=1", "Y=2"})) << "the first line fills the empty one";

    // Insert adds an empty line below the current one and moves to it: from row 0 to row 1.
    // Ctrl+Delete then removes that current line.
    list.setCurrentCell(0, 0);
    QTest::keyClick(&list, Qt::Key_Insert);
    EXPECT_EQ(linesOf(list), QStringList({"X=1", "=", "Y=2"}));
    EXPECT_EQ(list.currentRow(), 1);
    QTest::keyClick(&list, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(linesOf(list), QStringList({"X=1", "Y=2"}));

    // From row 1, the last, Down adds row 2 and moves there; row 2 is empty, so the second Down
    // adds nothing.
    list.setCurrentCell(1, 1);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.lineCount(), 3) << "Down on a last line with text adds one";
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.lineCount(), 3) << "but not below an empty one";

    // One delete more than the three lines: once a single line is left, deleting it leaves an
    // empty one.
    for (int i = 0; i < 4; ++i)
        list.deleteLine(0);
    EXPECT_EQ(linesOf(list), QStringList{"="});
    // A key without a value also fills the empty line instead of adding a second.
    list.addLine(QStringLiteral("Z"), QString());
    EXPECT_EQ(linesOf(list), QStringList{"Z="});
    list.clearLines();
    EXPECT_EQ(linesOf(list), QStringList{"="});
}

} // namespace
