/*
 * Runs one replacement's begin, write and commit in order, stopping at the first failure.
 */
#include "platform/savefile.h"

#include "platform/filereplacement.h"

namespace platform {

bool saveWholeFile(const QString &path, const QByteArray &bytes)
{
    TFileReplacement file;
    return file.begin(path) && file.write(bytes) && file.commit();
}

} // namespace platform
