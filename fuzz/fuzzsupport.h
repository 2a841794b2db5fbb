#pragma once

#include <cstddef>
#include <cstdint>

// What every fuzz target does around one input.
namespace grundora::fuzz {

// Empties the process-wide error and warning lists on entry and on exit, so that a run of millions of inputs
// does not grow them without end and every input starts as a fresh program would.
class InputScope
{
public:
    InputScope();
    ~InputScope();
    InputScope(const InputScope &) = delete;
    InputScope &operator=(const InputScope &) = delete;
};

} // namespace grundora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
