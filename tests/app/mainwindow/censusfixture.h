#pragma once

#include "mainformfixture.h"

#include <string>

class QWidget;
class TPreviewForm;

namespace grundora::test {

// Shows a window and waits until it is active, so that the keys a census sends reach it.
QWidget *shownForKeys(QWidget *window);

// The states of the survey a user reaches in which the editors' censuses run, each made by the main window's
// commands from the fixture's two borings.
enum class SurveyState {
    SampleHeld,  // the first boring holds a sample typed into the laboratory sheet
    NoSamples,   // the first boring holds a soil layer and no sample (its sample column left empty)
    NoRecords,   // the first boring holds nothing at all
    NewSurvey,   // 新規作成: the one empty boring of a new survey
    BoringAdded, // 孔の追加: the boring added after the two
    AfterUndo,   // a sample typed into the laboratory sheet, then taken back by 元に戻す
};
inline constexpr SurveyState kSurveyStates[] = {SurveyState::SampleHeld, SurveyState::NoSamples,
                                                SurveyState::NoRecords,  SurveyState::NewSurvey,
                                                SurveyState::BoringAdded, SurveyState::AfterUndo};
// The state's name as a test's name ("no_samples").
std::string stateParamName(const testing::TestParamInfo<SurveyState> &info);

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
    // Brings the survey into state by the user's commands; answers the index of the boring the state is about.
    int buildState(SurveyState state);
};

} // namespace grundora::test
