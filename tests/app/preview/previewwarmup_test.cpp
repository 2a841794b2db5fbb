#include "app/preview/previewwarmup.h"

#include "app/preview/previewform.h"
#include "document/bedimport.h"
#include "document/grundorasettingdata.h"
#include "platform/messages.h"
#include "testenvironment.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The page the preview's first opening paints of the document's first boring, the window closed again.
QImage firstPage(TGrundoraSettingData &document)
{
    EXPECT_TRUE(ShowPreviewForm(nullptr, &document, 0));
    QCoreApplication::processEvents();
    QImage page = PreviewForm()->findChild<QWidget *>(QStringLiteral("ViewImage"))->grab().toImage();
    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return page;
}

QByteArray savedSettings(const TGrundoraSettingData &document)
{
    QByteArray entries;
    QByteArray settings;
    EXPECT_TRUE(document.SaveToEntries(entries, settings));
    return entries + settings;
}

// The warm-up draws with a chart of its own: the document, its settings and the page the preview then paints are
// as they would have been without it.
TEST(PreviewWarmUp, ChangesNeitherTheDocumentNorThePreviewsPage)
{
    const platform::MessageRecorder messages;
    TGrundoraSettingData document;
    const QString path = grundora::test::publicDataDir(QStringLiteral("boring-xml")) +
                         QStringLiteral("/BOREHOLE_SHIGA_201735400410-BED0009.xml");
    ASSERT_TRUE(ImportBedFileIntoBoring(path, *document.AddBoring(), QString(), QString()));
    const QImage before = firstPage(document);
    const QByteArray saved = savedSettings(document);

    for (const auto &step : PreviewWarmUpSteps(document))
        step();

    EXPECT_EQ(savedSettings(document), saved);
    const QImage after = firstPage(document);
    ASSERT_FALSE(after.isNull());
    EXPECT_TRUE(after == before);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
}

// A new program's document (no borings) warms up as well.
TEST(PreviewWarmUp, RunsOnAnEmptyDocument)
{
    const platform::MessageRecorder messages;
    const TGrundoraSettingData document;
    for (const auto &step : PreviewWarmUpSteps(document))
        step();
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
}

} // namespace
