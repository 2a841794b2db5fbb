// A file of another target: its names meet neither file of "reader".
namespace {
int line(int number)
{
    return number;
}
} // namespace
