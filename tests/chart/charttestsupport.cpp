#include "charttestsupport.h"

#include "boringdata/rocksoil.h"
#include "draw/backendfactory.h"
#include "hatchtestsupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace grundora::test {

WrittenChart::WrittenChart(const graph_::TGrundoraGraph &chart)
{
    zandrel::TXmlNode *root = mXml.document.AddChild(QStringLiteral("r"));
    EXPECT_TRUE(chart.WriteXml(*root));
    mElement = root->FindChild(u"grundora_graph");
}

zandrel::TXmlNode &WrittenChart::child(const QString &name)
{
    zandrel::TXmlNode *found = mElement->FindChild(name);
    if (!found) {
        ADD_FAILURE() << "no child " << name.toStdString();
        return *mElement;
    }
    return *found;
}

QStringList WrittenChart::childNames() const
{
    QStringList names;
    for (const zandrel::TXmlNodePtr &node : mElement->children)
        names << node->name;
    return names;
}

void WrittenChart::remove(const QString &name)
{
    for (qsizetype i = qsizetype(mElement->children.size()) - 1; i >= 0; --i) {
        if (mElement->children[std::size_t(i)]->name == name)
            mElement->DeleteChild(i);
    }
}

void WrittenChart::set(const QString &name, const QString &text)
{
    zandrel::TXmlNode *found = mElement->FindChild(name);
    if (!found)
        found = mElement->AddChild(name);
    found->children.clear();
    found->text = text;
}

void WrittenChart::setList(const QString &name, const QString &itemName, const QStringList &texts)
{
    set(name, QString());
    zandrel::TXmlNode *list = mElement->FindChild(name);
    for (const QString &text : texts)
        list->AddChild(itemName, text);
}

bool WrittenChart::readInto(graph_::TGrundoraGraph &chart)
{
    return chart.ReadXml(*mElement->parent, true);
}

QString WrittenChart::text() const
{
    return mXml.NodeToText(*mElement, QString()).remove(QStringLiteral("\r\n"));
}

QString chartText(const graph_::TGrundoraGraph &chart)
{
    zandrel::TXmlData xml;
    zandrel::TXmlNode *root = xml.document.AddChild(QStringLiteral("r"));
    if (!chart.WriteXml(*root))
        return {};
    return xml.NodeToText(*root, QString()).remove(QStringLiteral("\r\n"));
}

ChartInputs chartInputsOf(const TBoringLogData &boring, const std::vector<TSoilPropertyData> &samples)
{
    ChartInputs inputs;
    inputs.depth = zandrel::TDepth(100000);
    inputs.layers = boring.rockSoils;
    for (const zandrel::TRockSoil &layer : inputs.layers) {
        if (layer.depth >= inputs.depth)
            inputs.depth = layer.depth;
    }
    for (const zandrel::TSPT &test : boring.spts) {
        TSPTGraphPoint point;
        point.blows = test.totalBlows.value;
        point.penetration = test.totalPenetration.value;
        point.convertedN = point.penetration == 0 ? 1500.0 : point.blows * 300.0 / point.penetration;
        point.N = qint32(point.convertedN);
        point.depth = zandrel::TDepth(test.topDepth, test.depth);
        inputs.points.push_back(point);
        if (test.depth >= inputs.depth)
            inputs.depth = test.depth;
    }
    inputs.samples = samples;
    inputs.waterLevels = boring.poreWaterLevels;
    inputs.permeabilities = boring.permeabilities;
    return inputs;
}

zandrel::TRockSoil layerTo(const char *depth, const QString &name, int kind,
                           std::initializer_list<std::pair<qint32, qint32>> classes)
{
    zandrel::TRockSoil layer;
    layer.depth = zandrel::TDepth(QString::fromLatin1(depth));
    layer.name = name;
    TRockClassSet set;
    set.kind = kind;
    set.classes.clear();
    for (const auto &[rock, form] : classes) {
        TRockClass rockClass;
        rockClass.rock.value = rock;
        rockClass.form.value = form;
        set.classes.push_back(rockClass);
    }
    layer.rockClassSets.push_back(set);
    return layer;
}

TBoringLogData testBoring()
{
    TBoringLogData boring;
    boring.rockSoils = {
        layerTo("1.20", QStringLiteral("表土"), TRockClassSet::Single, {{531211000, 599200003}}),
        layerTo("5.50", QStringLiteral("粘土"), TRockClassSet::Single, {{532120000, 0}}),
        layerTo("12.30", QStringLiteral("細砂・シルト互層"), TRockClassSet::Alternating,
                {{531211300, 0}, {532110000, 0}}),
    };
    const struct
    {
        const char *top;
        const char *bottom;
        qint32 blows;
        qint32 penetration;
    } tests[] = {{"1.15", "1.45", 3, 300},   {"3.15", "3.45", 2, 300},    {"5.15", "5.45", 5, 300},
                 {"7.15", "7.45", 18, 300},  {"9.15", "9.40", 50, 250},   {"11.15", "11.25", 50, 100}};
    for (const auto &t : tests) {
        zandrel::TSPT test;
        test.topDepth = zandrel::TDepth(QString::fromLatin1(t.top));
        test.depth = zandrel::TDepth(QString::fromLatin1(t.bottom));
        test.totalBlows.value = t.blows;
        test.totalPenetration.value = t.penetration;
        boring.spts.push_back(test);
    }
    return boring;
}

THachSet shippedHatchSet()
{
    THachSet set;
    EXPECT_TRUE(set.LoadFromFile(QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default.tvhach")));
    return set;
}

std::vector<Segment> strokesOf(const QStringList &calls)
{
    static const QRegularExpression segment(QStringLiteral(R"(^\((-?\d+),(-?\d+)\)-\((-?\d+),(-?\d+)\)$)"));
    std::vector<Segment> result;
    for (const QString &line : segments(calls)) {
        const QRegularExpressionMatch match = segment.match(line);
        if (match.hasMatch())
            result.push_back({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                              match.captured(4).toInt()});
    }
    return result;
}

std::vector<int> linesAlong(const std::vector<Segment> &strokes, bool vertical)
{
    std::vector<int> positions;
    for (const Segment &s : strokes) {
        if (vertical && s.x1 == s.x2 && s.y1 != s.y2)
            positions.push_back(s.x1);
        else if (!vertical && s.y1 == s.y2 && s.x1 != s.x2)
            positions.push_back(s.y1);
    }
    return positions;
}

void drawChart(graph_::TGrundoraGraph &chart, ChartInputs &inputs)
{
    chart.Draw(inputs.header, inputs.layers, inputs.points, inputs.samples, inputs.stress1, inputs.stress2,
               inputs.waterLevels, inputs.permeabilities);
}

ChartDrawingTest::ChartDrawingTest()
    : draw(std::make_unique<zandrel::TDrawIF>(zandrel::draw::TargetMetafile, 0))
{
    backends.log().characterWidth = 100;
    chart.SetDrawIF(draw.get());
    backends.takeCalls();
}

} // namespace grundora::test
