#pragma once

#include "foundation/json/jsonnode.h"

#include <QByteArray>
#include <QString>

// A JSON document: the root object and its text form. Created on the caller's stack for one read or one write.
//
// Reading accepts RFC 8259 JSON text in UTF-8, or in UTF-8, UTF-16LE or UTF-16BE after a byte-order mark. Beyond
// the standard it accepts exactly these:
//  - a second byte-order mark of the same encoding right after the first (a third is no object);
//  - /* */ and // comments after the root's opening brace;
//  - the bare numbers NaN, Infinity and -Infinity that the writer uses for such values;
//  - the control characters U+0000 to U+001F unescaped inside strings and member names, kept as they are (files
//    of other programs may hold a raw tab); the writer always escapes them.
// The root must be an object. Comments are passed over, and nulls unless the read keeps them (TJsonNulls::Kept:
// for readers that must tell a stated null from a missing member). Numbers without point or exponent that fit 64
// bits become integers (NoValueInt beyond 32 bits), every other number a double of at most 15 significant digits
// (NoValueDouble beyond the double range). Nesting deeper than MaximumDepth and more than MaximumItems values
// are refused.
//
// Writing gives UTF-8 without byte-order mark, CR LF line ends and two blanks of indentation per level, members
// as `"name": value`, empty containers as {} and [], no line break after the final "}"; doubles with at most 15
// significant digits, exponent form from 1E15 and below 0.0001 (1.5E-7), NaN, Infinity and -Infinity bare.
namespace zandrel {

enum class TJsonNulls { PassedOver, Kept };

class TJsonParse
{
public:
    static constexpr int MaximumDepth = 256;
    // Parse refuses a text of more values (containers included) than ItemLimit allows for its length: at least
    // MaximumItems, and one value per CharactersPerItem characters beyond. The writer gives every value a line of
    // its own with its indentation, more than that; a text packed with values, each costing far more memory than
    // its few characters, is no file of the program's.
    static constexpr qsizetype MaximumItems = 1000000;
    static constexpr qsizetype CharactersPerItem = 4;
    static qsizetype ItemLimit(qsizetype textSize);

    TJsonParse();
    ~TJsonParse();
    TJsonParse(const TJsonParse &) = delete;
    TJsonParse &operator=(const TJsonParse &) = delete;

    // Adds what the text holds to the root. False when the text does not begin with an object (an empty text
    // included; the tree is then unchanged) and when it is not well-formed, which also adds an error naming the
    // line and column to the error list; the tree then holds what was read before the fault and is to be
    // discarded.
    bool Parse(const QByteArray &stream, TJsonNulls nulls = TJsonNulls::PassedOver);
    // False when no file exists at path, and when it is no regular file, is larger than
    // platform::MaximumLoadedFileSize or cannot be read (an error naming the file is added); otherwise Parse of
    // its bytes.
    bool LoadFromFile(const QString &path, TJsonNulls nulls = TJsonNulls::PassedOver);
    // Empties stream and writes the root as text. False, with stream left empty, when the tree cannot be written:
    // an object member without a key, an array element or the root with one, nesting deeper than MaximumDepth, or
    // more values than ItemLimit allows for the text (with the reason).
    bool SaveToStream(QByteArray &stream) const;

    // True when the first root member "file_type" is a string equal to text.
    bool IsFileType(const QString &text) const;
    // The first root member "file_version" when it is an integer, else the first "version" when it is one, else -1.
    qint32 GetFileVersion() const;

    TJsonObject root;

private:
    bool parse(const QByteArray &stream, const QString &source, TJsonNulls nulls);
};

} // namespace zandrel
