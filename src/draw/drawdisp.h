#pragma once

#include "draw/drawgdi.h"

#include <QImage>

#include <memory>


namespace zandrel::draw {

// The screen back-end: draws into a 24-bit image of the page size, one unit a pixel, white where nothing was
// drawn. The image holds the last drawing until the next one begins.
class TDrawDisp : public TDrawGdi
{
public:
    TDrawDisp();
    ~TDrawDisp() override;

    void BeginDraw() override;
    void EndDraw() override;

    // The image; it stays valid as long as the back-end.
    std::shared_ptr<QImage> bitmap() const { return mBitmap; }

private:
    std::shared_ptr<QImage> mBitmap;
};

} // namespace zandrel::draw
