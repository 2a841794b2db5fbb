// The census of number widgets on windows made for it: a field that reads its text by the rule at every commit
// passes every case, and the census names a spin box that filters keys as they are typed, a line edit with a
// validator and no field, and a line edit it does not know.

#include "numbercensusrun.h"

#include "platform/messages.h"

#include <QCloseEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

using grundora::test::CensusWindow;
using grundora::test::takeWindowCensus;

const platform::NumberField kHeight = platform::NumberField::withDecimals(QStringLiteral("標高"), 2, -999, 9999);

// A window whose height edit follows the rule: every key reaches it, its text is read at the commit (Return, the
// focus leaving, the window's close), a refused text is told with the field's message and the value kept.
class RuleWindow : public QWidget
{
public:
    RuleWindow()
    {
        auto *layout = new QVBoxLayout(this);
        mHeight = new QLineEdit(this);
        mHeight->setObjectName(QStringLiteral("HeightEdit"));
        platform::setNumberField(mHeight, kHeight);
        auto *name = new QLineEdit(this);
        name->setObjectName(QStringLiteral("NameEdit"));
        layout->addWidget(mHeight);
        layout->addWidget(name);
        connect(mHeight, &QLineEdit::editingFinished, this, [this] { commit(); });
    }
    // The edit loses the focus as the window goes: nothing left to commit to.
    ~RuleWindow() override { mHeight->disconnect(this); }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (mHeight->text() != mHeld && !commit())
            event->ignore();
    }

private:
    bool commit()
    {
        const platform::NumberReading reading = platform::readNumberField(kHeight, mHeight->text());
        if (reading.isRefused()) {
            platform::showMessage(reading.refusal);
            mHeight->setText(mHeld);
            return false;
        }
        mHeld = reading.isNumber() ? reading.plain : QString();
        mHeight->setText(mHeld);
        return true;
    }

    QLineEdit *mHeight;
    QString mHeld;
};

QWidget *shown(QWidget &window)
{
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    return &window;
}

TEST(NumberCensusRules, AFieldReadByTheRuleAtEveryCommitPassesEveryCase)
{
    platform::MessageRecorder messages;
    RuleWindow window;
    const CensusWindow census{QStringLiteral("rule"), [&window] { return shown(window); },
                              {{QStringLiteral("NameEdit")}, {}}};
    const grundora::test::CensusReport report = takeWindowCensus(census, messages);
    EXPECT_EQ(report.failures, QStringList());
    EXPECT_EQ(report.places, 1);
    EXPECT_EQ(report.cases, int(grundora::test::censusCases(kHeight).size()));
}

TEST(NumberCensusRules, KeysFilteredAsTypedAFieldNotStatedAndAnUnknownEditAreNamed)
{
    platform::MessageRecorder messages;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *copies = new QSpinBox(&window);
    copies->setObjectName(QStringLiteral("Copies"));
    copies->setRange(1, 999);
    platform::setNumberField(copies, platform::NumberField::whole(QStringLiteral("部数"), 1, 999));
    auto *validated = new QLineEdit(&window);
    validated->setObjectName(QStringLiteral("Validated"));
    validated->setValidator(new QIntValidator(validated));
    auto *unknown = new QLineEdit(&window);
    unknown->setObjectName(QStringLiteral("Unknown"));
    for (QWidget *w : {static_cast<QWidget *>(copies), static_cast<QWidget *>(validated), static_cast<QWidget *>(unknown)})
        layout->addWidget(w);
    const CensusWindow census{QStringLiteral("faults"), [&window] { return shown(window); }, {}};

    const grundora::test::CensusReport report = takeWindowCensus(census, messages);
    EXPECT_EQ(report.places, 2);
    ASSERT_EQ(report.failures.size(), 3) << report.failures.join(u'\n').toStdString();
    EXPECT_EQ(report.failures[0], "faults / Unknown: a line edit with no number field, not known as text");
    // The spin box drops the point of 1.2 as it is typed and holds 12 without a word.
    EXPECT_TRUE(report.failures[1].startsWith("faults / Copies [spin box] (部数): "));
    EXPECT_TRUE(report.failures[1].contains(
        QStringLiteral("\u300c1.2\u300d typed, Return: shows \u300c12\u300d, nothing told; the rule refuses it with "
                       "\u300c部数には整数を入力してください\u300d")))
        << report.failures[1].toStdString();
    EXPECT_EQ(report.failures[2], "faults / Validated [line edit with a validator]: takes a number but states no number field");
}

// Each outcome the rule gives, and what a place may show and tell for it.
TEST(NumberCensusRules, ACaseIsHeldAsTheRuleReadsItOrRefusedWithTheFieldsMessage)
{
    const struct
    {
        const char *text;
        const char *before;
        const char *after;
        QStringList told;
        bool passes;
    } cases[] = {
        {"1.2e1", "5.00", "12.00", {}, true},
        {"1.2e-1", "5.00", "12.00", {}, false}, // the exponent's minus dropped
        {"1.2e-3", "5.00", "5.00", {"標高には小数第2位までの数値を入力してください"}, true},
        {"\uff11\uff12", "5.00", "12.00", {}, true},
        {"1.234", "5.00", "5.00", {"標高には小数第2位までの数値を入力してください"}, true},
        {"1.234", "5.00", "1.23", {}, false},
        {"1.234", "5.00", "5.00", {"標高に入力できる数値ではありません"}, false},
        {"1.234", "5.00", "1.234", {"標高には小数第2位までの数値を入力してください"}, true}, // left for correction
        {"1,234", "5.00", "1234.00", {}, false},
        {"", "5.00", "", {}, true},
        {"", "5.00", "5.00", {"標高を入力してください"}, true},
        {"", "5.00", "5.00", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString fault = grundora::test::judgeCensusCase(kHeight, QString::fromUtf8(c.text),
                                                              QString::fromUtf8(c.before),
                                                              QString::fromUtf8(c.after), c.told, true);
        EXPECT_EQ(fault.isEmpty(), c.passes) << fault.toStdString();
    }
}

} // namespace
