#pragma once

#include "draw/drawbase.h"

#include <functional>
#include <memory>

namespace zandrel::draw {

// Facade targets.
inline constexpr int TargetScreen = 1;
inline constexpr int TargetMetafile = 2;
inline constexpr int TargetDxf = 3;
inline constexpr int TargetPrinter = 4;

// Makes the back-end of a target (TargetScreen to TargetPrinter; for TargetDxf with its version 12, 13 or 14);
// none when it has no back-end for the target.
using TBackendFactory = std::function<std::unique_ptr<TDrawBase>(int target, int dxfVersion)>;

// The back-end of a target through the installed factory (the built-in one unless a test installed another).
std::unique_ptr<TDrawBase> CreateBackend(int target, int dxfVersion);
// Installs factory for every facade from now on and returns the one it replaces; an empty factory installs the
// built-in one again. Tests install one that makes recording back-ends.
TBackendFactory SetBackendFactory(TBackendFactory factory);
// The program's own back-ends; none for a target whose back-end is not built in.
std::unique_ptr<TDrawBase> CreateBuiltinBackend(int target, int dxfVersion);

} // namespace zandrel::draw
