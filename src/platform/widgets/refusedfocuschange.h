#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace platform {

// The focus went from a field (a grid's editor, a line edit) to another widget of its window, and the text the
// field held was refused. The user is told about that field: the focus comes back to it (a grid's current cell is
// the refused one), and the press that moved the focus is not taken by the widget it went to, nor the rest of its
// gesture (its drag, release, double-click and popup event), as a refused commit's press inside the grid is not.
// The gesture lasts until the next press that is not the second press of its double-click; without a press (the
// focus moved by a key or by the program) nothing is held back. A child of the field (the grid) from the refusal to
// the gesture's end, an event filter of the application meanwhile.
class RefusedFocusChange : public QObject
{
public:
    explicit RefusedFocusChange(QWidget &field);
    ~RefusedFocusChange() override;
    RefusedFocusChange(const RefusedFocusChange &) = delete;
    RefusedFocusChange &operator=(const RefusedFocusChange &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A widget of the field's window other than the field and its parts (a grid's editors, fixed areas).
    bool isElsewhere(QObject *object) const;
    void giveFocusBack();
    void finish();

    QPointer<QWidget> mField;
    bool mOver = false;
    bool mPressed = false;                 // the gesture's press has come (or was under way at the refusal)
    std::optional<std::uint64_t> mPressTime; // when it came, for its double-click
};

} // namespace platform
