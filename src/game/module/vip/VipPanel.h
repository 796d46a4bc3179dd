#pragma once
// The VIP window: the role's VIP level and gold, one privilege page per VIP level (the texts
// "26001xx", on the QQ platform "31001xx" from level 4, split on "_"), the recharge still needed
// for the shown level with its progress bar (animated one frame per 50 ms after a recharge), and
// the recharge: the passport SDK's payment ("ZanverPay" on "AppMain"), in the app the cash view
// of pay buttons ("APP_PAY" {name "Purchase Gold", fee, completeFun}), in the web build the
// recharge page. One panel for the run (an rt::Singleton, built in onCreated), made on the
// first showPanel; payments switched off (CommonNew::is_pay false) never open it.
//
//   VipPanel::showPanel();                              // the HUD's VIP link, the error handling
//   VipPanel::showPanel(rt::null, true, oldCash, vipUp); // after a recharge: the bar counts up
//
// Layout: GameUI.xml "vip" (parts, page, scrollBar, vipUpLink, vipTipList, cashlay cash1..cash8
// with view/property/numb/rmb91, mmcashlay cash1..cash8 with property/numb). Pay buttons: eight
// on "mm" (frames 1-8, placed and priced by mmcashlay), six elsewhere (frames 1, 4-8); on
// "91new" each carries the red label "金额:" + rmb91 + "元". A button whose amount is not a
// positive whole number is logged and pays nothing.
//
// A level whose requirement is 0 (or that has no row) is shown as reached. The progress timer,
// the role binding and the listeners end with the panel; the timer stops whenever it leaves the
// stage.
#include <array>
#include <cstdint>

#include "game/Forward.h"
#include "game/module/SinglePanel.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::vip {

class VipPanel : public SinglePanel, public rt::Singleton<VipPanel> {
    RT_CLASS(VipPanel, SinglePanel)
public:
    static constexpr const char16_t* PAY_NAME = u"Purchase Gold";

    static void showPanel(const rt::Value& value = rt::null, bool isShowMovie = false, std::uint32_t oldCash = 0,
                          bool vipUp = false);
    // Closes the panel when it was ever made.
    static void hidePanel();

    explicit VipPanel(Token);
    void onCreated(Token);

    // The parts of the layout, stored by name through the class table (an invisible stand-in
    // where the layout has none); showVip is the background's own switch, null without one.
    rt::Ref<rt::DisplayObject> mainbg, goldIcon, qqIcon, vipTreasureBox;
    rt::Ref<rt::InteractiveObject> showVip, cancelBtn, rechargeBtn;
    rt::Ref<rt::MovieClip> vipProgressBar;
    rt::Ref<display::GameTextField> qqYellowTxt, vipLevTxt, vipNextTxt, goldenTxt, vipShowTxt;
    rt::Ref<ui::Page1> page;
    rt::Ref<components::MyScrollBar> scrollBar;
    rt::Ref<components::TextLink> vipUpLink;
    rt::Ref<components::velmarComponents::List> vipTipList;
    rt::Ref<rt::Sprite> cashSp;
    // pay1Btn..pay8Btn (null past the channel's count).
    std::array<rt::Ref<rt::MovieClip>, 8> payBtns;

    std::uint32_t totVip() const { return _totVip; }
    std::uint32_t showVipLevel() const { return _showVipLevel; }
    std::int32_t stopInt() const { return _stopInt; }
    const rt::Ref<rt::Timer>& timer() const { return _myTimer; }
    // One map of VipTipVO a privilege page (element i: page i + 1).
    const rt::Ref<rt::Array>& vipTips() const { return _vipTips; }

    void setVIPShow(std::int32_t showVip);
    void setProgressBar(std::int32_t num);
    void descPage(std::uint32_t index);
    void showInit();

protected:
    void startup() override;
    void reset() override;
    void addToLayer() override;
    // Made, it is centred as a 526 x 447 box.
    void centreOnce() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void buildPayButtons(const ui::Layout& cashlay, const ui::Layout& mmcashlay);
    void goToBar(rt::TimerEvent& e);
    void resteTimer(rt::TimerEvent& e);
    void stopBar(std::int32_t frame);
    void pageChange(events::core::PageEvent& e);
    void showVipTreasureBox();
    void onRechargeBtn(rt::MouseEvent& e);
    void vipShowHandle(rt::MouseEvent& e);
    void payClick(rt::MouseEvent& e);
    void onCancelBtn(rt::MouseEvent& e);
    void vipUpLinkHandle(rt::MouseEvent& e);
    void completeFun();
    void checkUpVIPHandle();
    void changeRole(const rt::Value& value);
    void showView(bool privileges);
    bool withoutDiamond() const;
    void stageChange(rt::Event& e);

    bool _isShoeMovie = false;
    bool _isvipUp = false;
    std::uint32_t _showVipLevel = 0;
    std::uint32_t _oldCash = 0;
    std::int32_t _stopInt = 0;
    std::uint32_t _totVip = 13;
    ui::Layout _layout;
    rt::Ref<rt::Timer> _myTimer;
    rt::Ref<rt::Array> _vipTips;
    std::array<rt::String, 8> _payNumbs;
    rt::Connections _timerListeners;
    rt::Connections _completeListener;
    rt::Connections _shownListeners;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::vip
