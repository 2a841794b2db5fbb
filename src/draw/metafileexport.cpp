#include "draw/metafileexport.h"

#include "draw/displaylist.h"
#include "draw/gdifontrecord.h"
#include "draw/saturatedint.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace zandrel::draw {

namespace {

// A family as a CSS font-family entry: a generic family or a name of plain letters and digits as it is, any other
// name quoted. The first entry stays bare for readers that take a value starting with a quote for one quoted name.
QString cssFamily(const QString &family)
{
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z][A-Za-z0-9-]*$"));
    if (bare.match(family).hasMatch())
        return family;
    QString quoted = family;
    quoted.remove(u'\'').remove(u'"');
    return u'\'' + quoted + u'\'';
}

// The generator names the one family of each font. A reader without that face would lay the texts out in a face
// of its own choosing, wider or narrower than the one they were fitted in, so each font names the families it may
// be found under.
QByteArray withFamilyLists(const QByteArray &svg)
{
    static const QRegularExpression attribute(QStringLiteral("font-family=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(svg);
    QString result;
    result.reserve(text.size());
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = attribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QStringList entries;
        for (const QString &family : documentFontFamilies(match.captured(1)))
            entries << cssFamily(family);
        result += QStringView(text).mid(done, match.capturedStart(1) - done);
        result += entries.join(QStringLiteral(", "));
        done = match.capturedEnd(1);
    }
    result += QStringView(text).mid(done);
    return result.toUtf8();
}

} // namespace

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
    return withFamilyLists(buffer.data());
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
