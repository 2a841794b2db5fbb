/*
 * Gives the path of the default hatch file in the user's product folder, copying it there first
 * when it is missing.
 */
#include "document/grundorasetting.h"

#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>

TGrundoraSetting &TGrundoraSetting::Instance()
{
    static TGrundoraSetting instance;
    return instance;
}

bool TGrundoraSetting::GetDefaultHatchFile(QString &path)
{
    const QString folder = GetUserProductFolder();
    if (!ForceFolder(folder, true))
        return false;
    path = QDir(folder).filePath(QStringLiteral("default.tvhach"));
    if (QFileInfo(path).isFile())
        return true;
    // The second file is copied only after the first succeeds; if either copy fails, control falls
    // through to the message.
    if (UpdateUserFile(QStringLiteral("default.tvhach"), true)
        && UpdateUserFile(QStringLiteral("default_e.tvhach"), true))
        return true;
    if (!mHatchMessageShown) {
        platform::showMessage(
            QStringLiteral("標準ハッチデータファイルが見つかりません。アプリケーションを再度インストールしてみてください"));
        mHatchMessageShown = true;
    }
    return false;
}
