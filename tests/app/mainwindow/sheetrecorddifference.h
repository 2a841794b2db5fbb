#pragma once

#include "document/boring.h"

#include <string>

namespace grundora::test {

// Where a boring's records part from those another should hold, for a failure of the model test: the list and the
// number of the first record that differs, with its first differing line, or the record one holds and the other
// lacks; the first differing line outside the records when every record agrees. Empty when the two agree.
std::string modelBoringDifference(const TBoring &holds, const TBoring &should);

} // namespace grundora::test
