// The census of the colour dialog the chart settings open on a colour row (and the grain-size colours on a cell):
// the number census of the windows leaves Qt's colour dialogs out, so its typed fields are given the census's texts
// here. Its HTML field takes a colour's text, not a number.

#include "mainformfixture.h"
#include "numbercensusrun.h"

#include "app/preview/previewform.h"
#include "app/preview/previewsetupdialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace grundora::test {
namespace {

using ColourDialogCensus = MainFormTest;

TEST_F(ColourDialogCensus, ChartSettingsColourDialog)
{
    showForm();
    loadBorings({QStringLiteral("B1")});
    form->mpGrundoraClick();
    ASSERT_NE(PreviewForm(), nullptr);
    PreviewForm()->msSetupClick();
    TPreviewSetupDialog *settings = PreviewSetupDialog();
    ASSERT_NE(settings, nullptr);
    auto *dialog = settings->findChild<QColorDialog *>(QStringLiteral("SelColorDialog"));
    ASSERT_NE(dialog, nullptr);
    const CensusWindow window{QStringLiteral("色を選択"),
                              [dialog]() -> QWidget * {
                                  dialog->show();
                                  dialog->activateWindow();
                                  (void)QTest::qWaitForWindowActive(dialog);
                                  return dialog;
                              },
                              {{QStringLiteral("ColorHtmlEdit")}, {}},
                              true};
    const CensusReport report = runWindowCensus(window, messages);
    // Hue, saturation, value, red, green, blue (alpha is not shown).
    EXPECT_EQ(report.places, 6);
    dialog->hide();
    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace grundora::test
