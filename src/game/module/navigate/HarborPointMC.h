#pragma once
// The clickable marker of one harbour on the world map, named "harbor" + its id. The sea chart
// makes one per discovered harbour (harborId, setNewMc, zoomOut) and puts it on the world map's
// harbour layer; the world map switches its look as it zooms: zoomed out the button icon with the
// name, zoomed in the harbour's picture ("navigate.Harbor_" + id) with a larger bold name above
// it. The harbours 21 to 32 have no picture (the name alone; 28 and 31 also lose their icon);
// another harbour without one is logged. Other screens add a boss mark (a Sprite "bossMc") and
// highlight tweens, which clear stops.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/MovieClip.h"
#include "rt/tween/Held.h"

namespace game::module::navigate {

class HarborPointMC : public rt::MovieClip {
    RT_CLASS(HarborPointMC, rt::MovieClip)
public:
    HarborPointMC();

    // The designed places of the name and the icon.
    double nameY = 0, nameX = 0, btnIconX = 0, btnIconY = 0;
    // The harbour's discovery data, kept by the world map and the sea chart.
    rt::Ref<vo::discover::DiscoverSimpleHarborVO> postInfo;
    // The marker's place on the normal map (x1, y1) and on the big map (x2, y2); NaN at first.
    double x1, y1, x2, y2;
    // The view of the layout's harborPoint (an empty clip when it cannot be made).
    rt::Ref<rt::MovieClip> target;
    // Highlight tweens other screens start; clear stops them, and so does the marker's going.
    rt::tween::Held<> yoyoTweenMaxGl, yoyoTweenMaxCl, yoyoTweenMaxUD;

    const rt::Ref<rt::TextField>& postName() const { return _postName; }
    const rt::Ref<rt::DisplayObject>& btnIcon() const { return _btnIcon; }
    const rt::Ref<rt::MovieClip>& newMc() const { return _newMc; }
    std::int32_t harborId() const { return _harborID; }
    void harborId(std::int32_t value);
    bool isBossMc() const;
    // The discovery entry of harborId (null without one).
    rt::Ref<vo::discover::DiscoverSimpleHarborVO> discoverSimpleHarborVO() const;

    // The harbour's picture and the name's zoomed-in place; smallMapNext: zoomOut(0, ...) follows
    // at once and lays the name (its zoomed-in place is not set first).
    void setNewMc(bool smallMapNext = false);
    void zoomIn(double time);
    void zoomInComplete(double time);
    void zoomOut(double time, bool isShowBtn = false);
    void zoomOutComplete(double time);
    void clear();

    // The harbours drawn without a picture of their own.
    static bool hasNoPicture(std::int32_t id) { return id >= 21 && id <= 32; }

private:
    void completeTweens();
    // Whether the tween kit holds no tween of the icon, the picture or the name.
    bool partsUntweened() const;
    double centredNameX() const;

    rt::tween::Held<> _btnTween, _newTween, _postNameTween;
    rt::Ref<rt::MovieClip> _newMc;
    rt::Ref<rt::TextField> _postName;
    rt::Ref<rt::DisplayObject> _btnIcon;
    std::int32_t _harborID = 0;
};

}  // namespace game::module::navigate
