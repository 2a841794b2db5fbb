#pragma once

#include "chart/grundoragraph.h"
#include "classification/hachset.h"
#include "document/data.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace zandrel {
class TBdfFile;
class TXmlData;
}

// Runs a job of an open or save that touches nothing but its file, its bytes and its XML tree (reading, inflating
// and parsing; rendering, compressing and writing), on another thread for the main window; left unset, the job
// runs in place.
using TFileJobRunner = std::function<void(const std::function<void()> &job)>;

// The open document: the survey, the chart settings, the hatch set of the log column, the recently used document
// files and the document's path. Saved as a ".gdx" container (entry 0 "root" > "grundora_graph", "data"; entry
// 1 the hatch set). Shows no message of its own beyond the XML layer's and the default hatch file's.
class TGrundoraSettingData
{
public:
    static constexpr int MaximumRecentFiles = 20;

    // Starts a new document: no path, default chart settings, no borings, the default hatch set when it can be
    // provided. The recent list stays.
    void New();
    // Replaces the document by the file's only when the whole file reads; false leaves everything as it was.
    // step, when set, is told after each boring read, on the caller's thread (from a worker thread at the turns of
    // the caller's event loop, the rest at the end). Open and save hold error lists
    // of their own (what the exchange readers skipped, what the writers could not carry), handed to the caller's
    // scope at the end. The file's own work goes through runFileJob, and with it the reading of the borings, each
    // as its element is parsed (the file's whole tree never exists); the settings are read where the caller is.
    bool LoadFromFile(const QString &path, const grundora::TBoringStep &step = {},
                      const TFileJobRunner &runFileJob = {});
    // LoadFromFile on the two entries of a container already read; path becomes the document's path.
    bool LoadFromEntries(const QByteArray &xmlEntry, const QByteArray &jsonEntry, const QString &path,
                         const grundora::TBoringStep &step = {});
    // False leaves the path, the recent list and the file on disk as they were. step, when set, is told after
    // each boring written. The borings are written, rendered and compressed one at a time where the caller is (the
    // survey's whole tree or text never exists); reading the old file and writing the new one go through
    // runFileJob.
    bool SaveToFile(const QString &path, const grundora::TBoringStep &step = {},
                    const TFileJobRunner &runFileJob = {});
    // The two entries SaveToFile stores; false when the document cannot be written.
    bool SaveToEntries(QByteArray &xmlEntry, QByteArray &jsonEntry, const grundora::TBoringStep &step = {}) const;
    // The document's path becomes path, and path the first recent file (at most 20, compared case-sensitively).
    void AddRecentFile(const QString &path);
    // Replaces the hatch set from a hatch-set file; false keeps it.
    bool LoadHatchFile(const QString &path);
    // LoadHatchFile for the user's command: the set the survey held goes, and the current lists get a row saying
    // so with both counts ("ハッチの40件をファイルの38件に置き換えました"), for the command's report.
    bool ReplaceHatchFromFile(const QString &path);
    bool LoadDefaultHatch();
    // A new boring at the end of the survey, with the survey's name, correction to T.P. and datum text copied
    // from the first boring.
    std::shared_ptr<grundora::TBoring> AddBoring();

    // A stored pressure (kN/m2; NoValueDouble for none) as the sheets show it in the chart's pressure unit, and
    // back.
    QString PressureToText(double value) const;
    double TextToPressure(const QString &text) const;

    // The last-state file: chart settings, hatch set and, with withRecent, the recent list.
    static QString LastSettingFileName();
    bool LoadLastSetting(const QString &path, bool withRecent);
    bool SaveLastSetting(const QString &path, bool withRecent) const;

private:
    bool LoadFromTree(zandrel::TXmlData &xml, const QByteArray &jsonEntry, const QString &path,
                      const grundora::TBoringStep &step);
    // Reads the settings of the parsed file and, with readBorings, its borings into new objects, and takes them
    // over when all have read.
    bool adoptTree(zandrel::TXmlData &xml, const QByteArray &jsonEntry, const QString &path,
                   const std::function<bool(grundora::TData &)> &readBorings);
    // The document as the tree of entry 0.
    bool WriteTree(zandrel::TXmlData &xml, const grundora::TBoringStep &step) const;
    // The same text as entry 0 of container, made boring by boring.
    bool WriteStreamed(zandrel::TBdfFile &container, const grundora::TBoringStep &step) const;

public:
    QString fileName;
    // The holder uses the chart's pressure unit, SetDefaults and its element's read and write.
    graph_::TGrundoraGraph chart;
    grundora::TData data;
    QStringList recentFiles;
    THachSet hatchSet;
};
