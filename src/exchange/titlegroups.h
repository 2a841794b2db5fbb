#pragma once

class TTitleContext;

namespace zandrel {
class TXmlNode;
} // namespace zandrel

// The groups of the title element "標題情報", each with its reader and writer. The title frame (bedtitleinfo.h)
// decides when each is called; a group without functions is one this program does not read or write yet and is
// passed over.
struct TTitleGroup
{
    // Reads the group from element: the child the frame looked up, or null when the title has none of that name
    // (a required group's reader is called then too and adds "<name>がありません").
    using Reader = bool (*)(TTitleContext &, zandrel::TXmlNode *element);
    // Appends the group to the title element (or nothing where the version or form has none).
    using Writer = bool (*)(TTitleContext &, zandrel::TXmlNode &title);

    Reader read = nullptr;
    Writer write = nullptr;
};

struct TTitleGroups
{
    TTitleGroup surveyBasics;     // 調査基本情報
    TTitleGroup latLon;           // 経度緯度情報, one element per coordinate entry in the extended form
    TTitleGroup localCoordinates; // ローカル座標
    TTitleGroup surveyPosition;   // 調査位置
    TTitleGroup orderingAgency;   // 発注機関
    TTitleGroup surveyPeriod;     // 調査期間
    TTitleGroup surveyCompany;    // 調査会社
    TTitleGroup boringBasics;     // ボーリング基本情報
    TTitleGroup drillingMachine;  // 試錐機
    TTitleGroup engine;           // エンジン
    TTitleGroup hammerTool;       // ハンマー落下用具 or ハンマ落下用具
    TTitleGroup nValueRecorder;   // N値記録用具
    TTitleGroup pump;             // ポンプ
    TTitleGroup rig;              // 櫓種類, up to 2.01 櫓種類港湾局指定コード
    TTitleGroup extension;        // ザンドレルソフトウェア拡張
};

const TTitleGroups &TitleGroups();
