#pragma once

#include <QString>

#include <memory>

class QWidget;

// Saving and restoring a top-level window's placement (normal rectangle and shown state) in an opened program
// cache, as the ten "wp_*" values of foundation/windowplacementrecord.h. An empty sub-key name puts the values
// directly into the opened key.
namespace zandrel {

class TProgramCache;

// Writes the window's placement; true in every case (nothing is written without a window or a store).
bool SaveWindowPlacement(QWidget *window, const std::shared_ptr<TProgramCache> &cache, const QString &subKey);

// Reads the ten values and applies them, the normal rectangle kept on a monitor (PlaceOnMonitors); when any value
// is missing, or there is no monitor, nothing is applied. True in every case.
bool LoadWindowPlacement(QWidget *window, const std::shared_ptr<TProgramCache> &cache, const QString &subKey);

} // namespace zandrel
