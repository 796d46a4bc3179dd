#pragma once
// The church window (blessings): a tabbed window titled "200300" with the npc of the church
// layout, made once on the first instance() and kept for the run. Its tabs, in order: the
// blessing tab (BlessTab, "blessTab"), the ship blessing slot tab (AddtionTab, "addtionTab",
// which also receives the slot requests' results) and the fragment tab (FragmentComposeTab,
// "fragmentTab"). Opened with no tab name ("reliefTab", the HUD's church button, a name of no tab
// here) the UI manager shows its first open tab. Each tab's "close" event closes the window.
//
//   auto m = Church::instance();   // made on first access, kept for the run

#include "game/module/Forward.h"
#include "game/module/TabWindow.h"
#include "game/module/church/IChurch.h"
#include "rt/Singleton.h"

namespace game::module::church {

class Church : public TabWindow, public IChurch, public rt::Singleton<Church> {
    RT_CLASS(Church, TabWindow)
public:
    explicit Church(Token);
    void onCreated(Token);
    static rt::Ref<Church> instance() { return getInstance(); }

    // The blessing tab (made with the window).
    const rt::Ref<BlessTab>& getBlessTab() const { return blessTab_; }
    // The ship blessing slot tab (made with the window).
    const rt::Ref<AddtionTab>& getAddtionTab() const { return addtionTab_; }
    // The fragment tab (made with the window).
    const rt::Ref<FragmentComposeTab>& getFragmentComposeTab() const { return fragmentComposeTab_; }
    // The blessing tab's first priest on the stage, null while no priest shows.
    rt::Ref<rt::Point> getBlessPoint() override;

private:
    void init();
    void onClose(rt::Event& e);

    rt::Ref<BlessTab> blessTab_;
    rt::Ref<AddtionTab> addtionTab_;
    rt::Ref<FragmentComposeTab> fragmentComposeTab_;
    rt::Connections _listeners;
};

}  // namespace game::module::church
