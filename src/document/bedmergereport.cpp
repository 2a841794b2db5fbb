/*
 * Compares a boring as it was held with the outcome of a merge and adds one entry to the warning
 * list for each difference it names. Fields are compared through the texts they show, record lists
 * through the texts of their records. Both functions only read their arguments, so the caller must
 * run them while the held values still exist; ImportBedFileIntoBoring does so before it overwrites
 * the log.
 */
#include "document/bedmergereport.h"

#include "boringdata/boringlogdata.h"
#include "boringdata/mergetexts.h"
#include "document/boring.h"
#include "document/boringfields.h"
#include "foundation/errors/errorlist.h"

#include <QStringList>

void NameFieldChanges(const grundora::TBoring &held, const grundora::TBoring &merged)
{
    for (const grundora::TBoringField &field : grundora::BoringFields()) {
        const QString &caption = field.caption;
        // A text of blanks is no value the user gave: a file that fills it fills an empty field.
        const QString shownBefore = field.shown(held);
        // The unblanked text stays in shownBefore for the equality test below. Held "  " against a
        // file's "A" is thus told as taken in, not as replaced.
        const QString before = IsBlankText(shownBefore) ? QString() : shownBefore;
        const QString after = field.shown(merged);
        if (shownBefore == after || (before.isEmpty() && IsBlankText(after)))
            continue;
        // Skipped only when another field shows the value on both sides; if that holds on one side
        // alone, the change is still named here.
        if (field.shownByAnother && field.shownByAnother(held) && field.shownByAnother(merged))
            continue;
        // The order of the branches matters: an empty held text is settled first, so the tests
        // against fresh only meet defaults that are not empty.
        const QString fresh = grundora::NewBoringText(field);
        if (before.isEmpty())
            zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                                      caption + QStringLiteral("が空のため、ファイルの「") + after
                                          + QStringLiteral("」を取り込みました"),
                                      caption);
        else if (before == fresh && after.isEmpty())
            continue;
        else if (before == fresh)
            zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                                      caption + QStringLiteral("が新しい孔の既定の「") + before
                                          + QStringLiteral("」のため、ファイルの「") + after
                                          + QStringLiteral("」を取り込みました"),
                                      caption);
        else if (after.isEmpty())
            zandrel::AddWarningOfKind(zandrel::TEntryKind::Changed,
                                      caption + QStringLiteral("の「") + before
                                          + QStringLiteral("」を空にしました（ファイルに値がないため）"),
                                      caption);
        else
            zandrel::AddWarningOfKind(zandrel::TEntryKind::Changed,
                                      caption + QStringLiteral("の「") + before + QStringLiteral("」をファイルの「")
                                          + after + QStringLiteral("」に置き換えました"),
                                      caption);
    }
}

void NameRecordListChanges(const TBoringLogData &held, const TBoringLogData &merged)
{
    const auto before = grundora::BoringRecordLists(held);
    const auto after = grundora::BoringRecordLists(merged);
    QStringList names;
    // Names are gathered from both sides, held ones first and each once, so a list present on one
    // side only is compared too.
    for (const auto *lists : {&before, &after}) {
        for (const grundora::TBoringRecordList &list : *lists) {
            if (!names.contains(list.element))
                names << list.element;
        }
    }
    for (const QString &name : names) {
        const QStringList was = grundora::RecordsOf(before, name);
        const QStringList is = grundora::RecordsOf(after, name);
        // The records decide, not their number: three records replaced by three different ones are
        // still named, as 3 to 3.
        if (was == is)
            continue;
        const QString caption = grundora::RecordListCaption(name);
        // Equal lists have already been passed over, so an empty held list means the file brings
        // at least one record. A list the file empties falls to the other branch, with 0 as its
        // second count.
        if (was.isEmpty())
            zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                                      caption + QStringLiteral("が空のため、ファイルの%1件を取り込みました")
                                                    .arg(is.size()),
                                      caption);
        else
            zandrel::AddWarningOfKind(zandrel::TEntryKind::Changed,
                                      caption + QStringLiteral("の%1件をファイルの%2件に置き換えました")
                                                    .arg(was.size())
                                                    .arg(is.size()),
                                      caption);
    }
}
