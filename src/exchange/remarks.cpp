#include "exchange/remarks.h"

#include "boringdata/boringlogdata.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "exchange/uncarriedtexts.h"

#include <QStringList>

using zandrel::TRemark;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

const QString kFreeInfo = QStringLiteral("フリー情報");

const TRecordFamily<TRemark> &remarks()
{
    static const TRecordFamily<TRemark> family{
        QStringLiteral("備考"),
        {
            recordchild::text<TRemark>(QStringLiteral("備考_タイトル"), TChildNeed::Required, &TRemark::title),
            recordchild::depth<TRemark>(QStringLiteral("備考_上端深度"), TChildNeed::Required, &TRemark::topDepth),
            recordchild::depth<TRemark>(QStringLiteral("備考_下端深度"), TChildNeed::Required, &TRemark::depth),
            recordchild::text<TRemark>(QStringLiteral("備考_備考内容"), TChildNeed::Required, &TRemark::content),
        },
        {}};
    return family;
}

// The texts of node's element descendants in document order (the node's own excepted), trimmed, the empty ones
// left out. A loop with a stack of positions, so no nesting depth can exhaust the call stack.
void appendDescendantTexts(const TXmlNode &node, QStringList &texts)
{
    std::vector<std::pair<const TXmlNode *, std::size_t>> stack{{&node, 0}};
    while (!stack.empty()) {
        auto &[parent, next] = stack.back();
        if (next == parent->children.size()) {
            stack.pop_back();
            continue;
        }
        const TXmlNode *child = parent->children[next++].get();
        if (child->kind != TXmlNode::Element)
            continue;
        const QString text = child->text.trimmed();
        if (!text.isEmpty())
            texts += text;
        stack.emplace_back(child, 0);
    }
}

// Free information meant as plain text; converters of other programs nest their notes in it, which would
// otherwise be lost.
QString freeInfoText(const TXmlNode &element)
{
    if (element.children.empty())
        return element.text;
    QStringList texts;
    const QString own = element.text.trimmed();
    if (!own.isEmpty())
        texts += own;
    appendDescendantTexts(element, texts);
    return texts.join(u'\n');
}

} // namespace

bool ReadRemarks(TCoreContext &context, TXmlChildReader &coreReader)
{
    return ReadRecordFamily(context, coreReader, remarks(), context.data.remarks);
}

bool WriteRemarks(TCoreContext &context, TXmlNode &coreNode)
{
    WriteSortedRecordFamily(context, coreNode, remarks(), context.data.remarks);
    return true;
}

void WarnRemarksNotCarried(const TCoreContext &context)
{
    WarnFamilyNotCarried(remarks().name, context.data.remarks.size());
}

bool ReadFreeInfos(TCoreContext &context, TXmlChildReader &coreReader)
{
    while (coreReader.FindNext(kFreeInfo))
        context.data.freeInfos += freeInfoText(*coreReader.current);
    coreReader.restart = true;
    return true;
}

bool WriteFreeInfos(TCoreContext &context, TXmlNode &coreNode)
{
    for (const QString &text : context.data.freeInfos)
        coreNode.AddChild(kFreeInfo, text);
    return true;
}
