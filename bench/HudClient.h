#pragma once
// The UI fixture outside a test, as the HUD benchmarks use it: the stand-in UI manager on the
// stage, the client wired, the start-up skin libraries the HUD draws from (the game skin, the HUD
// skin, the app skin and the English picture library), the bundled HUD layout and English texts.
// showHud() builds the whole HUD and puts it on the stage as the manager's HUD; the destructor
// takes it off again before the fixture is torn down.
#include <pugixml.hpp>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/module/gameUI/GameUI.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace benchsupport {

class HudClient : public UiFixture {
public:
    HudClient() {
        SetUp();
        game::wireClient();
        app();
        setStageSize(1136, 640);
        defineContentLibrary("assets/language/en/swf/LanguageImage.swf", "LanguageImage");
        defineContentLibrary("assets/swf/UI.swf", "UI");
        defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
        defineContentLibrary("assets/swf/AppView.swf", "AppView");
        pugi::xml_document language;
        language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str());
        for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
    }
    ~HudClient() override {
        if (hud && hud->parent()) hud->parent()->removeChild(hud);
        ui->gameUI = nullptr;
        hud = nullptr;
        TearDown();
    }
    // The whole HUD, shown on the stage as the manager's HUD.
    void showHud() {
        hud = game::module::gameUI::GameUI::instance();
        stage()->addChild(hud);
        hud->show();
        ui->gameUI = hud;
    }
    // The timers and tweens of one frame.
    void frame() { advance(17); }
    // The bundled component styles too (windows' close buttons, pagers), for a window's benchmark.
    void withContentStyles() { loadContentStyles(); }
    // A view put on the stage and shown (its show effect ends in its start-up), and hidden and
    // taken off again.
    template <class View>
    void showView(const rt::Ref<View>& view) {
        stage()->addChild(view);
        view->show();
        for (int i = 0; i < 120; ++i) frame();
    }
    template <class View>
    void hideView(const rt::Ref<View>& view) {
        view->hide();
        for (int i = 0; i < 60; ++i) frame();
        if (const auto parent = view->parent()) parent->removeChild(view);
    }

protected:
    rt::Ref<game::module::gameUI::GameUI> hud;

private:
    void TestBody() override {}
};

}  // namespace benchsupport
