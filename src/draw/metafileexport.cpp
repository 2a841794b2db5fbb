#include "draw/metafileexport.h"

#include "draw/displaylist.h"
#include "draw/saturatedint.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

namespace zandrel::draw {

QByteArray metafileToSvg(const TDisplayList &drawing)
{
    const QRect frame = drawing.frame();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(frame.size());
    generator.setViewBox(frame);
    // 2540 units to the inch: one unit is 0.01 mm. The painter draws in page units, which are the view box's.
    generator.setResolution(2540);
    QPainter painter(&generator);
    drawing.play(painter, {}, PlayedOnto::Vectors);
    painter.end();
    return buffer.data();
}

QImage metafileToImage(const TDisplayList &drawing, int dpi)
{
    const QRect frame = drawing.frame();
    const long double factor = dpi / 2540.0L;
    const int width = truncatedInt(factor * frame.width());
    const int height = truncatedInt(factor * frame.height());
    if (width <= 0 || height <= 0 || frame.width() <= 0 || frame.height() <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    stretchMetafile(drawing, image);
    return image;
}

void stretchMetafile(const TDisplayList &drawing, QImage &image)
{
    const QRect frame = drawing.frame();
    if (image.isNull() || frame.width() <= 0 || frame.height() <= 0)
        return;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(double(image.width()) / frame.width(), double(image.height()) / frame.height());
    painter.translate(-frame.topLeft());
    drawing.play(painter);
}

void copyMetafileToClipboard(const TDisplayList &drawing, bool alsoBitmap, int dpi)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/svg+xml"), metafileToSvg(drawing));
    if (alsoBitmap) {
        const QImage image = metafileToImage(drawing, dpi);
        if (!image.isNull())
            data->setImageData(image);
    }
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace zandrel::draw
