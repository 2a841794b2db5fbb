#pragma once

// Playing a display list's records; only the display list's own files include this.

#include "draw/displaydata_p.h"
#include "draw/displaylist.h"

#include <QPainter>
#include <QTransform>

#include <cstdint>
#include <vector>

namespace zandrel::draw {

class TShapeImages;

// Plays a display list's records onto a painter, keeping what the painter holds so that a run of records with the
// same pen or brush sets it once. Recurring small shapes are copied from images where a TShapeImages is given.
class TDisplayPlayer
{
public:
    // Records meeting area (page units; null for the whole drawing) are played, long lines cut to it.
    TDisplayPlayer(QPainter &painter, const TDisplayData &data, PlayedOnto onto, const QRectF &area,
                   TShapeImages *images);
    ~TDisplayPlayer();
    TDisplayPlayer(const TDisplayPlayer &) = delete;
    TDisplayPlayer &operator=(const TDisplayPlayer &) = delete;

    void play(const TDisplayRecord &record, std::uint32_t index);

private:
    // Whether small outlines are filled as polygons (smallshapes.h): onto pixels where no images are kept. With
    // images, every shape is stroked as Qt strokes it, the images too, and copying them costs little.
    bool fillsOutlines() const { return mOnto == PlayedOnto::Pixels && !mStrokedByQt; }
    // The painter in device pixels for copying images, or back in page units.
    void toDeviceSpace()
    {
        if (mInDevice)
            return;
        mPainter.setWorldTransform(mPixelSpace);
        mInDevice = true;
    }
    void toPageSpace()
    {
        if (!mInDevice)
            return;
        mPainter.setWorldTransform(mBase);
        mInDevice = false;
    }
    bool paintThroughImage(const TDisplayRecord &record, std::uint32_t index);
    bool shapeKey(const TDisplayRecord &record, QPointF &anchor);
    void appendPen(std::int32_t style);
    QImage paintedImage(const TDisplayRecord &record, std::uint32_t index, QPointF anchor, QPointF phase,
                        QPoint &offset) const;
    bool roundsPlace(const TDisplayRecord &record) const;
    bool paintTextThroughImage(const TDisplayRecord &record, std::uint32_t index);
    void appendFont(std::int32_t style);
    QImage blankImage(int width, int height) const;
    void selectPen(std::int32_t index)
    {
        if (index == mPen)
            return;
        mPainter.setPen(index >= 0 ? mData.pens[std::size_t(index)] : QPen(Qt::NoPen));
        mPen = index;
    }
    void selectBrush(bool fill, QRgb color)
    {
        if (fill == mBrushOn && (!fill || color == mBrushColor))
            return;
        mPainter.setBrush(fill ? QBrush(QColor::fromRgba(color)) : QBrush(Qt::NoBrush));
        mBrushOn = fill;
        mBrushColor = color;
    }
    void playShape(const TDisplayRecord &record);
    void playPath(const TDisplayRecord &record);
    void strokePath(const QPainterPath &path, const QPen &pen);
    void strokeSegmentWithin(const QLineF &segment, const QPen &pen);
    void playText(const TDisplayRecord &record);

    QPainter &mPainter;
    const TDisplayData &mData;
    PlayedOnto mOnto;
    QRectF mArea;
    QTransform mBase;
    // Page units to device pixels (the device's pixel ratio and a widget's place in its window included), and the
    // world transform under which a painter unit is a device pixel.
    QTransform mDevice;
    QTransform mPixelSpace;
    TShapeImages *mImages = nullptr;
    bool mStrokedByQt = false;
    bool mInDevice = false;
    // The key of the record at hand (shapeKey), kept to spare an allocation per record.
    std::vector<double> mKey;
    // The key of each font of the drawing, made when a text in it first comes.
    std::vector<std::vector<double>> mFontKeys;
    std::int32_t mPen = -2;
    // The font of the last text drawn and whether it was drawn at its natural width.
    std::int32_t mFont = -1;
    bool mFontNatural = false;
    bool mBrushOn = true;
    QRgb mBrushColor = 1;
};

} // namespace zandrel::draw
