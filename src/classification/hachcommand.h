#pragma once

#include "classification/hachstatedvalue.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <map>

// One drawing command of a hatch tile, in pattern units. Types and the numbers each uses (number 1 first):
//   1 "move" x y                      4 "triangle"  x y width height fill    7 "hline" d
//   2 "line" x y                      5 "rectangle" x y width height fill    8 "sline" dx dy slant
//   3 "circle" x y size fill          6 "vline" d
// "fill" is 0 or 1; numbers a type does not use are 0.
class THachCommand
{
public:
    enum Type : qint32 { Move = 1, Line, Circle, Triangle, Rectangle, Vline, Hline, Sline };
    static constexpr qint32 TypeCount = 8;

    // The name of the type (empty outside 1 to 8), numbers 0.
    explicit THachCommand(qint32 type = 0);

    // name = text, type and numbers 0, then type = the number whose name equals text exactly (case-sensitive);
    // 0 when none does.
    void SetName(const QString &text);

    // The JSON keys of the numbers the type uses, in number order; empty outside 1 to 8.
    static const QStringList &NumberKeys(qint32 type);

    QString name;
    qint32 type = 0;
    std::array<qint32, 5> numbers{}; // numbers[0] is number 1
    // A number the file stated in another form than an integer the command holds (a text, a decimal, a truth
    // value, a null, an integer beyond 32 bits), by its key; the save writes it back as stated while the number
    // still holds what was read from it.
    std::map<QString, THachStatedValue> stated;
};
