#pragma once

#include "document/grundorasetting.h"
#include "platform/messages.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>

// What a benchmark of the main window sets up before the window exists: a home of its own (the window reads and
// writes its settings and last state; none of it may reach the real home), messages to the log instead of boxes,
// and the shipped hatch sets and rock-form database where the program looks for them.
inline void prepareMainWindowHome()
{
    grundora::test::startUp();
    platform::setMessageHandler([](const QString &text) { qWarning("%s", qUtf8Printable(text)); });
    const QDir appData(TGrundoraSetting::Instance().GetAppDataProductFolder());
    QDir().mkpath(appData.path());
    for (const char *name : {"default.tvhach", "default_e.tvhach", "RockFormData2.dat"})
        QFile::copy(QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/") + QLatin1String(name),
                    appData.filePath(QLatin1String(name)));
}
