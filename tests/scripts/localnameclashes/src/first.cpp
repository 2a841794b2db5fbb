// The first file of the made-up target "reader" (never compiled): its file-local names meet second.cpp's, but for
// the alias both define alike and the PrintTo overloads of each file's own type.
#define CHECKED(x) (x)

static int sharedCount = 0;
const int kLimit = 3;

namespace reader {
namespace {

struct Row
{
    int line(int) const { return 0; } // a member: not file-local
};
using Text = const char *; // the same alias in second.cpp: one declaration

QString line(int number)
{
    return QString::number(number);
}

TEST(Reading, KeepsEmptyValues) {}

template <typename T>
T widened(const T &value)
{
    return value;
}

void PrintTo(const Row &, std::ostream *) {} // found by argument-dependent lookup: each file's own type
} // namespace

int exported(); // a name with linkage: not file-local
int tally()
{
    static int calls = 0; // static in the body makes the function no more file-local
    return ++calls;
}
QString onlyHere(int);
} // namespace reader
