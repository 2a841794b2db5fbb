#include "stb/widgets/stbsheetdialog.h"

#include "document/data.h"
#include "foundation/values/novalue.h"
#include "platform/failurereasons.h"
#include "platform/memoryshortage.h"
#include "platform/messages.h"
#include "platform/widgets/waitcursor.h"
#include "stb/stbio.h"
#include "stb/stbsheetrows.h"
#include "stb/widgets/stbsavedialogs.h"

#include <QFileInfo>
#include <QTabBar>

// Saving the shown boring or every boring as soil test result files.

bool TStbSheetDialog::AskSaveFolder(QString &folder, int &version)
{
    const QString chosen = mDialogs.selectFolder(this, QStringLiteral("保存フォルダーを指定してください"));
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir())
        return false;
    const std::optional<int> chosenVersion = mDialogs.selectStbVersion(this);
    if (!chosenVersion)
        return false;
    folder = chosen;
    version = *chosenVersion;
    return true;
}

bool TStbSheetDialog::SaveBoringStb(const QString &folder, int index, int version)
{
    if (!mData || index < 0 || index >= int(mData->borings.size()))
        return false;
    grundora::TBoring &boring = *mData->borings[std::size_t(index)];
    const QString &name = boring.log.info.boringName;
    const std::int32_t serial = boring.index.value;
    if (serial == zandrel::NoValueInt) {
        platform::showMessage(name + QStringLiteral("は連番が設定されていないので保存できません"));
        return false;
    }
    const platform::TFailureReasons reasons;
    const QString path = StbFilePath(folder, serial);
    if (!platform::failingOnMemoryShortage([&] { return WriteStbFile(path, boring, version); })) {
        platform::showMessage(
            reasons.message(name + QStringLiteral("を") + StbFileName(serial) + QStringLiteral("で保存できませんでした")));
        return false;
    }
    return true;
}

void TStbSheetDialog::mfSaveClick()
{
    QString folder;
    int version = 0;
    if (!AskSaveFolder(folder, version))
        return;
    StoreBoring();
    const platform::WaitCursor wait;
    SaveBoringStb(folder, BoringTabs->currentIndex(), version);
}

// Files already written stay when a boring fails or the user cancels; the editor stays open either way.
void TStbSheetDialog::mfSaveAllClick()
{
    QString folder;
    int version = 0;
    if (!AskSaveFolder(folder, version) || !mData)
        return;
    StoreBoring();
    const platform::WaitCursor wait;
    const int count = int(mData->borings.size());
    const auto progress = mDialogs.startProgress(this, {QString(), count, true});
    for (int i = 0; i < count && !progress->wasCanceled(); ++i) {
        progress->setLabelText(QStringLiteral("%1を保存しています (%2 / %3)")
                                   .arg(mData->borings[std::size_t(i)]->log.info.boringName)
                                   .arg(i + 1)
                                   .arg(count));
        if (!SaveBoringStb(folder, i, version))
            break;
        progress->setValue(i + 1);
    }
}
