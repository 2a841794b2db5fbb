#include "exchange/headerkepttexts.h"

#include "boringdata/boringloginfo.h"
#include "exchange/recordfamily.h"
#include "exchange/titlecontext.h"

void KeepHeaderText(TTitleContext &context, const QString &key, const QString &text, const QString &written,
                    TKeptNumberForm numbers)
{
    const bool sameValue = numbers == TKeptNumberForm::SameValue && recordfamily::SameNumberText(text, written);
    if (!context.extended && text != written && !sameValue)
        context.header.kept.Keep({key, text, written, context.versionCode()});
}

QString HeaderTextFor(const TTitleContext &context, const QString &key, const QString &written)
{
    return context.extended ? written : context.header.kept.TextFor(key, written, context.versionCode());
}

bool HasHeaderText(const TTitleContext &context, const QString &key)
{
    const zandrel::TKeptText *kept = context.header.kept.Find(key);
    return !context.extended && kept && kept->version == context.versionCode();
}
