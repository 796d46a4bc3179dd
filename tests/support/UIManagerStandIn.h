#pragma once
// A stand-in for the scene and window manager (Common::ui()) while the real one is not built:
// a sprite on the stage with the members the game calls, answering what the test sets and
// recording what it is asked to open.
//
//   auto ui = testsupport::UIManagerStandIn::install();   // on the stage, as Common::ui()
//   ui->loading = true;
//   ... ui->assistentOpened   // {"assistentTab|"}
//
// Its layers are named children, from the bottom: "uiFeatureLayer" (hidden at first, as in the
// real manager), "windowLayer" (the windows openWindow opens), "view3Layer" (panels),
// "tabFeatureLayer" (the feature views over window tabs) and "topLayer". closeAllWindow is
// counted; iMainHarbor answers mainHarbor, iCorps answers corps, showFight is recorded, the isShowMovie setter sets
// showMovie; iGameUI answers gameUI (a FakeGameUI in tests), chat answers chatWindow. The openers
// (showGovernor, showSkills) and lock are recorded; the loading bar members record their calls
// and do what the real manager does with loadBar when a test set one. The layer members (addToTopLayer,
// addToView3Layer, removeToTopLayer, centerToStage, panelModalTransparency) behave as the real
// manager's; hideGuide is counted. openWindow/closeWindow keep the record of open windows and
// the current-window record (MainVO nowWindow, nowPanelName) as the real manager does.
// UiFixture (tests/support/UiFixture.h) installs it for the UI toolkit's tests; the scenes'
// work replaces it with the real manager.
#include <functional>
#include <string>
#include <vector>

#include "game/common/interfaces/IUIManager.h"
#include "rt/Sprite.h"

namespace game::ui::main {
class LoadBar;
}

namespace testsupport {

class UIManagerStandIn : public rt::Sprite, public game::common::interfaces::IUIManager {
    RT_CLASS(UIManagerStandIn, rt::Sprite)
public:
    UIManagerStandIn();

    // Makes one, adds it to the stage and installs it as Common::ui().
    static rt::Ref<UIManagerStandIn> install();

    rt::Ref<rt::Stage> stage() const override { return rt::Sprite::stage(); }
    bool isShowMovie() const override { return showMovie; }
    rt::Ref<rt::Sprite> uiFeatureLayer() const override { return featureLayer; }
    bool isLoading() const override { return loading; }
    void showAssistent(const rt::String& panelName, const rt::String& category) override;
    rt::Ref<game::module::assistent::IAssistent> iAssistent() const override { return assistent; }
    rt::Ref<game::module::fight::IFight> iFight() const override { return fight; }
    void addToTopLayer(const rt::Ref<rt::DisplayObject>& obj) override;
    void addToView3Layer(const rt::Ref<rt::DisplayObject>& obj) override;
    void addToView3LayerAt(const rt::Ref<rt::DisplayObject>& obj, std::int32_t index) override;
    void removeToTopLayer(const rt::Ref<rt::DisplayObject>& obj) override;
    rt::Ref<game::components::ModalTransparency> panelModalTransparency() override;
    void hideGuide() override { ++hideGuideCalls; }
    void centerToStage(const rt::Ref<rt::DisplayObject>& display, double w, double h) override;
    rt::Ref<game::module::navigate::INavigate> iNavigate() const override { return navigate; }
    rt::Ref<rt::Sprite> tabFeatureLayer() const override { return tabLayer; }
    void closeAllWindow() override { ++closeAllWindowCalls; }
    rt::Ref<game::module::gameUI::IGameUI> iGameUI() const override { return gameUI; }
    bool closeWindow(const rt::Ref<rt::DisplayObject>& obj) override;
    void nowWindowPanelName(const rt::String& name) override;

    // Opens a window as the manager does: once on the window layer, shown, its panelName set
    // to panelName and recorded as the current window {type 1, instance, panelName}.
    void openWindow(const rt::Ref<rt::DisplayObject>& window, const rt::String& panelName = u"");
    // The open windows in the order opened, each with its panel name.
    struct OpenWindow {
        rt::Ref<rt::DisplayObject> window;
        rt::String panelName;
    };
    std::vector<OpenWindow> openWindows;
    void lock(bool value) override;
    void hideLoadBar() override;
    void showLoadBar(bool value) override;
    void showGovernor(const rt::String& panelName) override;
    void showSkills(const rt::String& panelName, const rt::Ref<game::vo::skills::SkillVO>& skillVO) override;
    rt::Ref<game::module::gameUI::chatnew::IChat> chat() const override { return chatWindow; }
    // Counted; with onGetLoginInfo set, that runs too (an end-to-end test asks the server).
    void getLoginInfo() override {
        ++getLoginInfoCalls;
        if (onGetLoginInfo) onGetLoginInfo();
    }
    int getLoginInfoCalls = 0;
    std::function<void()> onGetLoginInfo;
    void isShowMovie(bool value) override { showMovie = value; }
    rt::Ref<game::module::mainHarbor::IMainHarbor> iMainHarbor() const override { return mainHarbor; }
    rt::Ref<game::module::corps::ICorps> iCorps() const override { return corps; }
    // Recorded in fightsShown as "report|fid" (the report's text form).
    void showFight(const rt::Value& battleReport, const rt::String& fid) override;

    // What the members answer.
    bool showMovie = false;
    bool loading = false;
    rt::Ref<rt::Sprite> featureLayer;
    rt::Ref<rt::Sprite> windowLayer;
    rt::Ref<rt::Sprite> view3Layer;
    rt::Ref<rt::Sprite> tabLayer;
    rt::Ref<rt::Sprite> topLayer;
    rt::Ref<game::module::assistent::IAssistent> assistent;
    rt::Ref<game::module::fight::IFight> fight;
    rt::Ref<game::module::navigate::INavigate> navigate;
    rt::Ref<game::module::gameUI::IGameUI> gameUI;
    rt::Ref<game::module::gameUI::chatnew::IChat> chatWindow;
    rt::Ref<game::ui::main::LoadBar> loadBar;
    rt::Ref<game::module::mainHarbor::IMainHarbor> mainHarbor;
    rt::Ref<game::module::corps::ICorps> corps;
    std::vector<std::string> fightsShown;
    bool locked = false;

    // Every showAssistent, as "panelName|category".
    std::vector<std::string> assistentOpened;
    int hideGuideCalls = 0;
    int closeAllWindowCalls = 0;
    // Every lock, showGovernor ("panelName"), showSkills ("panelName|skill id", "panelName|" without
    // a skill), showLoadBar ("showLoadBar:true") and hideLoadBar ("hideLoadBar"), in order.
    std::vector<std::string> opened;

private:
    // Shows what was put on a layer (an IGameSprite with its show effect).
    static void showOnLayer(const rt::Ref<rt::DisplayObject>& obj);
    rt::Ref<game::components::ModalTransparency> modal_;
};

}  // namespace testsupport
