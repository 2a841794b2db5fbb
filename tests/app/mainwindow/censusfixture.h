#pragma once

#include "mainformfixture.h"

class QWidget;
class TPreviewForm;

namespace grundora::test {

// Shows a window and waits until it is active, so that the keys a census sends reach it.
QWidget *shownForKeys(QWidget *window);

// Where the censuses of the windows start: the main window shown with two borings and a sample column (so that the
// laboratory sheet has cells to type into), the program's own dialogs rather than scripted ones, and the preview
// opened on demand.
class CensusFixture : public MainFormTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The preview, shown; its scale is not automatic, so that the scale takes a number.
    TPreviewForm *openPreview();
};

} // namespace grundora::test
