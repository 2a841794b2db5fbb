#pragma once

#include "classification/hachcommand.h"

#include <map>
#include <vector>

// How one hatch is drawn: either a reference to the patterns of every entry with the code refer, or a tile of
// commands repeated over the hatched rectangle (start offset, steps between tiles and rows, shift of each
// following row). Numbers are in pattern units.
class THachPattern
{
public:
    void AddCommand(const THachCommand &command);
    // The command at index; index must be below CommandCount().
    const THachCommand &GetCommand(qint32 index) const;
    qint32 CommandCount() const;

    bool referFlag = false; // a reference: only refer counts
    qint32 refer = 0;
    qint32 offsetX = 0;
    qint32 offsetY = 0;
    qint32 moveX = 0; // 0: one tile per row
    qint32 moveY = 0; // 0: one row
    qint32 slide = 0;
    std::vector<THachCommand> commands;
    // A number the file stated in another form than an integer, by its key ("offsetX", "refer"), as for a
    // command's.
    std::map<QString, THachStatedValue> stated;
    // The file left moveY out, so it took moveX's value.
    bool moveYLeftOut = false;

    // True when a number of the pattern or of one of its commands holds no value (the empty integer): such a tile
    // has no figure to draw.
    bool HoldsNoValue() const;
};
