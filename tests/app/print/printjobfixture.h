#pragma once

#include "app/print/grundoraprint.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "draw/backendfactory.h"
#include "draw/drawif.h"
#include "drawrecorder.h"
#include "qtprinters.h"

#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace grundora::test {

inline const QString BoringName = QStringLiteral("L11+20 No.1");

// A job on the recording back-end: the facade's printer target answers with a scale of one pixel per 0.01 mm,
// so a page height in pixels is the page height itself. The chart is laid out with a fixed scale for a 30 m
// boring, the way the preview leaves it before printing.
class PrintJobFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        recording.log().printerScale = 1.0;
        grundora::TBoring &boring = *document.AddBoring();
        boring.log.info.boringName = BoringName;
        zandrel::TRockSoil layer;
        layer.depth = zandrel::TDepth(30.0);
        boring.log.data.rockSoils.push_back(layer);
        document.chart.auto_scale.value = false;
        document.chart.scale.value = 100;
        document.chart.show_number.value = true;
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF());
    }

    grundora::TBoring &boring() { return *document.data.borings.front(); }

    // Gives the page the height that leaves bodyBottom and counts the pages of the chart as last laid out.
    void prepare(TGrundoraPrint &job, int bodyBottom)
    {
        job.SetBoring(boring());
        job.Setup(document, &drawIF);
        recording.log().pagePixelHeight = bodyBottom + 1000;
        job.PreparePages(document.chart);
        recording.takeCalls();
    }

    void layOut() { document.chart.Layout(zandrel::TDepth(30.0), 29700); }

    // The first chart scale from 100 up whose total height makes test true; that height.
    int layOutWhere(const std::function<bool(int total)> &test)
    {
        for (int scale = 100; scale < 400; ++scale) {
            document.chart.scale.value = scale;
            layOut();
            if (test(document.chart.GetTotalHeight()))
                return document.chart.GetTotalHeight();
        }
        ADD_FAILURE() << "no chart scale gives such a height";
        return 0;
    }

    QStringList calls(const QString &pattern)
    {
        return printed.filter(QRegularExpression(pattern));
    }

    // The page labels drawn centred at x.
    QStringList labelCalls(int x)
    {
        return calls(QStringLiteral("^TextOut\\(%1, -?\\d+, 10, \"\\(\\d+ / \\d+\\)\"\\)$").arg(x));
    }

    void print(TGrundoraPrint &job)
    {
        job.Print(QStringLiteral("土性図 - ") + BoringName, document.chart);
        printed = recording.takeCalls();
    }

    RecordingBackends recording;
    zandrel::TDrawIF drawIF{zandrel::draw::TargetPrinter, 0};
    TGrundoraSettingData document;
    QPrinter printer{QPrinter::HighResolution};
    QStringList printed;
};

} // namespace grundora::test
