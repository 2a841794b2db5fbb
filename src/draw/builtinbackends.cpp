#include "draw/backendfactory.h"

namespace zandrel::draw {

// No device back-end is built in yet: every target is refused, so a facade reports false from SetTarget instead
// of drawing into nothing.
std::unique_ptr<TDrawBase> CreateBuiltinBackend(int, int)
{
    return nullptr;
}

} // namespace zandrel::draw
