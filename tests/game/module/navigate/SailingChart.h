/*
 * Acts as the sea chart in tests: the code under test calls it through INavigate, and the sail
 * requests it receives pile up in call order in a public vector that the test reads afterwards.
 * The other overrides do nothing or return null or false, so nothing further happens on the
 * chart's side. Two string constants give a scroll bar its symbols and its layout element.
 */
#pragma once
// A sea chart that records the harbours its sail flow was asked for (the records panels' links).
#include <cstdint>
#include <vector>

#include "game/module/Module.h"
#include "game/module/navigate/INavigate.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"

namespace testsupport {

// A scroll-bar skin (for defineSymbols) and the game layout element that names it.
inline constexpr const char* SCROLL_BAR_SYMBOLS = R"([{"name": "sb.Skin", "kind": "MovieClip", "bounds": [0, 0, 10, 10],
    "children": [{"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                 {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
                 {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                 {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]}])";
// The view must match the symbol name sb.Skin above.
inline constexpr const char* SCROLL_BAR_ELEMENT = R"(<scrollBar view="sb.Skin" bgHeight="0" barInstance="0" bgInstance="0"/>)";

class SailingChart : public game::module::Module, public game::module::navigate::INavigate {
    RT_CLASS(SailingChart, game::module::Module)
public:
    std::vector<std::uint32_t> sailed;
    void onSailHandler(const rt::Ref<game::vo::discover::DiscoverSimpleHarborVO>& h) override {
        // A null harbour is recorded as 0, so the call itself still shows in the list.
        sailed.push_back(h ? h->harbor_id : 0);
    }
    rt::Ref<game::display::IGameSprite> nori() const override { return nullptr; }
    void setBossDisappear() override {}
    void appZoomInHandler() override {}
    void appZoomOutHandler() override {}
    rt::Ref<rt::DisplayObject> textLink() const override { return nullptr; }
    bool showDiscover() const override { return false; }
    rt::Ref<rt::Point> getAutoExchangePoint() const override { return nullptr; }
    void initBossSailHarbor(std::int32_t) override {}
    void initBigMap(bool, std::int32_t, bool) override {}
    void initShowExchangeInfo(bool) override {}
    void initZoomBtn(std::uint32_t) override {}
};

}  // namespace testsupport
