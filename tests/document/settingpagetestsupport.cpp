/*
 * Lets a settings page test address rows by their caption path and read or edit them as text.
 * Looking up a path goes through row(), which marks the test failed when nothing matches, while
 * dump() walks the whole sheet in order. All of them work on the rows of the last page shown.
 */
#include "settingpagetestsupport.h"

#include "settingrowpath.h"

namespace grundora::test {

using zandrel::graph::TBasicItemDefine;

namespace {

QString kindName(int kind)
{
    switch (kind) {
    case zandrel::graph::ItemKindNode: return QStringLiteral("node");
    case zandrel::graph::ItemKindInt: return QStringLiteral("int");
    case zandrel::graph::ItemKindFloat: return QStringLiteral("float");
    case zandrel::graph::ItemKindComboList: return QStringLiteral("list");
    case zandrel::graph::ItemKindNumberList: return QStringLiteral("numbers");
    case zandrel::graph::ItemKindButton: return QStringLiteral("button");
    case zandrel::graph::ItemKindColor: return QStringLiteral("color");
    // An unlisted kind shows as its number, so it still differs visibly in a dump.
    default: return QString::number(kind);
    }
}

// Back from the stored form (red in the low byte).
QString rgbText(TColor color)
{
    // Red and blue change places and green stays: stored 0x0000FF gives #ff0000. Padding to six
    // digits keeps leading zeros, so stored 0xFF0000 gives #0000ff.
    const quint32 rgb = (quint32(color) & 0xFF) << 16 | (quint32(color) & 0xFF00) | (quint32(color) >> 16 & 0xFF);
    return u'#' + QString::number(rgb, 16).rightJustified(6, u'0');
}

} // namespace

TBasicItemDefine *SettingPageTest::row(const QStringList &path) const
{
    const int at = rowOfPath(sheet.items(), path);
    if (at < 0) {
        // This records a failure without ending the test, so callers must handle the null that
        // follows.
        ADD_FAILURE() << "no row " << path.join(u'/').toStdString();
        return nullptr;
    }
    return sheet.items()[std::size_t(at)].get();
}

QString SettingPageTest::text(const QStringList &path) const
{
    const TBasicItemDefine *item = row(path);
    return item ? item->GetText() : QString();
}

bool SettingPageTest::enter(const QStringList &path, const QString &text) const
{
    TBasicItemDefine *item = row(path);
    QString value = text.trimmed();
    return item && item->SetTextChecked(value);
}

QStringList SettingPageTest::dump() const
{
    QStringList lines;
    for (const auto &item : sheet.items()) {
        lines << QStringList{item->indentedCaption(), kindName(item->kind()), item->GetText(), item->hint(),
                             rgbText(item->captionColor())}
                     .join(u'|');
    }
    return lines;
}

} // namespace grundora::test
