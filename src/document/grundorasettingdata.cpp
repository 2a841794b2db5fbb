#include "document/grundorasettingdata.h"

#include "document/grundorasetting.h"
#include "document/settingcontainer.h"
#include "document/streamedborings.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/floattext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "exchange/bdffile.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlstreamsave.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/memoryshortage.h"

#include <QSysInfo>

#include <cmath>
#include <optional>

namespace {
const QString kSettingDataRoot = QStringLiteral("root");
} // namespace

void TGrundoraSettingData::New()
{
    fileName.clear();
    chart.SetDefaults();
    data.Clear();
    LoadDefaultHatch();
}

namespace {
void runJob(const TFileJobRunner &runFileJob, const std::function<void()> &job)
{
    if (runFileJob)
        runFileJob(job);
    else
        job();
}

// A large survey's tree holds millions of nodes; giving them back takes long enough to stall the window, so it is
// done where the file's own work runs.
void dropNodes(zandrel::TXmlData &xml)
{
    xml.document.ResetFind();
    xml.document.children.clear();
}
} // namespace

// The borings are read where the file is parsed, each as its element closes: the tree of the whole file never
// exists, only the text and the borings read so far. The steps come back to this thread through the relay,
// between the turns of its event loop that a worker's runner makes.
bool TGrundoraSettingData::LoadFromFile(const QString &path, const grundora::TBoringStep &step,
                                        const TFileJobRunner &runFileJob)
{
    const zandrel::TErrorScope messages;
    return platform::failingOnMemoryShortage([&] {
        zandrel::TXmlData xml;
        QByteArray jsonEntry;
        grundora::TStreamedBorings borings(data, step);
        xml.elementSink = &borings.sink();
        bool parsed = false;
        borings.relay().run(runFileJob, [&] {
            QByteArray xmlEntry;
            if (!ReadSettingEntries(path, xmlEntry, jsonEntry))
                return;
            borings.expectFrom(xmlEntry);
            parsed = ParseSettingXml(xmlEntry, xml);
        });
        if (parsed)
            borings.finish();
        xml.elementSink = nullptr;
        bool loaded = false;
        if (parsed) {
            loaded = adoptTree(xml, jsonEntry, path, [&borings](grundora::TData &newData) {
                newData.borings = borings.takeBorings();
                borings.addEntries();
                return true;
            });
        } else if (borings.failed()) {
            borings.addEntries();
        }
        runJob(runFileJob, [&] { dropNodes(xml); });
        return loaded;
    });
}

bool TGrundoraSettingData::LoadFromEntries(const QByteArray &xmlEntry, const QByteArray &jsonEntry,
                                           const QString &path, const grundora::TBoringStep &step)
{
    const zandrel::TErrorScope messages;
    return platform::failingOnMemoryShortage([&] {
        zandrel::TXmlData xml;
        QByteArray xmlBytes = xmlEntry;
        return ParseSettingXml(xmlBytes, xml) && LoadFromTree(xml, jsonEntry, path, step);
    });
}

bool TGrundoraSettingData::LoadFromTree(zandrel::TXmlData &xml, const QByteArray &jsonEntry, const QString &path,
                                        const grundora::TBoringStep &step)
{
    return adoptTree(xml, jsonEntry, path, [&xml, &step](grundora::TData &newData) {
        zandrel::TXmlNode *element = xml.document.FindChild(kSettingDataRoot)->FindChild(newData.key);
        return !element || newData.ReadBorings(*element, step);
    });
}

bool TGrundoraSettingData::adoptTree(zandrel::TXmlData &xml, const QByteArray &jsonEntry, const QString &path,
                                     const std::function<bool(grundora::TData &)> &readBorings)
{
    // The open's own messages (records the exchange readers skipped): the command that opens sees them.
    const zandrel::TErrorScope messages;
    graph_::TGrundoraGraph newChart;
    THachSet newHatchSet;
    grundora::TData newData;
    // Everything is read into new objects first, so that running out of memory leaves the document as it was.
    const bool read = platform::failingOnMemoryShortage([&] {
        return ReadSettingTree(xml, jsonEntry, newChart, newHatchSet) && readBorings(newData);
    });
    if (!read)
        return false;
    chart = newChart;
    data.borings = std::move(newData.borings);
    hatchSet = std::move(newHatchSet);
    AddRecentFile(path);
    return true;
}

// The borings are written, rendered and compressed one by one where the caller is (each boring's tree and text
// go back before the next is made), so that neither the survey's tree nor its text ever exists whole; reading the
// old file and writing the new one go through runFileJob.
bool TGrundoraSettingData::SaveToFile(const QString &path, const grundora::TBoringStep &step,
                                      const TFileJobRunner &runFileJob)
{
    const zandrel::TErrorScope messages;
    const bool saved = platform::failingOnMemoryShortage([&] {
        QByteArray jsonEntry;
        if (!RenderSettingJson(hatchSet, jsonEntry))
            return false;
        zandrel::TBdfFile container;
        bool opened = false;
        runJob(runFileJob, [&] { opened = OpenSettingContainerForReplacing(path, container); });
        if (!opened || !WriteStreamed(container, step))
            return false;
        bool written = false;
        runJob(runFileJob, [&] { written = SaveSettingContainer(container, jsonEntry); });
        return written;
    });
    if (!saved)
        return false;
    AddRecentFile(path);
    return true;
}

bool TGrundoraSettingData::WriteStreamed(zandrel::TBdfFile &container, const grundora::TBoringStep &step) const
{
    // The save's own messages (what the exchange writers could not carry): the command that saves sees them.
    const zandrel::TErrorScope messages;
    zandrel::TBdfFile::TEntryStream entry(container);
    if (!entry.write(QByteArrayView("\xFF\xFE", 2)))
        return false;
    QByteArray encoded;
    zandrel::TXmlStreamSave out([&](QStringView text) {
        // In the machine's own byte order the text is already the entry's bytes.
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            return entry.write(QByteArrayView(reinterpret_cast<const char *>(text.utf16()),
                                              text.size() * qsizetype(sizeof(char16_t))));
        } else {
            encoded.clear();
            return zandrel::encodeXmlText(text, zandrel::TXmlData::Utf16LE, encoded)
                   && entry.write(QByteArrayView(encoded).sliced(2));
        }
    });
    // The program's own container: a value's blanks come back as they were saved.
    out.keepTextsExactly();
    // Everything but the borings as WriteTree makes it; the borings come one by one into their element.
    zandrel::TXmlData skeleton;
    skeleton.SetDeclaration(1, 0, zandrel::TXmlData::Utf16LE);
    zandrel::TXmlNode *root = skeleton.document.AddChild(kSettingDataRoot);
    if (!chart.WriteXml(*root))
        return false;
    const zandrel::TXmlNode *dataElement = root->AddChild(data.key);
    for (const zandrel::TXmlNodePtr &top : skeleton.document.children) {
        if (top.get() != root) {
            if (!out.write(*top))
                return false;
            continue;
        }
        if (!out.open(*root))
            return false;
        for (const zandrel::TXmlNodePtr &child : root->children) {
            const bool written = child.get() == dataElement
                                     ? out.open(*child) && data.WriteBorings(out, step) && out.close()
                                     : out.write(*child);
            if (!written)
                return false;
        }
        if (!out.close())
            return false;
    }
    return out.finish() && entry.add();
}

bool TGrundoraSettingData::SaveToEntries(QByteArray &xmlEntry, QByteArray &jsonEntry,
                                         const grundora::TBoringStep &step) const
{
    return platform::failingOnMemoryShortage([&] {
        zandrel::TXmlData xml;
        return WriteTree(xml, step) && RenderSettingEntries(xml, hatchSet, xmlEntry, jsonEntry);
    });
}

bool TGrundoraSettingData::WriteTree(zandrel::TXmlData &xml, const grundora::TBoringStep &step) const
{
    // The save's own messages (what the exchange writers could not carry): the command that saves sees them.
    const zandrel::TErrorScope messages;
    xml.SetDeclaration(1, 0, zandrel::TXmlData::Utf16LE);
    zandrel::TXmlNode *root = xml.document.AddChild(kSettingDataRoot);
    return chart.WriteXml(*root) && data.WriteBorings(*root->AddChild(data.key), step);
}

void TGrundoraSettingData::AddRecentFile(const QString &path)
{
    fileName = path;
    if (!recentFiles.isEmpty() && recentFiles.first() == path)
        return;
    QStringList list{path};
    for (const QString &entry : std::as_const(recentFiles)) {
        if (list.size() >= MaximumRecentFiles)
            break;
        if (entry != path)
            list.append(entry);
    }
    recentFiles = list;
}

bool TGrundoraSettingData::LoadHatchFile(const QString &path)
{
    THachSet read;
    if (!read.LoadFromFile(path))
        return false;
    hatchSet = std::move(read);
    return true;
}

namespace {
qint32 hatchEntryCount(const THachSet &set)
{
    return set.rock.Count() + set.form.Count() + set.mrock.Count() + set.mform.Count();
}


// The set as the document writes it, so that two sets compare by every entry they hold.
QByteArray hatchSetText(const THachSet &set)
{
    QByteArray text;
    RenderSettingJson(set, text);
    return text;
}
} // namespace

// A file that holds the very set the survey holds changes nothing, and no row says otherwise.
bool TGrundoraSettingData::ReplaceHatchFromFile(const QString &path)
{
    const qint32 held = hatchEntryCount(hatchSet);
    const QByteArray heldText = hatchSetText(hatchSet);
    if (!LoadHatchFile(path))
        return false;
    if (hatchSetText(hatchSet) == heldText)
        return true;
    const QString element = QStringLiteral("ハッチ");
    zandrel::AddWarningOfKind(zandrel::TEntryKind::Changed,
                              element + QStringLiteral("の%1件をファイルの%2件に置き換えました")
                                            .arg(held)
                                            .arg(hatchEntryCount(hatchSet)),
                              element);
    return true;
}

bool TGrundoraSettingData::LoadDefaultHatch()
{
    QString path;
    return TGrundoraSetting::Instance().GetDefaultHatchFile(path) && LoadHatchFile(path);
}

std::shared_ptr<grundora::TBoring> TGrundoraSettingData::AddBoring()
{
    auto boring = std::make_shared<grundora::TBoring>();
    if (!data.borings.empty()) {
        const TBoringLogInfo &first = data.borings.front()->log.info;
        TBoringLogInfo &header = boring->log.info;
        header.surveyName = first.surveyName;
        header.tpCorrection = first.tpCorrection;
        header.heightDatum = first.heightDatum;
    }
    data.borings.push_back(boring);
    return boring;
}

QString TGrundoraSettingData::PressureToText(double stored) const
{
    const std::optional<double> value = zandrel::HeldDouble(stored);
    if (!value)
        return QString();
    if (chart.pressure_unit.value == zandrel::PressureMegaNewton)
        return zandrel::FloatToTextAuto(*value * 0.001, 3, false);
    return zandrel::FloatToTextAuto(*value, 0, false);
}

double TGrundoraSettingData::TextToPressure(const QString &text) const
{
    const double value = zandrel::TextToFloatDef(text, zandrel::NoValueDouble);
    if (value == zandrel::NoValueDouble)
        return value;
    if (chart.pressure_unit.value != zandrel::PressureMegaNewton)
        return value;
    // The largest numbers overflow in kN/m2; an infinite pressure would be stored and drawn.
    const double kiloNewton = value * 1000;
    return std::isfinite(kiloNewton) ? kiloNewton : zandrel::NoValueDouble;
}
