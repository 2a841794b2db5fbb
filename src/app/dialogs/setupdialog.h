#pragma once

#include <QDialog>

class QPushButton;
class TGrundoraSettingData;
class TRadioGroup;

// The units the sheets and the chart show: particle-size subdivision, density, pressure and permeability, four
// settings of the document's chart.
class TSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TSetupDialog(QWidget *owner);

    // Checks the item of each group that stands for the chart's setting.
    void LoadSettings(const TGrundoraSettingData &holder);
    // Gives the chart the settings the checked items stand for; true when at least one of them changed.
    bool StoreSettings(TGrundoraSettingData &holder) const;

    TRadioGroup *ParticleSizeTypeRadios;
    TRadioGroup *DensityUnitRadios;
    TRadioGroup *PressureUnitRadios;
    TRadioGroup *PermeabilityUnitRadios;
    QPushButton *OkButton;
    QPushButton *CancelButton;
};

// Shows the dialog on the document's chart settings; true when "設定" changed at least one of them.
bool ShowSetupDialog(QWidget *owner, TGrundoraSettingData &holder);
