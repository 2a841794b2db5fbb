/*
 * Decides whether a text kept from a file is lost in a write, and words the warnings for what the
 * written version cannot carry.
 */
#include "exchange/uncarriedtexts.h"

#include "boringdata/kepttexts.h"
#include "exchange/recordfamily.h"
#include "foundation/errors/errorlist.h"

bool LosesKeptText(const zandrel::TKeptText &kept, const QString &source, int version, const QString &written)
{
    // A loss needs an unedited value (source still equals kept.written) and a text kept from
    // another version: one kept at 110 and written at 110 is none.
    return !kept.absent && !kept.text.isEmpty() && kept.version != version && source == kept.written && kept.text != written
        && !recordfamily::SameNumberText(kept.text, written);
}

bool WarnTextNotCarried(const QString &element, const QString &text, const std::optional<QString> &written,
                        const QString &depth)
{
    QString detail = QStringLiteral("このバージョンには書き出す要素がありません");
    // No value means no element was written; an empty one means the element was written empty.
    if (written)
        detail = written->isEmpty() ? QStringLiteral("空で書き出しました")
                                    : QStringLiteral("「") + *written + QStringLiteral("」と書き出しました");
    const QString named = text.isEmpty() ? element : element + QStringLiteral("の「") + text + QStringLiteral("」");
    return zandrel::AddRecordWarning(named + QStringLiteral("を書き出せませんでした"), element, detail, depth);
}

void WarnFamilyNotCarried(const QString &element, std::size_t count)
{
    // A count of 3 is named as "3件"; zero adds no warning.
    if (count > 0)
        WarnTextNotCarried(element, QString::number(count) + QStringLiteral("件"), std::nullopt, QString());
}
