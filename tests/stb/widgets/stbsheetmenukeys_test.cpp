// The export editor's menu gives the keys back as the main window's does: one Escape closes it, opened by its access
// key or by a click on its title, and the field the user was typing in has the keys again; Alt pressed alone takes
// none. The toolkit's bar kept them, showing nothing of it: the next characters were lost and Return opened the
// menu again. An input method's text reaches the field too: the menu, closing, left the focus to no window.

#include "stbsheettestsupport.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace grundora::test;

enum class StbMenuOpening { AccessKey, Click, AltAlone };

class StbMenuKeys : public ::testing::TestWithParam<StbMenuOpening>
{
protected:
    void SetUp() override
    {
        TStbSheetDialog &dialog = *editor.dialog;
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.OrganizerEdit->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(dialog.OrganizerEdit, QStringLiteral("abc"));
        ASSERT_EQ(QApplication::focusWidget(), dialog.OrganizerEdit);
    }

    QWindow *handle() const { return editor.dialog->windowHandle(); }
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(handle(), code, modifiers);
    }

    EditorTest editor{surveyOf({"B-1"})};
};

TEST_P(StbMenuKeys, TheFieldHasTheKeysAgain)
{
    TStbSheetDialog &dialog = *editor.dialog;
    QMenuBar *bar = dialog.DialogMainMenu;
    QMenu *file = bar->actions().value(0)->menu();
    ASSERT_EQ(file->title(), QStringLiteral("ファイル(&F)"));
    switch (GetParam()) {
    case StbMenuOpening::AccessKey:
        key(Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(file->isVisible());
        key(Qt::Key_Escape);
        break;
    case StbMenuOpening::Click: {
        const QPoint at = bar->mapTo(&dialog, bar->actionGeometry(file->menuAction()).center());
        QTest::mouseMove(handle(), at);
        QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(file->isVisible());
        key(Qt::Key_Escape);
        break;
    }
    case StbMenuOpening::AltAlone:
        QTest::keyPress(handle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(handle(), Qt::Key_Alt, Qt::NoModifier);
        break;
    }
    EXPECT_TRUE(dialog.isVisible()) << "the Escape closed the editor";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar->activeAction(), nullptr) << "the bar keeps a title";
    EXPECT_EQ(QApplication::focusWidget(), dialog.OrganizerEdit);
    key(Qt::Key_9);
    EXPECT_EQ(dialog.OrganizerEdit->text(), QStringLiteral("abc9"));
    // An input method's text goes where the window system sends it, to the object that has the focus: none when
    // the menu left the focus to no window.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("調査"));
    if (QObject *focus = QGuiApplication::focusObject())
        QCoreApplication::sendEvent(focus, &commit);
    EXPECT_EQ(dialog.OrganizerEdit->text(), QStringLiteral("abc9調査"));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Return opened a menu";
}

const char *const kStbMenuOpeningNames[] = {"AccessKey", "Click", "AltAlone"};

void PrintTo(StbMenuOpening opening, std::ostream *out)
{
    *out << kStbMenuOpeningNames[int(opening)];
}

std::string stbOpeningName(const ::testing::TestParamInfo<StbMenuOpening> &info)
{
    return kStbMenuOpeningNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryOpening, StbMenuKeys,
                         ::testing::Values(StbMenuOpening::AccessKey, StbMenuOpening::Click, StbMenuOpening::AltAlone),
                         stbOpeningName);

} // namespace
