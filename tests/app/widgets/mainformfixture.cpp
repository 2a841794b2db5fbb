/*
 * Copies shipped files into the application-data folder and manages the life of the main window
 * that tests run against.
 */
#include "mainformfixture.h"

#include "document/grundorasetting.h"

#include <QDir>
#include <QFile>

namespace grundora::test {

namespace {
QString appDataFolder()
{
    return TGrundoraSetting::Instance().GetAppDataProductFolder();
}
} // namespace

void provideShippedFiles(const QStringList &names)
{
    const QDir folder(appDataFolder());
    // A failed ASSERT returns from this function alone; the calling SetUp runs on.
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    for (const QString &name : names) {
        const QString target = folder.filePath(name);
        // QFile::copy refuses to overwrite, so a file left from an earlier test has to go first.
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/") + name, target)) << name.toStdString();
    }
}

void removeShippedFiles(const QStringList &names)
{
    const QDir folder(appDataFolder());
    for (const QString &name : names)
        QFile::remove(folder.filePath(name));
}

void MainFormTest::SetUp()
{
    provideShippedFiles({QStringLiteral("default.tvhach"), QStringLiteral("default_e.tvhach")});
}

void MainFormTest::TearDown()
{
    form.reset();
}

void MainFormTest::showForm()
{
    form = std::make_unique<TGrundoraMainForm>();
    form->show();
}

} // namespace grundora::test
