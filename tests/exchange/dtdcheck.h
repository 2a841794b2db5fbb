#pragma once

#include <QString>
#include <QStringList>

#include <map>

// Boring exchange files checked against the DTD of their version with xmllint (libxml2-utils): a test that
// needs it fails, never skips, where it is missing.
namespace grundora::test {

// The public DTD of version (110 .. 400).
QString dtdPath(int version);

// A UTF-8 copy of an XML file in folder, for xmllint, which knows code page 932 only by a narrower table, with
// the declaration's encoding renamed; returns its path.
QString utf8Copy(const QString &source, const QString &folder);

// The validity errors xmllint reports per file, for files checked against one DTD each. One xmllint runs per DTD,
// all at once; none of them is allowed to reach the network.
class DtdCheck
{
public:
    void add(const QString &file, int version) { mFiles[dtdPath(version)].append(file); }

    // Files without any error are absent from the result.
    std::map<QString, QStringList> run() const;

private:
    std::map<QString, QStringList> mFiles;
};

} // namespace grundora::test
