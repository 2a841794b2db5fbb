// The text writer of TJsonParse: the indented form with CR LF line ends, two blanks per level.

#include "foundation/json/jsonreader_p.h"

#include "foundation/json/jsonparse.h"
#include "foundation/json/jsonvalue.h"
#include "foundation/values/novalue.h"
#include "platform/failurereasons.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zandrel {

namespace {
const QString lineBreak = QStringLiteral("\r\n");

// A surrogate that is not half of a pair is escaped as well: UTF-8 has no form for it, and the escape reads back
// as the same code unit.
bool isLoneSurrogate(const QString &text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    return c.isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate());
}

void appendQuoted(QString &out, const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    out.append(u'"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        switch (u) {
        case u'\b': out.append(QLatin1String("\\b")); break;
        case u'\t': out.append(QLatin1String("\\t")); break;
        case u'\n': out.append(QLatin1String("\\n")); break;
        case u'\f': out.append(QLatin1String("\\f")); break;
        case u'\r': out.append(QLatin1String("\\r")); break;
        case u'"': out.append(QLatin1String("\\\"")); break;
        case u'\\': out.append(QLatin1String("\\\\")); break;
        default:
            if (u < 0x20 || u == 0x85 || u == 0x2028 || u == 0x2029 || (c.isSurrogate() && isLoneSurrogate(text, i))) {
                out.append(QLatin1String("\\u"));
                for (int shift = 12; shift >= 0; shift -= 4)
                    out.append(QLatin1Char(hex[(u >> shift) & 0xF]));
            } else {
                out.append(c);
            }
        }
    }
    out.append(u'"');
}

// At most 15 significant digits without trailing zeros; exponent form from 1E15 and below 0.0001.
QString formatNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0.0)
        return QStringLiteral("0");
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view text(buffer, size_t(result.ptr - buffer)); // -d.ddddddddddddddde+XX
    const size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits.front();
        if (digits.size() > 1)
            out += '.' + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent >= 0) {
        const size_t whole = size_t(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + '.' + digits.substr(whole);
        }
    } else {
        out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

class JsonWriter
{
public:
    explicit JsonWriter(QString &out)
        : mOut(out)
    {
    }

    bool container(const TBasicJsonArray &node, int level);
    qsizetype items() const { return mItems; }

private:
    bool value(const TBasicJsonObject &node);
    void indent(int level) { mOut.append(QString(2 * level, u' ')); }

    QString &mOut;
    qsizetype mItems = 0; // values and containers written so far, as the reader counts them
};

bool JsonWriter::value(const TBasicJsonObject &node)
{
    switch (node.kind) {
    case JsonStringKind:
        appendQuoted(mOut, node.AsString());
        return true;
    case JsonIntegerKind: {
        // A number the node could not hold goes back as it was stated, unless the value was set since.
        const QString &stated = static_cast<const TJsonInteger &>(node).statedText;
        const qint32 value = node.AsInt();
        mOut.append(stated.isEmpty() || value != NoValueInt ? QString::number(value) : stated);
        return true;
    }
    case JsonFloatKind: {
        // A whole number beyond 64 bits goes back as it was stated, unless the value was set since.
        const QString &stated = static_cast<const TJsonFloat &>(node).statedText;
        const double value = node.AsFloat();
        const bool unchanged = !stated.isEmpty() && value == JsonFloatFromToken(stated);
        mOut.append(unchanged ? stated : formatNumber(value));
        return true;
    }
    case JsonBooleanKind:
        mOut.append(node.AsBool() ? QLatin1String("true") : QLatin1String("false"));
        return true;
    case JsonNullKind:
        mOut.append(QLatin1String("null"));
        return true;
    default:
        return false;
    }
}

// Object members must have keys and array elements must not; either fault makes the text unwritable.
bool JsonWriter::container(const TBasicJsonArray &node, int level)
{
    if (level >= TJsonParse::MaximumDepth)
        return false;
    const bool isObject = node.kind == JsonObjectKind;
    mOut.append(isObject ? u'{' : u'[');
    bool first = true;
    for (const TJsonNodePtr &child : node.children) {
        if (isObject == child->key.isEmpty())
            return false;
        if (!first)
            mOut.append(u',');
        first = false;
        ++mItems;
        mOut.append(lineBreak);
        indent(level + 1);
        if (isObject) {
            appendQuoted(mOut, child->key);
            mOut.append(QLatin1String(": "));
        }
        if (child->isValue()) {
            if (!value(*child))
                return false;
        } else {
            const auto *inner = dynamic_cast<const TBasicJsonArray *>(child.get());
            if (!inner || !container(*inner, level + 1))
                return false;
        }
    }
    if (!first) {
        mOut.append(lineBreak);
        indent(level);
    }
    mOut.append(isObject ? u'}' : u']');
    return true;
}
} // namespace

bool WriteJsonText(const TJsonObject &root, QByteArray &out)
{
    if (!root.key.isEmpty())
        return false;
    QString text;
    JsonWriter writer(text);
    if (!writer.container(root, 0))
        return false;
    // A text its own reader would refuse is not written (measured without the carriage returns a reader may drop).
    if (writer.items() > TJsonParse::ItemLimit(text.size() - text.count(u'\r'))) {
        platform::addFailureReason(QStringLiteral("項目が多すぎます"));
        return false;
    }
    out = text.toUtf8();
    return true;
}

} // namespace zandrel
