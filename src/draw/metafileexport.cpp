#include "draw/metafileexport.h"

#include "draw/saturatedint.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QSvgGenerator>

namespace zandrel::draw {

QByteArray metafileToSvg(const QPicture &picture)
{
    const QRect frame = picture.boundingRect();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(frame.size());
    generator.setViewBox(frame);
    // 2540 units to the inch: one unit is 0.01 mm.
    generator.setResolution(2540);
    QPainter painter(&generator);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return buffer.data();
}

QImage metafileToImage(const QPicture &picture, int dpi)
{
    const QRect frame = picture.boundingRect();
    const long double factor = dpi / 2540.0L;
    const int width = truncatedInt(factor * frame.width());
    const int height = truncatedInt(factor * frame.height());
    if (width <= 0 || height <= 0 || frame.width() <= 0 || frame.height() <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    stretchMetafile(picture, image);
    return image;
}

void stretchMetafile(const QPicture &picture, QImage &image)
{
    const QRect frame = picture.boundingRect();
    if (image.isNull() || frame.width() <= 0 || frame.height() <= 0)
        return;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(double(image.width()) / frame.width(), double(image.height()) / frame.height());
    painter.translate(-frame.topLeft());
    painter.drawPicture(0, 0, picture);
}

void copyMetafileToClipboard(const QPicture &picture, bool alsoBitmap, int dpi)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/svg+xml"), metafileToSvg(picture));
    if (alsoBitmap) {
        const QImage image = metafileToImage(picture, dpi);
        if (!image.isNull())
            data->setImageData(image);
    }
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace zandrel::draw
