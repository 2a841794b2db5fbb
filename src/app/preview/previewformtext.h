#pragma once

#include <QString>

#include <optional>

namespace grundora {
class TBoring;
}

// The preview's caption and print title: "土性図", followed by " - " and the boring's name when it has one.
QString PreviewTitle(const grundora::TBoring *boring);

// A paper change the preview announces before it draws.
struct TPaperChange
{
    QString message;
    int paperCode = 0; // in portrait
};

// An A3 chart on a page narrower than 29000 (0.01 mm) asks for A3, an A4 chart on a page wider than 29000 for
// A4; a page of exactly 29000 suits both.
std::optional<TPaperChange> PaperCheck(bool paperA3, int pageWidth);
