#pragma once

#include "draw/displaylist.h"
#include "draw/displayrecorder.h"
#include "draw/drawgdi.h"

#include <QPicture>

#include <memory>


namespace zandrel::draw {

// The metafile back-end: records the drawing as a display list whose frame is the page, one unit 0.01 mm. The
// preview plays, copies and renders it; the list holds the last finished drawing until the next one begins.
class TDrawMetafile : public TDrawGdi
{
public:
    TDrawMetafile();
    ~TDrawMetafile() override;

    void BeginDraw() override;
    void EndDraw() override;
    void FillRect(const TRect &rect) override;
    void DrawPicture(int x, int y, int w, int h, const QImage *graphic, int pixelWidth, int pixelHeight,
                     const QString &fileName) override;

    // The finished drawing; the object stays valid as long as the back-end and is emptied when the next drawing
    // begins.
    std::shared_ptr<TDisplayList> metafile() const { return mOutput; }

protected:
    void drawEllipseBox(const QRectF &box, bool fill) override;
    void drawPolygonPoints(const QPolygon &points, bool fill) override;
    void drawRectangleBox(const QRectF &box, bool fill) override;
    void paintPath(const QPainterPath &outline, bool fill, bool draw) override;
    void drawText(QPoint point, int textAlign, const QString &text) override;
    void drawTextBox(const QRectF &box, int boxFlags, int angleTenths, const QString &text) override;

private:
    std::optional<QColor> fillWhen(bool fill) const;

    std::shared_ptr<TDisplayList> mOutput;
    TDisplayRecorder mRecorder;
    // The painter keeps the pen and font state and measures text as a picture would; nothing is painted on it.
    QPicture mMeasuringDevice;
    bool mDrawing = false;
};

} // namespace zandrel::draw
