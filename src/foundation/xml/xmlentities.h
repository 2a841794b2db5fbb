#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

// The general entities a document's internal DTD subset declares, and the decoding of the references of a text
// with them: the five named references, numeric character references, and each declared entity's value in turn.
// An entity declared as external (SYSTEM or PUBLIC) is never fetched. An entity's value is read once, into its
// own text and the places of the entities it refers to; a reference writes the expansion straight into the text
// that holds it, so the memory stays in proportion to the texts the file yields. For the XML parser.
namespace zandrel {

class XmlEntities
{
public:
    // Why a text's references could not be decoded.
    enum class Fault {
        None,
        Undeclared, // a reference to an entity no declaration names
        External, // a reference to an entity whose value lies in another file
        Recursive, // an entity whose value refers to itself, directly or through others
        TooLarge, // an expansion beyond the budget of the parse
        TooDeep, // entities that refer to one another deeper than the limit
        Markup, // an entity whose value holds a tag (a "<")
    };
    // What a decoding gave: on a fault, which "&" of the text starts the reference (0 for the first) and the name
    // of the entity at fault (which may be one its value refers to).
    struct Outcome
    {
        Fault fault = Fault::None;
        qsizetype ampersand = -1;
        QString name;
    };

    // budget: how many characters the values of entities may add to the texts of the parse, in all.
    explicit XmlEntities(qsizetype budget);

    // Declares an entity with the value its literal (between its quotes) states (the first declaration of a name
    // binds; one of the five named references changes nothing).
    void declare(const QString &name, QStringView literal);
    // Declares an entity whose value lies outside the document.
    void declareExternal(const QString &name);
    // The value an entity's literal (between its quotes) declares: its character references decoded, every other
    // reference kept for the text that refers to the entity.
    static QString literalValue(QStringView literal);

    // Appends text with its references decoded; an "&" that starts no complete reference stays as written.
    Outcome appendDecoded(QString &out, QStringView text);
    // Appends text (an attribute text, its values still escaped) with each reference to a declared entity replaced
    // by the entity's value escaped, as XML normalises an attribute's value: each blank of the replacement text a
    // space (a line break the literal holds one space, but "&#13;&#10;" declared in it two), while a character
    // reference the replacement text holds ("&#38;#10;" declared) stays the character; the named and numeric
    // references of text itself stay as written.
    Outcome appendSubstituted(QString &out, QStringView text);

    // The length of the entity reference at the start of text ("&name;"), or 0 when none starts there.
    static qsizetype referenceLength(QStringView text);

    // The units this thread's entities have looked at so far: each literal, value and text passed over and each
    // reference read count their units. The tests' measure that a text is read once whatever its references,
    // counted where time would vary with the machine.
    static qsizetype unitsLookedAt();

private:
    // A reference of an entity's value to another entity: where in the value's text it stands, and which.
    struct Reference
    {
        qsizetype at;
        qsizetype entity;
    };
    // An entity's value as read for a text, or for an attribute's value.
    struct Form
    {
        int state = 0; // 0 not read, 1 being read, 2 read
        // Once read: the value's text without its references to entities (for a text its other references
        // decoded, for an attribute escaped and its blanks spaces), the references in order, the characters the
        // whole expansion adds, and how deep its references nest (1: none).
        QString text;
        std::vector<Reference> references;
        qsizetype length = 0;
        int height = 1;
    };
    struct Entity
    {
        QString value; // the literal with its character references decoded
        // The same with the literal's own blanks made spaces first (a line break one): the blanks that character
        // references declare stay characters until the value is used, one space each.
        QString attributeValue;
        bool external = false;
        std::array<Form, 2> forms; // for a text, for an attribute
    };

    Outcome read(const QString &name, int depth, qsizetype *index, bool attribute);
    void write(QString &out, qsizetype index, bool attribute) const;
    Outcome appendExpanded(QString &out, QStringView text, bool attribute);

    QHash<QString, qsizetype> mIndex;
    std::vector<Entity> mEntities;
    qsizetype mBudget;
};

} // namespace zandrel
