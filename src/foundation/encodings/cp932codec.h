#pragma once

#include "foundation/encodings/iconvcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Code page 932 (Shift_JIS with the NEC and IBM extensions) on tables that the build takes from the platform's
// iconv: the same results as IconvDecoder("CP932") and IconvEncoder("CP932"), byte for byte and count for count,
// at a fraction of the cost. Both directions keep their state between calls, like the iconv converters.
namespace zandrel {

class Cp932Decoder
{
public:
    // Appends the text of bytes to out. A byte that starts no character becomes U+FFFD and is counted; a lead
    // byte that the end of bytes cuts off waits for the next call.
    void decode(QByteArrayView bytes, QString &out);
    // Ends the input: a lead byte still waiting becomes one counted U+FFFD.
    void finish(QString &out);
    // Characters that came out as U+FFFD so far.
    qsizetype invalidCount() const { return mInvalid; }

private:
    int mPendingLead = -1;
    qsizetype mInvalid = 0;
};

// Decodes the whole of bytes as Cp932Decoder does (decode, then finish) into out, which has room for twice as many
// code units as there are bytes, ending every line with CR LF: a CR not followed by LF and an LF not preceded by
// CR become CR LF. Returns the number of code units written; *invalid receives the count of U+FFFD written. (An
// XML reader's pieces of text: the same as decoding the whole file and then mending its line breaks, as long as no
// piece starts between a CR and its LF or between the two bytes of a character.)
qsizetype decodeCp932WithCrLf(QByteArrayView bytes, char16_t *out, qsizetype &invalid);

// The number of U+FFFD that Cp932Decoder writes for the whole of bytes, without the text.
qsizetype countCp932Invalid(QByteArrayView bytes);

class Cp932Encoder
{
public:
    using Substitute = IconvEncoder::Substitute;

    explicit Cp932Encoder(Substitute substitute = Substitute::QuestionMark);

    // Appends the bytes of text to out. A character the code page lacks is written as the substitute; a lone
    // surrogate as "?" and counted; a high surrogate at the end of text waits for the next call.
    void encode(QStringView text, QByteArray &out);
    // Ends the output: a waiting surrogate becomes a counted "?".
    void finish(QByteArray &out);
    // Characters written as "?" so far (every one the code page lacked, with Substitute::QuestionMark).
    qsizetype invalidCount() const { return mInvalid; }
    // Characters written as character references so far.
    qsizetype referenceCount() const { return mReferences; }

private:
    char *writeSubstitute(char32_t character, QByteArray &out, char *target, qsizetype unitsLeft);

    Substitute mSubstitute;
    char16_t mPendingHigh = 0;
    qsizetype mInvalid = 0;
    qsizetype mReferences = 0;
};

} // namespace zandrel
