#include "draw/drawif.h"

#include "draw/drawdisp.h"
#include "draw/drawmetafile.h"
#include "draw/metafileexport.h"

// What the facade hands out of its picture back-ends: the recorded drawing of the metafile target and the image
// of the screen target.
namespace zandrel {

draw::TDisplayList *TDrawIF::GetMetafile()
{
    const auto *metafile = dynamic_cast<const draw::TDrawMetafile *>(mBackend.get());
    return metafile ? metafile->metafile().get() : nullptr;
}

QImage *TDrawIF::GetBitmap()
{
    const auto *display = dynamic_cast<const draw::TDrawDisp *>(mBackend.get());
    return display ? display->bitmap().get() : nullptr;
}

void TDrawIF::CopyToClipboard(bool alsoBitmap, int dpi)
{
    if (const draw::TDisplayList *metafile = GetMetafile())
        draw::copyMetafileToClipboard(*metafile, alsoBitmap, dpi);
}

} // namespace zandrel
