#pragma once
// One diamond gift pack row of the QQ gift panels (GameUI.xml qqGiftItem): the pack's level
// icon, its take link takeGift and its reward tiles in spritLayer.
//
// setData(pack, isHaveTake): the level icon (class "010607" with the level, "010616" on the
// blue platform) at (-30, 15) for a pack of a level above 0, with the tip "010610"; the icon
// and the link show exactly when isHaveTake (the daily list). The link, for a pack of the
// player's own diamond level: "200232" with "1300001" (takes clicks) when the pack can be
// taken, with "010609" (no clicks) when not; hidden for another level. Each reward change is a
// tile, 10 px after the one before: a resource (SAILOR, SUPPLY, GOLD, COINS, MILITARY, MIRACLE,
// REPUTATION) is the frame "skin.bg.Bg50X50_2" with its icon and the amount (qqGiftItem.numtxt),
// tip "<title>：<amount>"; an item (CHEST ... SHIP) is a Pic50 of the static item whose hover
// opens the item tip. A change of another type adds no tile (logged). A click on the link
// dispatches TakeGiftEvent with the pack's pack_id on "main".
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/MovieClip.h"

namespace game::vo::common {
class ResourceResultVO;
}

namespace game::module::gameUI {

class QQGiftItem : public rt::MovieClip {
    RT_CLASS(QQGiftItem, rt::MovieClip)
public:
    QQGiftItem();

    rt::Ref<display::GameTextField> takeGift;
    rt::Ref<rt::Sprite> spritLayer;

    void setData(const rt::Ref<vo::qq::QQPacksVO>& value, bool isHaveTake = false);
    const rt::Ref<vo::qq::QQPacksVO>& getData() const { return _data; }
    // The level icon (null without one).
    const rt::Ref<rt::DisplayObject>& levelIcon() const { return _icon; }

private:
    void takeGiftClick(rt::MouseEvent& e);
    void itemMouseOver(rt::MouseEvent& e);
    void itemMouseOut(rt::MouseEvent& e);
    // Adds the tile of one reward at x; gives the x of the next one.
    double setRewards(const rt::Ref<vo::common::ResourceResultVO>& change, double x);

    rt::Ref<vo::qq::QQPacksVO> _data;
    rt::Ref<rt::DisplayObject> _icon;
    rt::String _numtxtProperty = u"";
    rt::Connections _listeners;  // last: goes first
};

}  // namespace game::module::gameUI
