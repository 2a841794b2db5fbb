#pragma once

#include <QString>

class TBoringLogData;

namespace grundora::test {

// One line per record of the borehole tests, other in-situ tests, samplings, protection tubes, measuring equipment
// and groundwater logging of data, for comparing what two reads hold.
QString dumpFieldRecords(const TBoringLogData &data);

} // namespace grundora::test
