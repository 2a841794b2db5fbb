#pragma once

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// How the engineer judged the rock along the hole, under seven classifications, in the core element. Each has a
// judgement table (the classes the survey used) and its judgements (a class code at a depth; over a depth range
// for the fracture degree). Hardness, core shape, cracks, weathering and alteration have tables of single rows
// ("…判定表"); fracture degree and rock grade have tables of item names and rows with any number of
// descriptions. Four of them are renamed in 4.00 ("コア形状区分" becomes "ボーリングコアの形状区分", and so on).

// Each reads the table elements, then the judgement elements, of one classification under the names of the
// context's version. Always true.
bool ReadHardnessJudgements(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadCoreShapeJudgements(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadCrackJudgements(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadWeatheringJudgements(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadAlterationJudgements(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Versions before 4.00 do not define the fracture degree: what they hold is read with one warning per element
// name.
bool ReadFractureDegreeJudgements(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadRockGradeJudgements(TCoreContext &context, zandrel::TXmlChildReader &coreReader);

// The five single-row tables, each followed by its judgements sorted by depth in place. Always true.
bool WriteJudgements(TCoreContext &context, zandrel::TXmlNode &coreNode);
// The fracture degree tables; the judgements over depth ranges, sorted in place. Always true.
bool WriteFractureDegreeTables(TCoreContext &context, zandrel::TXmlNode &coreNode);
bool WriteFractureDegrees(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Name the fracture degree tables, the fracture degrees and the rock grade tables and grades, with their numbers
// of records, for a version without their elements.
void WarnFractureDegreeTablesNotCarried(const TCoreContext &context);
void WarnFractureDegreesNotCarried(const TCoreContext &context);
void WarnRockGradeJudgementsNotCarried(const TCoreContext &context);
// The rock grade tables, then the judgements sorted in place. Always true.
bool WriteRockGradeJudgements(TCoreContext &context, zandrel::TXmlNode &coreNode);
