#include "platform/widgets/closerule.h"

#include "platform/messages.h"
#include "platform/numberfield.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/refusedfocuschange.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The index whose editor is the widget: the current one, or the one under it.
QModelIndex editedIndex(const QAbstractItemView &view, QWidget &editor)
{
    const std::array<QModelIndex, 2> candidates{view.currentIndex(), view.indexAt(editor.geometry().center())};
    for (const QModelIndex &index : candidates) {
        if (index.isValid() && view.indexWidget(index) == &editor)
            return index;
    }
    return {};
}

// The editor the user is typing into, found by the window's focus: an index widget that does not hold the focus
// (a button set into a cell) is no editor, and its value is no text to write back.
void commitViewEditor(QAbstractItemView &view, const QWidget *focus)
{
    if (!focus || !view.viewport()->isAncestorOf(focus))
        return;
    for (QWidget *child : view.viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != focus && !child->isAncestorOf(focus))
            continue;
        if (!editedIndex(view, *child).isValid())
            return;
        // The view's own slots, as its delegate's signals reach them when the editor loses the focus.
        QMetaObject::invokeMethod(&view, "commitData", Q_ARG(QWidget *, child));
        QMetaObject::invokeMethod(&view, "closeEditor", Q_ARG(QWidget *, child),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        return;
    }
}

bool insideItemView(const QWidget &widget)
{
    for (const QWidget *w = widget.parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
    }
    return false;
}

} // namespace

bool commitOpenEditors(QWidget &window)
{
    bool taken = true;
    const QWidget *focus = window.focusWidget();
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        if (view->window() != &window)
            continue;
        if (auto *grid = qobject_cast<DataGrid *>(view)) {
            if (grid->isEditing() && !grid->hideInplaceEdit())
                taken = false;
            continue;
        }
        // The grid's fixed areas are views of its own, never edited.
        if (DataGrid::owningGrid(view))
            continue;
        commitViewEditor(*view, focus);
    }
    return taken;
}

std::vector<LeavingRefusal> numberEditRefusals(QWidget &window)
{
    std::vector<LeavingRefusal> refusals;
    for (QLineEdit *edit : window.findChildren<QLineEdit *>()) {
        if (edit->window() != &window || !edit->isModified() || insideItemView(*edit))
            continue;
        const std::optional<NumberField> field = numberFieldOf(edit);
        if (!field)
            continue;
        const NumberReading reading = readNumberField(*field, edit->text());
        if (reading.isRefused())
            refusals.push_back({edit, edit->text(), reading.refusal});
    }
    return refusals;
}

bool closeRuleLets(QWidget &window, LeavingTold &told,
                   const std::function<std::vector<LeavingRefusal>()> &fieldRefusals, const QString &nextLeaving)
{
    if (!commitOpenEditors(window))
        return false;
    std::vector<LeavingRefusal> refusals = numberEditRefusals(window);
    if (fieldRefusals) {
        for (LeavingRefusal &own : fieldRefusals()) {
            const auto same = std::find_if(refusals.begin(), refusals.end(),
                                           [&own](const LeavingRefusal &found) { return found.field == own.field; });
            if (same != refusals.end())
                *same = std::move(own);
            else
                refusals.push_back(std::move(own));
        }
    }
    QStringList messages = told.tellsAtLeaving(refusals);
    if (messages.isEmpty())
        return true;
    if (!nextLeaving.isEmpty())
        messages << nextLeaving;
    QWidget *focus = window.focusWidget();
    const auto in = std::find_if(refusals.begin(), refusals.end(),
                                 [focus](const LeavingRefusal &refusal) { return focus && refusal.field == focus; });
    showMessage(messages.join(u'\n'));
    if (auto *field = qobject_cast<QWidget *>(in != refusals.end() ? in->field : refusals.front().field))
        new RefusedFocusChange(*field);
    return false;
}

} // namespace platform
