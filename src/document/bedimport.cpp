#include "document/bedimport.h"

#include "boringdata/mergetexts.h"
#include "document/boring.h"
#include "exchange/bedfile.h"
#include "foundation/values/novalue.h"
#include "platform/failurereasons.h"
#include "platform/loadtoldonce.h"
#include "platform/memoryshortage.h"
#include "platform/messages.h"
#include "platform/question.h"

#include <QFileInfo>

namespace {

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

// Samples named like a sampling (blanks at the ends aside; the sample keeps its name) take its depths where theirs
// are empty; samplings that name no sample the boring had become new samples, in order.
void mergeSamplings(const std::vector<zandrel::TSampling> &samplings, std::vector<TSoilPropertyData> &samples)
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
        if (found->st_depth.IsEmpty())
            found->st_depth = sampling.topDepth;
        if (found->ed_depth.IsEmpty())
            found->ed_depth = sampling.depth;
    }
    for (const zandrel::TSampling *sampling : unmatched) {
        TSoilPropertyData sample;
        sample.sample_name = sampling->sampleNumber;
        sample.st_depth = sampling->topDepth;
        sample.ed_depth = sampling->depth;
        samples.push_back(std::move(sample));
    }
}

} // namespace

bool ImportBedFileIntoBoring(const QString &path, grundora::TBoring &boring, const QString &surveyName,
                             const QString &datumText)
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
    completeHeight(header);

    boring.log.info = header;
    boring.log.data = file.data;
    // The boring stays in its own version; what the file stated is what an export must tell it supplied.
    boring.log.source = file.source;
    mergeSamplings(file.data.samplings, boring.samples);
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
