#pragma once

#include <QByteArray>

#include <string>
#include <vector>

// Inputs that once crashed the readers, in the forms a file may take, for the tests of every reader they reach.
namespace grundora::test {

struct HostileInput
{
    std::string label;
    QByteArray bytes;
};

// A processing instruction closed without its "?" ("<?a bbb…経>") whose last character is a multi-byte one: the
// parse once took the instruction's last byte for the "?" and cut the character in two. With 100, 128 and 200
// "b", without and with an XML declaration, as UTF-8, Shift_JIS and UTF-16LE with a byte-order mark.
std::vector<HostileInput> instructionsClosedWithoutQuestionMark();

} // namespace grundora::test
