/*
 * Turns a rock or soil name into a set of one or two classes of codes. SplitRockSoilName() cuts
 * the name into parts; NameAnalysis then places the main parts, lets the parenthesised ones refine
 * the result and completes the set. The steps must run in that order, because each works on the
 * classes and parts left by the one before. RecogniseNamePart() tells which of a class's four
 * codes a part supplies. The part list is working data for the last step as well as a result, and
 * it is handed back empty unless mKeepParts was set.
 */
#include "classification/analyzerocksoilname.h"

#include "boringdata/rockclassset.h"
#include "classification/recognisenamepart.h"
#include "classification/rockformdatas.h"
#include "classification/splitrocksoilname.h"

namespace {

// Written as the rock code where the name yields none, so that the class is not left without
// codes.
constexpr int kPlaceholderRock = 999999999;

bool isComponent(int component)
{
    // Guards the pointer from component(), which is dereferenced without a check; other results
    // count as not recognised.
    return component >= 1 && component <= 4;
}

bool allCodesEmpty(const TRockClass &entry)
{
    return entry.rock.IsEmpty() && entry.form.IsEmpty() && entry.mrock.IsEmpty() && entry.mform.IsEmpty();
}

TRockClass placeholderClass()
{
    TRockClass entry;
    entry.rock = zandrel::TSInt(kPlaceholderRock, 0);
    return entry;
}

// Every part from first on is left unexamined.
void recordUnexamined(const QStringList &names, qsizetype first, qsizetype end, std::vector<TRockSoilNamePart> &parts)
{
    for (qsizetype i = first; i < end; ++i)
        parts.push_back({names[i], names[i], -1, -1});
}

// The state of one analysis: the set being filled, its current class and how many classes the parts added.
class NameAnalysis
{
public:
    NameAnalysis(TRockClassSet &set, std::vector<TRockSoilNamePart> &parts, const RockFormLookup &lookup)
        : mSet(set)
        , mParts(parts)
        , mLookup(lookup)
    {
    }

    // A name yields at most two classes from its main parts; the second part of a two-part alternation or mixture
    // always opens the second.
    void addMainParts(const QStringList &names, qsizetype count)
    {
        for (qsizetype j = 0; j < count; ++j) {
            zandrel::TSInt value;
            QString matched;
            const int component = RecogniseNamePart(names[j], value, matched, mLookup);
            // The second class opens here even when its part is not recognised, and then starts
            // without codes.
            if (count == 2 && j == 1 && mSet.kind != TRockClassSet::Single) {
                openClass();
                if (isComponent(component))
                    *current().component(component) = value;
                mParts.push_back({names[j], matched, component, mAdded});
            } else if (!isComponent(component)) {
                mParts.push_back({names[j], matched, -1, -1});
                mKeepParts = true;
            } else if (current().component(component)->IsEmpty()) {
                *current().component(component) = value;
                // mAdded is 0 while the starting class is filled and 1 once a second is open, so
                // it serves as the index of the class.
                mParts.push_back({names[j], matched, component, mAdded});
            } else if (mAdded > 0) {
                // In a Single name with three parts of component 1, the first fills class 0, the
                // second opens class 1 and the third ends the loop here, recorded but not
                // examined.
                recordUnexamined(names, j, count, mParts);
                mKeepParts = true;
                return;
            } else {
                openClass();
                *current().component(component) = value;
                mParts.push_back({names[j], matched, component, mAdded});
            }
        }
    }

    // Only the first parenthesised part refines the current class, unless several name the rocks of a form.
    void addParenthesisedParts(const QStringList &names, int first)
    {
        // ApplyParenthesisRocks() returns false before it changes anything, so the first part can
        // still be tried below.
        if (names.size() - first >= 2 && ApplyParenthesisRocks(mSet, names, first, mParts, mLookup))
            return;
        zandrel::TSInt value;
        QString matched;
        const int component = RecogniseNamePart(names[first], value, matched, mLookup);
        if (isComponent(component)) {
            // A code already set by the main parts wins; the value from the parenthesis is then
            // dropped without a record.
            zandrel::TSInt *code = current().component(component);
            if (code->IsEmpty())
                *code = value;
        } else {
            mParts.push_back({names[first], matched, -1, -1});
            mKeepParts = true;
        }
    }

    void complete()
    {
        if (mSet.kind == TRockClassSet::Single) {
            // The second class may come from the main parts or from parenthesised rocks; either
            // way the name no longer counts as Single.
            if (mSet.Count() >= 2)
                mSet.kind = TRockClassSet::Mixed;
            if (allCodesEmpty(mSet.classes.front()))
                mSet.classes.front().rock = zandrel::TSInt(kPlaceholderRock, 0);
        } else if (mSet.Count() == 1) {
            addSecondClass();
        }
        // Clearing has to wait until here, because addSecondClass() reads the first part.
        if (!mKeepParts)
            mParts.clear();
    }

private:
    // Looked up by index on each call, since adding a class can move those already stored.
    TRockClass &current() { return mSet.classes[size_t(mCurrent)]; }

    void openClass()
    {
        mSet.AddDefault();
        mCurrent = mSet.Count() - 1;
        ++mAdded;
    }

    // An alternation or mixture of one class: the front of a part recognised by its ending ("砂岩泥岩" by 泥岩) is
    // tried as the first class; failing that, a placeholder class stands for the unnamed one.
    void addSecondClass()
    {
        if (mParts.empty())
            return;
        const TRockSoilNamePart &first = mParts.front();
        if (first.matchedText.size() < first.text.size()) {
            zandrel::TSInt value;
            QString matched;
            // In the example above, 4 characters less the 2 matched leave 砂岩 as the front.
            const QString front = first.text.left(first.text.size() - first.matchedText.size());
            const int component = RecogniseNamePart(front, value, matched, mLookup);
            if (isComponent(component)) {
                TRockClass entry;
                *entry.component(component) = value;
                // Inserted at the beginning to keep the order of the name: the class found by the
                // ending becomes the second.
                mSet.classes.insert(mSet.classes.begin(), entry);
                return;
            }
        }
        // A recognised first part keeps the first place and the placeholder follows it; otherwise
        // the placeholder goes in front.
        if (first.component != -1) {
            mSet.classes.push_back(placeholderClass());
            return;
        }
        // Filled before the insertion below, which moves the classes and would make this reference
        // unusable.
        TRockClass &only = mSet.classes.front();
        if (only.rock.IsEmpty() && only.mrock.IsEmpty())
            only.rock = zandrel::TSInt(kPlaceholderRock, 0);
        mSet.classes.insert(mSet.classes.begin(), placeholderClass());
    }

    TRockClassSet &mSet;
    std::vector<TRockSoilNamePart> &mParts;
    const RockFormLookup &mLookup;
    int mCurrent = 0;
    int mAdded = 0;
    bool mKeepParts = false;
};

} // namespace

bool AnalyzeRockSoilName(const QString &name, TRockClassSet &set, std::vector<TRockSoilNamePart> &parts,
    const zandrel::TRockFormDatas &forms)
{
    // The temporary lookup lives until the call returns, which covers the reference NameAnalysis
    // keeps to it.
    return AnalyzeRockSoilName(name, set, parts, RockFormLookup(forms));
}

bool AnalyzeRockSoilName(const QString &name, TRockClassSet &set, std::vector<TRockSoilNamePart> &parts,
    const RockFormLookup &lookup)
{
    int kind = TRockClassSet::Single;
    QStringList names;
    int firstParenthesis = -1;
    // Tested before anything is cleared, so on failure set and parts keep what they held.
    if (!SplitRockSoilName(name, kind, names, firstParenthesis))
        return false;
    parts.clear();
    // The analysis begins by using class 0 and so relies on Reset() leaving one class.
    set.Reset();
    set.kind = kind;
    NameAnalysis analysis(set, parts, lookup);
    // With three names and firstParenthesis 1, name 0 is a main part and names 1 and 2 are
    // parenthesised; at -1 all names are main parts.
    analysis.addMainParts(names, firstParenthesis >= 0 ? firstParenthesis : names.size());
    if (firstParenthesis >= 0)
        analysis.addParenthesisedParts(names, firstParenthesis);
    analysis.complete();
    return true;
}

bool AnalyzeRockSoilName(const QString &name, TRockClassSet &set, std::vector<TRockSoilNamePart> &parts)
{
    return AnalyzeRockSoilName(name, set, parts, zandrel::TRockFormDatas::Instance());
}

// One code value serves the whole pass, so a part found without a user rock form keeps the owner 1 that an
// earlier user form left in it.
bool ApplyParenthesisRocks(TRockClassSet &set, const QStringList &names, int firstParenthesis,
    std::vector<TRockSoilNamePart> &parts, const RockFormLookup &lookup)
{
    if (set.Count() != 1)
        return false;
    const TRockClass &only = set.classes.front();
    // Only a lone class that has a form but no rock qualifies.
    if (!only.rock.IsEmpty() || !only.mrock.IsEmpty() || (only.form.IsEmpty() && only.mform.IsEmpty()))
        return false;
    zandrel::TSInt value;
    size_t current = 0;
    for (qsizetype i = firstParenthesis; i < names.size(); ++i) {
        QString matched;
        const int component = RecogniseNamePart(names[i], value, matched, lookup);
        if (component != 1 && component != 3) {
            parts.push_back({names[i], matched, -1, -1});
            continue;
        }
        zandrel::TSInt *code = set.classes[current].component(component);
        if (code->IsEmpty()) {
            *code = value;
            continue;
        }
        // With three parts of component 1, the first fills the given class, the second finds that
        // code taken and opens a class, and the third finds it taken there too, so it and the rest
        // are only recorded.
        if (current > 0) {
            recordUnexamined(names, i, names.size(), parts);
            break;
        }
        TRockClass entry;
        // Both classes carry the same form, since the parenthesis lists several rocks of one form.
        entry.form = set.classes.front().form;
        entry.mform = set.classes.front().mform;
        *entry.component(component) = value;
        set.classes.push_back(entry);
        current = set.classes.size() - 1;
    }
    // True even when no part gave a rock, so the caller does not examine the first part again.
    return true;
}
