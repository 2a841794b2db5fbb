#include "draw/backendfactory.h"

#include <utility>

namespace zandrel::draw {

namespace {

// Facades live on the GUI thread only, so the installed factory needs no lock.
TBackendFactory &installedFactory()
{
    static TBackendFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<TDrawBase> CreateBackend(int target, int dxfVersion)
{
    const TBackendFactory &factory = installedFactory();
    return factory ? factory(target, dxfVersion) : CreateBuiltinBackend(target, dxfVersion);
}

TBackendFactory SetBackendFactory(TBackendFactory factory)
{
    return std::exchange(installedFactory(), std::move(factory));
}

} // namespace zandrel::draw
