/*
 * Describes how colour, note and frame line records map between XML child elements and the lists
 * in context.data, and leaves the actual reading and writing to the shared record family
 * functions. A family names the record element and ties its children to members of the data
 * object, so one description serves both directions. Colours have two such descriptions, picked by
 * the context's version at each call; notes and frame lines have one each. The colour code is
 * derived from the name on writing, so the text is the only source for it.
 */
#include "exchange/colourtones.h"

#include "boringdata/boringlogdata.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "foundation/values/numbertext.h"

#include <array>

using zandrel::TBasicDepthDataObject;
using zandrel::TDepthTextObject;
using zandrel::TRangeDepthTextObject;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

const QString kColour = QStringLiteral("色調");
const QString kNote = QStringLiteral("観察記事");
const QString kFrame = QStringLiteral("観察記事枠線");

struct ColourValue
{
    char32_t character;
    int value;
};

// Values must stay below 100: each fills two decimal digits of the code, and a larger one would
// carry into the digits of the character before it.
constexpr std::array<ColourValue, 18> kColourValues = {{
    {U'黒', 1}, {U'褐', 2}, {U'赤', 3}, {U'黄', 4}, {U'緑', 5}, {U'青', 6},
    {U'紫', 7}, {U'灰', 8}, {U'白', 9}, {U'茶', 10}, {U'橙', 11}, {U'桃', 12},
    {U'淡', 21}, {U'暗', 22}, {U'濃', 23}, {U'帯', 24}, {U'雑', 25}, {U'斑', 26},
}};

// One weight per character position, first character highest. With the largest table value in all
// four places the sum is 26262626, which fits an int and eight digits.
constexpr std::array<int, 4> kPositionWeights = {1000000, 10000, 100, 1};

// 0 doubles as the answer for a character outside the table, so no entry may use it as its value.
int colourValue(uint character)
{
    for (const ColourValue &entry : kColourValues) {
        if (entry.character == character)
            return entry.value;
    }
    return 0;
}

TRecordFamily<TDepthTextObject> makeColourFamily(bool form110)
{
    // Both forms bind their name child to this same member, so a colour read in one form can be
    // written in the other.
    const auto text = &TDepthTextObject::text;
    if (!form110)
        return {kColour,
                {
                    recordchild::depth<TDepthTextObject>(kColour + "_下端深度", TChildNeed::Required,
                                                         &TDepthTextObject::depth),
                    recordchild::text<TDepthTextObject>(kColour + "_色調名", TChildNeed::Required, text),
                },
                {}};
    const QString code = kColour + "_コード";
    // The file's code is looked for but never kept: it is the name's code, made anew at every write. No name has
    // no code: "00000000" would state one.
    TRecordChild<TDepthTextObject> codeChild = recordchild::make<TDepthTextObject>(
        code, TChildNeed::Required, [](TCoreContext &, TXmlChildReader &, TDepthTextObject &) {},
        TChildWriter<TDepthTextObject>::plain(code, [](const TCoreContext &, const TDepthTextObject &colour) {
            // Text of spaces alone counts as no name. The test trims a copy only; the code is made
            // from the text as stored.
            return colour.text.trimmed().isEmpty() ? QString() : ColourCode110(colour.text);
        }));
    return {kColour,
            {
                recordchild::depth<TDepthTextObject>(kColour + "_下端深度", TChildNeed::Required,
                                                     &TDepthTextObject::depth),
                recordchild::text<TDepthTextObject>(kColour + "_状態", TChildNeed::Required, text),
                codeChild,
            },
            {}};
}

TRecordFamily<TRangeDepthTextObject> noteFamily()
{
    TRecordChild<TRangeDepthTextObject> note =
        recordchild::text<TRangeDepthTextObject>(kNote + "_記事", TChildNeed::Optional, &TRangeDepthTextObject::text);
    // The child is optional in general; this ties the demand for it to the versions given here.
    note.requiredBy = Versions(110, 201);
    return {kNote,
            {
                recordchild::depth<TRangeDepthTextObject>(kNote + "_上端深度", TChildNeed::Required,
                                                          &TRangeDepthTextObject::topDepth),
                recordchild::depth<TRangeDepthTextObject>(kNote + "_下端深度", TChildNeed::Required,
                                                          &TRangeDepthTextObject::depth),
                note,
            },
            {}};
}

TRecordFamily<TBasicDepthDataObject> frameFamily()
{
    return {kFrame,
            {recordchild::depth<TBasicDepthDataObject>(kFrame + "_下端深度", TChildNeed::Required,
                                                       &TBasicDepthDataObject::depth)},
            {}};
}

// The version alone decides the colour form, in the standard and the extended form alike.
const TRecordFamily<TDepthTextObject> &colourFamily(const TCoreContext &context)
{
    // Built once, at the first call, and returned by reference afterwards. The order matters:
    // index 0 is the later form, index 1 the 1.10 form, as the selection below expects.
    static const TRecordFamily<TDepthTextObject> families[] = {makeColourFamily(false), makeColourFamily(true)};
    return families[context.versionCode() == 110 ? 1 : 0];
}

} // namespace

QString ColourCode110(const QString &name)
{
    // Code points rather than UTF-16 units, so a character outside the basic plane takes one
    // position, not two.
    const QList<uint> characters = name.toUcs4();
    int code = 0;
    // An unknown character still uses up its position, and a name shorter than four leaves the
    // remaining digit pairs 0. "淡黄褐" gives 21000000 + 40000 + 200 = 21040200.
    for (std::size_t i = 0; i < kPositionWeights.size() && qsizetype(i) < characters.size(); ++i)
        code += colourValue(characters[qsizetype(i)]) * kPositionWeights[i];
    // The zero fill keeps the digit pairs in place when the first value is below 10: "黒" sums to
    // 1000000 and goes out as "01000000".
    return zandrel::FormatIntOrEmpty(QStringLiteral("00000000"), code);
}

bool ReadColourTones(TCoreContext &context, TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, colourFamily(context), context.data.colorTones);
}

bool ReadObservationNotes(TCoreContext &context, TXmlChildReader &coreReader)
{
    static const TRecordFamily<TRangeDepthTextObject> family = noteFamily();
    return ReadRecordFamily(context, coreReader, family, context.data.observations);
}

bool ReadObservationFrames(TCoreContext &context, TXmlChildReader &coreReader)
{
    static const TRecordFamily<TBasicDepthDataObject> family = frameFamily();
    return ReadRecordFamily(context, coreReader, family, context.data.observationLines);
}

bool WriteColourTones(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, colourFamily(context), context.data.colorTones);
    return true;
}

bool WriteObservationNotes(TCoreContext &context, TXmlNode &coreNode)
{
    // Separate objects from those in the read functions, but made by the same builders, so a
    // change there reaches reading and writing together.
    static const TRecordFamily<TRangeDepthTextObject> notes = noteFamily();
    static const TRecordFamily<TBasicDepthDataObject> frames = frameFamily();
    WriteSortedRecordFamily(context, coreNode, notes, context.data.observations);
    WriteSortedRecordFamily(context, coreNode, frames, context.data.observationLines);
    return true;
}
