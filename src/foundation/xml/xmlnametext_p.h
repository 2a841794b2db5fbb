#pragma once

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <cstring>

// The comparison of element names for the searches among an element's children. For the XML layer only.
namespace zandrel::xmlname {

// Whether two names hold the same UTF-16 units. The child searches compare a name with child after child, and they
// are the exchange read's hottest loop: most names differ in length, and the others mostly are short, so a call
// into the general string comparison (which is built for long texts) costs more than the comparison itself. Here
// the lengths decide first, then one text (a parse shares the text of a name among its elements, and a loop of
// searches asks with one name again and again), then four units at a time, then the rest.
inline bool sameNameText(QStringView first, QStringView second) noexcept
{
    if (first.size() != second.size())
        return false;
    if (first.data() == second.data())
        return true;
    const char *a = reinterpret_cast<const char *>(first.data());
    const char *b = reinterpret_cast<const char *>(second.data());
    std::size_t bytes = std::size_t(first.size()) * sizeof(char16_t);
    for (; bytes >= sizeof(std::uint64_t); bytes -= sizeof(std::uint64_t)) {
        std::uint64_t left;
        std::uint64_t right;
        std::memcpy(&left, a, sizeof left);
        std::memcpy(&right, b, sizeof right);
        if (left != right)
            return false;
        a += sizeof left;
        b += sizeof right;
    }
    for (; bytes > 0; bytes -= sizeof(char16_t)) {
        char16_t left;
        char16_t right;
        std::memcpy(&left, a, sizeof left);
        std::memcpy(&right, b, sizeof right);
        if (left != right)
            return false;
        a += sizeof left;
        b += sizeof right;
    }
    return true;
}

} // namespace zandrel::xmlname
