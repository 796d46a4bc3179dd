#pragma once
// The clear-cool-down dialog: a question line, the gold price of ending the cool-down now (the
// clearing rule of Logic::getClearCDMemoy, the study rule for "study" and "study2"), the
// do-not-ask-again box of the cool-down's auto-buy key (none for "report"), and, for a
// cool-down without a price per second, the free-level notice of its static record instead of
// the price. OK clears: the caller's request function gets hasCD back (the cool-down check of
// CDRequestManager), or, without one, "role/clear_cd" goes out with the name and ordinal.
//
//   BuyCDPanel::showPanel(rt::make<GetCDInfoEvent>(title, record, leftTime, u"story", 0));
//
// One dialog for the run, titled by the first value's showTitle. Layout: GameUI.xml
// "supplementCD" (topTitle, goldText, woringtxt).
#include <functional>

#include "game/Forward.h"
#include "game/module/BuyBasicSinglePanel.h"

namespace game::module::gameUI {

class BuyCDPanel : public BuyBasicSinglePanel, public rt::Singleton<BuyCDPanel> {
    RT_CLASS(BuyCDPanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<BuyCDPanel>::Token;
    using rt::Singleton<BuyCDPanel>::getInstance;
    using rt::Singleton<BuyCDPanel>::exists;
    using rt::Singleton<BuyCDPanel>::existing;

    // The caller's request, sent after the clearing (autoCD: spend gold on the cool-down).
    using RequestFun = std::function<void(bool autoCD)>;

    explicit BuyCDPanel(Token);
    void onCreated(Token);

    // Opens the one dialog for the cool-down of value and keeps requestFun (may be empty),
    // hasCD and requestHasCD for after the clearing.
    static void showPanel(const rt::Ref<events::role::GetCDInfoEvent>& value, RequestFun requestFun = {},
                          bool hasCD = false, bool requestHasCD = false);
    // The auto-buy key of a cool-down name: "study2" is stored as "study".
    static rt::String getCDName(const rt::String& key);

    // Fills the dialog from the held cool-down (the argument is not read).
    void setValue(const rt::Value& value = rt::null) override;

    // What the dialog holds since the last showPanel.
    rt::Ref<events::role::GetCDInfoEvent> value;
    RequestFun requestFun;
    bool hasCD = false;
    bool requestHasCD = false;

    rt::Ref<display::GameTextField> topTitle, goldText, woringtxt;

private:
    void request();
};

}  // namespace game::module::gameUI
