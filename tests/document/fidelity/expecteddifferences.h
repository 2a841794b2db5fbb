#pragma once

#include <vector>

namespace grundora::test {

// A difference known today between what an exchange file states and what comes back: by file name, route ("tree":
// the file's values against those of the file written in its version; "xml": read, written in its version and
// read again; "bytes": the second write against the first; "gdx", "bdf": saved and opened; "4.00": the export's
// validity), the kind (for "tree" an element path, which takes in the paths below it; else the boring dump's line
// kind, "layer", "water level", ...; "bytes" for the written text, "valid" for the export) and why. Entries go
// when their difference is mended.
struct ExpectedDifference
{
    const char *file;
    const char *route;
    const char *field;
    const char *reason;
};

const std::vector<ExpectedDifference> &expectedDifferences();

} // namespace grundora::test
