#pragma once

#include <QStringView>

// The soil code of a head noun: an optional grading word (粗, 中, 細, 極細, 微細) and a soil word (砂, 礫, シルト, 粘土,
// 有土, 火土 and the rest). False when the text is no head the rules know; code is then unchanged.
bool SoilHeadCode(QStringView head, int &code);

// The code of a head ending with 石: 510000000 plus size (巨 100, 粗 200, 玉 10) and roundness (亜円 20, 円 10, 亜角 30,
// 角 40).
int StoneCode(QStringView head);
