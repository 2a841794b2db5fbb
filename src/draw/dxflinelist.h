#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <map>
#include <vector>

namespace zandrel {
class IconvEncoder;
}

// The text of a DXF drawing as a list of lines: appended in order, read and replaced by index. The lines live in
// one buffer, each followed by CR LF, so that saving converts and writes them in one pass; a replaced line is
// kept beside the buffer, so replacing never moves the lines after it.
namespace zandrel::draw {

class DxfLineList
{
public:
    void append(QStringView line);
    // Appends every line of other, replaced ones as replaced.
    void append(const DxfLineList &other);
    void clear();

    qsizetype count() const { return qsizetype(mStarts.size()); }
    // The line at a valid index.
    QString at(qsizetype index) const;
    // Replaces the line at a valid index.
    void replace(qsizetype index, const QString &line);

    // Appends every line with its CR LF to out through the encoder.
    void encode(IconvEncoder &encoder, QByteArray &out) const;

private:
    qsizetype endOf(qsizetype index) const;

    QString mText;
    std::vector<qsizetype> mStarts;
    std::map<qsizetype, QString> mReplaced;
};

} // namespace zandrel::draw
