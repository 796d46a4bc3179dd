#pragma once
// The home harbour's departure scene. A cycle: onDisCover blocks all input, shows the home harbour
// when another scene is current (and waits for "MainHarborShowComplete" on "main"), fades the HUD
// and the harbour's side layers out (1 s), sails the flag ship out with its wake while the
// harbour fades (4 s), then announces "MainHarborManagerAllHideComplete" on "main" and either
// shows the discovery event panel (input free until the panel's return) or fades everything back
// in (0.5 s) and goes on to the discovery scene (EVENT_NONE, or no event) or the home harbour
// (EVENT_OTHER_SEA). The fade-in's end frees the input, opens the pending non-battle reports and
// ends the cycle (IS_DOING false).
//
//   MainHarborManager::getInstance()->onDisCover();
//
// The completions of the list tweens run their body once per cycle. When the harbour does not
// report its showing within SHOW_TIMEOUT_MS, the cycle goes on without it (logged once); a return
// called outside a cycle is logged and ignored, so the input blocker never stays on. The blocker
// (a ModalTransparency on the stage) is only on the stage during a cycle; the listener, the time-out
// and the tweens' completions go with the manager.
#include <vector>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::module::mainHarbor {

class MainHarborManager : public rt::Object, public rt::Singleton<MainHarborManager> {
    RT_CLASS(MainHarborManager, rt::Object)
public:
    static constexpr double SHOW_TIMEOUT_MS = 5000;

    explicit MainHarborManager(Token);
    void onCreated(Token);
    ~MainHarborManager() override;

    // A cycle is running (set by onDisCover, cleared by the end of the fade-in).
    static bool& IS_DOING();

    // Whether the discovery screen shows its small panel (written by the discovery's callers).
    bool isShowDiscoverSmallPanel = true;

    void onDisCover();
    void returnMainHarbor();
    void returnDiscover(bool isFromUncharted = false, bool isBattle = false);
    void battleReturnDiscover() { returnDiscover(false, true); }

    const rt::Ref<components::ModalTransparency>& transparency() const { return _transparency; }
    // The objects faded last (the fade-out list, then the fade-in list).
    const std::vector<rt::Ref<rt::Object>>& uiList() const { return _array; }

private:
    void onShowComplete(rt::Event* e = nullptr);
    void onShowTimeout();
    void onHideUIComplete();
    void onMove1Complete();
    void onAllHideComplete();
    void onShowAllUIComplete();
    bool startReturn(const char16_t* name);
    void removeTransparency();

    bool _isComplete = false;
    bool _isOnHideUICompleteDo = false;
    bool _timeoutLogged = false;
    rt::Ref<components::ModalTransparency> _transparency;
    rt::tween::Held<> _nowTweenMax;
    std::vector<rt::Ref<rt::Object>> _array;
    rt::Timers::Id _showTimeout = 0;
    rt::Connections _listeners;
    rt::Timers _timers;  // the last member: it goes first
};

}  // namespace game::module::mainHarbor
