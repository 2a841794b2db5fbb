#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <optional>

class QObject;

// The one number rule of every widget that takes a number: a field states once what it holds, and every editor of
// it (grid cell, line field, spin box, settings cell, a dialog's count) reads the text the user typed or pasted
// against that statement at the commit. Nothing is filtered as it is typed, nothing rounded, cut or clamped: a
// text is held as the number it stands for or refused with the field's message.
namespace platform {

struct NumberField
{
    // The field's name as the user sees it; every message starts with it.
    QString caption;
    // At most this many digits after the point (0: whole numbers). Not checked when significantDigits is set.
    int decimals = 0;
    // More than 0: at most this many significant digits, any decimals (a coefficient written with an exponent).
    int significantDigits = 0;
    // The least and the greatest value the field holds, both included unless the flag says otherwise. A field
    // of positive numbers states minimum 0; none means no bound beyond what a double gives back exactly.
    std::optional<double> minimum;
    std::optional<double> maximum;
    bool minimumExcluded = false;
    // An end of the range is only what the stored value can hold (a depth's 21474.83647 m), no bound the user
    // knows the field by: the range message then names only the end the text went beyond. Without it a range
    // with both ends (1 to 999 copies) is told whole.
    bool storageLimited = false;
    // The unit shown beside the field's values, for the range message ("mm", "kN/m²"); empty for none.
    QString unit;
    // How the value is stored: a double (the typed value times ten to keptPowerOfTen: a coefficient shown in cm/s
    // and kept in m/s states -2) or an integer counting units of the last decimal (a depth's hundred-thousandths
    // of a metre). A number whose stored form would be that form's empty mark is no number of the field.
    enum class Kept { AsDouble, AsScaledInteger };
    Kept kept = Kept::AsDouble;
    int keptPowerOfTen = 0;

    static NumberField whole(const QString &caption, std::optional<double> minimum = std::nullopt,
                             std::optional<double> maximum = std::nullopt);
    static NumberField withDecimals(const QString &caption, int decimals, std::optional<double> minimum = std::nullopt,
                                    std::optional<double> maximum = std::nullopt);
    static NumberField withSignificantDigits(const QString &caption, int digits,
                                             std::optional<double> minimum = std::nullopt);
    // The same field, its range's ends told as storage limits (storageLimited).
    NumberField storageLimits() const;
    // The same field, stored as an integer of units of its last decimal (Kept::AsScaledInteger).
    NumberField keptAsScaledInteger() const;
    // The same field, stored as a double of the typed value times ten to power (keptPowerOfTen).
    NumberField keptTimesPowerOfTen(int power) const;
};

struct NumberReading
{
    enum class Outcome { Empty, Number, Refused };
    Outcome outcome = Outcome::Empty;
    // Number: the value the text stands for.
    double value = 0;
    // Number: the text as a plain decimal, every digit the user wrote after the point kept, an exponent worked
    // in ("1.2e-3" gives "0.0012", "+060" gives "60", "１２.５０" gives "12.50"); no "+", no leading zeros.
    QString plain;
    // Refused: the message the user is told.
    QString refusal;

    bool isEmpty() const { return outcome == Outcome::Empty; }
    bool isNumber() const { return outcome == Outcome::Number; }
    bool isRefused() const { return outcome == Outcome::Refused; }
};

// Reads text against field. Blanks at the ends (ASCII and full-width) are no part of it; an empty text is Empty
// (whether an empty field is allowed is its owner's rule). Full-width digits, signs, point and exponent letter read
// as their ASCII forms; the point is "." or the locale's; a group separator, a second point, letters, a text a
// double cannot give back digit for digit (more than 15 significant digits, or a value typed or stored below the
// smallest normal double) and a number whose stored form is the empty mark are no number. The checks, in order,
// each with its own message: a number at all, the digits (decimals or significant), the range.
NumberReading readNumberField(const NumberField &field, const QString &text);

// text as readNumberField reads it before the number itself: blanks at the ends (ASCII and full-width) left out,
// full-width digits, signs, point and exponent letter as their ASCII forms, every other character as it is. For a
// field whose own form puts numbers together ("50/10"), read part by part as the rule reads one number.
QString asciiNumberText(QStringView text);

// The message for a text that is no number: "<caption>に入力できる数値ではありません".
QString notANumberMessage(const QString &caption);

// Widgets state their field where they are made; the census of the program's number widgets reads it back.
// A widget without a stated field answers nullopt.
void setNumberField(QObject *widget, const NumberField &field);
std::optional<NumberField> numberFieldOf(const QObject *widget);

} // namespace platform

Q_DECLARE_METATYPE(platform::NumberField)
