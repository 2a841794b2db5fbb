// The JSON reader on any bytes, every reading of every value it built, the file-type checks, the writer, and a
// read of what the writer wrote.

#include "fuzzsupport.h"

#include "foundation/json/jsonparse.h"

namespace {

using zandrel::TBasicJsonArray;
using zandrel::TBasicJsonObject;

void walk(const TBasicJsonArray &container)
{
    for (const zandrel::TJsonNodePtr &child : container.children) {
        if (child->isValue()) {
            child->AsString();
            child->AsInt();
            child->AsFloat();
            child->AsBool();
            // Lookups by key go through the container, as the settings readers do.
            container.Find(child->key);
        } else {
            walk(static_cast<const TBasicJsonArray &>(*child));
            container.FindObject(child->key);
            container.FindArray(child->key);
        }
    }
    container.GetItem(container.Count());
    container.GetObject(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    zandrel::TJsonParse document;
    // A tree that failed to read is to be discarded, but it must still be safe to walk and to write.
    document.Parse(input);
    walk(document.root);
    document.IsFileType(QStringLiteral("TV_HACH_SET"));
    document.GetFileVersion();
    QByteArray written;
    if (document.SaveToStream(written)) {
        zandrel::TJsonParse again;
        again.Parse(written);
    }
    return 0;
}
