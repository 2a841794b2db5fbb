/*
 * Describes the main window's file dialogs as plain data and does the text work around them. One
 * local helper fills a TFileDialogSetup for each dialog function; folder and file name stay empty
 * there, so a caller sets them before handing the setup to the dialog service. OpenStartFolder and
 * ProposedFileName work out such values, and NameFiltersOf turns the "|" separated filter into the
 * form Qt takes when the dialog is run. Nothing here keeps state.
 */
#include "app/dialogs/filedialogsetup.h"

#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kDataFilter = QStringLiteral("Grundoraデータ(*.gdx)|*.gdx|全てのファイル(*.*)|*.*");

// mustExist defaults to true for the open dialogs; the save dialogs pass false, since their file
// may be new.
TFileDialogSetup dialog(TFileDialogSetup::ecKind kind, const QString &suffix, const QString &filter,
                        bool mustExist = true)
{
    TFileDialogSetup setup;
    setup.kind = kind;
    setup.defaultSuffix = suffix;
    setup.filter = filter;
    setup.mustExist = mustExist;
    return setup;
}

} // namespace

TFileDialogSetup OpenDataDialog()
{
    return dialog(TFileDialogSetup::OpenOne, QStringLiteral("gdx"), kDataFilter);
}

TFileDialogSetup SaveDataDialog()
{
    return dialog(TFileDialogSetup::Save, QStringLiteral("gdx"), kDataFilter, false);
}

TFileDialogSetup OpenBedDialog()
{
    return dialog(TFileDialogSetup::OpenMany, QStringLiteral("bdf"),
                  QStringLiteral("柱状図ファイル(*.bdf,*.xml)|*.bdf;*.xml|柱状図データファイル(*.bdf)|*.bdf|"
                                 "ボーリングデータ交換ファイル(*.xml)|*.xml|全てのファイル(*.*)|*.*"));
}

TFileDialogSetup SaveBedDialog()
{
    return dialog(TFileDialogSetup::Save, QStringLiteral("bdf"),
                  QStringLiteral("柱状図データファイル(*.bdf)|*.bdf|ボーリングデータ交換ファイル(*.xml)|*.xml|"
                                 "全てのファイル(*.*)|*.*"),
                  false);
}

// The one open dialog with mustExist false: the chosen path may name a file that does not exist,
// so the caller cannot count on it being there.
TFileDialogSetup OpenHachDialog()
{
    return dialog(TFileDialogSetup::OpenOne, QStringLiteral("tvhach"),
                  QStringLiteral("ハッチ設定ファイル(*.tvhach)|*.tvhach"), false);
}

TFileDialogSetup OpenStbDialog()
{
    return dialog(TFileDialogSetup::OpenMany, QStringLiteral("xml"),
                  QStringLiteral("土質試験結果一覧表(STB????.xml)|STB????.xml|全てのファイル(*.*)|*.*"));
}

TFileDialogSetup SaveTextDialog()
{
    return dialog(TFileDialogSetup::Save, QStringLiteral("csv"),
                  QStringLiteral("CSVファイル(*.csv)|*.csv|テキストファイル(*.txt)|*.txt|全てのファイル(*.*)|*.*"),
                  false);
}

TFileDialogSetup SaveGraphDialog()
{
    return dialog(TFileDialogSetup::Save, QStringLiteral("dxf"),
                  QStringLiteral("CAD ファイル(*.dxf)|*.dxf|全てのファイル(*.*)|*.*"), false);
}

TFileDialogSetup SavePdfDialog()
{
    return dialog(TFileDialogSetup::Save, QStringLiteral("pdf"), QStringLiteral("PDF ファイル(*.pdf)|*.pdf"), false);
}

QString OpenStartFolder(const QString &surveyFile, const QStringList &recentFiles)
{
    for (const QString &file : QStringList{surveyFile} + recentFiles) {
        if (file.isEmpty())
            continue;
        // Only the folder has to exist: a survey since deleted or renamed still leads to its
        // folder.
        const QString folder = QFileInfo(file).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

QString ProposedFileName(const QString &name, const QString &suffix)
{
    QString base = platform::trimmed(name);
    // Checked before the suffix is added, or a blank name would be proposed as a bare ".pdf".
    if (base.isEmpty())
        return {};
    // Each character is replaced by one "_", so "B/1:2" with suffix "pdf" gives "B_1_2.pdf".
    for (QChar &c : base) {
        if (c.unicode() < 0x20 || QStringView(u"\\/:*?\"<>|").contains(c))
            c = u'_';
    }
    return base + QLatin1Char('.') + suffix;
}

QStringList NameFiltersOf(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps pair by pair; a last description without its partner is dropped, and an empty filter
    // gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            if (!trimmed.isEmpty())
                patterns << trimmed;
        }
        if (!patterns.isEmpty())
            filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}
