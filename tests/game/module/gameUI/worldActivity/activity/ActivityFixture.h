/*
 * Prepares the shared state the column and its icons read, then gives tests small tools to change
 * and observe it. SetUp fills the symbols, the layout, the HUD, the role, the scene and the shown
 * features; a test then makes world games with game(), assigns them to main() and builds or
 * refreshes a column. Results are read from held timers, caption text and the calls the HUD
 * recorded. Much of this state sits in singletons and statics, so a test that replaces a piece
 * affects whatever reads it afterwards.
 */
#pragma once
// The activity column's icons on the manual clock: a layout with every icon's node (picture
// "activity", caption "titleText", the contest's and tryout's "timeText"), the skin symbol, a
// role of level 40 in the main city, the assistant, story and popular-goods features shown and
// a recording HUD. game(...) makes a world game ending ms from now on the server clock.
#include <gtest/gtest.h>

#include <string>

#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/FakeGameUI.h"
#include "support/OpenerRecorder.h"
#include "support/UiFixture.h"

namespace testsupport {

// The config sets the grid that position checks rely on: slots 60 apart going left, rows 100
// apart, the first at y 10. The third icon of a row therefore stands at (-120, 10) and the next
// row starts at (0, 110). The popular node has texts but no picture.
inline constexpr const char* kActivityLayout = R"(<GameUI>
  <roleInfo><activityList><config width="60" height="100" top="10"/></activityList></roleInfo>
  <popular><text name="titleText"/><text name="leftText"/><text name="timeText"/></popular>
  <worldActivity><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></worldActivity>
  <arena><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></arena>
  <factor><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></factor>
  <force><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></force>
  <invest><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></invest>
  <reputation><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></reputation>
  <carrier><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></carrier>
  <storyActivity><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></storyActivity>
  <kuafuActivity><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/><text name="timeText"/></kuafuActivity>
  <shopActivity><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></shopActivity>
  <consumeRewardActivity><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></consumeRewardActivity>
  <tryoutPartner><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/><text name="timeText"/></tryoutPartner>
</GameUI>)";

class ActivityFixture : public UiFixture {
protected:
    // The base runs first because the steps below use its ui member.
    void SetUp() override {
        UiFixture::SetUp();
        // The bounds are 50 wide against a step of 60, so neighbouring icons do not overlap by
        // themselves.
        defineSymbols(R"([{"name": "skin.topLink.activity", "kind": "MovieClip", "bounds": [0, 0, 50, 50]},
                          {"name": "skin.topLink.activity1", "kind": "MovieClip", "bounds": [0, 0, 50, 50]}])");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(kActivityLayout);
        hud = rt::make<FakeGameUI>();
        hud->makeParts();  // with its role panel: the services' hide calls reach it
        ui->gameUI = hud;
        auto role = rt::make<game::vo::main::RoleVO>();
        role->level = 40;
        // A verified role gets no fatigue indicator, so child counts in a column cover the game
        // icons alone. A test that wants the indicator turns this off before initIconHandler.
        role->is_addicted_verified = true;
        main()->role(role);
        main()->nowScene(game::common::SceneName::MAIN_CITY);
        features({56, 5, 59});
    }
    void TearDown() override {
        // The ui lets go of the HUD before the fixture does, and both before the base is torn
        // down, so the base does not meet a HUD from this test.
        ui->gameUI = nullptr;
        hud = nullptr;
        UiFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Replaces the whole list instead of adding to it: a test that calls this with one id loses
    // the three set in SetUp.
    static void features(std::initializer_list<int> ids) {
        auto shows = rt::make<rt::Array>();
        for (int id : ids) shows->push(id);
        game::model::FeatureModelLocator::getInstance()->shows = shows;
    }
    // Server time plus the gap, in milliseconds; the icons' end times are reckoned from this and
    // not from the local clock.
    static double serverNow() {
        const auto clock = game::utils::ServerTimeManager::getInstance();
        return clock->serverTime() + clock->gap;
    }
    // A world game of the category ending ms from now, with a calendar entry unless info is false.
    static rt::Ref<game::vo::main::WorldGameVO> game(const char16_t* category, double ms, std::int32_t left = 1,
                                                      std::uint32_t leftSeconds = 3600, bool info = true) {
        auto g = rt::make<game::vo::main::WorldGameVO>();
        // The id is the same for all games made here, so tests tell them apart by category.
        g->game_id = 7;
        g->category = category;
        g->left = left;
        // Independent of ms: a game ending in 5000 ms still says 3600 seconds left unless the
        // caller passes both.
        g->left_seconds = leftSeconds;
        // The clock counts milliseconds and stop_time seconds. With the clock at 1000000 and ms
        // 3600000, the game stops at 4600. A negative ms gives a game that has already ended.
        g->stop_time = (serverNow() + ms) / 1000;
        if (info) {
            g->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
            g->info->title = u"Title";
            g->info->introduction = u"About";
        }
        return g;
    }
    static bool timerHeld(const rt::String& key) {
        return game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(key);
    }
    // A missing field and an empty one both read as an empty string, so a test that needs the
    // field to exist must check that separately.
    static std::string html(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : ""; }
    // The event goes straight to the target without moving the pointer, so the clip's place on the
    // stage does not matter.
    static void fire(const rt::Ref<rt::MovieClip>& target, const rt::String& type) {
        target->dispatchEvent(rt::make<rt::MouseEvent>(type));
    }
    int hudCount(const std::string& call) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise, and the whole text must match. The
        // count runs over everything the HUD has recorded, so the effect of one step is the
        // difference between two readings.
        for (const auto& c : hud->calls) n += c == call;
        return n;
    }

    // The same object as ui->gameUI, so a part a test sets here is the one the column sees.
    rt::Ref<FakeGameUI> hud;
};

}  // namespace testsupport
