#pragma once
// The blessing picture the church's blessing cells share: the back "church.itemBackView", the
// rarity glow at (25, 25) ("church.GreenView" 2, "BlueView" 3, "PurpleView" 4, "YellowView" 5,
// "OrangeView" 6, "WhiteView" any other, and also when the rarity's own glow is missing; without
// the white glow or the back the icon stands alone) and the 50 x 50 icon holder on top. The glow's clips
// mc1 and mc2 stand on frame 1 in the application build (AppManager::stopBlessHandler); in the
// web build they restart from frame 1 once, 100 to 600 ms (MyRandom::randBetween) after the
// glow is drawn. Rarity 6's glow comes with the church library only: until it is loaded the
// white one stands in (said once per run). A new glow replaces the cell's earlier one (glows
// never stack). The restart holds the cell weakly and is cancelled when the cell leaves the
// stage or goes.
//
//   _picture.background(*blessImage);
//   _picture.draw(*this, *blessImage, kind->rare, *iconImg);   // after the loader was told its URL
//   _picture.show(*this, *blessImage, *_gameLoader, kind->name, kind->rare, *iconImg);   // both
#include <cstdint>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Forward.h"
#include "rt/Timers.h"

namespace game::module::church {

class BlessPicture {
public:
    BlessPicture() = default;
    BlessPicture(const BlessPicture&) = delete;
    BlessPicture& operator=(const BlessPicture&) = delete;

    // The glow symbol of a rarity.
    static const char16_t* glowSymbol(std::int32_t rare);
    // Adds the back to picture; returns it (null without the symbol).
    static rt::Ref<rt::DisplayObject> background(rt::DisplayObjectContainer& picture);
    // A cell's icon holder: the sprite "iconImg" added to cell with a new 50 x 50 loader in it
    // (loader; its URL comes later), then the back added to picture. Returns the holder.
    static rt::Ref<rt::Sprite> addIconHolder(rt::DisplayObjectContainer& cell, rt::DisplayObjectContainer& picture,
                                             rt::Ref<components::GameLoader>& loader);
    // Plays mc1, and mc2 when the glow has it, from frame 1.
    static void restartMC(const rt::Ref<rt::DisplayObject>& glow);
    // The touch tip of the blessing kind itemId (ItemTipPanel::selectChangeBlessApp): what a
    // cell's enlarge button opens in the application build.
    static void showTouchTip(std::uint32_t itemId);

    // Removes the earlier glow, adds the glow of rare at (25, 25) and then icon on top, and
    // starts or stops the glow as the build asks. cell is the owner (its stage leave cancels
    // the restart).
    void draw(rt::DisplayObjectContainer& cell, rt::DisplayObjectContainer& picture, std::int32_t rare,
              rt::DisplayObject& icon);
    // The loader told the good picture of name (ImgUrlUtil::getGoodPic), then draw.
    void show(rt::DisplayObjectContainer& cell, rt::DisplayObjectContainer& picture, components::GameLoader& loader,
              const rt::String& name, std::int32_t rare, rt::DisplayObject& icon);
    // The glow shown (null before draw).
    const rt::Ref<rt::DisplayObject>& glow() const { return _glow; }
    // Whether a restart is pending.
    bool restartPending() const { return _timeout != 0; }
    // Stops the glow's clips, removes it and cancels its restart.
    void clear();

private:
    void cancel();
    rt::Ref<rt::DisplayObject> _glow;
    rt::Timers::Id _timeout = 0;
    rt::Connections _listeners;
    rt::Timers _timers;
};

}  // namespace game::module::church
