/*
 * Copies the given texts end to end into one buffer of UTF-16 units, then builds strings that
 * refer to their stretch of it.
 */
#include "exchange/sharedtextblock.h"

TSharedTextBlock::TSharedTextBlock(const std::vector<QString> &texts)
{
    std::size_t units = 0;
    for (const QString &text : texts)
        units += std::size_t(text.size()) + 1;
    // Sized once: the views below point into the buffer, which must not move.
    mUnits.reserve(units);
    for (const QString &text : texts) {
        mUnits.insert(mUnits.end(), text.utf16(), text.utf16() + text.size());
        mUnits.push_back(u'\0');
    }
    mTexts.reserve(texts.size());
    // Steps exactly as the filling loop did: "12" and "7" start at units 0 and 3.
    std::size_t start = 0;
    for (const QString &text : texts) {
        mTexts.push_back(QString::fromRawData(reinterpret_cast<const QChar *>(mUnits.data() + start), text.size()));
        start += std::size_t(text.size()) + 1;
    }
}
