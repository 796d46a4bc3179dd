#pragma once
// The battlefield backdrop: two background halves (left and right), each an animated background
// clip ("game." + name) rendered once into bitmap frames and reused for the rest of the run, an
// optional scene overlay, the centre grid and a top layer shown only when the halves differ.
//
//   auto bg = rt::make<FightBg>();           // "bgLayer", "centerLayer", "addLayer", "topLayer"
//   bg->setBg(u"Sea1", u"Floor1", u"2");     // left still, right playing, overlay "fight_bg2"
//   bg->clear();                             // halves and overlay gone; grid and top layer stay
//
// The layers come from the fight layout (`fightGrid`: view and property; `fightBg`: view) and
// each half is placed by the game UI layout's `bg` entry of its name. Rendered frames go into the
// frame cache (BitmapDataArrayCacheManager::gBitmapMcCache, under "game." + name), so a known pair
// shows at once; an unknown pair shows the left half first and adds the right one once the left
// frames are in. The left half holds its first frame; the right half plays. A name from the
// report only names a background symbol of a loaded library (a plain name); one that names none
// leaves its half empty and never holds up the other.
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::fight {

class FightBg : public rt::Sprite {
    RT_CLASS(FightBg, rt::Sprite)
public:
    static constexpr double RENDER_WIDTH = 1280;
    static constexpr double RENDER_HEIGHT = 800;
    static constexpr double LIMIT_TIME_IN_FRAME = 10;

    FightBg();

    const rt::Ref<rt::Sprite>& centerLayer() const { return _centerLayer; }
    const rt::Ref<rt::Sprite>& bgLayer() const { return _bgLayer; }
    const rt::Ref<rt::Sprite>& addLayer() const { return _addLayer; }
    const rt::Ref<rt::Sprite>& topLayer() const { return _topLayer; }
    const rt::String& leftName() const { return _leftName; }
    const rt::String& rightName() const { return _rightName; }

    void setBg(const rt::String& leftName, const rt::String& rightName, const rt::String& sceneBg = u"");
    void addRight();
    void clear();

    // The frame cache key of a background name.
    static rt::String cacheKey(const rt::String& name) { return u"game." + name; }

private:
    void setTopLayerVisible(const rt::String& leftName, const rt::String& rightName);
    // A half over cached frames, or an empty one being rendered (listener on it); null when the
    // name names no background.
    rt::Ref<rt::kit::GBitmapMovieClip> half(const rt::String& name, bool left);
    void onComplete(rt::Event& e);
    void onComplete1(rt::Event& e);

    rt::Ref<rt::Sprite> _bgLayer;
    rt::Ref<rt::Sprite> _centerLayer;
    rt::Ref<rt::Sprite> _addLayer;
    rt::Ref<rt::Sprite> _topLayer;
    rt::String _leftName = u"";
    rt::String _rightName = u"";
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::fight
