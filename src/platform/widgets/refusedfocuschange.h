#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>

namespace platform {

class DataGrid;

// The focus went from a grid's editor to another widget of its window, and the grid's validation refused the text
// the editor held. The user is told about that cell: the focus comes back to the grid (its current cell is the
// refused one), and the press that moved the focus is not taken by the widget it went to, nor the rest of its
// gesture (its drag, release, double-click and popup event), as a refused commit's press inside the grid is not.
// The gesture lasts until the next press that is not the second press of its double-click; without a press (the
// focus moved by a key or by the program) nothing is held back. A child of the grid from the refusal to the
// gesture's end, an event filter of the application meanwhile.
class RefusedFocusChange : public QObject
{
public:
    explicit RefusedFocusChange(DataGrid &grid);
    ~RefusedFocusChange() override;
    RefusedFocusChange(const RefusedFocusChange &) = delete;
    RefusedFocusChange &operator=(const RefusedFocusChange &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A widget of the grid's window other than the grid and its parts (editors, fixed areas).
    bool isElsewhere(QObject *object) const;
    void giveFocusBack();
    void finish();

    QPointer<DataGrid> mGrid;
    bool mOver = false;
    bool mPressed = false;                 // the gesture's press has come (or was under way at the refusal)
    std::optional<std::uint64_t> mPressTime; // when it came, for its double-click
};

} // namespace platform
