// The last-state file of the document holder: chart settings, hatch set and recent list between runs.
#include "document/grundorasetting.h"
#include "document/grundorasettingdata.h"
#include "document/settingcontainer.h"
#include "foundation/xml/xmldata.h"

#include <QDir>

namespace {
const QString kLastSettingRoot = QStringLiteral("root");
const QString kHists = QStringLiteral("hists");
const QString kHist = QStringLiteral("hist");
} // namespace

QString TGrundoraSettingData::LastSettingFileName()
{
    return QDir(TGrundoraSetting::Instance().GetAppDataSubFolder()).filePath(QStringLiteral("last_setting.dat"));
}

// The chart goes in first, and if it fails nothing is written to path. With withRecent the "hists"
// element is added even for an empty list, so a later load empties the list too. Without it the
// element is absent, and a load keeps the list it has.
bool TGrundoraSettingData::SaveLastSetting(const QString &path, bool withRecent) const
{
    zandrel::TXmlData xml;
    zandrel::TXmlNode *root = xml.document.AddChild(kLastSettingRoot);
    if (!chart.WriteXml(*root))
        return false;
    if (withRecent) {
        zandrel::TXmlNode *hists = root->AddChild(kHists);
        for (const QString &file : recentFiles)
            hists->AddChild(kHist, file);
    }
    return WriteSettingContainer(*this, path, xml);
}

bool TGrundoraSettingData::LoadLastSetting(const QString &path, bool withRecent)
{
    // Reading into locals keeps chart and hatchSet as they were when the container fails to read.
    graph_::TGrundoraGraph newChart;
    THachSet newHatchSet;
    zandrel::TXmlData xml;
    if (!ReadSettingContainer(path, xml, newChart, newHatchSet))
        return false;
    chart = newChart;
    hatchSet = std::move(newHatchSet);
    // The "root" lookup needs no null check, because ReadSettingContainer succeeds only when that
    // element exists.
    zandrel::TXmlNode *hists = xml.document.FindChild(kLastSettingRoot)->FindChild(kHists);
    if (withRecent && hists) {
        recentFiles.clear();
        for (zandrel::TXmlNode *hist = hists->FindChild(kHist); hist; hist = hists->FindNext())
            recentFiles.append(hist->text);
    }
    // A hatch entry that did not parse leaves the new set empty, so the defaults step in here.
    if (hatchSet.IsEmpty())
        LoadDefaultHatch();
    return true;
}
