#pragma once
// The seven-day login gift panel: the seven day cells (GiftDayItem "item0".."item6"), the
// rewards of today's pack (or of the next day's when today's is taken) and of the seventh day,
// and the take button. It asks for the days each time its show effect ends
// ("items/get_days_packs") and takes today's pack with "items/take_days_pack"; the item
// commands store each reply's "days_packs" and call initGiftDataHandler of the open panel.
//
// One panel (getInstance, made by the first showPanel and kept); the developer console and the
// online gift icon open it. todayVO, lastVO and tomorrowVO are only ever assigned: a refresh
// that finds no takeable day keeps the earlier today (the take button is hidden then). A day
// outside 1..7 touches no cell.
//
// Layout: GameUI.xml "GiftPanel" (config width/height, takeBtn, takeBtn2, cancelBtn, titleText,
// titleText2, GiftDayItem0..6, todayReward, lastDayReward, and the cell node GiftDayItem).
#include <array>
#include <string>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::activity {

// One day of the panel: the day picture ("gift", with the marks "ship" for today and "flag" for
// taken), the caption of the day and, under the pointer, the day's reward tip.
class GiftDayItem : public rt::Sprite {
    RT_CLASS(GiftDayItem, rt::Sprite)
public:
    explicit GiftDayItem(std::uint32_t i = 0);

    rt::Ref<rt::MovieClip> gift;
    rt::Ref<display::GameTextField> titleText;
    rt::Ref<vo::item::GiftDaySimpleVO> data;

    void setData(const rt::Ref<vo::item::GiftDaySimpleVO>& value) { data = value; }
    // The marks of the picture (null when the skin has none).
    rt::Ref<rt::DisplayObject> mark(const rt::String& name) const;

private:
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);

    rt::Connections _listeners;
};

class GiftPanel : public SinglePanel1, public rt::Singleton<GiftPanel> {
    RT_CLASS(GiftPanel, SinglePanel1)
public:
    explicit GiftPanel(Token);
    void onCreated(Token);

    // Opens the panel with value (made and centred on the first call).
    static void showPanel(const rt::Value& value = rt::null);

    void setValue(const rt::Value& value = rt::null) override;
    // Redraws the panel from the gift model's day packs (an empty or missing list keeps it).
    void initGiftDataHandler();
    // How often the panel was redrawn from the model.
    int redraws() const { return _redraws; }

    std::array<rt::Ref<GiftDayItem>, 7> items;
    rt::Ref<utils::HashMap> giftHashMap;
    rt::Ref<inn::RewardSprite> todayReward, lastDayReward;
    rt::Ref<vo::item::GiftDaySimpleVO> todayVO, lastVO, tomorrowVO;
    rt::Ref<components::Button> takeBtn, takeBtn2, cancelBtn;
    rt::Ref<display::GameTextField> titleText, titleText2;

protected:
    void startup() override;
    void reset() override;

private:
    void initGiftHandler();
    void takeBtnClickHandler(rt::MouseEvent& e);

    int _redraws = 0;
    rt::Connections _clicks;  // last: goes first
};

}  // namespace game::module::gameUI::worldActivity::activity
