#pragma once

#include <QString>

class QWidget;
class TGrundoraSettingData;
class TMainFormDialogs;

namespace grundora {
class TBoring;
}
namespace zandrel {
class TDrawIF;
}

// The preview's print command for the boring shown, but for the preview's redraw that follows it: the facade on
// its printer target, one job for the boring, the print dialog; when confirmed, the printer's paper matched to the
// chart, a PDF file asked for when the printer writes one and none is named, and the job printed under a progress
// from dialogs, the job named title. The facade is on the picture target again afterwards, whatever happened.
void PrintChart(QWidget *owner, TGrundoraSettingData &document, const grundora::TBoring &boring,
                const QString &title, zandrel::TDrawIF &drawIF, TMainFormDialogs &dialogs);
