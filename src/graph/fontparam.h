#pragma once

#include "draw/fontset.h"
#include "foundation/params/basicobjectparam.h"

namespace zandrel::graph {

// A font setting: the font value and its group of members "face_name", "point", "color", "bold", "italic",
// "under_line". The standard font number, height, width ratio and angle are not stored; every read sets the
// height from the point size (SetPoint), so a font read back never keeps a height that disagrees with it.
//
// Reads: a missing "face_name", "point" or flag keeps its value, a missing "color" (or, in XML, one that is no
// integer) gives black. XML flags are false only for "0" and "false" in any letter case, the empty text gives
// true. A JSON member that is an object or an array throws the designed false out of the read (the caller's
// handler takes it); the bodies return true otherwise.
class TFontParam : public TFontSet, public param::TBasicObjectParam
{
public:
    explicit TFontParam(const QString &key);

    bool ReadJsonBody(const TJsonObject &object) override;
    bool WriteJsonBody(TJsonObject &object) const override;
    bool ReadXmlBody(TXmlNode &element) override;
    bool WriteXmlBody(TXmlNode &element) const override;
};

} // namespace zandrel::graph
