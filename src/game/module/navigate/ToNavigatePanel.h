#pragma once
// The voyage's confirmation: the harbour the fleet lies in, the target, the supplies the voyage
// needs and its cool-down text, and a box that skips the voyage's animation (stored per user
// under "navigate"/"navigateisskip"; never stored: ticked in the application build, not on the
// web). One panel for the run (376 x 227, "singlePanel2", layout "toNavigatePanel" of the
// navigation layout).
//
// okBtn runs the cool-down checks of the kind of voyage and then sends it on
// "game.module.navigate.Navigate":
//   - inside the Mediterranean: the sailing check, then NavigateSailEvent with the check's autoCD
//     and isskip = the box;
//   - from one region into another that is not the Mediterranean: the sailing check, the voyage
//     check ("200461"), then NavigateSailNorthSeaEvent with autoCD set when either check
//     answered it (the player cleared, or lets the client clear, the sailing or the voyage
//     cool-down);
//   - any other voyage (inside another sea, back into the Mediterranean): the sailing check, then
//     NavigateSailNorthSeaEvent with the check's autoCD.
// A missing sailing or voyage cool-down record is replaced by an empty one first. A check that
// does not go on (the player declines a purchase) leaves the panel open and sends nothing.
//
// A new player (below level 11) sailing to a newly opened harbour (Common::IS_GO_TO_NEW_HARBOR)
// never sees the panel: it closes at once and confirms itself 1200 ms later. Cancel clears
// Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR; hiding the panel by any means clears
// Common::IS_GO_TO_NEW_HARBOR. In the application build two small info buttons open the harbour
// tips of both harbours.
//
//   ToNavigatePanel::showPanel(rt::Value(discoverSimpleHarborVO));
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"

namespace game::module::navigate {

class ToNavigatePanel : public SinglePanel1, public rt::Singleton<ToNavigatePanel> {
    RT_CLASS(ToNavigatePanel, SinglePanel1)
public:
    static constexpr std::uint32_t SELF_CONFIRM_DELAY = 1200;
    static constexpr const char16_t* STORE_MODULE = u"navigate";
    static constexpr const char16_t* STORE_KEY = u"navigateisskip";

    static void showPanel(const rt::Value& value = rt::null);

    explicit ToNavigatePanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;
    // The confirm action (okBtn, or the self-confirmation).
    void toNavigateHandle(rt::MouseEvent* e = nullptr);
    // The cancel action (cancelBtn).
    void backHandle(rt::MouseEvent* e = nullptr);
    // The continuations of the checks.
    void requestFun(bool autoCD);
    void requestFun2(bool autoCD);

    const rt::Ref<vo::discover::DiscoverSimpleHarborVO>& discoverSimpleHarborVO() const { return _discoverSimpleHarborVO; }
    const rt::Ref<components::CheckBox>& checkBox() const { return _checkBox; }
    // Whether a self-confirmation is pending.
    bool confirming() const { return _confirmId != 0; }

    rt::Ref<rt::DisplayObject> supplyIcon;
    rt::Ref<rt::MovieClip> RudderImg;
    rt::Ref<display::GameTextField> nowharbor, toharbor, supplyTxt, timesTxt;
    rt::Ref<components::Button> okBtn, cancelBtn;
    // Application build only (null on the web).
    rt::Ref<rt::DisplayObject> increaseBtn, increaseBtn2;

protected:
    void startup() override;
    void reset() override;

private:
    // The voyage goes into a region that is neither the fleet's nor the Mediterranean.
    bool toAnotherSea() const;
    bool insideMediterranean() const;
    void checkboxClick(rt::MouseEvent& e);
    void okClick(rt::MouseEvent& e);
    void cancelClick(rt::MouseEvent& e);
    void initBtnHandler();
    void increaseBtnClickHandler(rt::Event& e);
    void increaseBtnClickHandler2(rt::Event& e);
    void confirmLater();
    void restoreCheckBox();

    rt::Ref<vo::discover::DiscoverSimpleHarborVO> _discoverSimpleHarborVO;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<components::CheckBox> _checkBox;
    rt::Timers::Id _confirmId = 0;
    rt::Timers _timers;
    rt::Connections _shownListeners;  // okBtn, cancelBtn and the box, from startup to reset
};

}  // namespace game::module::navigate
