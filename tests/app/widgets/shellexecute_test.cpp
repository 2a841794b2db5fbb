#include "app/widgets/shellexecute.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Takes the URLs the desktop would be asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

TEST(Manual, OpensTheNamedFileBesideTheExecutableEvenWhenMissing)
{
    UrlCatcher catcher;
    const QString name = QStringLiteral("Grundora マニュアル.pdf");
    const QString expected = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    ASSERT_FALSE(QFile::exists(expected));
    EXPECT_TRUE(zandrel::OpenManual(name));
    EXPECT_TRUE(zandrel::OpenManual(QStringLiteral("/elsewhere/x.pdf")));
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(expected));
    EXPECT_EQ(catcher.urls[0].toLocalFile(), expected);
    EXPECT_EQ(catcher.urls[1].toLocalFile(), QStringLiteral("/elsewhere/x.pdf"));
}

} // namespace

#include "shellexecute_test.moc"
