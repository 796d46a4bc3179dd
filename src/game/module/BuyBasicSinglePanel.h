#pragma once
// The base of the purchase questions: a free content area (body) over a price line in gold,
// Q points or coins, a do-not-ask-again check box bound to the auto-buy setting of the request's
// key and type, a tip line and confirm / cancel. Built from GameUI.xml "buyPanel" (line1 with
// line11..line13, line2 with isShowCheckBox, the tip text and okBtn / cancelBtn).
//
//   class RenamePanel : public BuyBasicSinglePanel {
//       RenamePanel() : BuyBasicSinglePanel(lang(u"020101"), u"renamePanel") { /* fill body */ review(); }
//       void setValue(const rt::Value& v) override { /* read v */ BuyBasicSinglePanel::setValue(request); }
//   };
//
// setValue takes a request object (gold, payType, confirmFun, cancelFun, isCloseNow, hasCD,
// requestHasCD, isShowConfirmBtn; the functions are rt::Function values, the confirm one called
// with hasCD when requestHasCD, else with no argument;, key, type, setX / setY). With the auto-buy setting of its key
// and type on, the request is confirmed at once and nothing shows. A confirm function that asks
// the next question on this panel (setValue inside its own click) leaves that question shown. The panel and the shared dim
// layer are moved above everything else on the top layer, so a purchase over another panel
// dims that panel too. The shared panel of showPanel is the class's rt::Singleton; a purchase
// panel class of its own (PayPanel) comes from it with the title constructor and is the
// singleton of its own class.
//
// A panel class of its own builds its request with purchaseRequest: the price, the member to call
// on confirm (called only while the panel lives) and the fields it names (Purchase); what the
// request leaves out keeps the panel's current value:
//
//   BuyBasicSinglePanel::setValue(rt::Value(
//       purchaseRequest(this, &RenamePanel::request, price, {.payType = QD_TYPE, .noAutoBuy = true, .keepOpen = true})));
#include <cstdint>
#include <optional>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Forward.h"
#include "rt/Function.h"
#include "rt/Point.h"
#include "rt/Weakly.h"

namespace game::module {

class BuyBasicSinglePanel : public SinglePanel1, public rt::Singleton<BuyBasicSinglePanel> {
    RT_CLASS(BuyBasicSinglePanel, SinglePanel1)
public:
    static constexpr std::uint32_t GOLD_TYPE = 1;
    static constexpr std::uint32_t COINS_TYPE = 2;
    static constexpr std::uint32_t QD_TYPE = 3;
    // Opens the shared panel (titled "确定") with the request.
    static void showPanel(const rt::Value& value = rt::null);

    // The shared panel.
    explicit BuyBasicSinglePanel(Token);
    BuyBasicSinglePanel(const rt::String& title, const rt::String& panelName,
                        const rt::String& confirmLabelID = u"010301", const rt::String& canelLabelID = u"010605");

    void setValue(const rt::Value& value = rt::null) override;
    void setPay(std::int32_t gold, std::uint32_t payType);
    void review();
    void reviewBySize(double width, double height);
    // The height at which the bottom box (30 above the bottom edge) starts below the body's
    // lowest text; review() takes it unless a size was set.
    double heightForBody();
    // The stage point at which to point at the confirm button, or none while it is hidden.
    std::optional<rt::Point> getOkBtnPoint();

    rt::Ref<rt::Sprite> body;
    rt::Ref<rt::kit::GVBox> bottomBox;
    rt::Ref<rt::kit::GView> line1HBox;
    rt::Ref<rt::kit::GHBox> line11HBox, line12HBox, line13HBox;
    rt::Ref<display::GameTextField> goldText1, goldText2, goldText3;
    rt::Ref<rt::DisplayObject> goldIcon, qdianIcon, coinsIcon;
    rt::Ref<rt::kit::GView> line2HBox;
    rt::Ref<rt::kit::GView> buttonHbox;
    rt::Ref<components::Button> okBtn, cancelBtn;
    rt::Ref<components::CheckBox> isShowCheckBox;
    rt::Ref<display::GameTextField> tipTextField;

protected:
    // The fields a request of purchaseRequest names besides gold and confirmFun.
    struct Purchase {
        std::optional<std::uint32_t> payType{};  // payType; none leaves the panel's
        bool noAutoBuy = false;                // info, key and type empty: no do-not-ask-again box
        bool keepOpen = false;                 // isCloseNow false: the panel closes itself once it sends
    };
    template <class Panel>
    static rt::Ref<rt::DynObject> purchaseRequest(Panel* panel, void (Panel::*confirm)(), const rt::Value& gold,
                                                  const Purchase& fields) {
        return purchaseRequest(
            gold,
            rt::makeFunction(rt::weakly(panel, [panel, confirm](const std::vector<rt::Value>&) { (panel->*confirm)(); })),
            fields);
    }
    static rt::Ref<rt::DynObject> purchaseRequest(const rt::Value& gold, const rt::Ref<rt::Function>& confirm,
                                                  const Purchase& fields);

    void setSize(double w, double h);
    void reset() override;

private:
    void onClick();
    void onCancelClick();
    void okClicked(rt::MouseEvent& e);
    void cancelClicked(rt::MouseEvent& e);
    void layoutBoxes();

    rt::Ref<rt::Function> _confirmFun;
    rt::Ref<rt::Function> _cancelFun;
    rt::String _key, _type;
    std::int32_t _gold = 0;
    std::uint32_t _payType = GOLD_TYPE;
    bool _isCloseNow = true;
    bool _isShowConfirmBtn = false;
    bool _hasCD = false;
    bool _requestHasCD = false;
    // Counts the questions taken: a confirm that asks the next one leaves that one open.
    std::uint64_t _asked = 0;
    std::uint32_t iWidth = 0, iHeight = 0;
    rt::Connections _buyListeners;  // the last member: it goes first
};

}  // namespace game::module
