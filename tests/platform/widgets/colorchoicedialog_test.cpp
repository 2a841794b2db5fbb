// The colour dialog's typed fields: each part and the HTML field read what was typed at its leaving or at OK, by
// the one number rule; a refused text keeps the dialog open with its message, and the colour is never one the
// fields do not show.

#include "platform/widgets/colorchoicedialog.h"

#include "platform/messages.h"
#include "platform/numberfield.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::ColorChoiceDialog;

constexpr QRgb kStart = 0x405060;

class ColorChoiceDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog.show();
        dialog.activateWindow();
        (void)QTest::qWaitForWindowActive(&dialog);
    }

    // Our field of a colour part, by Qt's order of its boxes.
    QLineEdit *part(int index) const
    {
        return dialog.findChild<QLineEdit *>(QStringLiteral("ColorPartEdit%1").arg(index));
    }
    QLineEdit *html() const { return dialog.findChild<QLineEdit *>(QStringLiteral("ColorHtmlEdit")); }

    // Puts text into edit as the user's typing does (full-width digits too), over what it held.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        edit->insert(text);
    }

    platform::MessageRecorder messages;
    ColorChoiceDialog dialog{QColor::fromRgb(kStart)};
};

// Qt's order of its parts: hue, saturation, value, red, green, blue, alpha.
constexpr int kHue = 0;
constexpr int kRed = 3;
constexpr int kGreen = 4;

TEST_F(ColorChoiceDialogTest, QtsTypedBoxesAreHiddenBehindFieldsStatingTheirRange)
{
    for (QSpinBox *box : dialog.findChildren<QSpinBox *>())
        EXPECT_FALSE(box->isVisibleTo(&dialog)) << box->maximum();
    ASSERT_NE(part(kHue), nullptr);
    ASSERT_NE(part(kRed), nullptr);
    ASSERT_NE(html(), nullptr);
    const auto hue = platform::numberFieldOf(part(kHue));
    const auto red = platform::numberFieldOf(part(kRed));
    ASSERT_TRUE(hue && red);
    EXPECT_EQ(hue->maximum, 359);
    EXPECT_EQ(red->minimum, 0);
    EXPECT_EQ(red->maximum, 255);
    EXPECT_EQ(red->decimals, 0);
    EXPECT_FALSE(red->caption.isEmpty());
    EXPECT_FALSE(red->caption.contains(u'&'));
    EXPECT_EQ(part(kRed)->text(), QStringLiteral("64"));
    EXPECT_EQ(html()->text(), QStringLiteral("#405060"));
}

// What 赤 takes at OK: a number of the field becomes the colour's red; any other text is refused with the field's
// message, the dialog open and the colour as it was.
TEST_F(ColorChoiceDialogTest, RedTypedIsReadAtOkByTheRule)
{
    struct Case
    {
        QString typed;
        int red; // -1: refused
    };
    const Case cases[] = {
        {QStringLiteral("1.5"), -1},   {QStringLiteral("-1.5"), -1},  {QStringLiteral("300"), -1},
        {QStringLiteral("1,0"), -1},   {QString(), -1},               {QStringLiteral("abc"), -1},
        {QStringLiteral("+060"), 60},  {QStringLiteral("1e2"), 100},  {QStringLiteral("\uFF11\uFF12"), 12},
        {QStringLiteral("255"), 255}, {QStringLiteral("0"), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialog.setCurrentColor(QColor::fromRgb(kStart));
        if (!dialog.isVisible())
            SetUp();
        messages.clear();
        type(part(kRed), c.typed);
        dialog.done(QDialog::Accepted);
        if (c.red < 0) {
            const auto field = platform::numberFieldOf(part(kRed));
            const QString told = c.typed.isEmpty() ? platform::readNumberField(*field, QStringLiteral("256")).refusal
                                                   : platform::readNumberField(*field, c.typed).refusal;
            EXPECT_EQ(messages.messages(), QStringList{told});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(part(kRed)->text(), c.typed);
            EXPECT_EQ(dialog.currentColor(), QColor::fromRgb(kStart));
        } else {
            EXPECT_EQ(messages.messages(), QStringList());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.currentColor(), QColor(c.red, 0x50, 0x60));
            EXPECT_EQ(part(kRed)->text(), QString::number(c.red));
        }
    }
}

TEST_F(ColorChoiceDialogTest, HtmlTakesSixDigitsOrThreeAsCssReadsThem)
{
    struct Case
    {
        QString typed;
        QRgb kept; // 0: refused
    };
    const Case cases[] = {
        {QStringLiteral("#12345"), 0},      {QStringLiteral("#1234"), 0},       {QStringLiteral("123456"), 0},
        {QStringLiteral("#1234567"), 0},    {QStringLiteral("red"), 0},         {QString(), 0},
        {QStringLiteral("#a1B2c3"), 0xa1b2c3}, {QStringLiteral("#123"), 0x112233},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialog.setCurrentColor(QColor::fromRgb(kStart));
        if (!dialog.isVisible())
            SetUp();
        messages.clear();
        type(html(), c.typed);
        dialog.done(QDialog::Accepted);
        if (c.kept == 0) {
            EXPECT_EQ(messages.messages(), QStringList{ColorChoiceDialog::htmlRefusal()});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(html()->text(), c.typed);
            EXPECT_EQ(dialog.currentColor(), QColor::fromRgb(kStart));
        } else {
            EXPECT_EQ(messages.messages(), QStringList());
            EXPECT_EQ(dialog.currentColor(), QColor::fromRgb(c.kept));
            EXPECT_EQ(html()->text(), QColor::fromRgb(c.kept).name());
        }
    }
}

// A field left with a number hands it on at once and the others show the colour; a refused text left behind stays
// as typed while another field is read, and OK tells it.
TEST_F(ColorChoiceDialogTest, LeavingAFieldReadsItAndKeepsWhatIsTypedElsewhere)
{
    type(part(kRed), QStringLiteral("1.5"));
    QTest::keyClick(part(kRed), Qt::Key_Tab);
    EXPECT_EQ(dialog.currentColor(), QColor::fromRgb(kStart));
    type(part(kGreen), QStringLiteral("200"));
    QTest::keyClick(part(kGreen), Qt::Key_Tab);
    EXPECT_EQ(dialog.currentColor(), QColor(0x40, 200, 0x60));
    EXPECT_EQ(html()->text(), QStringLiteral("#40c860"));
    EXPECT_EQ(part(kRed)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(messages.messages(), QStringList());
    dialog.done(QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(ColorChoiceDialogTest, OkWithNothingTypedKeepsTheColour)
{
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.currentColor(), QColor::fromRgb(kStart));
    EXPECT_EQ(messages.messages(), QStringList());
}

// The close box and Alt+F4 keep what is typed: the colour is chosen as at OK. A refused text stops the first close
// with its message and what the next close does; that one chooses without it. キャンセル and Escape drop it.
TEST_F(ColorChoiceDialogTest, TheCloseChoosesWhatIsTypedAndTellsARefusalOnce)
{
    type(html(), QStringLiteral("#FF0000"));
    EXPECT_TRUE(dialog.close());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedColor(), QColor(255, 0, 0));
    EXPECT_EQ(messages.messages(), QStringList());

    // A part read and a refused HTML text: the first close stays with one message, the next chooses the part.
    dialog.setCurrentColor(QColor::fromRgb(kStart));
    SetUp();
    type(part(kGreen), QStringLiteral("200"));
    type(html(), QStringLiteral("#12345"));
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messages.messages(), QStringList{ColorChoiceDialog::htmlRefusal() + u'\n'
                                               + ColorChoiceDialog::closeWithoutRefusedNote()});
    EXPECT_EQ(QApplication::focusWidget(), html());
    EXPECT_TRUE(dialog.close());
    EXPECT_EQ(messages.messages().size(), 1) << "told once";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedColor(), QColor(0x40, 200, 0x60));

    // The cancels drop it.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "キャンセル");
        dialog.setCurrentColor(QColor::fromRgb(kStart));
        SetUp();
        type(html(), QStringLiteral("#00FF00"));
        if (escape)
            QTest::keyClick(html(), Qt::Key_Escape);
        else
            dialog.reject();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.selectedColor().isValid());
    }
}

} // namespace
