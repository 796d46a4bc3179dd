#pragma once
// The cool-down list's tests: the feature fixture with a small "cdList" layout (every widget a
// clear button of 20 x 20, a token button of 30 x 20, a text; the full style red, the normal
// style green), the texts the lines use ("[id]" for each), and records written into the model
// as a reply's "cd" would; the window skins for the purchase dialogs the widgets open.
#include <string>

#include "../../feature/FeatureFixture.h"
#include "../../WindowSkins.h"
#include "game/common/Constants.h"
#include "game/components/TextLink.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureManager.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Dictionary.h"
#include "rt/TextFormat.h"
#include "rt/XML.h"
#include "support/Json.h"

class CoolDownFixture : public FeatureFixture {
protected:
    static constexpr std::uint32_t RED = 0xff0000;
    static constexpr std::uint32_t GREEN = 0x00ff00;

    void SetUp() override {
        FeatureFixture::SetUp();
        testsupport::defineWindowSkins(*config);  // the purchase dialogs the widgets open
        defineSymbols(R"([{"name": "cd.Clear", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]},
                          {"name": "cd.Token${up,over,down}", "kind": "MovieClip", "bounds": [0, 0, 30, 20]}])");
        setStyle("cdToken", R"({"upSkin": "cd.Token$up", "overSkin": "cd.Token$over", "downSkin": "cd.Token$down"})");
        for (const char* id : {"200400", "200418", "200419", "200423", "200424", "200428", "200429", "1500100",
                               "1500130", "1500128", "200432", "200433", "200421", "200422", "200440", "200427",
                               "201100", "201123", "110505", "200430", "200461", "200431", "200441", "200420"})
            setText(id, std::string("[") + id + "]");
        setText("200460", "[voyage {0}/{1}]");
        setText("200452", "[none {0}/{1} {2}/{3}]");
        setText("200457", "[no battle {0}/{1} {2}/{3}]");
        setText("200458", "[free {0}/{1} {2}/{3}]");
        setText("1500126", "[every {0}]");
        setText("1500135", "[next {0}]");
        setText("1500118", "[every {0} extra {1}]");
        setText("040139", "[clear {0} {1}]");
        setText("010306", "min");
        layoutWith(5, 1);
    }
    // The HUD document's list: rowGap, and numChild of the discovery widget.
    static void layoutWith(int rowGap, int discoverLines) {
        std::string widgets;
        for (const char* node : {"discover", "navigate", "voyage", "skills", "story", "upgrade", "exchange", "enhance", "report"}) {
            const std::string lines = std::string(node) == "discover" ? std::to_string(discoverLines) : "1";
            widgets += std::string("<") + node + " property='{\"paddingLeft\": 4, \"numChild\": " + lines + "}'>" +
                       "<displayObject view=\"cd.Clear\" name=\"clearCDBtn\"/>" +
                       (std::string(node) == "upgrade" ? "<displayObject view=\"cd.Clear\" name=\"addTokenBtn\"/>" : "") +
                       "<button style=\"cdToken\" name=\"clearToken\"/>" +
                       "<cdText property='{\"x\": 0}' style2='{\"color\": 65280}' style3='{\"color\": 255}'/></" + node + ">";
        }
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            "<GameUI><cdList property='{\"rowGap\": " + std::to_string(rowGap) + "}'><fullTime style='{\"color\": 16711680}'/>" +
            widgets + "</cdList></GameUI>");
    }
    static const rt::Ref<game::vo::main::CoolDownVO>& coolDown() {
        return game::model::MainModelLocator::getInstance()->coolDown;
    }
    // A reply's "cd" object applied to the model.
    static void cd(const std::string& json) {
        game::vo::main::CoolDownVO::upDataInstanceByObject(testsupport::json(json), coolDown());
    }
    // Feature view states by key (as the feature manager keeps them).
    static void states(std::initializer_list<std::pair<const char16_t*, std::uint32_t>> list) {
        auto manager = game::module::feature::FeatureManager::getInstance();
        if (!manager->stateDict) manager->stateDict = rt::make<rt::Dictionary>();
        for (const auto& [key, state] : list) manager->stateDict->set(rt::Value(key), rt::Value(state));
    }
    static std::uint32_t colorOf(const game::components::TextLink& text) {
        const auto& f = text.nowStyle();
        return f && f->color ? *f->color : 0;
    }
};
