// Replays inputs through a fuzz target without libFuzzer: every file named, and every regular file in every folder
// named, in name order. The sanitizer test build runs each target this way over its seeds and the crash inputs the
// fuzzers found (fuzz/regressions/<target>), so that an input that once crashed a reader keeps being read.

#include "fuzzsupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

std::vector<std::filesystem::path> inputsNamed(int argc, char **argv, bool &missing)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path named(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(named, error)) {
            std::vector<std::filesystem::path> inFolder;
            for (const auto &entry : std::filesystem::recursive_directory_iterator(named))
                if (entry.is_regular_file())
                    inFolder.push_back(entry.path());
            std::sort(inFolder.begin(), inFolder.end());
            inputs.insert(inputs.end(), inFolder.begin(), inFolder.end());
        } else if (std::filesystem::is_regular_file(named, error)) {
            inputs.push_back(named);
        } else {
            std::fprintf(stderr, "no input file or folder at %s\n", argv[i]);
            missing = true;
        }
    }
    return inputs;
}

std::vector<std::uint8_t> bytesOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char **argv)
{
    bool missing = false;
    const auto inputs = inputsNamed(argc, argv, missing);
    if (missing || inputs.empty()) {
        std::fprintf(stderr, "nothing to replay\n");
        return 1;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const auto &input : inputs) {
        // Named before the run, so that a crash report follows the name of the input that caused it.
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        const auto bytes = bytesOf(input);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
