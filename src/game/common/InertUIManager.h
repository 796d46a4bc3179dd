/*
 * Implements the UI manager interface with bodies that do nothing: commands return at once and
 * questions are answered with null, false or 0. The class declares no fields, so no call can
 * influence a later one, and calls may come in any order. What a setter is given is dropped and
 * cannot be read back from the getter of the same name.
 */
#pragma once
// The scene and window manager Common::ui() gives before the game has set its own (and after
// it was unset): a quiet one that shows nothing, holds no layer, window, module or stage and
// answers every question as an empty manager would (false, 0, null). A view made before the
// game's interface is up (the start-up, a test that builds one view alone) calls it as it calls
// the real one, and nothing happens; Common::hasUi() tells the two apart for the few callers
// that act otherwise while there is no manager.
#include "game/common/interfaces/IUIManager.h"
#include "rt/Object.h"

namespace game::common {

// Each override needs a body here even when it has nothing to do: a pure virtual added to
// IUIManager without one would make this class abstract, and it could no longer be created.
class InertUIManager : public rt::Object, public interfaces::IUIManager {
    RT_CLASS(InertUIManager, rt::Object)
public:
    // A caller that wants to listen on the stage has to test for null first, as there is none to
    // attach to.
    rt::Ref<rt::Stage> stage() const override { return nullptr; }
    // Stays false even after isShowMovie(true), since the setter overload below keeps nothing.
    bool isShowMovie() const override { return false; }
    rt::Ref<rt::Sprite> uiFeatureLayer() const override { return nullptr; }
    bool isLoading() const override { return false; }
    // Null here, as for the other module getters: a caller must test the result before calling
    // through it.
    rt::Ref<module::assistent::IAssistent> iAssistent() const override { return nullptr; }
    rt::Ref<module::fight::IFight> iFight() const override { return nullptr; }

    // The object handed in is neither parented nor referenced, so it lives only as long as the
    // caller's own reference.
    void addToTopLayer(const rt::Ref<rt::DisplayObject>&) override {}
    void addToView3Layer(const rt::Ref<rt::DisplayObject>&) override {}
    void addToView3LayerAt(const rt::Ref<rt::DisplayObject>&, std::int32_t) override {}
    void removeToTopLayer(const rt::Ref<rt::DisplayObject>&) override {}
    rt::Ref<components::ModalTransparency> panelModalTransparency() override { return nullptr; }
    void hideGuide() override {}
    void centerToStage(const rt::Ref<rt::DisplayObject>&, double, double) override {}
    rt::Ref<module::navigate::INavigate> iNavigate() const override { return nullptr; }

    rt::Ref<rt::Sprite> tabFeatureLayer() const override { return nullptr; }
    void closeAllWindow() override {}
    rt::Ref<module::gameUI::IGameUI> iGameUI() const override { return nullptr; }

    // False tells the caller that no window was closed, whatever object was passed.
    bool closeWindow(const rt::Ref<rt::DisplayObject>&) override { return false; }
    void nowWindowPanelName(const rt::String&) override {}

    void lock(bool) override {}
    void hideLoadBar() override {}
    void showLoadBar(bool) override {}
    rt::Ref<module::gameUI::chatnew::IChat> chat() const override { return nullptr; }

    void getLoginInfo() override {}

    void isShowMovie(bool) override {}
    rt::Ref<module::mainHarbor::IMainHarbor> iMainHarbor() const override { return nullptr; }

    // Null even after the setter below was called with a display object.
    rt::Ref<rt::DisplayObject> background() const override { return nullptr; }
    void background(const rt::Ref<rt::DisplayObject>&) override {}
    rt::Ref<rt::Sprite> guideLayer() const override { return nullptr; }
    void addToRimLayer(const rt::Ref<rt::DisplayObject>&) override {}
    void removeToView3Layer(const rt::Ref<rt::DisplayObject>&) override {}
    void stageQuality(const rt::String&) override {}
    void openWindow(const rt::Ref<rt::DisplayObject>&, bool, const rt::Value&) override {}
    void returnOldSecne() override {}
    void setOldWindowName(const rt::String&) override {}

    // The request is not queued: a window asked for here does not appear once the real manager is
    // set, so the caller has to ask again.
    void open(const rt::String&, const rt::Ref<rt::DynObject>&) override {}

    rt::Ref<module::mainCity::IMainCity> iMainCity() const override { return nullptr; }
    // Both sizes are 0, so code that divides by them or centres on them must allow for zero.
    std::int32_t appDistance() const override { return 0; }
    std::int32_t appHeight() const override { return 0; }
    void loginFinish() override {}
    void getPlayerInfo() override {}

    rt::Ref<module::story::IStory> iStory() const override { return nullptr; }
    rt::Ref<module::discover::IDiscover> getDiscover() const override { return nullptr; }
    rt::Ref<module::guild::IGuild> getGuild() const override { return nullptr; }
    rt::Ref<module::task::ITask> getTask() const override { return nullptr; }
    rt::Ref<module::gameUI::PeeragesUpdatePanel> getPeeragesUpdatePanel() const override { return nullptr; }
    rt::Ref<module::skills::ISkills> iSkills() const override { return nullptr; }
    rt::Ref<module::uncharted::IUncharted> getUncharted() const override { return nullptr; }
    rt::Ref<module::corsair::ICorsair> getCorsair() const override { return nullptr; }
    rt::Ref<module::shipyard::IShipyard> iShipYard() const override { return nullptr; }
    rt::Ref<module::item::IItem> iItem() const override { return nullptr; }
    rt::Ref<module::information::IInformation> iInformation() const override { return nullptr; }
    rt::Ref<module::church::IChurch> iChurch() const override { return nullptr; }
    rt::Ref<module::corps::ICorps> iCorps() const override { return nullptr; }
    rt::Ref<module::partners::IPartners> iPartner() const override { return nullptr; }
    rt::Ref<module::fleet::IFleet> iFleet() const override { return nullptr; }
    rt::Ref<module::governor::IGovernor> iGovernor() const override { return nullptr; }
    rt::Ref<module::war::IWar> iWar() const override { return nullptr; }
    rt::Ref<module::kuafushop::IKuafuShop> iKuafuShop() const override { return nullptr; }

    // The wish is not remembered for a later manager, which must be told again.
    void setMouseWheelSceneChangeHandler(bool, const rt::String&) override {}
    void startMapDrag(const rt::Ref<rt::DisplayObject>&) override {}
    void stopMapDrag(const rt::Ref<rt::DisplayObject>&) override {}
};

}  // namespace game::common
