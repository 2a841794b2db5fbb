/*
 * Turns a flat hatch list into a tree keyed by leading decimal digits, so that a code without its
 * own entry can fall back on a shorter prefix. BuildHachTree gives each entry a level from its
 * trailing zeros, and Insert descends one level at a time. Children stay in ascending code order,
 * which Insert relies on to stop early.
 */
#include "classification/boringhachtree.h"

#include "classification/hachlist.h"

#include <array>

namespace zandrel {

namespace {
constexpr std::array<quint32, 10> kDivisors = {1000000000, 100000000, 10000000, 1000000, 100000,
                                               10000,      1000,      100,      10,      1};
constexpr quint32 kLargestCode = 999999999;
} // namespace

quint32 TBoringHachTree::Divisor(qint32 level)
{
    Q_ASSERT(level >= 0 && level <= 9);
    return kDivisors[size_t(level)];
}

qint32 TBoringHachTree::LevelOf(quint32 code)
{
    // 531110000 leaves a remainder at 100000 but none at 10000, so its level is 5, the count of
    // its significant digits.
    for (qint32 level = 0; level < qint32(kDivisors.size()); ++level) {
        if (code % kDivisors[size_t(level)] == 0)
            return level;
    }
    return 9;
}

TBoringHachTree::TBoringHachTree() = default;

TBoringHachTree::TBoringHachTree(qint32 level, quint32 code, const THachEntry *entry)
    : level(level)
    , code(code)
    , entry(entry)
{
}

void TBoringHachTree::Insert(std::shared_ptr<TBoringHachTree> node)
{
    if (node->level == level + 1) {
        node->parent = level == 0 ? nullptr : this;
        for (auto child = children.begin(); child != children.end(); ++child) {
            if ((*child)->code > node->code) {
                children.insert(child, std::move(node));
                return;
            }
            if ((*child)->code == node->code) {
                // The first entry listed for a code wins; a later one only fills a node that was
                // made as an intermediate.
                if (!(*child)->entry)
                    (*child)->entry = node->entry;
                return;
            }
        }
        children.push_back(std::move(node));
        return;
    }
    // Under 530000000 (level 2), 531110000 is cut to 531000000, the level 3 node it belongs below.
    const quint32 cut = node->code - node->code % Divisor(level + 1);
    auto child = children.begin();
    for (; child != children.end(); ++child) {
        if ((*child)->code == cut) {
            (*child)->Insert(std::move(node));
            return;
        }
        if ((*child)->code > cut)
            break;
    }
    auto intermediate = std::make_shared<TBoringHachTree>(level + 1, cut, nullptr);
    intermediate->Insert(std::move(node));
    // child still marks the sorted position, since the recursion changed only the new node's
    // children.
    children.insert(child, std::move(intermediate));
}

const TBoringHachTree *TBoringHachTree::Find(quint32 searched) const
{
    if (code == 0) {
        for (const auto &child : children) {
            if (const TBoringHachTree *found = child->Find(searched))
                return found;
        }
        return nullptr;
    }
    if (searched == code)
        return this;
    if (searched - searched % Divisor(level) != code)
        return nullptr;
    for (const auto &child : children) {
        if (const TBoringHachTree *found = child->Find(searched))
            return found;
    }
    // Reached only after the children failed, so the deepest entry wins. Without an entry the null
    // lets the caller's level try its own.
    return entry ? this : nullptr;
}

} // namespace zandrel

zandrel::TBoringHachTree BuildHachTree(const THachList &list)
{
    using zandrel::TBoringHachTree;
    TBoringHachTree root;
    for (const THachEntry &entry : list.entries) {
        const quint32 code = quint32(entry.code);
        if (entry.code <= 0 || code > zandrel::kLargestCode)
            continue;
        root.Insert(std::make_shared<TBoringHachTree>(TBoringHachTree::LevelOf(code), code, &entry));
    }
    return root;
}
