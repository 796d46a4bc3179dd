/*
 * Assembles the cell a reward strip shows for one resource and supplies the two strings that go
 * with it. The background and the amount become siblings on the strip, while the icon is a child
 * of the background, so moving the background carries the icon but not the amount.
 */
#include "game/module/gameUI/RewardResourceCell.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

namespace game::module::gameUI {

ResourceCell addResourceCell(rt::DisplayObjectContainer& strip, const rt::String& type, const rt::String& numProperty,
                             double iconX, double iconY) {
    ResourceCell cell;
    cell.bg = rt::as<rt::Sprite>(utils::Initialization::getInstance(u"skin.bg.Bg50X50_2"));
    if (!cell.bg) {
        // The flag is static, so a missing skin is logged once per run and not once per cell; the
        // plain sprite still gives the icon a parent.
        static bool reported = false;
        if (!reported) utils::Log::print(&strip, u"no reward background skin");
        reported = true;
        cell.bg = rt::make<rt::Sprite>();
    }
    cell.bg->setName(u"rewardBg");
    strip.addChild(cell.bg);
    cell.amount = rt::make<display::GameTextField>();
    cell.amount->setName(u"numtxt");
    cell.amount->setColor(0);
    cell.amount->setSelectable(false);
    cell.amount->setMultiline(false);
    cell.amount->setAutoSize(u"left");
    // Comes after the defaults above, so that the strip's own property has the last word on them.
    if (!numProperty.isEmpty()) utils::Initialization::init(cell.amount, nullptr, rt::null, numProperty);
    strip.addChild(cell.amount);
    // A type of "gold" asks for the icon "gold_BIG".
    cell.icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(type + u"_BIG"), 50, 50, true, false);
    cell.icon->setName(u"icon");
    cell.icon->setX(iconX);
    cell.icon->setY(iconY);
    cell.bg->addChild(cell.icon);
    return cell;
}

rt::String rewardAmountProperty() {
    return ui::Layout::of(common::Constants::UIC_GAME_UI(), u"qqGiftItem/numtxt").key(u"property");
}

// A title of "Gold" and an amount of 1500 give "Gold：1500".
rt::String resourceTip(const rt::String& title, std::int32_t amount) {
    return title + u"\uFF1A" + rt::numberToString(amount);
}

}  // namespace game::module::gameUI
