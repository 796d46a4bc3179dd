#pragma once
// The UI toolkit's tests: a manual clock, a storage folder and the symbol registry (SymbolFixture),
// a stage of a settable size whose resizes reach CommonNew::onStageResize (and announce
// "gameStageResize"), the stand-in UI manager (UIManagerStandIn, with its named layers) as
// Common::ui(), and a fixture configuration (styles and texts) as CommonNew::config().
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
#include <map>
#include <string>

#include "game/common/interfaces/IConfig.h"
#include "rt/Connections.h"
#include "support/SymbolFixture.h"
#include "support/UIManagerStandIn.h"

namespace rt {
class InputDriver;
class Stage;
}  // namespace rt

namespace testsupport {

// Styles by component id and texts by text id; a missing id reads "error id_" + id, and every
// such id is kept in missingTexts.
class FixtureConfig : public game::common::interfaces::IConfig {
    RT_CLASS(FixtureConfig, game::common::interfaces::IConfig)
public:
    std::map<rt::String, rt::Value> styles;
    std::map<rt::String, rt::String> texts;
    std::vector<rt::String> missingTexts;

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
    // Defines the catalogue at content/<url> as library name.
    void defineContentLibrary(const std::string& url, const std::string& name);

    rt::Ref<testsupport::UIManagerStandIn> ui;
    rt::Ref<testsupport::FixtureConfig> config;

private:
    rt::Connections listeners_;
};
