/*
 * Turns JSON text or a file into the tree under root and back, and answers two questions about its
 * leading members. Text from memory and from a file meet in the private parse, which hands the
 * bytes to ReadJsonText and turns a malformed result into an error list entry; saving goes through
 * WriteJsonText. Reading adds to root without emptying it, so a second read on the same object
 * mixes two documents.
 */
#include "foundation/json/jsonparse.h"

#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonreader_p.h"
#include "foundation/json/jsonvalue.h"
#include "platform/regularfile.h"

#include <algorithm>

namespace zandrel {

TJsonParse::TJsonParse() = default;

TJsonParse::~TJsonParse() = default;

bool TJsonParse::Parse(const QByteArray &stream, TJsonNulls nulls)
{
    return parse(stream, QString(), nulls);
}

bool TJsonParse::parse(const QByteArray &stream, const QString &source, TJsonNulls nulls)
{
    const TJsonReadResult result = ReadJsonText(stream, root, nulls);
    if (result.status == TJsonReadResult::Malformed)
        AddError(source.isEmpty() ? result.message : source + QLatin1String(": ") + result.message);
    return result.status == TJsonReadResult::Read;
}

bool TJsonParse::LoadFromFile(const QString &path, TJsonNulls nulls)
{
    QByteArray bytes;
    const platform::RegularFileRead result = platform::readRegularFile(path, bytes);
    if (result == platform::RegularFileRead::Read)
        return parse(bytes, path, nulls);
    if (result != platform::RegularFileRead::Missing)
        AddError(path + QLatin1String(": ") + platform::regularFileReadText(result));
    return false;
}

qsizetype TJsonParse::ItemLimit(qsizetype textSize)
{
    // Below 4,000,000 characters the fixed minimum wins; 8,000,000 characters allow 2,000,000
    // values.
    return std::max(MaximumItems, textSize / CharactersPerItem);
}

bool TJsonParse::SaveToStream(QByteArray &stream) const
{
    stream.clear();
    if (WriteJsonText(root, stream))
        return true;
    stream.clear();
    return false;
}

bool TJsonParse::IsFileType(const QString &text) const
{
    const auto *member = dynamic_cast<const TJsonString *>(root.Find(QStringLiteral("file_type")));
    return member && member->value == text;
}

qint32 TJsonParse::GetFileVersion() const
{
    for (const QString &name : {QStringLiteral("file_version"), QStringLiteral("version")}) {
        // The cast gives null both for a missing member and for one of another kind, so a
        // file_version stated as the string "3" falls through to version.
        if (const auto *member = dynamic_cast<const TJsonInteger *>(root.Find(name)))
            return member->value;
    }
    return -1;
}

} // namespace zandrel
