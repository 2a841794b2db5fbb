#pragma once

class TTitleContext;

namespace zandrel {
class TXmlNode;
} // namespace zandrel

// How the boring was drilled, seven children of the title element: the drilling machine "試錐機", its
// "エンジン", the hammer-drop tool "ハンマー落下用具" (1.10: "ハンマ落下用具"), the N-value recorder "N値記録用具",
// the "ポンプ", the rig "櫓種類" (up to 2.01 "港湾局指定コード", with the harbour survey's fields) and this
// program's extension "ザンドレルソフトウェア拡張" with the reference number. Codes outside a child's list are
// stored as -1.

// The first five check the element's name: false with "<name>がありません" when it is missing or named
// otherwise (the hammer tool's name is the version's), and false when the name child, or the tool's code, is
// missing. The code member becomes -1 before its lookup.
bool ReadDrillingMachine(TTitleContext &context, zandrel::TXmlNode *element);
bool ReadEngine(TTitleContext &context, zandrel::TXmlNode *element);
bool ReadHammerTool(TTitleContext &context, zandrel::TXmlNode *element);
bool ReadNValueRecorder(TTitleContext &context, zandrel::TXmlNode *element);
bool ReadPump(TTitleContext &context, zandrel::TXmlNode *element);
// The rig and the extension take the element they are given, whatever its name and also when it is empty. The
// rig's children are all optional (the first editions demand them: warnings up to 2.00). A missing reference
// number empties it; ReadExtension always gives true.
bool ReadTower(TTitleContext &context, zandrel::TXmlNode *element);
bool ReadExtension(TTitleContext &context, zandrel::TXmlNode *element);

// Each appends its element, or nothing where the version or form has none: the hammer tool and the N-value
// recorder not in the 4.00 standard form, the rig not in the agriculture ministry's 2.x, the extension only in
// the extended form. Always true.
bool WriteDrillingMachine(TTitleContext &context, zandrel::TXmlNode &title);
bool WriteEngine(TTitleContext &context, zandrel::TXmlNode &title);
bool WriteHammerTool(TTitleContext &context, zandrel::TXmlNode &title);
bool WriteNValueRecorder(TTitleContext &context, zandrel::TXmlNode &title);
bool WritePump(TTitleContext &context, zandrel::TXmlNode &title);
bool WriteTower(TTitleContext &context, zandrel::TXmlNode &title);
bool WriteExtension(TTitleContext &context, zandrel::TXmlNode &title);
