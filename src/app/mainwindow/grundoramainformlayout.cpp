/*
 * Builds the fixed part of the main window: a strip for the survey, the tab bar that chooses a
 * boring, and one panel whose header and sheets serve whichever boring is chosen. Small helpers
 * make the strips, labels, edits and captioned sheets, and the two build methods put them in
 * layouts and keep them in the form's members. buildHeader makes the empty BoringPanel that
 * buildBoringPanel then fills, so it has to run first. Widgets are created without a parent; the
 * layout, splitter or tab widget that takes them in becomes responsible for deleting them.
 */
#include "app/mainwindow/grundoramainform.h"

#include "app/dialogs/boringtabbar.h"
#include "app/dialogs/tabkeys.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/imemode.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The strip's margins take 2 pixels above and 2 below, so 27 leaves 23 for the edits and labels.
constexpr int HeaderHeight = 27;
// Extra gap before a label that starts a new group, on top of the row's own spacing of 4.
constexpr int LabelMargin = 15;

// A header strip whose controls stand in a row from the left.
QWidget *headerPanel(const QString &name)
{
    auto *panel = new QWidget;
    panel->setObjectName(name);
    panel->setFixedHeight(HeaderHeight);
    // The layout must stay a QHBoxLayout: both build methods cast panel->layout() back to that
    // type without a check.
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    return panel;
}

// The margin goes into the row ahead of the label, so it parts the label from the control before
// it; 0 adds no spacer at all.
QLabel *addLabel(QHBoxLayout *row, const QString &name, const QString &text, int leftMargin = 0)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    if (leftMargin > 0)
        row->addSpacing(leftMargin);
    row->addWidget(label);
    return label;
}

// The width is fixed, so a wider window leaves the edits as they are and the stretch at the end of
// the row takes the rest. The input method mode is chosen per field: open for the survey name,
// disabled for the elevation number.
QLineEdit *addEdit(QHBoxLayout *row, const QString &name, int width, const QString &hint, platform::ImeMode ime,
                   bool centred)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setFixedWidth(width);
    edit->setToolTip(hint);
    if (centred)
        edit->setAlignment(Qt::AlignCenter);
    platform::applyImeMode(edit, ime);
    row->addWidget(edit);
    return edit;
}

// A captioned panel around one sheet; the caption sits in the panel's top margin.
QWidget *sheetPanel(const QString &name, const QString &caption, platform::DataGrid *&sheet, const QString &sheetName)
{
    auto *panel = new QWidget;
    panel->setObjectName(name);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *label = new QLabel(caption);
    label->setFixedHeight(18);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // The grid goes back through the reference, so the caller's member is set by the same call
    // that returns the panel around it. The caption above has a fixed height, which leaves all
    // further height to the grid.
    sheet = new platform::DataGrid;
    sheet->setObjectName(sheetName);
    layout->addWidget(sheet);
    return panel;
}

} // namespace

void TGrundoraMainForm::buildHeader(QWidget *parent)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    HeaderPanel = headerPanel(QStringLiteral("HeaderPanel"));
    auto *row = static_cast<QHBoxLayout *>(HeaderPanel->layout());
    SurveyLabel = addLabel(row, QStringLiteral("SurveyLabel"), QStringLiteral("調査名"));
    SurveyEdit = addEdit(row, QStringLiteral("SurveyEdit"), 414, QStringLiteral("調査名を入力します"),
                         platform::ImeMode::Open, false);
    ElevationTextLabel = addLabel(row, QStringLiteral("ElevationTextLabel"), QStringLiteral("標高基準"), LabelMargin);
    ElevationTextEdit = addEdit(row, QStringLiteral("ElevationTextEdit"), 70, QStringLiteral("標高基準の記号を入力します"),
                                platform::ImeMode::Close, true);
    // A starting value only: mfImportClick hands whatever text stands here to each file it
    // imports.
    ElevationTextEdit->setText(QStringLiteral("T.P."));
    row->addStretch();
    layout->addWidget(HeaderPanel);

    // The tab bar selects the boring; the one panel under it shows whichever boring is selected.
    BoringTabs = new TBoringTabBar;
    BoringTabs->setObjectName(QStringLiteral("BoringTabs"));
    BoringTabs->setExpanding(false);
    BoringTabs->setDocumentMode(true);
    // A click on a tab takes the focus, so the edit left runs its exit handler on the boring it showed.
    BoringTabs->setFocusPolicy(Qt::StrongFocus);
    // With three borings at 0 to 2 this tab stands at 3, an index with no boring behind it. Code
    // that takes a boring from the current tab has to check the range first, as
    // meDeleteBoringClick does.
    BoringTabs->addTab(QStringLiteral("(孔の追加+)"));
    // The last tab adds a boring: End stops before it.
    AddTabKeys(*BoringTabs, 1);
    layout->addWidget(BoringTabs);
    // Left empty here; the stretch factor of 1 gives it all the height the strip and the tab bar
    // do not need.
    BoringPanel = new QWidget;
    BoringPanel->setObjectName(QStringLiteral("BoringPanel"));
    layout->addWidget(BoringPanel, 1);
}

// Works on the BoringPanel member, which is null until buildHeader has run.
void TGrundoraMainForm::buildBoringPanel(QWidget *)
{
    auto *layout = new QVBoxLayout(BoringPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    BoringHeaderPanel = headerPanel(QStringLiteral("BoringHeaderPanel"));
    auto *row = static_cast<QHBoxLayout *>(BoringHeaderPanel->layout());
    BoringLabel = addLabel(row, QStringLiteral("BoringLabel"), QStringLiteral("孔番"));
    BoringEdit = addEdit(row, QStringLiteral("BoringEdit"), 155, QStringLiteral("孔番を入力します"),
                         platform::ImeMode::DontCare, false);
    ElevationLabel = addLabel(row, QStringLiteral("ElevationLabel"), QStringLiteral("標高"), LabelMargin);
    ElevationEdit = addEdit(row, QStringLiteral("ElevationEdit"), 70, QStringLiteral("標高を入力"),
                            platform::ImeMode::Disable, true);
    platform::setNumberField(ElevationEdit, ElevationField());
    ElevationMLabel = addLabel(row, QStringLiteral("ElevationMLabel"), QStringLiteral("m"));
    DateLabel = addLabel(row, QStringLiteral("DateLabel"), QStringLiteral("調査期間"), LabelMargin);
    StDateEdit = addEdit(row, QStringLiteral("StDateEdit"), 120, QStringLiteral("開始年月日"),
                         platform::ImeMode::Close, true);
    DateToLabel = addLabel(row, QStringLiteral("DateToLabel"), QStringLiteral("～"));
    EdDateEdit = addEdit(row, QStringLiteral("EdDateEdit"), 120, QStringLiteral("終了年月日"),
                         platform::ImeMode::Close, true);
    row->addStretch();
    layout->addWidget(BoringHeaderPanel);

    BoringPages = new QTabWidget;
    BoringPages->setObjectName(QStringLiteral("BoringPages"));
    layout->addWidget(BoringPages, 1);

    GeneralTab = new QWidget;
    GeneralTab->setObjectName(QStringLiteral("GeneralTab"));
    auto *general = new QHBoxLayout(GeneralTab);
    general->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Dragging a handle stops at a sheet's minimum size, so no sheet can be pushed out of sight.
    Splitter1->setChildrenCollapsible(false);
    SoilPanel = sheetPanel(QStringLiteral("SoilPanel"), QStringLiteral("層情報"), SoilSheet,
                           QStringLiteral("SoilSheet"));
    Splitter1->addWidget(SoilPanel);

    // The water-level column holds the site permeability sheet below a splitter of its own.
    Splitter3 = new QSplitter(Qt::Vertical);
    Splitter3->setObjectName(QStringLiteral("Splitter3"));
    Splitter3->setChildrenCollapsible(false);
    WaterLevelPanel = sheetPanel(QStringLiteral("WaterLevelPanel"), QStringLiteral("地下水位"), WaterLevelSheet,
                                 QStringLiteral("WaterLevelSheet"));
    SitePermeabilityPanel = sheetPanel(QStringLiteral("SitePermeabilityPanel"), QStringLiteral("現場透水試験"),
                                       SitePermeabilitySheet, QStringLiteral("SitePermeabilitySheet"));
    Splitter3->addWidget(WaterLevelPanel);
    Splitter3->addWidget(SitePermeabilityPanel);
    // The order of adding sets the splitter's indexes: soil layers 0, this nested splitter 1,
    // penetration tests 2. The stretch factor and the sizes below count on it.
    Splitter1->addWidget(Splitter3);

    SptPanel = sheetPanel(QStringLiteral("SptPanel"), QStringLiteral("標準貫入試験"), SptSheet,
                          QStringLiteral("SptSheet"));
    Splitter1->addWidget(SptPanel);
    // Index 2 is SptPanel. The other two columns keep a factor of 0, so width gained when the
    // window grows goes to this one.
    Splitter1->setStretchFactor(2, 1);
    // Starting widths in index order. They add up to 1008 and act as shares when the splitter has
    // another width.
    Splitter1->setSizes({289, 340, 379});
    // The water levels start with 400 parts of 517, a little over three quarters of the column.
    Splitter3->setSizes({400, 117});
    general->addWidget(Splitter1);
    BoringPages->addTab(GeneralTab, QStringLiteral("層情報・地下水位・標準貫入試験"));

    TestTab = new QWidget;
    TestTab->setObjectName(QStringLiteral("TestTab"));
    auto *test = new QHBoxLayout(TestTab);
    test->setContentsMargins(0, 0, 0, 0);
    test->setSpacing(0);
    TestSheet = new platform::DataGrid;
    TestSheet->setObjectName(QStringLiteral("TestSheet"));
    test->addWidget(TestSheet, 1);
    AddSampleButton = new QToolButton;
    AddSampleButton->setObjectName(QStringLiteral("AddSampleButton"));
    AddSampleButton->setText(QStringLiteral("+"));
    AddSampleButton->setToolTip(QStringLiteral("試験欄追加"));
    AddSampleButton->setAutoRaise(true);
    AddSampleButton->setFixedWidth(31);
    // A tool button keeps its own height by default; Expanding lets this one run the full height
    // beside the sheet, while the width stays at 31.
    AddSampleButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The font is copied, changed and set again, because the button hands out its own font
    // read-only.
    QFont large = AddSampleButton->font();
    large.setPixelSize(19);
    AddSampleButton->setFont(large);
    test->addWidget(AddSampleButton);
    // By now each of the five grids has been created. The loop over Sheets() that follows uses the
    // grid pointers, so it has to stay after this point.
    BoringPages->addTab(TestTab, QStringLiteral("室内試験"));

    // A right click over the cells or over the fixed rows and columns (their own views, whose unhandled event
    // goes up to the grid) reaches the window's event filter on the grid.
    for (platform::DataGrid *sheet : Sheets())
        sheet->installEventFilter(this);
}
