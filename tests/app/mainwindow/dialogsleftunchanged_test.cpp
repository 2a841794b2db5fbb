// Opening a dialog the menus open and leaving it without a change (OK, キャンセル, its close box) leaves the survey
// unmodified and its file as it was saved: the main window's, the preview's and the soil test result editor's
// dialogs, and the dialogs those open (the colour dialogs of the chart settings, the printer's properties).

#include "commandtest.h"
#include "modalscript.h"

#include "app/preview/previewform.h"
#include "app/preview/previewsetupdialog.h"
#include "document/widgets/particlesizecolorsetupdialog.h"
#include "graph/basicitemdefine.h"
#include "platform/widgets/datagrid.h"
#include "stb/widgets/stbsheetdialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace grundora::test {
namespace {

// ByItself: what is done inside the dialog leaves it (an editor's own 閉じる).
enum class DialogLeaveBy { Ok, Cancel, CloseBox, ByItself };

QString leaveByName(DialogLeaveBy way)
{
    switch (way) {
    case DialogLeaveBy::Ok: return QStringLiteral("OK");
    case DialogLeaveBy::Cancel: return QStringLiteral("キャンセル");
    case DialogLeaveBy::CloseBox: return QStringLiteral("close box");
    case DialogLeaveBy::ByItself: return QStringLiteral("its own close");
    }
    return {};
}

// A dialog a command opens, the ways it is left without a change, and what is opened from inside it first.
struct DialogCase
{
    QString name;
    std::function<void()> open;
    QList<DialogLeaveBy> ways;
    // The captions of the buttons that confirm and cancel it, where they are not Qt's.
    QString okCaption = QStringLiteral("OK");
    std::function<void(QDialog &)> inside = {};
    QString cancelCaption = QStringLiteral("キャンセル");
};

const QList<DialogLeaveBy> kEveryWay{DialogLeaveBy::Ok, DialogLeaveBy::Cancel, DialogLeaveBy::CloseBox};
// A dialog whose OK runs a command (a file chosen, a print, a new survey) is left only by its cancels.
const QList<DialogLeaveBy> kCancels{DialogLeaveBy::Cancel, DialogLeaveBy::CloseBox};

// The dialog's button of a role in its button box (Qt's dialogs, in whatever language), else by its caption.
QPushButton *buttonOf(QDialog &dialog, QDialogButtonBox::ButtonRole role, const QString &caption)
{
    for (QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>()) {
        if (box->window() != &dialog)
            continue;
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == role && button->isVisibleTo(&dialog))
                return qobject_cast<QPushButton *>(button);
        }
    }
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->window() == &dialog && button->isVisibleTo(&dialog)
            && button->text().remove(u'&').startsWith(caption))
            return button;
    }
    return nullptr;
}

void leaveDialog(QDialog &dialog, DialogLeaveBy way, const DialogCase &shown)
{
    if (way == DialogLeaveBy::ByItself) {
        // nothing more: it has closed
    } else if (way == DialogLeaveBy::CloseBox) {
        dialog.close();
    } else if (QPushButton *button = way == DialogLeaveBy::Ok
                                         ? buttonOf(dialog, QDialogButtonBox::AcceptRole, shown.okCaption)
                                         : buttonOf(dialog, QDialogButtonBox::RejectRole, shown.cancelCaption)) {
        button->click();
    } else {
        ADD_FAILURE() << shown.name.toStdString() << ": no button " << leaveByName(way).toStdString();
    }
    if (dialog.isVisible()) {
        ADD_FAILURE() << shown.name.toStdString() << ": still open after " << leaveByName(way).toStdString();
        dialog.reject();
    }
}

class DialogsLeftUnchanged : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
        form->AddSampleButton->click();
        QCoreApplication::processEvents();
        path = folder.filePath(QStringLiteral("survey.gdx"));
        dialogs->saveAnswers << path;
        form->mfSaveAsClick();
        ASSERT_FALSE(form->IsModified());
        saved = fileBytes();
        ASSERT_FALSE(saved.isEmpty());
        // The program's own dialogs from now on.
        form->SetDialogs(nullptr);
    }

    void TearDown() override
    {
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CommandTest::TearDown();
    }

    QByteArray fileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void expectUnchanged(const QString &after) const
    {
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->IsModified()) << after.toStdString();
        EXPECT_EQ(fileBytes(), saved) << after.toStdString();
    }

    // Opens the dialog and leaves it each of its ways, the survey looked at after each.
    void leaveEachWay(const DialogCase &dialog)
    {
        for (const DialogLeaveBy way : dialog.ways) {
            const QString name = dialog.name + QStringLiteral(" / ") + leaveByName(way);
            bool opened = false;
            const QPointer<QTimer> waiting = onNextModalOver([&](QDialog &shown) {
                opened = true;
                if (dialog.inside)
                    dialog.inside(shown);
                leaveDialog(shown, way, dialog);
            });
            dialog.open();
            QCoreApplication::processEvents();
            // A dialog that did not open leaves nothing waiting for the next one.
            delete waiting.data();
            EXPECT_TRUE(opened) << name.toStdString() << " did not open";
            expectUnchanged(name);
        }
    }

    TPreviewForm *openPreview()
    {
        if (!PreviewForm())
            form->mpGrundoraClick();
        TPreviewForm *preview = PreviewForm();
        if (preview) {
            preview->show();
            preview->activateWindow();
            (void)QTest::qWaitForWindowActive(preview);
        }
        return preview;
    }

    QString path;
    QByteArray saved;
};

// A file dialog of a menu item, cancelled.
DialogCase fileDialogOf(QAction *item)
{
    return {item->text(), [item] { item->trigger(); }, kCancels};
}

TEST_F(DialogsLeftUnchanged, MainWindow)
{
    for (QAction *item : {form->mfOpen, form->mfSaveAs, form->mfImport, form->mfExport, form->mfStbImpot,
                          form->mfCsvExport, form->mfLoadHach})
        leaveEachWay(fileDialogOf(item));
    leaveEachWay({QStringLiteral("新規作成"), [this] { form->mfNew->trigger(); }, kCancels});
    leaveEachWay({QStringLiteral("設定"), [this] { form->msSetup->trigger(); }, kEveryWay, QStringLiteral("設定")});
    // Asked by an import once its files are chosen, and by the soil test results' save once its folder is.
    leaveEachWay({QStringLiteral("インポートの方法"), [this] { form->CommandDialogs().importSelect(form.get()); },
                  kCancels, {}, {}, QStringLiteral("インポートの取りやめ")});
    leaveEachWay({QStringLiteral("土質試験結果一覧表の保存先"),
                  [this] { form->CommandDialogs().selectFolder(form.get(), QStringLiteral("保存フォルダー")); },
                  kCancels});
    leaveEachWay({QStringLiteral("土質試験結果一覧表の版"),
                  [this] { form->CommandDialogs().selectStbVersion(form.get()); }, kEveryWay, QStringLiteral("選択"), {},
                  QStringLiteral("取りやめ")});
}

// The editor is left by its close box and by its 閉じる; its saves ask for a folder and a version (MainWindow).
TEST_F(DialogsLeftUnchanged, SoilTestResultEditor)
{
    leaveEachWay({QStringLiteral("土質試験結果一覧表"), [this] { form->mfStbExport->trigger(); }, {DialogLeaveBy::CloseBox}});
    leaveEachWay({QStringLiteral("土質試験結果一覧表 / 閉じる"), [this] { form->mfStbExport->trigger(); },
                  {DialogLeaveBy::ByItself}, {}, [](QDialog &shown) {
                      auto *editor = dynamic_cast<TStbSheetDialog *>(&shown);
                      ASSERT_NE(editor, nullptr);
                      editor->mfClose->trigger();
                      QCoreApplication::processEvents();
                  }});
}

TEST_F(DialogsLeftUnchanged, Preview)
{
    TPreviewForm *preview = openPreview();
    ASSERT_NE(preview, nullptr);
    const auto item = [preview](const char *name) { return preview->findChild<QAction *>(QLatin1String(name)); };
    for (const char *name : {"mfSave", "mfLoadHach"})
        leaveEachWay(fileDialogOf(item(name)));
    leaveEachWay({QStringLiteral("印刷"), [&] { item("mfPrint")->trigger(); }, kCancels});
    // The printer's properties, opened from the set-up, each way; the set-up then cancelled.
    const auto properties = [this](QDialog &setup) {
        QPushButton *button = setup.findChild<QPushButton *>(QStringLiteral("properties"));
        if (!button || !button->isEnabled())
            return;
        leaveEachWay({QStringLiteral("プリンターの設定 / プロパティ"), [button] { button->click(); }, kEveryWay});
    };
    leaveEachWay({QStringLiteral("プリンターの設定"), [&] { item("mfPrinterSetup")->trigger(); }, kCancels,
                  QStringLiteral("OK"), properties});
}

// The chart settings are a window of their own; their colour rows and the grain-size colours open dialogs.
TEST_F(DialogsLeftUnchanged, ChartSettingsAndTheirColours)
{
    TPreviewForm *preview = openPreview();
    ASSERT_NE(preview, nullptr);
    preview->msSetupClick();
    TPreviewSetupDialog *settings = PreviewSetupDialog();
    ASSERT_NE(settings, nullptr);
    auto *grid = settings->findChild<platform::DataGrid *>(QStringLiteral("ParamSheet"));
    ASSERT_NE(grid, nullptr);

    // A colour row of each page that has one.
    int colourRows = 0;
    for (int page = 0; page < 3; ++page) {
        settings->setPageIndex(page);
        const auto &items = settings->settingManager().items();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i]->kind() != zandrel::graph::ItemKindColor)
                continue;
            const int row = grid->fixedRows() + int(i);
            leaveEachWay({QStringLiteral("土性図の設定 / 色 %1").arg(page), [grid, row] { emit grid->dblClickCell(row, 2); },
                          kEveryWay});
            ++colourRows;
            break;
        }
    }
    EXPECT_GT(colourRows, 0);

    // The grain-size colours, and the colour dialog of one of their cells.
    const auto cellColour = [this](QDialog &shown) {
        auto *colours = dynamic_cast<graph_::TParticleSizeColorSetupDialog *>(&shown);
        ASSERT_NE(colours, nullptr);
        platform::DataGrid &sheet = colours->colorSheet();
        leaveEachWay({QStringLiteral("粒度組成色分け設定 / 色"),
                      [colours, &sheet] { colours->ColorSheetDblClickCell(sheet.fixedRows(), sheet.columnCount() - 1); },
                      kEveryWay});
    };
    settings->setPageIndex(2);
    bool found = false;
    for (int row = grid->fixedRows(); row < grid->rowCount() && !found; ++row) {
        if (!grid->hasButton(row, 2))
            continue;
        found = true;
        leaveEachWay({QStringLiteral("粒度組成色分け設定"), [grid, row] { emit grid->buttonClick(row, 2); }, kEveryWay,
                      QStringLiteral("設定"), cellColour});
    }
    EXPECT_TRUE(found) << "no button of the items page opened the grain-size colours";
    settings->close();
    expectUnchanged(QStringLiteral("土性図の設定 closed"));
}

} // namespace
} // namespace grundora::test
