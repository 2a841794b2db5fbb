#pragma once

#include "draw/penset.h"
#include "foundation/params/basicobjectparam.h"

namespace zandrel::graph {

// Style names: "solid" 1, "dash" 2, "dot" 3, "dash_dot" 4, "unknown" 0. Reading compares exactly; any other text,
// the empty text included, gives 1. Writing gives "unknown" for every value outside 1-4. Both always true.
bool TextToPenStyle(const QString &text, int &style);
bool PenStyleToText(int style, QString &text);

// A pen setting: the pen value and its group of members "width", "color", "style" (by name). Reads: a missing
// "width" keeps the width, a missing "color" gives black, a missing "style" solid. A JSON member that is an
// object or an array throws the designed false out of the read.
class TPenParam : public TPenSet, public param::TBasicObjectParam
{
public:
    explicit TPenParam(const QString &key);
    TPenParam(const QString &key, int widthIndex, TColor color, int style);

    bool ReadJsonBody(const TJsonObject &object) override;
    bool WriteJsonBody(TJsonObject &object) const override;
    bool ReadXmlBody(TXmlNode &element) override;
    bool WriteXmlBody(TXmlNode &element) const override;
};

} // namespace zandrel::graph
