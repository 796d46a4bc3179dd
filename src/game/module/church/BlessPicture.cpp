/*
 * Builds a blessing's picture in layers: a background, a glow chosen by rarity and the icon on
 * top. A cell calls addIconHolder once for the icon holder and its loader, then show for each
 * blessing, which loads the icon and has draw replace the glow. Outside the application build,
 * draw also starts a timer that restarts the glow's clips. _glow and _timeout hold what is
 * current, and clear drops both.
 */
#include "game/module/church/BlessPicture.h"

#include <memory>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/components/GameLoader.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/vo/church/BlessVO.h"
#include "rt/ApplicationDomain.h"
#include "rt/Event.h"
#include "rt/MovieClip.h"
#include "game/utils/Log.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module::church {

// Rarities 0 and 1, and whatever lies outside 2 to 6, get the white glow. draw relies on 0 giving
// white.
const char16_t* BlessPicture::glowSymbol(std::int32_t rare) {
    switch (rare) {
        case 2: return u"church.GreenView";
        case 3: return u"church.BlueView";
        case 4: return u"church.PurpleView";
        case 5: return u"church.YellowView";
        case 6: return u"church.OrangeView";
        default: return u"church.WhiteView";
    }
}

rt::Ref<rt::DisplayObject> BlessPicture::background(rt::DisplayObjectContainer& picture) {
    auto back = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(u"church.itemBackView"));
    if (back) picture.addChild(back);
    return back;
}

// The holder starts out in the cell, and the first draw moves it into the picture. The background
// enters the picture here, before any glow, and so stays beneath it. The loader is handed back
// through the reference and sits inside the holder, so it moves along with it.
rt::Ref<rt::Sprite> BlessPicture::addIconHolder(rt::DisplayObjectContainer& cell, rt::DisplayObjectContainer& picture,
                                                rt::Ref<components::GameLoader>& loader) {
    auto holder = rt::make<rt::Sprite>();
    holder->setName(u"iconImg");
    cell.addChild(holder);
    loader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    holder->addChild(loader);
    background(picture);
    return holder;
}

void BlessPicture::restartMC(const rt::Ref<rt::DisplayObject>& glow) {
    auto holder = rt::as<rt::DisplayObjectContainer>(glow);
    // Covers a glow that is already gone, which the timer's weak reference turns into null, and
    // one that has no children.
    if (!holder) return;
    for (const char16_t* name : {u"mc1", u"mc2"})
        if (auto clip = rt::as<rt::MovieClip>(holder->getChildByName(name))) clip->gotoAndPlay(rt::Value(1));
}

void BlessPicture::showTouchTip(std::uint32_t itemId) {
    auto bless = rt::make<vo::church::BlessVO>();
    bless->item_id = itemId;
    gameUI::ItemTipPanel::getInstance()->selectChangeBlessApp(bless);
}

void BlessPicture::cancel() {
    _timers.cancel(_timeout);
    // 0 means that no restart is pending.
    _timeout = 0;
}

// The clips are stopped before the glow is taken off, since a detached clip would go on playing.
// The background and the icon holder stay for the next draw.
void BlessPicture::clear() {
    cancel();
    if (auto holder = rt::as<rt::DisplayObjectContainer>(_glow))
        for (const char16_t* name : {u"mc1", u"mc2"})
            if (auto clip = rt::as<rt::MovieClip>(holder->getChildByName(name))) clip->stop();
    if (_glow && _glow->parent()) _glow->parent()->removeChild(_glow);
    _glow.reset();
}

void BlessPicture::draw(rt::DisplayObjectContainer& cell, rt::DisplayObjectContainer& picture, std::int32_t rare,
                        rt::DisplayObject& icon) {
    // Keeps the picture to one glow; otherwise each redraw would add another over the last.
    clear();
    // Only the church library defines the orange glow: until it is loaded the white one stands
    // in (said once per run), and the orange one is not asked for.
    if (rare == 6 && !rt::ApplicationDomain::currentDomain()->hasDefinition(glowSymbol(rare))) {
        struct Told : rt::Object {
            bool told = false;
        };
        // The flag lives in one object shared by all pictures, so a whole page of such cells logs
        // a single line.
        auto& told = rt::Singletons::instance<Told>([] { return rt::make<Told>(); })->told;
        if (!told) utils::Log::print(u"BlessPicture", u"no church.OrangeView before the church library; church.WhiteView stands in");
        told = true;
        // Sends glowSymbol to its default case, the white glow.
        rare = 0;
    }
    _glow = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(glowSymbol(rare)));
    // Any other missing glow: the white one.
    if (!_glow) _glow = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(glowSymbol(0)));
    if (_glow) {
        _glow->setX(25);
        _glow->setY(25);
        picture.addChild(_glow);
    }
    // Added after the glow to lie above it. On a redraw the icon is already a child, and adding it
    // again brings it back to the top.
    picture.addChild(icon.self<rt::DisplayObject>());
    // Without even the white glow there is nothing to restart, but the icon is already in place.
    if (!_glow) return;
    if (common::AppConfig::isApp()) {
        common::AppManager::getInstance()->stopBlessHandler(_glow);
        return;
    }
    // A separate random delay for each draw keeps the glows of cells filled together from running
    // in step.
    const double delay = com::norrik::utils::MyRandom::randBetween(100, 600);
    rt::Weak<rt::DisplayObject> glow = _glow;
    // The picture lives in its cell: its timers go with it.
    _timeout = _timers.after(delay, &cell, [this, glow] {
        // The timer has fired, so its id is forgotten and a later cancel does not use it.
        _timeout = 0;
        restartMC(glow.lock());
    });
    // Cleared first so that redraws do not pile up listeners. Leaving the stage cancels only the
    // restart; the glow stays in the picture.
    _listeners.clear();
    _listeners.add(cell, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { cancel(); });
}

void BlessPicture::show(rt::DisplayObjectContainer& cell, rt::DisplayObjectContainer& picture,
                        components::GameLoader& loader, const rt::String& name, std::int32_t rare,
                        rt::DisplayObject& icon) {
    loader.loadElement(utils::ImgUrlUtil::getGoodPic(name));
    draw(cell, picture, rare, icon);
}

}  // namespace game::module::church
