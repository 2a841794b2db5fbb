/*
 * Words the preview's title and judges from the page width alone whether the paper must change.
 */
#include "app/preview/previewformtext.h"

#include "document/boring.h"

namespace {

constexpr int PaperCodeA3 = 8;
constexpr int PaperCodeA4 = 9;
constexpr int PaperCheckWidth = 29000;

} // namespace

QString PreviewTitle(const grundora::TBoring *boring)
{
    const QString caption = QStringLiteral("土性図");
    if (!boring || boring->log.info.boringName.isEmpty())
        return caption;
    return caption + QStringLiteral(" - ") + boring->log.info.boringName;
}

// An A3 chart on a page 21000 wide gets code 8, an A4 chart on one 29700 wide gets code 9; A3 on
// 29700 gets nothing.
std::optional<TPaperChange> PaperCheck(bool paperA3, int pageWidth)
{
    if (paperA3 && pageWidth < PaperCheckWidth)
        return TPaperChange{QStringLiteral("用紙をA3縦に変更します"), PaperCodeA3};
    if (!paperA3 && pageWidth > PaperCheckWidth)
        return TPaperChange{QStringLiteral("用紙をA4縦に変更します"), PaperCodeA4};
    return std::nullopt;
}
