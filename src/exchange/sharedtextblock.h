#pragma once

#include <QString>

#include <cstddef>
#include <vector>

// Texts made once and kept as long as the program, side by side in one block, each followed by a null (as any
// string's units are). Each text only points into the block, so a copy of it counts no references and touches no
// other memory: the writers hand out the texts of small numbers and common depths thousands of times per boring.
class TSharedTextBlock
{
public:
    // The block of the texts make(0) .. make(count - 1).
    template <typename Make>
    static TSharedTextBlock made(std::size_t count, Make make)
    {
        std::vector<QString> texts;
        texts.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            texts.push_back(make(i));
        return TSharedTextBlock(texts);
    }

    const QString &operator[](std::size_t index) const { return mTexts[index]; }
    std::size_t size() const { return mTexts.size(); }

private:
    explicit TSharedTextBlock(const std::vector<QString> &texts);

    std::vector<char16_t> mUnits;
    std::vector<QString> mTexts; // views of mUnits, whose buffer a move keeps in place
};
