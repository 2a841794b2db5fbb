#include "draw/drawif.h"

// What the facade hands out of its picture back-ends. No back-end built so far records a picture or an image, so
// there is never one to hand out or copy.
namespace zandrel {

QPicture *TDrawIF::GetMetafile()
{
    return nullptr;
}

QImage *TDrawIF::GetBitmap()
{
    return nullptr;
}

void TDrawIF::CopyToClipboard(bool, int) {}

} // namespace zandrel
