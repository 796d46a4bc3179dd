#pragma once
// The UI toolkit's tests: a manual clock, a storage folder and the symbol registry (SymbolFixture),
// a stage of a settable size whose resizes reach CommonNew::onStageResize (and announce
// "gameStageResize"), the UI manager (game::common::UIManager on the stage, reached through
// testsupport::TestUI) as Common::ui(), and a fixture configuration (styles and texts) as
// CommonNew::config().
//
//   class TipBgTest : public UiFixture {};
//   TEST_F(TipBgTest, Draws) {
//       setStyle("tipPanel", R"({"background": {"data": "Skin", "x": 4, "y": 4, "w": 8, "h": 8}})");
//       defineSymbols(R"([{"name": "Skin", "kind": "BitmapData", "size": [16, 16]}])");
//       setStageSize(1136, 640);
//       input().move(10, 10);  advance(300);
//   }
//
// web() / app() set AppConfig::isApp() (the app build by default, as the client starts) and
// recompute the game area for it.
// loadContentStyles() reads the styles of content/'s Component.xml and defineContentLibrary
// one of content/'s symbol catalogues, for the content tests of widgets.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "rt/Connections.h"
#include "support/SymbolFixture.h"

namespace rt {
class InputDriver;
class Stage;
}  // namespace rt
namespace game::common {
class UIManager;
}
namespace game::components {
class Button;
}
namespace game::ui::main {
class LoadBar;
}

namespace testsupport {

// Styles by component id and texts by text id; a missing id reads "error id_" + id, and every
// such id is kept in missingTexts.
class FixtureConfig : public game::common::interfaces::IConfig {
    RT_CLASS(FixtureConfig, game::common::interfaces::IConfig)
public:
    std::map<rt::String, rt::Value> styles;
    std::map<rt::String, rt::String> texts;
    std::vector<rt::String> missingTexts;

    // A style from its JSON text.
    void setStyle(const std::string& name, const std::string& json);

    void initUIConfig() override {}
    void loadXmlUIConfig() override {}
    void initLanguage() override {}
    void initResConfig() override {}
    rt::Ref<rt::XMLList> getResConfig(const rt::String&) override { return nullptr; }
    rt::String getLanguage(const rt::String& id) override;
    rt::Value getStyle(const rt::String& name) override;
};

// Every style of content/assets/xml/UIConfigs/Component.xml by component id.
std::map<rt::String, rt::Value> contentStyles();

// A value of the UI manager read and written through its own members.
template <class T>
struct ManagerValue {
    std::function<T()> get;
    std::function<void(const T&)> set;
    operator T() const { return get(); }
    T operator->() const { return get(); }
    ManagerValue& operator=(const T& v) {
        set(v);
        return *this;
    }
};

// The real UI manager as the tests reach it:
//
//   auto ui = testsupport::TestUI::install();   // UIManager on the stage, as Common::ui()
//   ui->gameUI = hud;                            // the manager's HUD slot
//   ui->openWindow(window, u"formationTab");     // opened on that tab (even a locked one)
//   ui->topLayer->numChildren();  ui->opened;    // a layer; the calls not built yet
//
// The layers by their display names (featureLayer is "uiFeatureLayer", tabLayer
// "featureLayer"), the module slots (references into UIManager::modules()), opened: every call
// of a member whose body comes later, in order ("showGovernor:peeragesTab",
// "showSkills:navigationTab|66", "showAssistent:assistentTab|", "showFight:report|fid",
// "loginGetLoginInfoResult:true", ...; testsupport::openerCalls()); hideGuideCalls counts the
// guide's hides (testsupport::guideHides()).
// loading = true puts a module loading bar on the top layer (false takes it off); locked reads
// the input lock. A test that calls the manager's own members (ui->manager->...) includes
// game/common/UIManager.h itself.
class TestUI : public rt::Object {
    RT_CLASS(TestUI, rt::Object)
public:
    explicit TestUI(const rt::Ref<game::common::UIManager>& m);
    // The manager (made on first use), added to the stage and installed as Common::ui().
    static rt::Ref<TestUI> install();

    const rt::Ref<game::common::UIManager> manager;
    const rt::Ref<rt::Sprite> bgLayer, sceneLayer, gameUILayer, featureLayer, windowLayer, tabLayer, view3Layer,
        topLayer, guideLayer, rimLayer;

    rt::Ref<game::module::gameUI::IGameUI>& gameUI;
    rt::Ref<game::module::gameUI::chatnew::IChat>& chatWindow;
    rt::Ref<game::module::mainHarbor::IMainHarbor>& mainHarbor;
    rt::Ref<game::module::fight::IFight>& fight;
    rt::Ref<game::module::navigate::INavigate>& navigate;
    rt::Ref<game::module::corps::ICorps>& corps;
    rt::Ref<game::module::assistent::IAssistent>& assistent;
    std::vector<std::string>& opened;

    ManagerValue<bool> showMovie;
    ManagerValue<bool> loading;
    ManagerValue<bool> locked;
    ManagerValue<rt::Ref<game::ui::main::LoadBar>> loadBar;
    // How often a recorded member was called, and the arguments of each call ("a|b"), the home
    // scenes' openers (showMainCity, ...) included.
    int count(const std::string& name) const;
    std::vector<std::string> calls(const std::string& name) const;
    ManagerValue<int> hideGuideCalls;

    // The open windows in the order opened, each with the tab it shows.
    struct OpenWindow {
        rt::Ref<rt::DisplayObject> window;
        rt::String panelName;
    };
    struct OpenWindows {
        const game::common::UIManager* m;
        std::vector<OpenWindow> list() const;
        std::size_t size() const;
        bool empty() const { return size() == 0; }
        OpenWindow at(std::size_t i) const { return list().at(i); }
    } openWindows;

    // A window (IWindow) opened in front on the tab as its opener does, whether or not the tab
    // is unlocked, without toggling; any other display object opened on the window layer.
    void openWindow(const rt::Ref<rt::DisplayObject>& window, const rt::String& panelName = u"");
    bool closeWindow(const rt::Ref<rt::DisplayObject>& obj);
    void closeAllWindow();
    void lock(bool value);
    void showLoadBar(bool value = true);
    void hideLoadBar();
    rt::Ref<game::components::ModalTransparency> panelModalTransparency();
    rt::Ref<rt::Sprite> uiFeatureLayer() const;
    rt::Ref<rt::Sprite> tabFeatureLayer() const;
    rt::String name() const;
    void addChild(const rt::Ref<rt::DisplayObject>& obj);

private:
    std::set<rt::String> unlockedTabs_;
};

}  // namespace testsupport

class UiFixture : public SymbolFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the stage size (one RESIZE when it changes, so the game area follows).
    void setStageSize(double w, double h);
    rt::Ref<rt::Stage> stage() const;
    rt::InputDriver& input() const;
    // The builds (the game area follows at once).
    void web();
    void app();

    // A style from its JSON text.
    void setStyle(const std::string& name, const std::string& json);
    void setText(const std::string& id, const std::string& text);
    // Every style of content/assets/xml/UIConfigs/Component.xml.
    void loadContentStyles();
    // Every text of a bundled language table ("en", "zh_cn").
    void loadContentTexts(const std::string& language = "en");
    // Defines the catalogue at content/<url> as library name.
    void defineContentLibrary(const std::string& url, const std::string& name);

    // The buttons of the newest alert on the top layer, left to right (none without an alert).
    std::vector<rt::Ref<game::components::Button>> alertButtons() const;
    // Taps the newest alert's button of that label (Alert::OK(), Alert::CANCEL(), ...) as a player
    // does, then waits a second for the answered alert to fade out.
    void answerAlert(const rt::String& label);

    // The result manager's text tips shown from now on, one after another: twelve turns of
    // 600 ms (a tip's time each); the tip showing at the last call is not read again.
    std::vector<std::string> tips();

    rt::Ref<testsupport::TestUI> ui;
    rt::Ref<testsupport::FixtureConfig> config;

private:
    rt::Connections listeners_;
    rt::Ref<rt::Object> lastTip_;  // the tip read last
};
