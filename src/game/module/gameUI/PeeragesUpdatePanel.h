#pragma once
// The peerage promotion panel: a figure, the frame and the title art of the new peerage play in
// (first phase: each clip's frames at the layout's `speed` frames a second), then the four caps
// (role level, ships, partners, trade routes) appear row after row with their old and new values
// and a flash, followed by the new peerage's introduction and the back button. The close and back
// buttons remove it and let the guide go on (GuideManager::checkData). Built from the element
// "peeragesUpdateMC" of the "GameUI" document. A zero or missing speed makes every clip's
// duration 0. The second phase's one-shot timer is cancelled by closing and with the panel.
//
//   PeeragesUpdatePanel::showMC(true);             // made when needed, then shown
//   auto panel = PeeragesUpdatePanel::instance();  // null until first shown
#include <vector>

#include "game/Forward.h"
#include "game/module/Module.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"
#include "rt/Value.h"

namespace game::module::gameUI {

class PeeragesUpdatePanel : public Module, public rt::Singleton<PeeragesUpdatePanel> {
    RT_CLASS(PeeragesUpdatePanel, Module)
public:
    explicit PeeragesUpdatePanel(Token);
    void onCreated(Token);
    ~PeeragesUpdatePanel() override;
    // The one panel; null until it was first shown.
    static rt::Ref<PeeragesUpdatePanel> instance();
    // Makes the panel when needed, fills it from MainVO::role, closes every window, hides the
    // guide and shows the panel over the dimming layer on the view-3 layer.
    static void showMC(const rt::Value& value = rt::null);

    // Fills the panel from the role and starts its animation.
    void setValue(const rt::Value& value);
    // The role it was filled from (null before).
    const rt::Value& value() const { return _value; }

    rt::Ref<display::GameTextField> titleText, infoText;
    rt::Ref<components::Button> backUpBtn;

    std::int32_t speed() const { return _speed; }
    const rt::Ref<rt::MovieClip>& npcMc() const { return _npcMc; }
    const rt::Ref<rt::MovieClip>& npcImg() const { return _npcImg; }
    const rt::Ref<rt::MovieClip>& peeragesMc() const { return _peeragesMc; }
    // The panel's frame, the back its caps and texts stand on.
    const rt::Ref<rt::MovieClip>& panelMc() const { return _panelMc; }
    const rt::Ref<rt::InteractiveObject>& closeBtn() const { return _closeBtn; }
    // The four rows' value fields: level, ships, partners, trade routes.
    std::vector<rt::Ref<display::GameTextField>> values() const { return {_leveText, _shipText, _partnerText, _lineText}; }

protected:
    void reset() override;

private:
    void textMcComplete();
    void closeClick(rt::MouseEvent& e);
    void initPositionResize(rt::Event* e = nullptr);
    double duration(const rt::Ref<rt::MovieClip>& clip) const;
    void play(const rt::Ref<rt::MovieClip>& clip, double seconds, double delay);
    void appear(const rt::Ref<rt::DisplayObject>& obj, double seconds, double delay);
    void onResize(rt::Event& e) { initPositionResize(&e); }

    rt::Value _value = rt::null;
    rt::Ref<vo::main::RoleVO> _roleVO;
    std::int32_t _speed = 0;
    rt::Ref<rt::MovieClip> _npcMc, _npcImg, _panelMc, _textMc, _peeragesMc, _levemc, _shipmc, _partnermc, _linemc;
    rt::Ref<rt::InteractiveObject> _closeBtn;
    rt::Ref<display::GameTextField> _leveText, _shipText, _partnerText, _lineText;
    std::vector<rt::Ref<rt::tween::TweenMax>> _tweens;
    rt::Timers::Id _phaseTwo = 0;
    rt::Timers _timers;
    rt::Connections _listeners;  // last: goes first
};

}  // namespace game::module::gameUI
