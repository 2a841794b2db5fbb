#pragma once

#include <QTableWidget>

namespace platform {

// A list of key and value texts in two titled columns, both editable. Insert adds an empty line below the current
// one, Down on the last line adds one when that line holds text, and Ctrl+Delete deletes the current line; the list
// always shows at least one line.
class ValueListEditor : public QTableWidget
{
    Q_OBJECT

public:
    ValueListEditor(const QString &keyTitle, const QString &valueTitle, QWidget *parent = nullptr);

    // Empties the list down to one empty line.
    void clearLines();
    // Appends a line; the first one fills the empty line of an empty list.
    void addLine(const QString &key, const QString &value);
    // Inserts an empty line at the position (appends when it is beyond the end) and makes it current.
    void insertLine(int line);
    // Deletes the line; the last line left is emptied instead.
    void deleteLine(int line);

    int lineCount() const { return rowCount(); }
    QString key(int line) const;
    QString value(int line) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString textAt(int line, int column) const;
    bool isEmptyLine(int line) const;
    // True while the list is its one empty line.
    bool mEmpty = true;
};

} // namespace platform
