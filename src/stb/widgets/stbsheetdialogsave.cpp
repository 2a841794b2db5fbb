#include "stb/widgets/stbsheetdialog.h"

#include "document/boringcaption.h"
#include "document/data.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "platform/failurereasons.h"
#include "platform/memoryshortage.h"
#include "platform/messages.h"
#include "platform/widgets/waitcursor.h"
#include "stb/stbio.h"
#include "stb/stbsheetrows.h"
#include "stb/stbwrittendigits.h"
#include "stb/widgets/stbsavedialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <numeric>
#include <vector>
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
    const QString name = grundora::BoringCaption(boring.log.info.boringName);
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

std::int32_t TStbSheetDialog::serialToSave(int index) const
{
    const grundora::TBoring &boring = *mData->borings[std::size_t(index)];
    // The shown boring is stored just before it is saved: what was typed into its serial counts.
    if (index == mShownIndex && IndexEdit->isModified())
        return zandrel::TextToIntDef(IndexEdit->text(), zandrel::NoValueInt, 0);
    return boring.index.value;
}

bool TStbSheetDialog::serialsSet(const std::vector<int> &indexes) const
{
    QStringList lacking;
    for (const int index : indexes) {
        if (serialToSave(index) == zandrel::NoValueInt) {
            lacking << grundora::BoringCaption(mData->borings[std::size_t(index)]->log.info.boringName)
                           + QStringLiteral("は連番が設定されていないので保存できません");
        }
    }
    if (lacking.isEmpty())
        return true;
    platform::showMessage(lacking.join(u'\n'));
    return false;
}

namespace {

// "STB0012.XML（B-1）": a file and the boring it holds.
QString fileOfBoring(const grundora::TBoring &boring)
{
    return StbFileName(boring.index.value) + QStringLiteral("（") + grundora::BoringCaption(boring.log.info.boringName)
           + QStringLiteral("）");
}

// The file saved for the boring, followed by the values; nothing when there are none.
QStringList underFile(const grundora::TBoring &boring, QStringList values)
{
    if (!values.isEmpty())
        values.prepend(fileOfBoring(boring));
    return values;
}

// What the files of a save did not hold as the borings do: values written shortened, values left out.
struct TValuesNotAsHeld
{
    QStringList shortened;
    QStringList notCarried;

    void add(const grundora::TBoring &boring, int version)
    {
        shortened << underFile(boring, StbValuesWrittenShorter(boring, version));
        notCarried << underFile(boring, StbValuesNotCarried(boring));
    }
};

// Where the files went, which were not written, which values they hold shortened and which they could not hold,
// so that nothing is left out unsaid.
void tellSaved(const QString &folder, const QStringList &saved, const QStringList &notSaved,
               const TValuesNotAsHeld &values)
{
    QStringList lines;
    if (!saved.isEmpty())
        lines << QDir::toNativeSeparators(folder) + QStringLiteral("に次のファイルを保存しました") << saved;
    if (!notSaved.isEmpty())
        lines << QStringLiteral("次のファイルは保存しませんでした") << notSaved;
    if (!values.notCarried.isEmpty())
        lines << QStringLiteral("次の値はファイルに書く要素がないため書きませんでした") << values.notCarried;
    if (!values.shortened.isEmpty())
        lines << QStringLiteral("次の値はファイルに書ける桁数に丸めて書きました") << values.shortened;
    platform::showMessage(lines.join(u'\n'));
}

} // namespace

// The serial is checked before anything is asked: without it there is nothing to save.
void TStbSheetDialog::mfSaveClick()
{
    const int index = BoringTabs->currentIndex();
    if (!mData || index < 0 || index >= int(mData->borings.size()) || !commitEdits(false) || !serialsSet({index}))
        return;
    QString folder;
    int version = 0;
    if (!AskSaveFolder(folder, version))
        return;
    StoreBoring();
    const platform::WaitCursor wait;
    const grundora::TBoring &boring = *mData->borings[std::size_t(index)];
    if (SaveBoringStb(folder, index, version)) {
        TValuesNotAsHeld values;
        values.add(boring, version);
        tellSaved(folder, {fileOfBoring(boring)}, {}, values);
    }
}

// Files already written stay when a boring fails or the user cancels; the editor stays open either way.
void TStbSheetDialog::mfSaveAllClick()
{
    if (!mData || !commitEdits(false))
        return;
    const int count = int(mData->borings.size());
    std::vector<int> all(std::size_t(count), 0);
    std::iota(all.begin(), all.end(), 0);
    if (!serialsSet(all))
        return;
    QString folder;
    int version = 0;
    if (!AskSaveFolder(folder, version))
        return;
    StoreBoring();
    const platform::WaitCursor wait;
    QStringList saved;
    TValuesNotAsHeld values;
    int done = 0;
    {
        const auto progress = mDialogs.startProgress(this, {QString(), count, true});
        for (; done < count && !progress->wasCanceled(); ++done) {
            const grundora::TBoring &boring = *mData->borings[std::size_t(done)];
            progress->setLabelText(QStringLiteral("%1を保存しています (%2 / %3)")
                                       .arg(grundora::BoringCaption(boring.log.info.boringName))
                                       .arg(done + 1)
                                       .arg(count));
            if (!SaveBoringStb(folder, done, version))
                break;
            saved << fileOfBoring(boring);
            values.add(boring, version);
            progress->setValue(done + 1);
        }
    }
    QStringList notSaved;
    for (int i = done; i < count; ++i)
        notSaved << fileOfBoring(*mData->borings[std::size_t(i)]);
    tellSaved(folder, saved, notSaved, values);
}
