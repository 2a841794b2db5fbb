/*
 * Reads and writes the boring's header by handing the title's child elements to the group
 * functions of TitleGroups. One context with the header, version and form goes through every
 * group, and from 3.00 on through the basic information before them. Reading walks the title with
 * a single child reader in the order of the file, and writing appends the groups in a matching
 * order. What one element holds is left to its group; the order, the repeats and the demands of
 * the versions are kept here.
 */
#include "exchange/bedtitleinfo.h"

#include "boringdata/boringloginfo.h"
#include "exchange/basicinfo.h"
#include "exchange/titlecontext.h"
#include "exchange/titlegroups.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"

#include <algorithm>

using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {
const QString kTitleHammerTool = QStringLiteral("ハンマー落下用具");
const QString kTitleHammerToolShort = QStringLiteral("ハンマ落下用具");
const QString kTitleNValueRecorder = QStringLiteral("N値記録用具");
const QString kTitleEngine = QStringLiteral("エンジン");
const QString kLatLon = QStringLiteral("経度緯度情報");
const QString kLocalCoordinates = QStringLiteral("ローカル座標");

// The readers and the lookups of one title element.
class TitleReader
{
public:
    // Holds the context by reference, so the context must outlive the reader.
    TitleReader(TTitleContext &context, TXmlNode *title)
        : mContext(context)
        , mReader(title)
        , mGroups(TitleGroups())
    {
    }

    bool read();

private:
    // The group's reader is called also when the child is missing; it then warns.
    void readRequired(const QString &name, const TTitleGroup &group)
    {
        // A missing child goes to the group as null, never as the element the reader happens to
        // stand on.
        const bool found = mReader.Find(name);
        call(group, found ? mReader.current : nullptr);
    }
    void call(const TTitleGroup &group, TXmlNode *element)
    {
        // A group may have no reader; its element is then passed over without a message.
        if (group.read)
            group.read(mContext, element);
    }
    bool readToolsOfOlderVersions();
    bool readRig();

    TTitleContext &mContext;
    TXmlChildReader mReader;
    const TTitleGroups &mGroups;
};

bool TitleReader::read()
{
    const int version = mContext.versionCode();
    if (!mReader.BeginOrRefuse(QStringLiteral("標題情報")))
        return false;
    readRequired(QStringLiteral("調査基本情報"), mGroups.surveyBasics);
    // The extended form may repeat this element or leave it out: the group is called once for
    // each, and not at all when there is none. The standard form takes one and calls the group
    // even without it.
    if (mContext.extended) {
        while (mReader.FindNext(kLatLon))
            call(mGroups.latLon, mReader.current);
    } else {
        readRequired(kLatLon, mGroups.latLon);
    }
    // Cleared even when no element follows, so the header keeps no earlier coordinates.
    mContext.header.localCoordinates.clear();
    if (mReader.FindNext(kLocalCoordinates)) {
        call(mGroups.localCoordinates, mReader.current);
        // From 2.10 on every further element is taken too; in a 2.01 file with two of them this
        // loop never runs and only the first is read.
        while (version >= 210 && mReader.FindNext(kLocalCoordinates))
            call(mGroups.localCoordinates, mReader.current);
    }
    readRequired(QStringLiteral("調査位置"), mGroups.surveyPosition);
    readRequired(QStringLiteral("発注機関"), mGroups.orderingAgency);
    readRequired(QStringLiteral("調査期間"), mGroups.surveyPeriod);
    readRequired(QStringLiteral("調査会社"), mGroups.surveyCompany);
    readRequired(QStringLiteral("ボーリング基本情報"), mGroups.boringBasics);
    readRequired(QStringLiteral("試錐機"), mGroups.drillingMachine);
    // The engine is read at one of two places, after the tools for 1.10 and here for the rest; the
    // two conditions must stay opposites, or it is read twice or not at all.
    if (version != 110)
        readRequired(kTitleEngine, mGroups.engine);
    // A 4.00 file in the extended form still has its tools read; only the 4.00 standard form skips
    // them. A refusal here ends the title with the groups so far already in the header.
    if ((version < 400 || mContext.extended) && !readToolsOfOlderVersions())
        return false;
    if (version == 110)
        readRequired(kTitleEngine, mGroups.engine);
    readRequired(QStringLiteral("ポンプ"), mGroups.pump);
    // The title ends early but counts as read: the extension is left out and the load goes on to
    // the core.
    if (!readRig())
        return true;
    const QString extension = QStringLiteral("ザンドレルソフトウェア拡張");
    // Optional, so unlike the groups above its reader is not called for a missing element.
    if (mReader.Find(extension))
        call(mGroups.extension, mReader.current);
    return true;
}

// The hammer tool and the N-value recorder: demanded up to 2.01, optional later, dropped by the 4.00 standard.
bool TitleReader::readToolsOfOlderVersions()
{
    const bool demanded = mContext.versionCode() <= 201;
    // The short spelling is tried only when the long one is not found; both go to the same group.
    if (mReader.FindNext(kTitleHammerTool) || mReader.FindNext(kTitleHammerToolShort))
        call(mGroups.hammerTool, mReader.current);
    else if (demanded)
        return zandrel::RefuseWithWarning(QStringLiteral("標題情報でハンマー落下用具が存在しません"));
    if (mReader.FindNext(kTitleNValueRecorder))
        call(mGroups.nValueRecorder, mReader.current);
    else if (demanded)
        return zandrel::RefuseWithWarning(QStringLiteral("標題情報でN値記録用具が存在しません"));
    return true;
}

// False when the title ends here: the agriculture ministry's 2.x files define no rig, and one that carries it
// is read no further.
bool TitleReader::readRig()
{
    const int version = mContext.versionCode();
    // Up to 2.01 the DTDs and their files name the rig "港湾局指定コード"; this program's containers carry
    // "櫓種類港湾局指定コード".
    const QString harbourName = QStringLiteral("港湾局指定コード");
    QString name = version <= 201 ? QStringLiteral("櫓種類") + harbourName : QStringLiteral("櫓種類");
    if (!mReader.FindNext(name)) {
        // A title without a rig is no end of the title: true lets the caller go on to the
        // extension.
        if (version > 201 || !mReader.FindNext(harbourName))
            return true;
        // The message below then names the spelling that the file has.
        name = harbourName;
    }
    // Tested only now, after the survey groups, because reading them may change the agency. With
    // agency 3, a 2.10 file that has a rig gets the message and the rig's group is not called; a
    // 3.00 file is read on.
    if (mContext.version.agency == 3 && version >= 200 && version <= 210) {
        zandrel::ShowErrorMessage(QStringLiteral("読み込みしたバージョンにおいて") + name
                                  + QStringLiteral("は定義されていません"));
        return false;
    }
    call(mGroups.rig, mReader.current);
    return true;
}

void write(const TTitleGroup &group, TTitleContext &context, TXmlNode &title)
{
    if (group.write)
        group.write(context, title);
}
} // namespace

// Finds the node among its parent's children by address, then scans on past comments and other
// non-elements. Null in gives null out, so calls can be chained without a test between them.
TXmlNode *NextSiblingElement(TXmlNode *node)
{
    if (!node || !node->parent)
        return nullptr;
    const auto &siblings = node->parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto &child) { return child.get() == node; });
    if (it == siblings.end())
        return nullptr;
    // Stepping past the node is valid because the end was ruled out just before.
    it = std::find_if(std::next(it), siblings.end(),
                      [](const auto &child) { return child->kind == TXmlNode::Element; });
    return it == siblings.end() ? nullptr : it->get();
}

TXmlNode *BedTitleElement(TXmlNode *firstNode, const zandrel::TBoringVersion &version)
{
    return version.version >= 300 ? NextSiblingElement(firstNode) : firstNode;
}

bool ReadBedTitleInfo(TXmlNode *firstNode, TBoringLogInfo &header, zandrel::TBoringVersion &version, bool extended,
                      bool)
{
    TTitleContext context(header, version, extended);
    // The basic information comes first and shares the context; when it fails, the title is not
    // touched.
    if (version.version >= 300 && !ReadBasicInfo(context, firstNode))
        return false;
    return TitleReader(context, BedTitleElement(firstNode, version)).read();
}

bool WriteBedTitleInfo(TXmlNode &root, TBoringLogInfo &header, const zandrel::TBoringVersion &version, bool extended,
                       bool)
{
    // The context takes a version record that groups may change, so it gets a copy and the
    // caller's stays as it was.
    zandrel::TBoringVersion written = version;
    TTitleContext context(header, written, extended);
    const TTitleGroups &groups = TitleGroups();
    // Called for every version; whether the element is added is decided inside. It must come
    // before the title, since reading from 3.00 on takes the title as the element after it.
    WriteBasicInfo(context, root);
    TXmlNode &title = *root.AddChild(QStringLiteral("標題情報"));
    // The 1.10 standard form puts the engine after the tools; every other version and form right after the
    // drilling machine.
    const bool engineAfterTools = !extended && version.version == 110;
    // The order of this list is the order of the elements in the file.
    for (const TTitleGroup *group : {&groups.surveyBasics, &groups.latLon, &groups.localCoordinates,
                                     &groups.surveyPosition, &groups.orderingAgency, &groups.surveyPeriod,
                                     &groups.surveyCompany, &groups.boringBasics, &groups.drillingMachine})
        write(*group, context, title);
    if (!engineAfterTools)
        write(groups.engine, context, title);
    // No version is tested here for the two tools; leaving them out is up to their writers.
    write(groups.hammerTool, context, title);
    write(groups.nValueRecorder, context, title);
    if (engineAfterTools)
        write(groups.engine, context, title);
    for (const TTitleGroup *group : {&groups.pump, &groups.rig, &groups.extension})
        write(*group, context, title);
    return true;
}
