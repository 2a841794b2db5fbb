#include "draw/backendfactory.h"

#include "draw/drawdisp.h"
#include "draw/drawdxf.h"
#include "draw/drawmetafile.h"
#include "draw/drawprinter.h"

namespace zandrel::draw {

// The page back-ends on Qt and the DXF writer; a target without a built-in back-end is refused, so a facade
// reports false from SetTarget instead of drawing into nothing.
std::unique_ptr<TDrawBase> CreateBuiltinBackend(int target, int dxfVersion)
{
    switch (target) {
    case TargetScreen: return std::make_unique<TDrawDisp>();
    case TargetMetafile: return std::make_unique<TDrawMetafile>();
    case TargetDxf: return std::make_unique<TDrawDxf>(dxfVersion);
    case TargetPrinter: return std::make_unique<TDrawPrinter>();
    default: return nullptr;
    }
}

} // namespace zandrel::draw
