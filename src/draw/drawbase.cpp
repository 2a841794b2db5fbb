/*
 * Keeps the layer list shared by the back-ends and gives the optional drawing and printer
 * operations neutral defaults, so that a back-end overrides just those it supports. A layer has to
 * be added before it can be selected by name.
 */
#include "draw/drawbase.h"

#include <algorithm>

namespace zandrel::draw {

TDrawBase::~TDrawBase() = default;

void TDrawBase::AddLayer(const TCadLayer &layer)
{
    // Each layer has its own heap object, so mCurrentLayer stays valid when the vector grows and
    // moves its pointers.
    mLayers.push_back(std::make_shared<TCadLayer>(layer));
}

void TDrawBase::SelectLayer(const QString &name)
{
    // The comparison is case-sensitive, and of two layers with one name the later is never
    // reached.
    const auto found = std::find_if(mLayers.begin(), mLayers.end(),
                                    [&name](const std::shared_ptr<TCadLayer> &layer) { return layer->name == name; });
    if (found != mLayers.end())
        mCurrentLayer = found->get();
}

void TDrawBase::ClearLayers()
{
    // This plain pointer owns nothing and would dangle once the list lets its layers go.
    mCurrentLayer = nullptr;
    mLayers.clear();
}

void TDrawBase::StrokePath(bool, bool, bool) {}

void TDrawBase::DrawPicture(int, int, int, int, const QImage *, int, int, const QString &) {}

void TDrawBase::UpdatePrinterScale() {}

void TDrawBase::BeginDocument() {}

void TDrawBase::EndDocument() {}

void TDrawBase::SetPageOrigin(int, int) {}

TClipRegion TDrawBase::CreateClipRegion(int, int, int, int)
{
    return std::nullopt;
}

void TDrawBase::SelectClipRegion(const TClipRegion &) {}

void TDrawBase::ClearClipRegion() {}

double TDrawBase::GetPrinterScale()
{
    return 0.0;
}

void TDrawBase::GetPageSizePixels(int &width, int &height)
{
    // Both outputs are set, so a caller's uninitialised variables still read as zero.
    width = 0;
    height = 0;
}

void TDrawBase::SetPrinterFlag(bool) {}

void TDrawBase::NewPage() {}

void TDrawBase::GetPrintableSize(int &width, int &height)
{
    width = 0;
    height = 0;
}

void TDrawBase::FitToPrintableArea(int, int, int, int) {}

void TDrawBase::ResetPrinterScale() {}

bool TDrawBase::SaveToFile(const QString &)
{
    return true;
}

} // namespace zandrel::draw
