#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zandrel {
class TDrawIF;
namespace draw {
class TDrawDxf;
}
} // namespace zandrel

// Drawings through the facade's DXF target at scale 1, their saved files, and their text as code|value pairs
// ("  0|LINE"), so that expectations show each code line exactly as written.
namespace grundora::test {

// A case draws through the facade at scale 1 on the default layer "S-BGD-BRG" (white, width index 1) with the
// facade's default pen (black, width index 1), fill (white) and font (standard font 1, height 352), so coordinates
// are written as value / 100000 and entities of versions 13 and 14 start at handle A1, those of version 12 at 8C.
struct DxfCase
{
    const char *name; // also the file name
    int version;
    // Runs between BeginDraw and EndDraw.
    std::function<void(zandrel::TDrawIF &)> draw;
    // The ENTITIES section's pairs, one per line.
    QString entities;
    // The entity types a DXF reader finds in model space, in drawing order, separated by blanks.
    QString readBack;
};

// Where the DXF tests leave their files: $GRUNDORA_TEST_OUT_DIR/dxf when that is set, else a temporary folder
// that lives as long as the test program.
QString dxfOutputDir();
QString dxfOutputPath(const QString &name);

// Draws the case through a facade switched to its DXF version, saves it as dxfOutputPath(name) and returns the
// file's bytes.
QByteArray drawDxfCase(const DxfCase &dxfCase);

// The lines of a saved file (code page 932, CR LF after each), without the last line's CR LF.
QStringList dxfLines(const QByteArray &file);
// The lines of a back-end's text so far.
QStringList dxfLines(const zandrel::draw::TDrawDxf &dxf);
// The lines from index first on as pairs "code|value", one per line.
QString dxfPairs(const QStringList &lines, qsizetype first, qsizetype count);
// The pairs of the ENTITIES section, without its opening and closing groups.
QString entityPairs(const QByteArray &file);

// Each case's ENTITIES section equals its expected pairs.
void expectEntities(const std::vector<DxfCase> &cases);

// The case tables of the DXF tests, for the reader check.
std::vector<DxfCase> pathCases();
std::vector<DxfCase> shapeCases();
std::vector<DxfCase> textCases();
DxfCase pictureCase();

} // namespace grundora::test
