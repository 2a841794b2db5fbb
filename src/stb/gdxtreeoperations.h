#pragma once

#include <QString>

namespace zandrel {
class TXmlNode;
}

// Tree edits of the sheet conversion. A "counted" element carries the attribute "count" with the number of its
// occurrence among the elements of its name under one parent (1, 2, ...).

// Appends a child with the name and text unless element has a child of that name; true when it appended.
bool AddChildIfAbsent(zandrel::TXmlNode &element, const QString &name, const QString &text);
// The element of element's name under its parent whose "count" (0 when absent or no integer) equals occurrence:
// element itself, the first such sibling, or a new one appended to the parent.
zandrel::TXmlNode &FindOrAddCountedElement(zandrel::TXmlNode &element, int occurrence);
// Removes, depth first, every descendant without children and with an empty text (attributes do not count);
// element itself stays.
void PruneEmptyElements(zandrel::TXmlNode &element);
