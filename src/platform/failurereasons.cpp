/*
 * Gathers the reasons a failed operation gives and builds the message from them. A TFailureReasons
 * is registered for as long as it lives, addFailureReason hands a text to the collectors alive on
 * the calling thread, and message puts the texts under a headline. systemErrorText turns an errno
 * value into a text for the user.
 */
#include "platform/failurereasons.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {
// The collectors alive, innermost last. A collector sees what its own thread adds.
std::vector<TFailureReasons *> &collectors()
{
    thread_local std::vector<TFailureReasons *> alive;
    return alive;
}
} // namespace

TFailureReasons::TFailureReasons()
{
    collectors().push_back(this);
}

TFailureReasons::~TFailureReasons()
{
    auto &alive = collectors();
    // Removed by address and not popped, so collectors need not end in reverse order.
    alive.erase(std::remove(alive.begin(), alive.end(), this), alive.end());
}

void addFailureReason(const QString &text)
{
    if (text.isEmpty())
        return;
    for (TFailureReasons *collector : collectors()) {
        // Outer collectors also get what is added while an inner one lives; a repeated text is
        // kept once, at its first place.
        if (!collector->mTexts.contains(text))
            collector->mTexts.append(text);
    }
}

QString TFailureReasons::message(const QString &headline) const
{
    if (mTexts.isEmpty())
        return headline;
    return headline + QLatin1Char('\n') + mTexts.join(QLatin1Char('\n'));
}

QString systemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません");
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセス権がありません");
    case EROFS:
        return QStringLiteral("読み取り専用のファイルシステムです");
    case ENAMETOOLONG:
        return QStringLiteral("ファイル名が長すぎます");
    case EISDIR:
        return QStringLiteral("通常のファイルではありません");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("フォルダが見つかりません");
    case EIO:
        return QStringLiteral("入出力エラーが発生しました");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます");
    case ELOOP:
        return QStringLiteral("シンボリックリンクが循環しています");
    default:
        break;
    }
    // strerror answers in the locale's encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace platform
