#include "classification/soilheadcode.h"

namespace {

// 粗, 中 and 細 grade a sand or gravel: coarse, medium, fine.
int gradingPrefix(QChar first)
{
    switch (first.unicode()) {
    case u'粗':
        return 100;
    case u'中':
        return 200;
    case u'細':
        return 300;
    default:
        return 0;
    }
}

// Characters are counted from 1 here, as the rules name them; the long forms' brackets (position 3 or 4 and the
// last character) are not examined, so full-width and ASCII brackets both pass.
class HeadText
{
public:
    explicit HeadText(QStringView text)
        : mText(text)
    {
    }
    qsizetype size() const { return mText.size(); }
    QChar at(qsizetype position) const { return mText[position - 1]; }
    bool has(qsizetype from, QStringView word) const
    {
        return from - 1 + word.size() <= mText.size() && mText.mid(from - 1, word.size()) == word;
    }
    bool is(QStringView word) const { return mText == word; }

private:
    QStringView mText;
};

constexpr QStringView kLowLiquidLimit = u"低液性限界";
constexpr QStringView kHighLiquidLimit = u"高液性限界";

// A long form "<word>（低液性限界）" or "<word>（高液性限界）" of length n, the limit standing at position from: low or
// high by the limit, 0 for any other text.
int liquidLimitCode(const HeadText &text, qsizetype n, qsizetype from, int low, int high)
{
    if (text.size() != n)
        return 0;
    if (text.has(from, kLowLiquidLimit))
        return low;
    return text.has(from, kHighLiquidLimit) ? high : 0;
}

// The code of the head word without the grading prefix; 0 when the word is not known. Volcanic ash and volcanic
// cohesive soil take no prefix, which withPrefix says.
int headWordCode(const HeadText &text, bool &withPrefix)
{
    const qsizetype n = text.size();
    withPrefix = true;
    switch (text.at(1).unicode()) {
    case u'砂':
        if (n == 1 || (n == 2 && text.at(2) == u'土'))
            return 531200000;
        if (n == 2 && text.at(2) == u'礫')
            return 531120000;
        return 0;
    case u'礫':
        return n == 1 || (n == 2 && text.at(2) == u'土') ? 531100000 : 0;
    case u'シ':
        if (!text.has(2, u"ルト"))
            return 0;
        return n == 3 ? 532110000 : liquidLimitCode(text, 10, 5, 532111000, 532112000);
    case u'粘':
        if (text.is(u"粘性土"))
            return 532100000;
        if (n < 2 || text.at(2) != u'土')
            return 0;
        return n == 2 ? 532120000 : liquidLimitCode(text, 9, 4, 532121000, 532122000);
    case u'有':
        if (n < 2)
            return 0;
        if (text.at(2) == u'土')
            return 532200000;
        if (text.at(2) == u'火')
            return 532203000;
        if (text.at(2) != u'粘')
            return 0;
        return n == 2 ? 532120050 : liquidLimitCode(text, 9, 4, 532201000, 532202000);
    case u'高':
        return text.is(u"高有土") ? 533100000 : 0;
    case u'火':
        if (text.is(u"火山灰")) {
            withPrefix = false;
            return 540120000;
        }
        if (n < 2 || text.at(2) != u'土')
            return 0;
        if (n == 2) {
            withPrefix = false;
            return 532300000;
        }
        if (n == 6 && (text.has(4, u"I型") || text.has(4, u"Ⅰ型")))
            return 532302000;
        if ((n == 6 && text.has(4, u"Ⅱ型")) || (n == 7 && text.has(4, u"II型")))
            return 532303000;
        return liquidLimitCode(text, 9, 4, 532301000, 0);
    default:
        return 0;
    }
}

} // namespace

bool SoilHeadCode(QStringView head, int &code)
{
    if (head.size() >= 3 && (head[0] == u'極' || head[0] == u'微')) {
        // Very fine (極細, 微細): graded as fine.
        if (head[1] != u'細')
            return false;
        head = head.mid(1);
    }
    if (head.isEmpty())
        return false;
    const int prefix = gradingPrefix(head[0]);
    if (prefix != 0) {
        if (head.size() == 2) {
            if (head[1] != u'礫' && head[1] != u'砂')
                return false;
            head = head.mid(1);
        } else if (head.size() >= 3) {
            if (head[1] != u'粒')
                return false;
            head = head.mid(2);
        }
    }
    bool withPrefix = true;
    const int word = headWordCode(HeadText(head), withPrefix);
    if (word == 0)
        return false;
    code = withPrefix ? word + prefix : word;
    return true;
}

int StoneCode(QStringView head)
{
    int code = 510000000;
    const qsizetype n = head.size();
    if (n <= 1)
        return code;
    qsizetype roundness = n - 1; // counted from 1: the character before 石, or before its size word
    switch (head[n - 2].unicode()) {
    case u'巨':
        code += 100;
        roundness = n - 2;
        break;
    case u'粗':
        code += 200;
        roundness = n - 2;
        break;
    case u'玉':
        return code + 10;
    default:
        break;
    }
    if (roundness < 1)
        return code;
    const bool sub = roundness >= 2 && head[roundness - 2] == u'亜';
    if (head[roundness - 1] == u'円')
        code += sub ? 20 : 10;
    else if (head[roundness - 1] == u'角')
        code += sub ? 30 : 40;
    return code;
}
