#pragma once
// The QQ diamond daily gift panel (GameUI.xml qqDailyGifPanel): the daily packs in two columns
// (dalyBox, rows 60 apart, columns at 0 and 165), the yearly packs (yearBox, 25 apart) with the
// yearly take button takeBtn or the taken note takeGift, the player's diamond level icon
// (yellowSprit; the yellow level before the blue) and the six membership buttons.
//
// While the panel exists it follows the main model's QQ state: a new daily list, yearly list
// or info redraws its part at once (bindings, not called at first; also while closed). Rows are
// rebuilt from scratch. takeBtn takes the first yearly pack (TakeGiftEvent on "main");
// upYellowBtn/upBlueBtn open qq.yellow.url, the yearly buttons qq.yellow.year_url (only
// http/https pages open). The yearly button and note follow the yellow yearly membership on
// both platforms; with no yearly pack both are hidden.
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI {

class QQDailyGiftPanel : public SinglePanel1, public rt::Singleton<QQDailyGiftPanel> {
    RT_CLASS(QQDailyGiftPanel, SinglePanel1)
public:
    // Makes the one panel (centred on the stage) on the first call; then shows it with value
    // on the third view layer.
    static void showPanel(const rt::Value& value = rt::null);

    explicit QQDailyGiftPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<components::Button> takeBtn;
    rt::Ref<display::GameTextField> titleTxt, titleTxt2, takeGift;
    rt::Ref<rt::DisplayObject> yellowBg, blueBg, yellowBox, blueBox;
    rt::Ref<rt::DisplayObject> upYellowBtn, openYearYellowBtn, upYearYellowBtn, upBlueBtn, openYearBlueBtn, upYearBlueBtn;
    rt::Ref<rt::Sprite> dalyBox, yearBox, yellowSprit;
    rt::Ref<vo::qq::QQPacksVO> yearGift;

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void qqInfoUpdate(const rt::Value& info);
    void daliyPackUpdate(const rt::Value& list);
    void yearDaliyPackUpdate(const rt::Value& list);
    void takeYearGiftClick(rt::MouseEvent& e);
    void upYellowClick(rt::MouseEvent& e);
    void openYearYellowClick(rt::MouseEvent& e);

    rt::Connections _clicks;
    utils::bind::Bindings _bindings;  // last: goes first
};

}  // namespace game::module::gameUI
