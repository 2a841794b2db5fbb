// Cell text of the chart settings sheet from any bytes: read as UTF-8 and as raw UTF-16 units (so NUL and lone
// surrogates come through), offered to one row of every kind that takes text. A refused text must leave the
// value alone and a taken one must read back through the row's text; anything else stops the run.

#include "fuzzsupport.h"

#include "settingtextcheck.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    if (size == 0)
        return 0;
    // The first byte chooses the fixed-point row's decimals.
    grundora::test::SettingTextRows rows(std::uint16_t(data[0] % 9));
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    const QString texts[] = {
        QString::fromUtf8(bytes, length),
        QString(reinterpret_cast<const QChar *>(bytes), length / 2),
    };
    for (const QString &text : texts) {
        const QStringList failures = rows.offer(text);
        if (!failures.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failures.join(u'\n')));
            std::abort();
        }
    }
    return 0;
}
