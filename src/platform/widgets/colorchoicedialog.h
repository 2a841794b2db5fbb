#pragma once

#include <QColorDialog>
#include <QPointer>

#include <vector>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace platform {

// Qt's colour dialog with its typed numbers under the one number rule. Qt's boxes of a colour's parts (赤, 緑, 青,
// 色相, 彩度, 明度, アルファ) drop keys as they are typed ("1.5" becomes 15) and its HTML field reads a colour from
// a part of what is typed ("#12345" keeps #112233), so each is hidden behind a line edit of ours at its place:
// a part states its field (whole, in the range Qt's box gives) and HTML takes "#RRGGBB" or "#RGB" (each digit
// twice, as CSS reads it). A text is read when its field is left; one the rule refuses waits for OK, which tells
// its message and keeps the dialog open. The pickers and palettes of Qt's dialog stay as they are.
class ColorChoiceDialog : public QColorDialog
{
public:
    explicit ColorChoiceDialog(QWidget *parent = nullptr);
    ColorChoiceDialog(const QColor &initial, QWidget *parent = nullptr);

    void done(int result) override;

    // The message of a text HTML does not take.
    static QString htmlRefusal();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Part
    {
        QPointer<QSpinBox> box;
        QLineEdit *edit = nullptr;
    };

    void takeOverTypedFields();
    // Writes the colour into every field; while a field of ours is being read, the others keep what the user typed.
    void showColor();
    // Reads a field and hands its value on; a refused text is told only when tell is set.
    bool readPart(const Part &part, bool tell);
    bool readHtml(bool tell);

    std::vector<Part> mParts;
    QLineEdit *mHtml = nullptr;
    bool mReading = false;
};

} // namespace platform
