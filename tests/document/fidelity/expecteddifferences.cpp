#include "expecteddifferences.h"

namespace grundora::test {

const std::vector<ExpectedDifference> &expectedDifferences()
{
    static const std::vector<ExpectedDifference> list = {
    };
    return list;
}

} // namespace grundora::test
