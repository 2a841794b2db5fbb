#include "draw/drawdxf.h"

#include "platform/numberformat.h"

#include <QFileInfo>

// A picture: an IMAGE entity that refers to the picture's file, and its image definition objects (a dictionary,
// the definition's reactor and the definition), which EndDraw writes into OBJECTS.
namespace zandrel::draw {

namespace {
// "." whatever the locale.
QString fixed(double value, int decimals)
{
    return platform::formatFixed(value, decimals);
}
} // namespace

void TDrawDxf::DrawPicture(int x, int y, int w, int h, const QImage *, int pixelWidth, int pixelHeight,
                           const QString &fileName)
{
    // A picture without pixels has no size per pixel to write.
    if (pixelWidth == 0 || pixelHeight == 0)
        return;
    const double pixelSizeX = double(w) / pixelWidth;
    const double pixelSizeY = double(h) / pixelHeight;
    DxfLineList &objects = mObjectLines;

    // The definition's handle and the image's are taken after the groups that name them, which are therefore
    // set afterwards.
    WriteGroup(objects, 0, u"DICTIONARY");
    const QString dictionary = WriteHandle(objects, 5);
    WriteGroup(objects, 102, u"{ACAD_REACTORS");
    WriteGroup(objects, 330, u"0");
    mRootOwnerLines.push_back(objects.count() - 1);
    WriteGroup(objects, 102, u"}");
    WriteGroup(objects, 330, u"0");
    mRootOwnerLines.push_back(objects.count() - 1);
    WriteGroup(objects, 100, u"AcDbDictionary");
    WriteGroup(objects, 281, u"1");
    WriteGroup(objects, 3, QFileInfo(fileName).completeBaseName());
    WriteGroup(objects, 350, u"0");
    const qsizetype definitionLine = objects.count() - 1;

    WriteGroup(objects, 0, u"IMAGEDEF_REACTOR");
    const QString reactor = WriteHandle(objects, 5);
    WriteGroup(objects, 330, u"0");
    const qsizetype imageLine1 = objects.count() - 1;
    WriteGroup(objects, 100, u"AcDbRasterImageDefReactor");
    WriteGroup(objects, 90, u"2");
    WriteGroup(objects, 330, u"0");
    const qsizetype imageLine2 = objects.count() - 1;

    WriteGroup(objects, 0, u"IMAGEDEF");
    const QString definition = WriteHandle(objects, 5);
    WriteGroup(objects, 102, u"{ACAD_REACTORS");
    WriteGroup(objects, 330, dictionary);
    WriteGroup(objects, 330, reactor);
    WriteGroup(objects, 102, u"}");
    WriteGroup(objects, 330, dictionary);
    WriteGroup(objects, 100, u"AcDbRasterImageDef");
    WriteGroup(objects, 90, u"0");
    WriteGroup(objects, 1, fileName);
    WriteGroup(objects, 10, fixed(pixelWidth, 1));
    WriteGroup(objects, 20, fixed(pixelHeight, 1));
    WriteGroup(objects, 11, fixed(pixelSizeX * 1000, 6));
    WriteGroup(objects, 21, fixed(pixelSizeY * 1000, 6));
    WriteGroup(objects, 280, u"1");
    WriteGroup(objects, 281, u"3");

    const QString image = WriteEntityHead(u"IMAGE");
    WriteGroup(100, u"AcDbRasterImage");
    WritePoint(0, x, std::int64_t(y) + h);
    WriteGroup(11, fixed(pixelSizeX / 1000, 6));
    WriteGroup(21, u"0");
    WriteGroup(31, u"0");
    WriteGroup(12, u"0");
    WriteGroup(22, fixed(pixelSizeY / 1000, 6));
    WriteGroup(32, u"0");
    WriteGroup(13, fixed(pixelWidth, 1));
    WriteGroup(23, fixed(pixelHeight, 1));
    WriteGroup(340, definition);
    WriteGroup(70, u"1");
    WriteGroup(280, u"0");
    WriteGroup(281, u"50");
    WriteGroup(282, u"50");
    WriteGroup(283, u"0");
    WriteGroup(360, reactor);
    extendExtents(Box64{x, y, std::int64_t(x) + w, std::int64_t(y) + h});

    objects.replace(definitionLine, definition);
    objects.replace(imageLine1, image);
    objects.replace(imageLine2, image);
}

} // namespace zandrel::draw
