#pragma once
// The picture of one miracle class in the catalogue tab: the class picture washed out to white,
// every found miracle a region of it in true colour cut along the layout's shape for it, the
// outline on top. An unreported miracle carries a marker; hovering a region lights it, lifts it
// above the outline and shows the miracle tip; clicking it chooses the miracle in the tab.
//
// Each region loads the class picture twice (the second load is its colour part) and is built
// when both have come; clear forgets the pending loads (their completions build nothing) and
// drops every listener, as does leaving the stage and destruction. A picture that fails to load
// leaves its miracle washed out and inert. The hit shape is the shape's coverage mask
// (rt::AlphaMaskSprite): one look-up a pointer move, exact to the shape and not its bounds.
//
// Layout: Achievement.xml "makeupImg": tipIcon (view: the marker's symbol), "Img" + N per class
// size N with its line (view, property: the outline) and "mask" + N + "_" + i per miracle index i
// (view: the shape's symbol; property: its place, also the glow's; tip: the marker's place).
#include <cstdint>
#include <map>
#include <vector>

#include "game/Forward.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"

namespace game::module::achievement::finding {

// One miracle's region: "makeupMask|" + the miracle's name.
class FindingRegion : public rt::MovieClip {
    RT_CLASS(FindingRegion, rt::MovieClip)
public:
    rt::Ref<rt::AlphaMaskSprite> hit;     // "maskSprit|" + name, invisible, the hitArea
    rt::Ref<rt::Sprite> lightMc;          // "light|" + name, the glow, hidden until lit
    rt::Ref<rt::DisplayObject> light1Mc;  // "light1|" + name, the miracle's part in colour
    rt::Ref<rt::DisplayObject> tip;       // the not-reported marker
    rt::Ref<vo::information::finding::FindingSimpleVO> data;
};

class FindingMakeup : public rt::Sprite {
    RT_CLASS(FindingMakeup, rt::Sprite)
public:
    static constexpr double WIDTH = 450, HEIGHT = 225;

    FindingMakeup();

    void setData(const rt::Ref<vo::information::finding::FindingClassVO>& findObj);
    void clear();
    // The marker of the last region built whose miracle is unreported, or null.
    rt::Ref<rt::DisplayObject> getFindingMap() const { return currentFinding; }

    std::uint32_t totalNum = 0;
    rt::String maskBg;
    rt::Ref<components::GameLoader> bgimgLoad;
    rt::Ref<rt::DisplayObject> lineSprit;
    std::vector<rt::Ref<FindingRegion>> maskArr;
    rt::Ref<rt::DisplayObject> currentFinding;
    // The loads under way.
    std::size_t pending() const { return _dict.size(); }

    void setColor(FindingRegion& region);
    void cancelColor(FindingRegion& region);

private:
    struct Record {
        rt::Ref<vo::information::finding::FindingSimpleVO> findingsimple;
        rt::Ref<rt::XML> xml;
        rt::Ref<vo::information::finding::FindingClassVO> findObj;
        rt::Ref<FindingRegion> makeupMask;
    };
    void startRegion(const rt::Ref<vo::information::finding::FindingSimpleVO>& f, const rt::Ref<rt::XML>& xml,
                     const rt::Ref<vo::information::finding::FindingClassVO>& findObj);
    rt::Ref<components::GameLoader> loader();
    void onComplete(components::GameLoader* loader);
    void onPicComplete(components::GameLoader* loader);
    rt::Ref<rt::AlphaMaskSprite> getHit(const rt::Ref<rt::XML>& xml, FindingRegion& region);
    void maskClickHandler(FindingRegion& region);
    void maskOverHandler(FindingRegion& region);
    void maskOutHandler(FindingRegion& region);

    ui::Layout _local1;
    rt::Ref<rt::XML> _template;
    rt::Ref<vo::information::finding::FindingVO> _vo;
    std::map<components::GameLoader*, Record> _dict;
    std::map<components::GameLoader*, rt::Ref<components::GameLoader>> _loaders;
    rt::Connections _regionListeners;  // the regions' pointer listeners and the loaders'
    rt::Connections _listeners;        // the last member: it goes first
};

}  // namespace game::module::achievement::finding
