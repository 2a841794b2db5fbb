/*
 * Resolves the drawing tests' output folder on each call and creates it with its parents; an empty
 * variable counts as unset.
 */
#include "drawtestsupport.h"

#include "testenvironment.h"

#include <QDir>

namespace grundora::test {

QString outputFolder()
{
    const QByteArray configured = qgetenv("GRUNDORA_TEST_OUT_DIR");
    const QString folder = configured.isEmpty() ? homeDir() + QStringLiteral("/out")
                                                : QString::fromLocal8Bit(configured) + QStringLiteral("/draw");
    QDir().mkpath(folder);
    return folder;
}

} // namespace grundora::test
