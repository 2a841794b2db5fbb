#pragma once

#include "draw/drawgdi.h"

#include <QPicture>

#include <memory>


namespace zandrel::draw {

// The metafile back-end: records the drawing as a picture whose frame is the page, one unit 0.01 mm. The preview
// shows, copies and renders it; the picture holds the last finished drawing until the next one begins.
class TDrawMetafile : public TDrawGdi
{
public:
    TDrawMetafile();
    ~TDrawMetafile() override;

    void BeginDraw() override;
    void EndDraw() override;
    void FillRect(const TRect &rect) override;

    // The finished picture; it stays valid as long as the back-end.
    std::shared_ptr<QPicture> metafile() const { return mOutput; }

private:
    std::shared_ptr<QPicture> mOutput;
    bool mDrawing = false;
};

} // namespace zandrel::draw
