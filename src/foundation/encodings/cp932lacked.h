#pragma once

#include <QStringList>
#include <QStringView>

namespace zandrel {

// The characters of text that code page 932 lacks, each once, in the order they first appear: a character beyond
// the basic plane as its pair of surrogates, a lone surrogate as itself. What a writer that counted "?"s names.
QStringList Cp932LackedCharacters(QStringView text);

} // namespace zandrel
