/*
 * Runs each character of a text through its own Cp932Encoder and collects those it counts as
 * invalid.
 */
#include "foundation/encodings/cp932lacked.h"

#include "foundation/encodings/cp932codec.h"

namespace zandrel {

QStringList Cp932LackedCharacters(QStringView text)
{
    QStringList lacked;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        i += length - 1;
        // Starts with a zero count, and the default question mark substitute raises
        // invalidCount().
        Cp932Encoder encoder;
        QByteArray bytes;
        encoder.encode(character, bytes);
        // A lone high surrogate is counted only here, since encode() holds it back.
        encoder.finish(bytes);
        if (encoder.invalidCount() > 0 && !lacked.contains(character))
            lacked.append(character.toString());
    }
    return lacked;
}

} // namespace zandrel
