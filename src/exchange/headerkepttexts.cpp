#include "exchange/headerkepttexts.h"

#include "boringdata/boringloginfo.h"
#include "exchange/recordfamily.h"
#include "exchange/titlecontext.h"
#include "exchange/uncarriedtexts.h"

void KeepHeaderText(TTitleContext &context, const QString &key, const QString &text, const QString &written,
                    TKeptNumberForm numbers)
{
    if (!context.extended && text != written
        && !(numbers == TKeptNumberForm::SameValue && recordfamily::SameNumberText(text, written)))
        context.header.kept.Keep({key, text, written, context.versionCode()});
}

// A header value is written alike in every version, so a kept text whose written text is what goes out now is
// unedited; one of another version that the write loses is said.
QString HeaderTextFor(const TTitleContext &context, const QString &key, const QString &written, TKeptAcross across)
{
    if (context.extended)
        return written;
    const zandrel::TKeptText *kept = context.header.kept.Find(key);
    if (kept && LosesKeptText(*kept, written, context.versionCode(), written)) {
        if (across == TKeptAcross::EveryVersion)
            return kept->text;
        if (across == TKeptAcross::SameVersionOnly)
            WarnTextNotCarried(key, kept->text, written, {});
    }
    return context.header.kept.TextFor(key, written, context.versionCode());
}

bool HasHeaderText(const TTitleContext &context, const QString &key)
{
    const zandrel::TKeptText *kept = context.header.kept.Find(key);
    return !context.extended && kept && kept->version == context.versionCode();
}
