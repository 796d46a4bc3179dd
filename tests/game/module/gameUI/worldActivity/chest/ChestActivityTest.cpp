// The chest and uncharted icons of the activity column on the manual clock: the chest icon's
// partner portrait and partner card from the activity's rewards (kept through rewards naming no
// partner, partners missing from the table left out), its cool-down gate and its offer request;
// the uncharted icon's tip and entry request; the end of both; both side by side in the column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../activity/ActivityFixture.h"
#include "game/components/GameLoader.h"
#include "game/events/assistent/AssistentGetGameChestsEvent.h"
#include "game/events/uncharted/GetGameUnchartedEvent.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/chest/ChestActivity.h"
#include "game/module/gameUI/worldActivity/chest/UnchartedActivity.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Connections.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SeenViews.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityIcon;
using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::chest::ChestActivity;
using game::module::gameUI::worldActivity::chest::UnchartedActivity;
using game::module::partners::PatnerTipPanel;

// Clicks are checked through sent: SetUp listens on the MAIN channel and writes down the chest and
// uncharted requests as text. SetUp also installs a cool-down record, since the chest icon stays
// hidden without one, so a test of that gate has to take the record away itself.
class ChestActivityTest : public testsupport::ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // Names the two children the tests reach through the icons, activity and titleText. It is
        // in place before a test makes its icon.
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parseUtf8(
            R"(<chestActivity><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></chestActivity>)"));
        setText("2700045", "enter the fog");
        res = testsupport::JsonResource::install();
        // Ids 94 and 95 are the whole table, which leaves 98 and 99 free to stand for partners
        // that rewards name but the table lacks.
        res->json[u"PartnersStaticData"] = testsupport::json(R"([
            {"candidate_id": 94, "title": "Alvaro", "header": "portraits/h94"},
            {"candidate_id": 95, "title": "Beatriz", "header": "portraits/h95"}])");
        chestRecord(2, 3);
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // Both types share one listener. The cast succeeds for the chest request alone, so that
        // line carries two numbers, as in "assistentGetGameChestsEvent 0 0", while the uncharted
        // line is the bare event type.
        for (const char16_t* type : {game::events::assistent::AssistentGetGameChestsEvent::EVENT_ID,
                                     game::events::uncharted::GetGameUnchartedEvent::EVENT_ID})
            listeners.add(*channel, type, [this](rt::Event& e) {
                std::string line = e.type().toUtf8();
                if (auto* get = dynamic_cast<game::events::assistent::AssistentGetGameChestsEvent*>(&e))
                    line += " " + std::to_string(get->require_golds) + " " + std::to_string(get->require_vip);
                sent.push_back(line);
            });
    }
    void TearDown() override {
        // The listeners capture this fixture and write to sent, so they go first and nothing sent
        // during the base tear-down is recorded.
        listeners.clear();
        ActivityFixture::TearDown();
    }
    // Puts a new record in place through the setter rather than changing the old one. Zero tokens
    // is still a record, which differs from setting null.
    static void chestRecord(std::uint32_t tokens, std::uint32_t total) {
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->tokens = tokens;
        record->token_total = total;
        game::model::MainModelLocator::getInstance()->coolDown->chest_game(record);
    }
    // Rewards are parts split at "|", with a partner id after the "@": "1@94|1@95" names 94 and
    // 95. The default time left is one hour, so a few ticks never end the game.
    static rt::Ref<game::vo::main::WorldGameVO> chestGame(const char16_t* rewords, double ms = 3600000) {
        auto g = game(u"GAME_CATEGORY_CHEST", ms);
        g->info->rewords = rewords;
        return g;
    }
    // The picture's portrait (null when the picture is not a portrait).
    static rt::Ref<game::components::GameLoader> portrait(const ChestActivity& icon) {
        // The child count is tested before child 0 is read, so an icon with no picture, or with an
        // empty one, gives null instead of an index error.
        return icon.activity && icon.activity->numChildren() > 0
                   ? rt::as<game::components::GameLoader>(icon.activity->getChildAt(0))
                   : nullptr;
    }
    // Keeps the order of the icon's list, so comparing the result checks the order of the rewards
    // as well as which partners were found.
    static std::vector<std::string> partnerTitles(const ChestActivity& icon) {
        std::vector<std::string> out;
        for (const auto& p : icon.partnerSimpleArr()) out.push_back(p->title.toUtf8());
        return out;
    }
    static std::string tip(const rt::Ref<rt::MovieClip>& target) {
        return game::utils::ToolTipUtil::getInstance(target)->toolTip().toUtf8();
    }

    rt::Ref<testsupport::JsonResource> res;
    rt::Connections listeners;
    std::vector<std::string> sent;
};

TEST_F(ChestActivityTest, TheRewardsPartnersGiveThePortraitAndTheCardInPlaceOfTheTextTip) {
    auto icon = ActivityIcon::make<ChestActivity>();
    // Two partners are named and the first one supplies the picture: the checks below expect h94,
    // not h95.
    main()->chestWorldGameSimpleVO(chestGame(u"1@94|1@95"));
    EXPECT_EQ(partnerTitles(*icon), (std::vector<std::string>{"Alvaro", "Beatriz"}));
    ASSERT_TRUE(portrait(*icon));
    // The table's header is a bare path; the loader's address adds the folder before it and ".png"
    // after it. indexOf gives -1 when the text is absent.
    EXPECT_NE(portrait(*icon)->url().indexOf(u"assets/img/portraits/h94.png"), -1) << portrait(*icon)->url().toUtf8();
    EXPECT_EQ(icon->activity->numChildren(), 1) << "the portrait took the picture's place";
    EXPECT_TRUE(icon->visible());

    advance(1000);
    EXPECT_NE(html(icon->titleText).find("Title\n<font color='#5ce44e'>"), std::string::npos) << html(icon->titleText);
    EXPECT_EQ(tip(icon->activity), "") << "no text tip while partners are named";
    fire(icon->activity, rt::MouseEvent::MOUSE_OVER);
    EXPECT_TRUE(testsupport::officerCard().shown);
    EXPECT_NE(testsupport::officerCard().portrait.find("portraits/h94"), std::string::npos)
        << testsupport::officerCard().portrait;
    fire(icon->activity, rt::MouseEvent::MOUSE_OUT);
    EXPECT_FALSE(testsupport::officerCard().shown);

    // Rewards naming no partner: the partners stay, still no text tip, the picture is not replaced.
    const auto shown = portrait(*icon);
    // No part holds an "@", so no id is found and the earlier partners are kept. That is unlike an
    // id missing from the table, which does empty the list, as the last case of the next test
    // shows.
    main()->chestWorldGameSimpleVO(chestGame(u"500 gold"));
    advance(1000);
    EXPECT_EQ(partnerTitles(*icon), (std::vector<std::string>{"Alvaro", "Beatriz"}));
    // Compares the loader itself with the one held before, so a new portrait of the same picture
    // would fail here.
    EXPECT_EQ(portrait(*icon), shown);
    EXPECT_EQ(tip(icon->activity), "");
}

TEST_F(ChestActivityTest, WithoutNamedPartnersTheIntroductionIsTheTip) {
    struct Case {
        const char* name;
        const char16_t* rewords;
        std::vector<std::string> partners;
        const char* portrait;  // the picture's portrait (null: none)
        std::size_t logged;    // lines about a missing partner
    };
    // One icon goes through the cases in this order and they build on each other: the third sets
    // the h95 portrait that the fifth still expects, and it logs id 99, so the fourth must log
    // nothing. Id 98 is new in the fifth and adds one line. Reordering the cases breaks these
    // numbers.
    const std::vector<Case> cases = {
        {"no rewards", u"", {}, nullptr, 0},
        {"rewards without a partner", u"1|2", {}, nullptr, 0},
        {"a partner not in the table and one in it", u"1@99|1@95", {"Beatriz"}, "h95", 1},
        {"the missing partner again: logged once", u"1@99|1@95", {"Beatriz"}, "h95", 0},
        {"only missing partners: the portrait stays", u"1@98|x", {}, "h95", 1},
    };
    auto icon = ActivityIcon::make<ChestActivity>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the rewards arrive, because log lines of earlier cases are still counted;
        // the check below compares the difference.
        const std::size_t logged = logsContaining("not in the static table");
        // The icon outlives the case, so its old tip is removed first; otherwise a tip left by the
        // case before could satisfy the check.
        game::utils::ToolTipUtil::clear(icon->activity);
        main()->chestWorldGameSimpleVO(chestGame(c.rewords));
        advance(1000);
        EXPECT_EQ(partnerTitles(*icon), c.partners);
        const auto shown = portrait(*icon);
        // With no portrait shown, the result is true just when none was expected. With one shown
        // but none expected, the search is for "-", which the portrait paths of this table don't
        // contain, so the check fails as it should.
        EXPECT_EQ(shown ? shown->url().indexOf(rt::String::fromUtf8(c.portrait ? c.portrait : "-")) >= 0 : !c.portrait, true);
        EXPECT_EQ(tip(icon->activity), c.partners.empty() ? "About" : "");
        EXPECT_EQ(logsContaining("not in the static table") - logged, c.logged);
        EXPECT_TRUE(icon->visible());
        main()->chestWorldGameSimpleVO(nullptr);
    }
    // A part without "@" still takes a place, as an empty id, and a second "@" ends the id:
    // "2@95@x" gives 95.
    EXPECT_EQ(ChestActivity::partnerIds(u"1@94|7|2@95@x"), (std::vector<rt::String>{u"94", u"", u"95"}));
}

TEST_F(ChestActivityTest, TheChestIconShowsOnlyWithTheChestCoolDownRecord) {
    // Removes the record from SetUp before the icon exists, so the icon never sees it.
    game::model::MainModelLocator::getInstance()->coolDown->chest_game(nullptr);
    auto icon = ActivityIcon::make<ChestActivity>();
    main()->chestWorldGameSimpleVO(chestGame(u""));
    EXPECT_FALSE(icon->visible());
    EXPECT_TRUE(timerHeld(ChestActivity::KEY)) << "the count runs";
    advance(1000);
    // The gate is tested again on show(), so each change of record or scene below is followed by a
    // call to it.
    icon->show();
    EXPECT_FALSE(icon->visible()) << "no chest record";
    chestRecord(0, 3);
    icon->show();
    EXPECT_TRUE(icon->visible()) << "a record, even with no purchase left";
    main()->nowScene(4);
    icon->show();
    EXPECT_FALSE(icon->visible()) << "outside the main city and the home harbour";
}

TEST_F(ChestActivityTest, AClickAsksForTheActivitysOffer) {
    auto chest = ActivityIcon::make<ChestActivity>();
    auto uncharted = ActivityIcon::make<UnchartedActivity>();
    // The games are set before the clicks, and the requests are then expected in the order of the
    // clicks.
    main()->chestWorldGameSimpleVO(chestGame(u""));
    main()->unchartedWorldGameSimpleVO(game(u"GAME_CATEGORY_UNCHARTED", 3600000));
    fire(chest->activity, rt::MouseEvent::CLICK);
    fire(uncharted->activity, rt::MouseEvent::CLICK);
    EXPECT_EQ(sent, (std::vector<std::string>{"assistentGetGameChestsEvent 0 0", "getGameUnchartedEvent"}));
    EXPECT_TRUE(testsupport::openerCalls().empty()) << "no window opens before the reply";
}

TEST_F(ChestActivityTest, TheUnchartedTipIsTheTitleAndTheFixedText) {
    features({});  // no feature gates the uncharted icon
    auto icon = ActivityIcon::make<UnchartedActivity>();
    main()->unchartedWorldGameSimpleVO(game(u"GAME_CATEGORY_UNCHARTED", 3600000));
    EXPECT_TRUE(icon->visible());
    advance(1000);
    EXPECT_EQ(tip(icon->activity), "Title:enter the fog");
    EXPECT_EQ(icon->titleText->toolTip().toUtf8(), "Title:enter the fog");
    EXPECT_NE(html(icon->titleText).find("Title\n"), std::string::npos);
}

TEST_F(ChestActivityTest, AtTheEndEachIconClosesItsGame) {
    struct Case {
        const char* name;
        // The two icon classes differ in type, so each row brings a function that makes its icon
        // as a plain sprite. The lambdas capture nothing, which lets them convert to this pointer.
        rt::Ref<rt::Sprite> (*make)();
        const char16_t* property;
        const char16_t* category;
        const char* hide;
    };
    const std::vector<Case> cases = {
        {"chest", [] { return rt::Ref<rt::Sprite>(ActivityIcon::make<ChestActivity>()); }, u"chestWorldGameSimpleVO",
         u"GAME_CATEGORY_CHEST", "hideChestActivity"},
        {"uncharted", [] { return rt::Ref<rt::Sprite>(ActivityIcon::make<UnchartedActivity>()); },
         u"unchartedWorldGameSimpleVO", u"GAME_CATEGORY_UNCHARTED", "hideUnchartedActivity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto icon = c.make();
        // The property is set by name so that one loop serves both games. Of the 1500 ms, 500
        // remain after the first second and none after the next, so the icon hides on the second
        // tick.
        rt::setProperty(*main(), c.property, rt::Value(game(c.category, 1500)));
        EXPECT_TRUE(icon->visible());
        // Forgets the calls made while the icon appeared, so the count of one below belongs to the
        // end of the game.
        hud->calls.clear();
        advance(1000);
        EXPECT_TRUE(icon->visible()) << "half a second left";
        advance(1000);
        EXPECT_FALSE(icon->visible());
        EXPECT_TRUE(rt::getProperty(rt::Value(main()), c.property).isNullish()) << "the game is closed";
        EXPECT_EQ(hudCount(c.hide), 1);
    }
    EXPECT_FALSE(timerHeld(ChestActivity::KEY));
    EXPECT_FALSE(timerHeld(UnchartedActivity::KEY));
}

TEST_F(ChestActivityTest, BothIconsStandSideBySideInTheColumn) {
    auto column = rt::make<ActivityList>();
    stage()->addChild(column);
    column->setX(922);  // where the HUD puts it, room for the row to its left
    // The uncharted game arrives first on purpose for the check of child 0: the chest icon must
    // still come first, so arrival does not decide the order.
    main()->unchartedWorldGameSimpleVO(game(u"GAME_CATEGORY_UNCHARTED", 3600000));
    main()->chestWorldGameSimpleVO(chestGame(u""));
    column->initIconHandler();
    ASSERT_EQ(column->numChildren(), 2);
    EXPECT_EQ(column->getChildAt(0), column->icon(ActivityList::Icon::chest)) << "made in step order";
    EXPECT_EQ(column->icon(ActivityList::Icon::chest)->name(), u"chest");
    EXPECT_EQ(column->icon(ActivityList::Icon::uncharted)->name(), u"uncharted");
    column->show();
    EXPECT_EQ(column->length, 2u);
    EXPECT_EQ(column->icon(ActivityList::Icon::chest)->x(), 0);
    // The row grows to the left in steps of 60: the first icon at 0, the next at -60. Once the
    // chest icon is hidden, the uncharted one moves up to 0.
    EXPECT_EQ(column->icon(ActivityList::Icon::uncharted)->x(), -60);
    column->hideChestActivity();
    EXPECT_EQ(column->icon(ActivityList::Icon::uncharted)->x(), 0);
    column->hideUnchartedActivity();
    EXPECT_EQ(column->length, 0u);
}

TEST_F(ChestActivityTest, AnIconDestroyedWhileCountingLeavesNoTick) {
    {
        // This reference is the sole one the test holds, so leaving the block destroys the icon
        // while its count is running.
        auto icon = ActivityIcon::make<ChestActivity>();
        main()->chestWorldGameSimpleVO(chestGame(u"1@94"));
        EXPECT_TRUE(timerHeld(ChestActivity::KEY));
    }
    EXPECT_FALSE(timerHeld(ChestActivity::KEY));
    // A new game and two seconds of ticks would reach the destroyed icon if a binding or timer
    // were still attached. There is nothing to compare; the test passes by getting through.
    main()->chestWorldGameSimpleVO(chestGame(u"1@95"));
    advance(2000);
}

}  // namespace
