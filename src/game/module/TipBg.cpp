/*
 * Draws a tip's background from a skin named in the style, cut into a grid of nine so that it can
 * be stretched to a given size. The constructor reads the style and adds an empty layer; nothing
 * is visible until setSize draws on it, and each later call redraws it.
 */
#include "game/module/TipBg.h"

#include "game/common/Lang.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/kit/BitmapGrid9Util.h"

namespace game::module {

RT_DEFINE_CLASS(TipBg, "game.module.TipBg") { c.constructible(); }

TipBg::TipBg() {
    rt::Value style = common::style(STYLE);
    if (auto s = style.as<rt::DynObject>()) _bgStyle = s->get(u"background");
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    addChild(_bgLayer);
}

// The background goes above the children already in parent, so call this before adding the tip's
// contents.
rt::Ref<TipBg> TipBg::addTo(rt::DisplayObjectContainer& parent) {
    auto bg = rt::make<TipBg>();
    bg->setName(u"bg");
    parent.addChild(bg);
    return bg;
}

void TipBg::setSize(double w, double h) {
    _bgLayer->graphics()->clear();
    auto entry = _bgStyle.as<rt::DynObject>();
    rt::String data = entry ? entry->getString(u"data") : rt::String();
    auto skin = data.isNull() ? nullptr : rt::as<rt::BitmapData>(utils::Initialization::getInstance(data));
    if (!skin) {
        // Sizes may be set often, so a missing skin is logged once per object; the layer stays
        // empty.
        if (!_logged) utils::Log::print(u"TipBg", u"no skin for the style", STYLE, u"background.data", data);
        _logged = true;
        return;
    }
    // entry cannot be null here, since a skin is found only through its data.
    rt::Rectangle grid(entry->getNumber(u"x"), entry->getNumber(u"y"), entry->getNumber(u"w"), entry->getNumber(u"h"));
    rt::kit::BitmapGrid9Util::renderGrid9Shape(*_bgLayer->graphics(), skin, grid, rt::Rectangle(0, 0, w, h));
}

}  // namespace game::module
