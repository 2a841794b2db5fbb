/*
 * Drives the Qt file and progress dialogs behind TQtMainFormDialogs and checks what a user would
 * see in them. The file dialogs block until they are closed, so each test first registers a
 * handler with onNextModal, which inspects the open dialog and ends it; only then does it make the
 * call that opens it. The progress dialogs do not block and are looked up as children of the
 * window they were started on.
 */
#include "app/dialogs/qtmainformdialogs.h"
#include "modalscript.h"

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using grundora::test::onNextModal;

// The names a file dialog of setup lists in folder under its first filter, sorted.
QStringList listedNames(const TFileDialogSetup &setup, const QString &folder)
{
    QStringList listed;
    // Registered before the dialog opens, because openFileNames does not return until the dialog
    // has been closed.
    onNextModal<QFileDialog>([&listed, &folder](QFileDialog &dialog) {
        auto *model = dialog.findChild<QFileSystemModel *>();
        ASSERT_NE(model, nullptr);
        const QModelIndex root = model->index(folder);
        // The file system model reads a folder in the background, so its rows appear some time
        // after the dialog does.
        QTRY_VERIFY_WITH_TIMEOUT(model->rowCount(root) > 0, 5000);
        for (int row = 0; row < model->rowCount(root); ++row)
            listed << model->index(row, 0, root).data().toString();
        dialog.reject();
    });
    TFileDialogSetup inFolder = setup;
    inFolder.folder = folder;
    // The handler rejects the dialog, and a rejected dialog must give no names.
    EXPECT_TRUE(TQtMainFormDialogs().openFileNames(nullptr, inFolder).isEmpty());
    // The sort is by character code: capitals come before small letters, so STB12.xml stands
    // before c.Bdf.
    listed.sort();
    return listed;
}

TEST(QtMainFormDialogs, FiltersMatchNamesInAnyLetterCase)
{
    QTemporaryDir folder;
    for (const char *name : {"a.GDX", "b.gdx", "c.Bdf", "d.XML", "STB0012.XML", "stb0013.xml", "STB12.xml", "e.txt"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(listedNames(OpenDataDialog(), folder.path()), QStringList({"a.GDX", "b.gdx"}));
    EXPECT_EQ(listedNames(OpenBedDialog(), folder.path()),
              QStringList({"STB0012.XML", "STB12.xml", "c.Bdf", "d.XML", "stb0013.xml"}));
    // STB12.xml passes the bed filter above but not this one, which still takes both letter cases
    // of the longer names.
    EXPECT_EQ(listedNames(OpenStbDialog(), folder.path()), QStringList({"STB0012.XML", "stb0013.xml"}));
}

TEST(QtMainFormDialogs, SaveDialogAddsTheDefaultSuffixAndProposesTheFileName)
{
    QTemporaryDir folder;
    TFileDialogSetup setup = SaveBedDialog();
    setup.folder = folder.path();
    setup.fileName = QStringLiteral("survey.bdf");
    onNextModal<QFileDialog>([](QFileDialog &dialog) {
        // The option being off means that Qt asks before an existing file is overwritten.
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.selectedFiles().value(0).section(QLatin1Char('/'), -1), QStringLiteral("survey.bdf"));
        dialog.selectFile(QStringLiteral("other"));
        // QFileDialog declares accept as protected, so it is called by name through the
        // meta-object. The name chosen above has no suffix; accepting it must give other.bdf.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(TQtMainFormDialogs().saveFileName(nullptr, setup), folder.filePath(QStringLiteral("other.bdf")));
}

TEST(QtMainFormDialogs, ProgressOfOpenAndSaveHasNoButtonAndWaitsBeforeShowing)
{
    QWidget window;
    window.show();
    {
        // A delay of 0 ms lets the dialog show at the first step instead of after a wait. The last
        // setting, false, leaves out the cancel button.
        const auto progress =
            TQtMainFormDialogs(0ms).startProgress(&window, {QStringLiteral("a.gdxを開いています"), 3, false});
        progress->setValue(1);
        auto *dialog = window.findChild<QProgressDialog *>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->labelText(), QStringLiteral("a.gdxを開いています"));
        EXPECT_EQ(dialog->findChild<QPushButton *>(), nullptr);
        EXPECT_FALSE(progress->wasCanceled());
    }
    // The end of the block destroyed the progress object, and its dialog must be gone with it.
    EXPECT_EQ(window.findChild<QProgressDialog *>(), nullptr);

    // With the default delay the dialog exists after the first step but is still hidden, so a
    // quick task shows no box.
    const auto delayed = TQtMainFormDialogs().startProgress(&window, {QStringLiteral("x"), 100, false});
    delayed->setValue(1);
    EXPECT_FALSE(window.findChild<QProgressDialog *>()->isVisible());
}

TEST(QtMainFormDialogs, ImportProgressCanBeCancelled)
{
    QWidget window;
    window.show();
    const auto progress = TQtMainFormDialogs(0ms).startProgress(&window, {QStringLiteral("x"), 3, true});
    progress->setLabelText(QStringLiteral("a.xmlを読み込んでいます (1 / 3)"));
    progress->setValue(1);
    auto *dialog = window.findChild<QProgressDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelText(), QStringLiteral("a.xmlを読み込んでいます (1 / 3)"));
    auto *cancel = dialog->findChild<QPushButton *>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
    EXPECT_FALSE(progress->wasCanceled());
    // The click does not close anything the test waits for: it sets the state that the running
    // import can ask for through wasCanceled.
    cancel->click();
    EXPECT_TRUE(progress->wasCanceled());
}

} // namespace
