#include "classification/rockformdatakey.h"

namespace zandrel {

QString RockFormDataKey()
{
    // Four characters, eight key bytes; the shipped file is enciphered with exactly this text.
    return QStringLiteral("岩g相7");
}

} // namespace zandrel
