#pragma once

#include "platform/leavingtold.h"

#include <QColorDialog>
#include <QPointer>

#include <optional>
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
// its message and keeps the dialog open. The close box and Alt+F4 keep what is typed and choose the colour as OK
// does; a refused text stops the first close with its message, and the next close chooses without it. キャンセル
// and Escape drop what was typed. The pickers and palettes of Qt's dialog stay as they are.
class ColorChoiceDialog : public QColorDialog
{
public:
    explicit ColorChoiceDialog(QWidget *parent = nullptr);
    ColorChoiceDialog(const QColor &initial, QWidget *parent = nullptr);

    void done(int result) override;

    // The message of a text HTML does not take.
    static QString htmlRefusal();
    // The colour a text states as HTML does ("#RRGGBB" or "#RGB", blanks around it ignored); none for any other.
    static std::optional<QColor> htmlColor(const QString &text);
    // The last line of the message of a close that found a refused text.
    static QString closeWithoutRefusedNote();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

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
    // Why a part's text is no colour part; empty when it reads.
    static QString partRefusal(const Part &part);
    // The typed texts the rule refuses, for the close.
    std::vector<LeavingRefusal> typedRefusals() const;

    std::vector<Part> mParts;
    QLineEdit *mHtml = nullptr;
    bool mReading = false;
    LeavingTold mLeavingTold;
};

} // namespace platform
