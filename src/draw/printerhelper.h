#pragma once

class QPrinter;

// The program's one printer and its paper. The print dialog sets the printer up; the printer back-end prints on
// it and the preview chooses and reads its paper here. Paper codes are the platform's numbers (8 A3, 9 A4,
// 12 B4 JIS, 13 B5 JIS, ...). Sizes are in 0.01 mm.
namespace zandrel::draw {

// The process-wide printer, made on first use at high resolution (1200 dpi), on the system's default queue or,
// with none installed, writing PDF. It starts on A4 portrait; its page is always the whole sheet (no margins).
QPrinter &CurrentPrinter();

// Makes the whole sheet the printer's page: full page, no margins. Paper and orientation stay.
void UseWholeSheet(QPrinter &printer);

// What the scale and the paper size are read from: the sheet's own size only for a paper that has no code
// (a custom size), as a driver reports it; otherwise the resolution.
struct TPrinterDeviceMode
{
    bool hasPaperExtent = false;
    bool landscape = false;
    int paperWidth = 0;     // 0.1 mm, across the sheet in portrait
    int paperLength = 0;    // 0.1 mm
    int printQuality = 0;   // horizontal dots per inch when positive
    bool hasYResolution = false;
    int yResolution = 0;
};

TPrinterDeviceMode ReadDeviceMode(const QPrinter &printer);

// Device pixels per 0.01 mm on each axis.
struct TPrinterScale
{
    double x = 0;
    double y = 0;
};

// With a sheet extent, the printable area in pixels over the sheet; otherwise dots per inch over 2540 (1200 when
// the device mode names none).
TPrinterScale ComputePrinterScale(const TPrinterDeviceMode &mode, int pageWidthPixels, int pageHeightPixels);

// The sheet's extent in landscape or portrait, or the printable area converted with the resolution.
void PaperSizeOf(const TPrinterDeviceMode &mode, int pageWidthPixels, int pageHeightPixels, int &width, int &height);

// The printable area of a printer in device pixels.
void PageSizePixels(const QPrinter &printer, int &width, int &height);

// The current printer's sheet size.
void GetPrinterPaperSize(int &width, int &height);
void GetPrinterPaperSize(const QPrinter &printer, int &width, int &height);

// Chooses a paper by its code and an orientation; an unknown code changes only the orientation. Reports nothing:
// read the size back with GetPrinterPaperSize.
void SetPrinterPaper(int paperCode, bool portrait);
void SetPrinterPaper(QPrinter &printer, int paperCode, bool portrait);

} // namespace zandrel::draw
