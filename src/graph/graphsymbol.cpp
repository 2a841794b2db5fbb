#include "graph/graphsymbol.h"

#include "graph/enumnames_p.h"

namespace zandrel::graph {

namespace {
constexpr TEnumNameTable<9> SymbolNames = {
    u"undefined", u"circle", u"square", u"rhombus", u"triangle_u", u"triangle_d", u"xross", u"cross", u"asterisk",
};
} // namespace

// An unknown name is no failure: a chart whose file names a marker of a later version draws circles.
bool TextToGraphSymbol(const QString &text, ecGraphSymbol &value)
{
    nameToValue(SymbolNames, text, GraphSymbolCircle, value);
    return true;
}

bool GraphSymbolToText(ecGraphSymbol value, QString &text)
{
    text = valueToName(SymbolNames, value);
    return true;
}

} // namespace zandrel::graph
