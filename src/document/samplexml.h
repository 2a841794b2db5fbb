#pragma once

class TSoilPropertyData;

namespace zandrel {
class TXmlNode;
}

namespace grundora {

// One laboratory sample as the children of a "sample" element, one per value in a fixed order. Reading looks
// children up by name, gives a missing or unreadable value its default and completes the derived values; both
// always succeed.
bool ReadSampleXml(zandrel::TXmlNode &node, TSoilPropertyData &sample);
bool WriteSampleXml(zandrel::TXmlNode &node, const TSoilPropertyData &sample);

} // namespace grundora
