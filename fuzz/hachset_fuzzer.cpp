// The hatch-set reader on any text: read into a set, save, read the save and save again; the two saves must be
// equal. The code tree and the hatch choice then run over what was read.

#include "fuzzsupport.h"

#include "classification/hachcorrection.h"
#include "classification/hachset.h"
#include "classification/rockformdatas.h"

#include "boringdata/rockclass.h"
#include "foundation/json/jsonparse.h"

#include <cstdlib>

namespace {

QByteArray saved(const THachSet &set)
{
    zandrel::TJsonParse document;
    set.SaveToJson(document.root);
    QByteArray text;
    document.SaveToStream(text);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    zandrel::TJsonParse document;
    // Nulls kept, as the survey document and the hatch-set file read them.
    document.Parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), zandrel::TJsonNulls::Kept);
    THachSet set;
    set.LoadFromJson(&document.root);

    const QByteArray first = saved(set);
    zandrel::TJsonParse reread;
    THachSet again;
    if (!reread.Parse(first, zandrel::TJsonNulls::Kept) || !again.LoadFromJson(&reread.root) || saved(again) != first)
        std::abort();

    // An empty database: the rock-form step finds nothing, the other steps run.
    static const zandrel::TRockFormDatas database;
    THachCorrection correction(&database);
    correction.Init(set, {3, 4, 1, 2});
    for (qint32 component = 1; component <= 4; ++component) {
        for (const THachEntry &entry : set.GetList(component)->entries) {
            bool approximate = false;
            correction.FindEntry(component, quint32(entry.code), approximate);
            correction.FindEntry(component, quint32(entry.code) + 1234, approximate);
            TRockClass rockClass;
            rockClass.component(component)->value = entry.code;
            qint32 found = 0;
            correction.FindForRockClass(rockClass, found, approximate);
        }
    }
    return 0;
}
