#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Conversions between UTF-16 and the byte encodings that the platform's iconv provides ("CP932" for code page 932
// with its NEC and IBM extensions, "UTF-7"). Both directions keep their state between calls, so a sequence split
// across two buffers converts as one, and count what they could not map instead of stopping there.
namespace zandrel {

class IconvDecoder
{
public:
    explicit IconvDecoder(const char *encoding);
    ~IconvDecoder();
    IconvDecoder(const IconvDecoder &) = delete;
    IconvDecoder &operator=(const IconvDecoder &) = delete;

    // False when the platform does not know the encoding; the other calls then do nothing.
    bool isValid() const;
    // Appends the text of bytes to out. A byte that cannot be mapped becomes U+FFFD and is counted; a sequence
    // that the end of bytes cuts off waits for the next call.
    void decode(QByteArrayView bytes, QString &out);
    // Ends the input: a sequence still waiting becomes one counted U+FFFD.
    void finish(QString &out);
    // Characters that came out as U+FFFD so far.
    qsizetype invalidCount() const { return mInvalid; }

private:
    // Each returns the length of the sequence the end of bytes cut off.
    qsizetype convertSegment(QByteArrayView bytes, QString &out, qsizetype &written);
    qsizetype decodeAsciiTransparent(QByteArrayView bytes, QString &out, qsizetype &written);

    void *mHandle;
    QByteArray mPending;
    qsizetype mInvalid = 0;
    bool mCodePage932 = false;
};

class IconvEncoder
{
public:
    // What a character the encoding lacks becomes: "?", or a numeric character reference "&#xHHHH;" with its code
    // point (for text that an XML reader decodes again, so that nothing is lost).
    enum class Substitute { QuestionMark, CharacterReference };

    explicit IconvEncoder(const char *encoding, Substitute substitute = Substitute::QuestionMark);
    ~IconvEncoder();
    IconvEncoder(const IconvEncoder &) = delete;
    IconvEncoder &operator=(const IconvEncoder &) = delete;

    bool isValid() const;
    // Appends the bytes of text to out. A character the encoding lacks is written as the substitute; a lone
    // surrogate (no character at all) as "?" and counted; a high surrogate at the end of text waits for the next
    // call.
    void encode(QStringView text, QByteArray &out);
    // Ends the output: a waiting surrogate becomes a counted "?", and a stateful encoding writes its closing
    // sequence.
    void finish(QByteArray &out);
    // Characters written as "?" so far (every one the encoding lacked, with Substitute::QuestionMark).
    qsizetype invalidCount() const { return mInvalid; }
    // Characters written as character references so far.
    qsizetype referenceCount() const { return mReferences; }

private:
    void writeSubstitute(QStringView text, qsizetype &written, QByteArray &out);

    void *mHandle;
    QString mPending;
    qsizetype mInvalid = 0;
    qsizetype mReferences = 0;
    Substitute mSubstitute;
};

} // namespace zandrel
