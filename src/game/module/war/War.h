#pragma once
// The harbour war scene: one module for the run, over the HUD's sea background. Building it
// (onCreated) installs the scene's front controller controls::WarController, so the scene's own
// requests are handled from the first opening on, builds the layout node "war" (resultBtn) and
// the participation view, and lays the six parts out (UIPositionManager::initWarHandler) now
// and on every stage resize for the run. Each show takes the sea background under everything
// (once, when it is not already the scene's; it plays while shown and is paused when the scene is
// left, and a later show of the scene that still holds it leaves it standing), redraws (initData: the fleet grid, the
// target bar, the buff text) and listens on resultBtn, which opens WarResultPanel. Every reply
// of the scene's requests redraws it through initData.
//
//   auto m = War::instance();   // made on first access, kept for the run
//
// Layout: War.xml "war" (resultBtn; WarParticipateSprite).

#include "game/Forward.h"
#include "game/module/Module.h"
#include "game/module/war/IWar.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::war {

class WarParticipateSprite;

class War : public Module, public IWar, public rt::Singleton<War> {
    RT_CLASS(War, Module)
public:
    explicit War(Token);
    void onCreated(Token);
    static rt::Ref<War> instance() { return getInstance(); }

    void initData() override;
    void initFleetListHandler();
    void initWarBottomBarDataHandler();
    void initWarBuffDataHandler();

    rt::Ref<components::Button> resultBtn;
    const rt::Ref<WarParticipateSprite>& warParticipateSprite() const { return _warParticipateSprite; }

protected:
    void startup() override;
    void reset() override;

private:
    void initPositionResize();
    void resultBtnClick(rt::MouseEvent& e);

    rt::Ref<WarParticipateSprite> _warParticipateSprite;
    rt::Connections _listeners;       // for the run
    rt::Connections _shownListeners;  // the last member: it goes first
};

}  // namespace game::module::war
