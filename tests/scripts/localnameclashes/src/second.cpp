// The second file of the made-up target "reader" (never compiled).
#define CHECKED(x) x

static QString sharedCount() { return {}; }
constexpr double kLimit = 4.5;

namespace reader {
namespace {
enum class Row { First, Second };
using Text = const char *;

QString line(const QString &kind, const QStringList &fields)
{
    return kind + fields.join(u'|');
}

TEST(Reading, KeepsEmptyValues) {}

constexpr int widened = 2;

struct Sample
{
};
void PrintTo(const Sample &, std::ostream *) {}
} // namespace

int exported()
{
    return 1;
}

int tally(int step)
{
    static int total = 0;
    return total += step;
}
} // namespace reader
