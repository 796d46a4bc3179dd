#pragma once
// The QQ diamond new-player gift panel (GameUI.xml qqNewGifPanel): the new-player packs in one
// row (_giftSprit, 50 apart), the take-or-close button cancelBtn and the membership buttons. It
// has no bindings: setValue fills it from the main model's QQ state.
//
// cancelBtn reads "1300001" for a member of the platform's diamond, "1300004" otherwise; a
// member's click takes the first new-player pack (TakeGiftEvent on "main"; none without one),
// then every click closes the panel. The four membership buttons open qq.yellow.url (only
// http/https pages open).
#include <vector>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI {

class QQNewGiftPanel : public SinglePanel1, public rt::Singleton<QQNewGiftPanel> {
    RT_CLASS(QQNewGiftPanel, SinglePanel1)
public:
    // Makes the one panel (centred on the stage) on the first call; then shows it with value
    // on the third view layer.
    static void showPanel(const rt::Value& value = rt::null);

    explicit QQNewGiftPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<rt::DisplayObject> yellowBox, blueBox;
    rt::Ref<components::Button> cancelBtn;
    rt::Ref<display::GameTextField> titleTxt, infoTxt;
    rt::Ref<rt::DisplayObject> upYellowBtn, openYellowBtn, upBlueBtn, openBlueBtn;
    rt::Ref<rt::Sprite> giftSprit() const { return _giftSprit; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void openYellowClick(rt::MouseEvent& e);
    void cancelBtnClick(rt::MouseEvent& e);

    rt::Ref<vo::main::QQVO> _qqVO;
    std::vector<rt::Ref<vo::qq::QQPacksVO>> _qqNewGift;
    rt::Ref<rt::Sprite> _giftSprit;
    rt::Connections _clicks;  // last: goes first
};

}  // namespace game::module::gameUI
