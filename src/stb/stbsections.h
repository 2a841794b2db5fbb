#pragma once

#include <QString>

#include <span>
#include <utility>
#include <vector>

class TSoilPropertyData;

namespace zandrel {
class TXmlNode;
}

// The children of the sections of "試験情報" that map one to one onto sample values, in the order written, and
// how each is written. The unconfined compression results and the permeability coefficient have readers and
// writers of their own.

enum class StbNumberFormat {
    Fixed,     // exactly `decimals` decimals, the exponent form at the magnitudes where that is used
    Automatic, // up to eight decimals without trailing zeros
    Exponent,  // mantissa with `decimals` decimals and a signed exponent of two digits at least
    Limit,     // Fixed, with the non-plastic -1 written as "-1"
};

struct TStbField
{
    const char16_t *name;
    QString TSoilPropertyData::*text = nullptr;  // a text child, or
    double TSoilPropertyData::*number = nullptr; // a number child
    StbNumberFormat format = StbNumberFormat::Fixed;
    int decimals = 0;
    // The text of the empty integer counts as no text: a sample the sheet never touched holds it as its code.
    bool emptyIntegerTextIsEmpty = false;
};

struct TStbSection
{
    const char16_t *name;
    std::span<const TStbField> fields;
};

namespace stbsections {
extern const TStbSection General;
extern const TStbSection GrainSize;
extern const TStbSection Consistency;
extern const TStbSection Classification;
extern const TStbSection Consolidation;
extern const TStbSection Shear;
extern const TStbSection Permeability; // the two code texts; the coefficient follows them
} // namespace stbsections

// A value of the file that a merge left, as the sample keeps another: the child's name, the sample's value and the
// file's, each as the file writes it.
struct TStbValueNotTaken
{
    QString field;
    QString held;
    QString stated;
};

// A text field of a sample and what it held before a test was read into it.
struct TStbHeldText
{
    QString TSoilPropertyData::*field;
    QString text;
};

// The number as the file carries it; "" for NoValueDouble and for infinities and NaN.
QString formatStbNumber(double stored, StbNumberFormat format, int decimals);
// True when the sample holds no value for the field (a number that is not finite counts as none).
bool isEmptyStbField(const TSoilPropertyData &sample, const TStbField &field);
// Takes each child of the section into its field where that is empty; false when section is null.
bool readStbSection(zandrel::TXmlNode *section, TSoilPropertyData &sample, const TStbSection &fields);
// Appends each child of the section whose value differs from the one the sample holds: a field the sample leaves
// empty and a blank child are none; numbers are the same when they are at the precision the file writes them.
void appendStbValuesNotTaken(zandrel::TXmlNode *section, const TSoilPropertyData &sample, const TStbSection &fields,
                             std::vector<TStbValueNotTaken> &notTaken);
// True when a number the file states is the sample's value at the precision the file writes it.
bool isSameStbNumber(double held, double stated, StbNumberFormat format, int decimals);
// The children of the section the sample has values for, named, with their texts.
std::vector<std::pair<QString, QString>> presentStbFields(const TSoilPropertyData &sample, const TStbSection &fields);
// The text fields of every section, with what the sample holds in each that is empty (isEmptyStbField).
std::vector<TStbHeldText> heldStbTexts(const TSoilPropertyData &sample);
// Gives each of those fields that now holds blanks only its text again.
void restoreBlankStbTexts(TSoilPropertyData &sample, const std::vector<TStbHeldText> &held);
// Appends the section with the children given, or nothing when there are none.
void appendStbSection(zandrel::TXmlNode &test, const QString &name,
                      const std::vector<std::pair<QString, QString>> &children);
