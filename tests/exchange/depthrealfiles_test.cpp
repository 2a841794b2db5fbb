// The depths of the public files, which state at most two decimals, go out again as the two-decimal writer wrote
// them: every digit a depth holds is then its two decimals.

#include "exchange/bedfile.h"
#include "exchange/depthtext.h"

#include "boringdata/boringlog.h"
#include "foundation/values/depth.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmlnode.h"
#include "bedtestsupport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using namespace grundora::test;

// Name and text of every depth element ("…深度") of a file's core, in document order.
std::vector<std::pair<QString, QString>> depthElementsOfCore(const QString &file)
{
    zandrel::TXmlData document;
    EXPECT_TRUE(zandrel::LoadXmlFromFile(file, document, 0)) << file.toStdString();
    zandrel::TXmlNode *root = document.GetRootElement();
    zandrel::TXmlNode *core = root ? root->FindChild(u"コア情報") : nullptr;
    std::vector<std::pair<QString, QString>> elements;
    std::function<void(const zandrel::TXmlNode &)> walk = [&](const zandrel::TXmlNode &node) {
        for (const zandrel::TXmlNodePtr &child : node.children) {
            if (child->kind == zandrel::TXmlNode::Element && child->name.endsWith(u"深度"))
                elements.emplace_back(child->name, child->text);
            walk(*child);
        }
    };
    if (core)
        walk(*core);
    return elements;
}

// Every depth of the public files, written in its file's version, is the text the two-decimal writer gave it (one
// decimal for 1.10's loading test); the files themselves state none with more than two decimals. Over another
// folder (GRUNDORA_TEST_XML_DIR) a depth may hold more: it goes out with every digit it holds.
TEST(DepthRealFiles, EveryPublicDepthGoesOutInItsVersionAsBefore)
{
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QStringList files = exchangeXmlFiles();
    const std::unique_ptr<QTemporaryDir> scratch = scratchFolder();
    qsizetype depths = 0;
    for (const QString &file : files) {
        const QString name = QFileInfo(file).fileName();
        SCOPED_TRACE(name.toStdString());
        if (usingPublicExchangeFiles()) {
            for (const auto &[element, text] : depthElementsOfCore(file)) {
                const QString number = text.trimmed();
                EXPECT_TRUE(!number.contains(u'.') || number.size() - 1 - number.indexOf(u'.') <= 2)
                    << number.toStdString();
            }
        }
        TBoringLog log;
        ASSERT_TRUE(LoadBedFile(file, log));
        const QString out = scratch->filePath(name);
        ASSERT_TRUE(SaveBedFile(out, log, log.version));
        const int decimals110 = log.version.version == 110 ? 1 : 2;
        for (const auto &[element, text] : depthElementsOfCore(out)) {
            if (!plain.match(text).hasMatch())
                continue;
            const int decimals = element.endsWith(u"載荷試験_試験深度") ? decimals110 : 2;
            EXPECT_TRUE(IsDepthText(zandrel::TDepth(text), text, decimals)) << element.toStdString() << " " << text.toStdString();
            ++depths;
        }
    }
    if (usingPublicExchangeFiles()) {
        EXPECT_EQ(files.size(), kPublicExchangeFileCount);
        EXPECT_EQ(depths, 6637);
    }
}

} // namespace
