#pragma once

#include <QString>

class QByteArray;
class THachSet;
class TGrundoraSettingData;

namespace zandrel {
class TBdfFile;
class TXmlData;
namespace param {
class TBasicObjectParam;
}
} // namespace zandrel

// The two-entry container of the survey document and the last-state file: entry 0 the XML (UTF-16LE) with the
// element "root", entry 1 the hatch set as JSON. Entries are taken by position.

// Reads path into xml, lets settings read its element from "root" (a missing element keeps it) and hatchSet the
// JSON entry (a JSON text that does not parse keeps it; an entry that does not read always leaves a row in the
// error list). False when the container cannot be opened or lacks an
// entry, entry 0 is no XML or has no "root", or settings fail to read.
bool ReadSettingContainer(const QString &path, zandrel::TXmlData &xml, zandrel::param::TBasicObjectParam &settings,
                          THachSet &hatchSet);
// The stored bytes of entries 0 and 1; false when the container cannot be opened or either cannot be read.
bool ReadSettingEntries(const QString &path, QByteArray &xmlEntry, QByteArray &jsonEntry);
// The XML entry parsed into xml (its bytes may be replaced as the XML layer's loader does); false when it is no XML.
bool ParseSettingXml(QByteArray &xmlEntry, zandrel::TXmlData &xml);
// Lets settings read its element from the parsed entry's "root" and hatchSet the JSON entry, as
// ReadSettingContainer does.
bool ReadSettingTree(zandrel::TXmlData &xml, const QByteArray &jsonEntry, zandrel::param::TBasicObjectParam &settings,
                     THachSet &hatchSet);
// ReadSettingContainer on entries already read.
bool ParseSettingEntries(const QByteArray &xmlEntry, const QByteArray &jsonEntry, zandrel::TXmlData &xml,
                         zandrel::param::TBasicObjectParam &settings, THachSet &hatchSet);
// Replaces every entry of the container at path by xml and the holder's hatch set, saved through a temporary
// file; a damaged file at path becomes the backup. False, the file untouched, when rendering fails or an existing
// file cannot be read.
bool WriteSettingContainer(const TGrundoraSettingData &holder, const QString &path, zandrel::TXmlData &xml);
// The two entries as WriteSettingContainer stores them; false when either cannot be rendered.
bool RenderSettingEntries(zandrel::TXmlData &xml, const THachSet &hatchSet, QByteArray &xmlEntry,
                          QByteArray &jsonEntry);
// The two halves of RenderSettingEntries.
bool RenderSettingXml(zandrel::TXmlData &xml, QByteArray &xmlEntry);
bool RenderSettingJson(const THachSet &hatchSet, QByteArray &jsonEntry);
// WriteSettingContainer with entries already rendered.
bool WriteSettingEntries(const QString &path, const QByteArray &xmlEntry, const QByteArray &jsonEntry);
// RenderSettingXml and WriteSettingEntries in one, the same file without the entry's encoded copy.
bool WriteSettingDocument(const QString &path, zandrel::TXmlData &xml, const QByteArray &jsonEntry);
// The two steps around a survey's XML entry written piece by piece (TBdfFile::TEntryStream): the container at
// path opened to have every entry replaced, as WriteSettingEntries does (false, nothing written, when the file
// cannot be read or is no file), and, once the XML entry is added, the JSON entry added and the container saved.
bool OpenSettingContainerForReplacing(const QString &path, zandrel::TBdfFile &container);
bool SaveSettingContainer(zandrel::TBdfFile &container, const QByteArray &jsonEntry);
