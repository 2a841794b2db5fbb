#include "platform/widgets/colorchoicedialog.h"

#include "platform/messages.h"
#include "platform/numberfield.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

namespace platform {

namespace {

// Keeps one of Qt's typed fields out of sight, and ours in its place whenever Qt shows its own (the alpha part
// shows with its option).
class HiddenBehind : public QObject
{
public:
    HiddenBehind(QWidget *hidden, QWidget *shown) : QObject(hidden), mShown(shown)
    {
        mShown->setVisible(!hidden->isHidden());
        hidden->hide();
        hidden->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget *>(watched)->hide();
            mShown->show();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *mShown;
};

// The label Qt gave a field, its buddy.
QLabel *labelOf(const QWidget &field)
{
    for (QLabel *label : field.parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == &field)
            return label;
    }
    return nullptr;
}

// "赤(&R):" as the user reads it in a message: "赤".
QString captionOf(const QLabel *label)
{
    if (!label)
        return {};
    QString text = label->text();
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(u'&');
    while (text.endsWith(u':') || text.endsWith(QChar(0xFF1A)))
        text.chop(1);
    return text.trimmed();
}

// Our line edit at the place of Qt's field in its grid, named by Qt's label.
QLineEdit *editInPlaceOf(QWidget &field, const QString &name)
{
    auto *edit = new QLineEdit(field.parentWidget());
    edit->setObjectName(name);
    if (auto *grid = qobject_cast<QGridLayout *>(field.parentWidget()->layout())) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        const int index = grid->indexOf(&field);
        if (index >= 0) {
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            grid->addWidget(edit, row, column, rowSpan, columnSpan);
        }
    }
    if (QLabel *label = labelOf(field))
        label->setBuddy(edit);
    QWidget::setTabOrder(&field, edit);
    return edit;
}

bool partOfSpinBox(const QLineEdit &edit)
{
    return qobject_cast<const QAbstractSpinBox *>(edit.parentWidget()) != nullptr;
}

} // namespace

ColorChoiceDialog::ColorChoiceDialog(QWidget *parent) : ColorChoiceDialog(Qt::white, parent) {}

ColorChoiceDialog::ColorChoiceDialog(const QColor &initial, QWidget *parent) : QColorDialog(initial, parent)
{
    // The system's own dialog would bring its own typed fields back.
    setOption(QColorDialog::DontUseNativeDialog);
    takeOverTypedFields();
    connect(this, &QColorDialog::currentColorChanged, this, [this] { showColor(); });
    showColor();
}

QString ColorChoiceDialog::htmlRefusal()
{
    return QStringLiteral("HTMLには #RRGGBB または #RGB の形の色を入力してください");
}

std::optional<QColor> ColorChoiceDialog::htmlColor(const QString &text)
{
    static const QRegularExpression html(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})$"));
    const QString trimmed = text.trimmed();
    if (!html.match(trimmed).hasMatch())
        return std::nullopt;
    return QColor::fromString(trimmed);
}

void ColorChoiceDialog::takeOverTypedFields()
{
    int index = 0;
    for (QSpinBox *box : findChildren<QSpinBox *>()) {
        const QString caption = captionOf(labelOf(*box));
        QLineEdit *edit = editInPlaceOf(*box, QStringLiteral("ColorPartEdit%1").arg(index++));
        setNumberField(edit, NumberField::whole(caption, box->minimum(), box->maximum()));
        new HiddenBehind(box, edit);
        connect(edit, &QLineEdit::editingFinished, this, [this, box, edit] { readPart({box, edit}, false); });
        mParts.push_back({box, edit});
    }
    for (QLineEdit *field : findChildren<QLineEdit *>()) {
        if (partOfSpinBox(*field))
            continue;
        bool ours = false;
        for (const Part &part : mParts)
            ours = ours || part.edit == field;
        if (ours)
            continue;
        mHtml = editInPlaceOf(*field, QStringLiteral("ColorHtmlEdit"));
        new HiddenBehind(field, mHtml);
        connect(mHtml, &QLineEdit::editingFinished, this, [this] { readHtml(false); });
        break;
    }
}

void ColorChoiceDialog::showColor()
{
    for (const Part &part : mParts) {
        if (!part.box || (mReading && part.edit->isModified()))
            continue;
        part.edit->setText(QString::number(part.box->value()));
        part.edit->setModified(false);
    }
    if (mHtml && !(mReading && mHtml->isModified())) {
        mHtml->setText(currentColor().name());
        mHtml->setModified(false);
    }
}

// An empty part is no colour: told the field's range, as a number beyond it would be.
QString ColorChoiceDialog::partRefusal(const Part &part)
{
    const NumberField field = *numberFieldOf(part.edit);
    const NumberReading reading = readNumberField(field, part.edit->text());
    if (reading.isNumber())
        return QString();
    return reading.isRefused() ? reading.refusal : readNumberField(field, QString::number(*field.maximum + 1)).refusal;
}

bool ColorChoiceDialog::readPart(const Part &part, bool tell)
{
    if (!part.box)
        return true;
    const NumberReading reading = readNumberField(*numberFieldOf(part.edit), part.edit->text());
    if (!reading.isNumber()) {
        if (tell) {
            showMessage(partRefusal(part));
            part.edit->setFocus();
            part.edit->selectAll();
        }
        return false;
    }
    mReading = true;
    part.box->setValue(static_cast<int>(reading.value));
    part.edit->setModified(false);
    showColor();
    mReading = false;
    // The text as the value it was read as ("+060" shows 60).
    part.edit->setText(QString::number(part.box->value()));
    return true;
}

bool ColorChoiceDialog::readHtml(bool tell)
{
    if (!mHtml)
        return true;
    const std::optional<QColor> typed = htmlColor(mHtml->text());
    if (!typed) {
        if (tell) {
            showMessage(htmlRefusal());
            mHtml->setFocus();
            mHtml->selectAll();
        }
        return false;
    }
    QColor color = *typed;
    color.setAlpha(currentColor().alpha());
    mReading = true;
    mHtml->setModified(false);
    setCurrentColor(color);
    showColor();
    mReading = false;
    mHtml->setText(currentColor().name());
    return true;
}

void ColorChoiceDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        // Only what the user typed is read: a field written from the colour holds it already.
        for (const Part &part : mParts) {
            if (!part.edit->isHidden() && part.edit->isModified() && !readPart(part, true))
                return;
        }
        if (mHtml && mHtml->isModified() && !readHtml(true))
            return;
    }
    QColorDialog::done(result);
}

std::vector<LeavingRefusal> ColorChoiceDialog::typedRefusals() const
{
    std::vector<LeavingRefusal> refusals;
    for (const Part &part : mParts) {
        if (part.box && !part.edit->isHidden() && part.edit->isModified()) {
            if (const QString refusal = partRefusal(part); !refusal.isEmpty())
                refusals.push_back({part.edit, part.edit->text(), refusal});
        }
    }
    if (mHtml && mHtml->isModified() && !htmlColor(mHtml->text()))
        refusals.push_back({mHtml, mHtml->text(), htmlRefusal()});
    return refusals;
}

// The close box and Alt+F4 leave as every window of the program does: what is typed is kept, so the colour is
// chosen as at OK. A text the rule refuses stops the first close with its message, which says what the next close
// does; that one chooses the colour without it. キャンセル and Escape drop what was typed, as a dialog's cancel does.
void ColorChoiceDialog::closeEvent(QCloseEvent *event)
{
    const std::vector<LeavingRefusal> refusals = typedRefusals();
    if (const QStringList told = mLeavingTold.tellsAtLeaving(refusals); !told.isEmpty()) {
        event->ignore();
        showMessage(told.join(u'\n') + u'\n' + closeWithoutRefusedNote());
        auto *field = static_cast<QLineEdit *>(refusals.front().field);
        field->setFocus();
        field->selectAll();
        return;
    }
    for (const Part &part : mParts) {
        if (!part.edit->isHidden() && part.edit->isModified() && partRefusal(part).isEmpty())
            readPart(part, false);
    }
    if (mHtml && mHtml->isModified())
        readHtml(false);
    QColorDialog::done(QDialog::Accepted);
    event->accept();
}

QString ColorChoiceDialog::closeWithoutRefusedNote()
{
    return QStringLiteral("もう一度閉じると、この入力を除いて、いま表示している色を選びます");
}

void ColorChoiceDialog::showEvent(QShowEvent *event)
{
    // Each showing is a new choice: what an earlier one told is told again.
    mLeavingTold.forget();
    QColorDialog::showEvent(event);
    showColor();
}

} // namespace platform
