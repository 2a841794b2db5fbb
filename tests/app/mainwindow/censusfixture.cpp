#include "censusfixture.h"

#include "app/dialogs/mainformdialogs.h"
#include "app/preview/previewform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>
#include <QTest>
#include <QWidget>

namespace grundora::test {

QWidget *shownForKeys(QWidget *window)
{
    if (!window)
        return nullptr;
    window->show();
    window->raise();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    return window;
}

void CensusFixture::SetUp()
{
    MainFormTest::SetUp();
    showForm();
    ASSERT_NE(shownForKeys(form.get()), nullptr);
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    form->AddSampleButton->click();
    QCoreApplication::processEvents();
    form->CommandDialogs();
}

void CensusFixture::TearDown()
{
    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainFormTest::TearDown();
}

TPreviewForm *CensusFixture::openPreview()
{
    form->settingData.chart.auto_scale.value = false;
    if (!PreviewForm())
        form->mpGrundoraClick();
    return static_cast<TPreviewForm *>(shownForKeys(PreviewForm()));
}

} // namespace grundora::test
