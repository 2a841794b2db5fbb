// The preview's menus give the keys back as the main window's do: one Escape closes a menu opened by its access key
// or by a click on its title, and the boring tabs, where the user was, have the keys again; Alt pressed alone takes
// none. The toolkit's bar kept them, showing nothing of it: the next arrow went along the menu titles instead of the
// tabs, and Return opened ファイル again.

#include "app/preview/previewform.h"

#include "document/grundorasettingdata.h"
#include "platform/messages.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

enum class PreviewMenuOpening { AccessKey, Click, AltAlone };

class PreviewMenuKeys : public ::testing::TestWithParam<PreviewMenuOpening>
{
protected:
    void SetUp() override
    {
        for (const char *name : {"A-1", "B-2"})
            document.AddBoring()->log.info.boringName = QString::fromLatin1(name);
        ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
        form = PreviewForm();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        tabs = form->findChild<QTabBar *>(QStringLiteral("BoringTabs"));
        ASSERT_NE(tabs, nullptr);
        tabs->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), tabs);
    }

    void TearDown() override
    {
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(form->windowHandle(), code, modifiers);
    }

    QMenu *fileMenu() const { return form->menuBar()->actions().value(0)->menu(); }

    platform::MessageRecorder messages;
    TGrundoraSettingData document;
    TPreviewForm *form = nullptr;
    QTabBar *tabs = nullptr;
};

TEST_P(PreviewMenuKeys, TheTabsHaveTheKeysAgain)
{
    QMenuBar *bar = form->menuBar();
    ASSERT_EQ(fileMenu()->title(), QStringLiteral("ファイル(&F)"));
    switch (GetParam()) {
    case PreviewMenuOpening::AccessKey:
        key(Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(fileMenu()->isVisible());
        key(Qt::Key_Escape);
        break;
    case PreviewMenuOpening::Click: {
        const QPoint at = bar->mapTo(form, bar->actionGeometry(fileMenu()->menuAction()).center());
        QTest::mouseMove(form->windowHandle(), at);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(fileMenu()->isVisible());
        key(Qt::Key_Escape);
        break;
    }
    case PreviewMenuOpening::AltAlone:
        QTest::keyPress(form->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(form->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        break;
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar->activeAction(), nullptr) << "the bar keeps a title";
    EXPECT_EQ(QApplication::focusWidget(), tabs);
    key(Qt::Key_Right);
    EXPECT_EQ(form->boringIndex(), 1) << "the arrow did not reach the tabs";
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Return opened a menu";
    EXPECT_TRUE(messages.messages().isEmpty());
}

const char *const kPreviewMenuOpeningNames[] = {"AccessKey", "Click", "AltAlone"};

void PrintTo(PreviewMenuOpening opening, std::ostream *out)
{
    *out << kPreviewMenuOpeningNames[int(opening)];
}

std::string previewOpeningName(const ::testing::TestParamInfo<PreviewMenuOpening> &info)
{
    return kPreviewMenuOpeningNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryOpening, PreviewMenuKeys,
                         ::testing::Values(PreviewMenuOpening::AccessKey, PreviewMenuOpening::Click,
                                           PreviewMenuOpening::AltAlone),
                         previewOpeningName);

} // namespace
