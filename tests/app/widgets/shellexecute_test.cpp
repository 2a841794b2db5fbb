/*
 * Checks that OpenManual turns a bare file name into a URL beside the executable and keeps an
 * absolute path as it is.
 */
#include "app/widgets/shellexecute.h"
#include "urlcatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(Manual, OpensTheNamedFileBesideTheExecutableEvenWhenMissing)
{
    // Made before the first call, so that the URLs land here and no viewer starts.
    grundora::test::UrlCatcher catcher;
    const QString name = QStringLiteral("Grundora マニュアル.pdf");
    const QString expected = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // If the file existed, the test would not show that a missing one is still handed on.
    ASSERT_FALSE(QFile::exists(expected));
    EXPECT_TRUE(zandrel::OpenManual(name));
    EXPECT_TRUE(zandrel::OpenManual(QStringLiteral("/elsewhere/x.pdf")));
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(expected));
    EXPECT_EQ(catcher.urls[0].toLocalFile(), expected);
    EXPECT_EQ(catcher.urls[1].toLocalFile(), QStringLiteral("/elsewhere/x.pdf"));
}

} // namespace
