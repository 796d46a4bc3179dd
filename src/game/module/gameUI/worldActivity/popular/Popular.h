#pragma once
// The HUD's popular-harbour widget: the harbour and commodity of the popular-goods activity
// (MainVO::currentWorldGameSimpleVO of category GAME_CATEGORY_POPULAR; the title is a link that
// takes the player there), the quantity left and the time left. It owns the activity's count on
// the shared one-second timer (key "popularActivity") and publishes every time left as
// "popularCDUpdate" on "main" (the column's icon and the exchange's popular tab listen). Progress
// notices ("5000|100|200": the start and the steps) are queued and worked one after another; the
// quantity never rises through notices, and a step to 0 ends the activity. A notice with a field
// that is no number is ignored (logged).
//
// Layout: GameUI.xml "popular" (titleText, leftText, timeText). Gated by the popular-goods
// feature (taken off the HUD while locked).
//
// Lifetime: the binding, the timer key and the title's listener are the widget's.
#include <cstdint>
#include <deque>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/worldActivity/popular/IPopular.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::popular {

class Popular : public display::GameSprite, public IPopular {
    RT_CLASS(Popular, display::GameSprite)
public:
    static constexpr const char16_t* KEY = u"popularActivity";
    static constexpr const char16_t* CD_UPDATE = u"popularCDUpdate";

    // Built, bound to the current world game (read at once: the HUD may be built after the
    // activity arrived) and gated by its feature.
    static rt::Ref<Popular> create();
    Popular();

    rt::Ref<display::GameTextField> titleText, leftText, timeText;

    void show() override;
    void hide() override;
    std::int32_t leftTime() const override { return time_left; }
    void leftTime(std::int32_t value) override { time_left = value; }
    void addLeftText(const rt::String& value) override;
    void onWorldGameChange(const rt::Value& value);
    void onTimer(rt::TimerEvent& e);
    // The queued progress steps.
    std::size_t queued() const { return leftArray.size(); }

    // The time left of a popular world game (the icons' one rule).
    static double timeLeftOf(const vo::main::WorldGameVO& game);
    // The click on the title or on the column's icon: the tip "2501018" while the activity does
    // not run, else the exchange in its harbour or the way there. A harbour the static table does
    // not know opens nothing (logged once).
    static void enterActivityHarbor(bool running);

protected:
    void startup() override;
    void reset() override {}

private:
    void setLeftTime(double value);
    void enterActivityHarborHandler(rt::MouseEvent& e);
    void leftGoEvent();
    void stopCount();

    std::int32_t time_left = 0;
    std::deque<rt::Ref<vo::main::WorldGameVO>> leftArray;
    bool leftMovieComplete = true;
    bool _titleListening = false;
    rt::Ref<feature::FeatureBasic> _feature;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::popular
