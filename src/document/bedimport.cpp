#include "document/bedimport.h"

#include "boringdata/mergetexts.h"
#include "boringdata/soilpropertydata.h"
#include "document/bedmergereport.h"
#include "document/boring.h"
#include "document/boringfields.h"
#include "exchange/depthtext.h"
#include "foundation/errors/errorlist.h"
#include "exchange/bedfile.h"
#include "foundation/values/novalue.h"
#include "platform/failurereasons.h"
#include "platform/loadtoldonce.h"
#include "platform/memoryshortage.h"
#include "platform/messages.h"
#include "platform/question.h"

#include <QFileInfo>

namespace {

// The rows about the samples name the tab that shows them.
const QString kBedSampleSheet = QStringLiteral("室内試験");

bool confirmed(const QString &text)
{
    return platform::askQuestion(text, platform::QuestionButtons::OkCancel) == platform::Answer::Ok;
}

// The height in the survey's datum from the collar elevation and the correction to T.P., when the file lacks it.
void completeHeight(TBoringLogInfo &header)
{
    if (!header.height.IsEmpty())
        return;
    if (header.tpCorrection.IsEmpty()) {
        header.tpCorrection.SetRaw(0);
        header.height = header.groundElevation;
    } else if (!header.groundElevation.IsEmpty()) {
        const qint64 sum = qint64(header.groundElevation.value) + header.tpCorrection.value;
        // A sum beyond the stored range stays empty rather than wrapping.
        if (zandrel::fitsStoredInt(sum))
            header.height.SetRaw(std::int32_t(sum));
    }
}

// A sample as the report names it: its number and its depths, as the import report of soil test results does.
QString bedSampleName(const TSoilPropertyData &sample)
{
    const QString depths = sample.st_depth.IsEmpty() && sample.ed_depth.IsEmpty()
                               ? QStringLiteral("深度なし")
                               : QStringLiteral("深度") + DepthText(sample.st_depth) + u'～' + DepthText(sample.ed_depth);
    // A sampling without a number makes a sample without a name: named as such, not as an empty quote.
    const QString name = sample.sample_name.isEmpty() ? QStringLiteral("試料番号のない試料")
                                                      : QStringLiteral("試料「") + sample.sample_name + u'」';
    return name + u'（' + depths + u'）';
}

// Whether stated, filled into the empty top (or bottom) depth of sample, would put its bottom above its top.
bool turnsUpsideDown(const TSoilPropertyData &sample, bool top, const zandrel::TDepth &stated)
{
    const zandrel::TDepth &other = top ? sample.ed_depth : sample.st_depth;
    return !stated.IsEmpty() && !other.IsEmpty() && (top ? stated.value > other.value : stated.value < other.value);
}

void nameUpsideDownDepth(const TSoilPropertyData &sample, bool top, const zandrel::TDepth &stated)
{
    const QString field = top ? QStringLiteral("上端深度") : QStringLiteral("下端深度");
    const QString otherField = top ? QStringLiteral("下端深度") : QStringLiteral("上端深度");
    const zandrel::TDepth &other = top ? sample.ed_depth : sample.st_depth;
    zandrel::AddWarning(bedSampleName(sample) + QStringLiteral("は") + field + QStringLiteral("が空ですが、ファイルの「")
                            + DepthText(stated) + QStringLiteral("」は") + otherField + QStringLiteral("「")
                            + DepthText(other) + (top ? QStringLiteral("」より深い") : QStringLiteral("」より浅い"))
                            + QStringLiteral("ため取り込みませんでした"),
                        kBedSampleSheet);
}

// A depth of a sample the sampling fills where the sample has none; a fill that would put the bottom above the top
// is not made (the sample keeps its empty depth) and said, so no upside-down range arises unseen. A merge names
// each fill, and each depth it keeps where the file states another.
void fillSampleDepth(TSoilPropertyData &sample, bool top, const zandrel::TDepth &stated, bool merge)
{
    zandrel::TDepth &target = top ? sample.st_depth : sample.ed_depth;
    const QString field = top ? QStringLiteral("上端深度") : QStringLiteral("下端深度");
    if (stated.IsEmpty())
        return;
    if (!target.IsEmpty()) {
        if (merge && target.value != stated.value)
            zandrel::AddWarning(bedSampleName(sample) + QStringLiteral("は") + field + QStringLiteral("を既に「")
                                    + DepthText(target) + QStringLiteral("」で持っているため、ファイルの「")
                                    + DepthText(stated) + QStringLiteral("」を取り込みませんでした"),
                                kBedSampleSheet);
        return;
    }
    if (turnsUpsideDown(sample, top, stated)) {
        nameUpsideDownDepth(sample, top, stated);
        return;
    }
    if (merge)
        zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                                  bedSampleName(sample) + QStringLiteral("は") + field + QStringLiteral("が空のため、ファイルの「")
                                      + DepthText(stated) + QStringLiteral("」を取り込みました"),
                                  kBedSampleSheet);
    target = stated;
}

// Samples named like a sampling (blanks at the ends aside; the sample keeps its name) take its depths where theirs
// are empty; samplings that name no sample the boring had become new samples, in order, named in a merge.
void mergeSamplings(const std::vector<zandrel::TSampling> &samplings, std::vector<TSoilPropertyData> &samples,
                    bool merge)
{
    const std::size_t existing = samples.size();
    std::vector<const zandrel::TSampling *> unmatched;
    for (const zandrel::TSampling &sampling : samplings) {
        const auto end = samples.begin() + std::ptrdiff_t(existing);
        const auto found = std::find_if(samples.begin(), end, [&](const TSoilPropertyData &sample) {
            return AlikeTexts(sample.sample_name, sampling.sampleNumber);
        });
        if (found == end) {
            unmatched.push_back(&sampling);
            continue;
        }
        fillSampleDepth(*found, true, sampling.topDepth, merge);
        fillSampleDepth(*found, false, sampling.depth, merge);
    }
    // A new sample takes its depths as a held one without depths does: a bottom above the top stays out, said
    // after the sample is named as added with the depths it took.
    for (const zandrel::TSampling *sampling : unmatched) {
        TSoilPropertyData sample;
        sample.sample_name = sampling->sampleNumber;
        sample.st_depth = sampling->topDepth;
        const bool upsideDown = turnsUpsideDown(sample, false, sampling->depth);
        if (!upsideDown)
            sample.ed_depth = sampling->depth;
        if (merge)
            zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                                      bedSampleName(sample) + QStringLiteral("を室内試験に追加しました"),
                                      kBedSampleSheet);
        if (upsideDown)
            nameUpsideDownDepth(sample, false, sampling->depth);
        samples.push_back(std::move(sample));
    }
}

} // namespace

bool ImportBedFileIntoBoring(const QString &path, grundora::TBoring &boring, const QString &surveyName,
                             const QString &datumText, BedImportMode import)
{
    TBoringLog file;
    // A refused file is told in one message naming it, not first in the reader's own box.
    if (!platform::loadToldOnce(QFileInfo(path).absoluteFilePath() + QStringLiteral("の読み込みに失敗しました"),
                                [&] { return LoadBedFile(path, file, false, false); }))
        return false;
    const QString fileName = QFileInfo(path).fileName();
    TBoringLogInfo &header = file.info;
    // Names alike but for blanks at their ends are one name, and the survey's and the boring's own stay.
    const bool otherSurvey = !surveyName.isEmpty() && !AlikeTexts(surveyName, header.surveyName);
    if (otherSurvey && !confirmed(fileName + QStringLiteral("は調査名が異なりますがインポートを続行しますか?")))
        return false;
    const QString &boringName = boring.log.info.boringName;
    const bool otherBoring = !boringName.isEmpty() && !AlikeTexts(boringName, header.boringName);
    if (otherBoring && !confirmed(fileName + QStringLiteral("は孔番が異なりますがインポートを続行しますか?")))
        return false;

    if (!surveyName.isEmpty())
        header.surveyName = surveyName;
    if (!boringName.isEmpty())
        header.boringName = boringName;
    if (header.heightDatum.isEmpty())
        header.heightDatum = datumText;
    const bool correctionStated = !header.tpCorrection.IsEmpty();
    completeHeight(header);

    const bool merge = import == BedImportMode::Merge;
    if (merge) {
        // The correction a file without one gets is made here, not the file's: no word of it over an empty one.
        grundora::TBoring held = grundora::FieldsOnly(boring);
        if (!correctionStated && held.log.info.tpCorrection.IsEmpty())
            held.log.info.tpCorrection = header.tpCorrection;
        grundora::TBoring merged = grundora::FieldsOnly(boring);
        merged.log.info = header;
        NameFieldChanges(held, merged);
        NameRecordListChanges(boring.log.data, file.data);
    }
    boring.log.info = header;
    boring.log.data = file.data;
    // The boring stays in its own version; what the file stated is what an export must tell it supplied.
    boring.log.source = file.source;
    mergeSamplings(file.data.samplings, boring.samples, merge);
    return true;
}

bool ExportBoringToBed(const QString &path, const TBoringLog &log)
{
    // The writers sort and prune the lists they write, which is no change the caller asked for.
    TBoringLog copy = log;
    const zandrel::TBoringVersion version = log.version;
    const platform::TFailureReasons reasons;
    if (platform::failingOnMemoryShortage([&] { return SaveBedFile(path, copy, version, nullptr); }))
        return true;
    platform::showMessage(reasons.message(path + QStringLiteral("の保存に失敗しました")));
    return false;
}
