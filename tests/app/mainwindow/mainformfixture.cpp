/*
 * Gives the main-window tests a known starting state on disk and ways to fill and read the form.
 * SetUp prepares the files before a test calls showForm, so the form is built against them.
 * loadBorings then works on that form and needs it to exist.
 */
#include "mainformfixture.h"

#include "document/grundorasetting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTabBar>

namespace grundora::test {

namespace {
QString appDataFolder()
{
    return TGrundoraSetting::Instance().GetAppDataProductFolder();
}

QString settingsFile()
{
    return zandrel::TSystemFolderRoots::platform().configRoot + QStringLiteral("/ZandrelSoftware/Grundora.conf");
}
} // namespace

// A failed ASSERT_TRUE returns from this function only; the calling SetUp still goes on to its
// next line.
void provideShippedFiles(const QStringList &names)
{
    const QDir folder(appDataFolder());
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    for (const QString &name : names) {
        const QString target = folder.filePath(name);
        // QFile::copy does not overwrite, so a copy left by an earlier test would make it fail. A
        // missing target is fine, as the result is ignored.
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

QStringList tabTexts(const TGrundoraMainForm &form)
{
    QStringList texts;
    for (int i = 0; i < form.BoringTabs->count(); ++i)
        texts << form.BoringTabs->tabText(i);
    return texts;
}

QStringList recentItemTexts(const TGrundoraMainForm &form)
{
    QStringList texts;
    for (const QAction *item : form.mfHists->actions())
        texts << item->text();
    return texts;
}

void MainFormTest::SetUp()
{
    provideShippedFiles({QStringLiteral("default.tvhach"), QStringLiteral("default_e.tvhach")});
    QFile::remove(TGrundoraSettingData::LastSettingFileName());
    QFile::remove(settingsFile());
}

void MainFormTest::TearDown()
{
    // Destroys the window while the message and question recorders still exist.
    form.reset();
}

void MainFormTest::showForm()
{
    form = std::make_unique<TGrundoraMainForm>();
    form->show();
}

void MainFormTest::loadBorings(const QStringList &names)
{
    auto &borings = form->settingData.data.borings;
    borings.clear();
    for (const QString &name : names) {
        auto boring = std::make_shared<grundora::TBoring>();
        boring->log.info.boringName = name;
        borings.push_back(boring);
    }
    // A document just loaded holds no unsaved changes.
    form->SetModified(false);
    // The list was filled behind the form's back, so tabs and edits follow only from here.
    form->RefreshDocumentView();
}

} // namespace grundora::test
