#pragma once

#include <functional>
#include <vector>

class TGrundoraSettingData;

// What the preview's first opening would otherwise do while the user waits, once a process: load the print
// support (the preview reads the printer's paper before it draws), open the chart's fonts, and play a chart onto a
// page of the preview's size (the glyphs at the screen's sizes, and the heap the paint grows, which the program
// keeps). Each step is short; the caller runs them a turn of the event loop apart, when nothing else waits.
std::vector<std::function<void()>> PreviewWarmUpSteps(const TGrundoraSettingData &document);
