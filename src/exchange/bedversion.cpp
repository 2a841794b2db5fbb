/*
 * Settles the version, agency and form of a document before anything else in it is read. A root
 * marked expand="true" states them in its own attributes. Otherwise the DTD version decides, taken
 * from the DOCTYPE's system literal or, without one, from the root's DTD_version, and a fixed
 * table turns it into version and agency. A literal that cannot be read refuses the document in
 * either form.
 */
#include "exchange/bedversion.h"

#include "boringdata/boringversion.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "platform/numberparse.h"

#include <QStringList>

#include <optional>

namespace {

struct AgencyName
{
    int code;
    const char16_t *text;
};
// Searched by code for writing and by text for reading, so each code and each text must stay
// unique.
constexpr AgencyName kAgencies[] = {
    {1, u"MlitAndMoA"}, {2, u"Mlit"}, {3, u"MoA"}, {9998, u"Program"}, {9999, u"Other"},
};
constexpr int kCommonAgency = 1;
constexpr int kDefaultExtendedVersion = 400;

bool failUnreadableVersion()
{
    return zandrel::RefuseWithMessage(QStringLiteral("現在読み込み可能なバージョンではありません"));
}

// The DTD version a document declares, with the agriculture ministry's N mark.
struct DeclaredVersion
{
    std::optional<int> dtd; // none: the document does not say
    bool agricultureMark = false;
    bool unreadable = false; // says it in characters that are no number
};

// The system literal: the last item of the DOCTYPE in quotes, without them.
std::optional<QString> systemLiteral(zandrel::TXmlData &document)
{
    const zandrel::TXmlNode *docType = document.FindDocType();
    if (!docType)
        return std::nullopt;
    QStringList items;
    docType->attribute.GetList(items);
    // Searched from the end because a public identifier, also in quotes, stands before the system
    // literal.
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        const QString &item = *it;
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one.
        if (item.size() >= 2 && (item.front() == u'"' || item.front() == u'\'') && item.back() == item.front())
            return item.sliced(1, item.size() - 2);
    }
    return std::nullopt;
}

// Four ASCII digits; a sign is no digit.
std::optional<int> fourDigits(QStringView text)
{
    // "-400" has four characters too and is turned away by its first.
    if (text.size() != 4 || text.front() < u'0' || text.front() > u'9')
        return std::nullopt;
    return platform::parseInt32(text);
}

// "BED0400.DTD" gives 400, "BED0201N.DTD" 201 with the mark; neither "BED" nor ".DTD" is looked at.
DeclaredVersion versionOfLiteral(const QString &literal)
{
    DeclaredVersion declared;
    constexpr qsizetype kSuffix = 4; // ".DTD"
    // Counted from the end, so the prefix may have any length: "BED0201N.DTD" has 12 characters,
    // end is 8, the N moves it to 7, and characters 3 to 6 give "0201". For a literal shorter than
    // the suffix end is negative, which both tests below catch.
    qsizetype end = literal.size() - kSuffix;
    if (end > 0 && literal[end - 1] == u'N') {
        declared.agricultureMark = true;
        --end;
    }
    declared.dtd = end >= 4 ? fourDigits(QStringView(literal).sliced(end - 4, 4)) : std::nullopt;
    // A literal without a number is an error of its own and does not fall back to the root's
    // attribute.
    declared.unreadable = !declared.dtd;
    return declared;
}

DeclaredVersion versionOfRoot(const zandrel::TXmlNode &root)
{
    struct Name
    {
        const char16_t *text;
        int dtd;
        bool agricultureMark;
    };
    static constexpr Name kNames[] = {
        {u"1.10", 110, false}, {u"2.00", 200, false}, {u"2.01", 201, false},       {u"2.10", 210, false},
        {u"3.00", 300, false}, {u"4.00", 400, false}, {u"2.01_200404", 201, true},
    };
    const QString text = root.attribute.GetValue(u"DTD_version");
    for (const Name &name : kNames) {
        if (text == QStringView(name.text))
            return {name.dtd, name.agricultureMark, false};
    }
    // An unknown or missing text gives no version, which standardVersion later refuses as 0.
    // "2.00" never carries the mark here; only a literal such as "BED0200N.DTD" gives it.
    return {};
}

int agencyOfText(const QString &text)
{
    for (const AgencyName &agency : kAgencies) {
        if (text == QStringView(agency.text))
            return agency.code;
    }
    // An unknown agency does not stop the read; AgencyText writes this -1 back as "Mlit".
    return -1;
}

// The standard form's version and agency by its DTD version; false for a version outside the table.
bool standardVersion(const DeclaredVersion &declared, zandrel::TBoringVersion &version)
{
    const int dtd = declared.dtd.value_or(0);
    switch (dtd) {
    case 110:
    case 210:
    case 300:
        version.agency = kCommonAgency;
        break;
    case 200:
    case 201:
        // The two 2.0x versions exist for both ministries, and only the mark tells them apart.
        version.agency = declared.agricultureMark ? kAgricultureAgency : kLandAgency;
        break;
    case 400:
        version.agency = kLandAgency;
        break;
    default:
        return false;
    }
    version.version = dtd;
    return true;
}

} // namespace

QString AgencyText(int agency)
{
    for (const AgencyName &name : kAgencies) {
        if (name.code == agency)
            return QString::fromUtf16(name.text);
    }
    return QStringLiteral("Mlit");
}

bool SettleBedVersion(zandrel::TXmlData &document, const zandrel::TXmlNode &root, bool fromContainer,
                      zandrel::TBoringVersion &version, bool &extended)
{
    const bool ownForm = root.attribute.GetValue(u"expand") == u"true";
    const std::optional<QString> literal = systemLiteral(document);
    DeclaredVersion declared;
    if (literal)
        declared = versionOfLiteral(*literal);
    else if (!ownForm)
        declared = versionOfRoot(root);
    // Checked before the form is looked at, so the extended form is refused for such a literal as
    // well.
    if (declared.unreadable)
        return failUnreadableVersion();
    // "BED0400N.DTD" ends here: the mark goes with 2.00 and 2.01 alone.
    if (declared.agricultureMark && declared.dtd != 200 && declared.dtd != 201)
        return zandrel::RefuseWithMessage(QStringLiteral("農林水産省のDTDバージョンとしては異常です"));
    version = zandrel::TBoringVersion(0);
    if (ownForm) {
        extended = true;
        // The attribute counts, not the DOCTYPE: "WXBED0100.DTD" reads as 100 above, and that
        // number is not used. The table of standard versions is not asked either.
        version.version = platform::parseInt32(root.attribute.GetValue(u"version")).value_or(kDefaultExtendedVersion);
        version.agency = agencyOfText(root.attribute.GetValue(u"agency"));
        return true;
    }
    // A document in a container is read as extended even without the expand mark, but its version
    // must then be in the standard table.
    extended = fromContainer;
    if (!standardVersion(declared, version))
        return failUnreadableVersion();
    return true;
}
