// The boss battle panel's damage ranking: the first ten in the server's order, a ranking while
// no boss is known ignored and an empty one clearing the list, the rows' share, buff text and
// tip, the escaped names and the profile clicks; the ranking box's toggles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../WindowSkins.h"
#include "BossFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArena.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/boss/BossArenaListSprite.h"
#include "game/module/gameUI/worldActivity/boss/BossAttackList.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArenaItem.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/vo/boss/BossArenaSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"
#include "support/MarkupTexts.h"
#include "support/SeenViews.h"

namespace {

using game::module::gameUI::worldActivity::boss::BossArenaListSprite;
using game::module::gameUI::worldActivity::boss::BossAttackList;
using game::module::gameUI::worldActivity::boss::BossBattleArenaItem;
using game::vo::boss::BossArenaSimpleVO;

// Drives the boss ranking views through the shared model that battle() returns: a test puts a boss
// and then a ranking map there, and the list redraws without being called. Rows can also be built
// alone with drawn(), which fills one item directly so that its texts can be read at once; the
// boss has to be set first, because the total behind a row's percentage comes from it. The last
// tests click the ranking box itself, first standing alone and then after app(), where its title
// behaves differently.
class BossRankingTest : public BossFixture {
protected:
    static rt::Ref<BossArenaSimpleVO> row(const std::string& id, const std::string& nick, std::uint32_t life,
                                         std::uint32_t buff = 0) {
        auto r = rt::make<BossArenaSimpleVO>();
        r->user_id = rt::String::fromUtf8(id);
        r->nickname = rt::String::fromUtf8(nick);
        r->life = life;
        r->buff_level = buff;
        return r;
    }
    // The ids u0, u1 and so on record the order of insertion, which is what the list test checks
    // positions against. The life falls by one from 100, so n has to stay at 101 or less or the
    // unsigned value wraps.
    static rt::Ref<game::utils::HashMap> ranking(int n) {
        auto map = rt::make<game::utils::HashMap>();
        for (int i = 0; i < n; ++i) map->add(rt::Value(row("u" + std::to_string(i), "N" + std::to_string(i), 100 - i)));
        return map;
    }
    // Children of another type are passed over, so the result holds just the ranking rows, in
    // display order.
    static std::vector<rt::Ref<BossBattleArenaItem>> rows(const BossAttackList& list) {
        std::vector<rt::Ref<BossBattleArenaItem>> out;
        for (int i = 0; i < list.list()->numChildren(); ++i)
            if (auto item = rt::as<BossBattleArenaItem>(list.list()->getChildAt(i))) out.push_back(item);
        return out;
    }
    static rt::Ref<BossBattleArenaItem> drawn(const rt::Ref<BossArenaSimpleVO>& vo, int index = 1) {
        auto item = rt::make<BossBattleArenaItem>();
        item->index = index;
        item->setData(rt::Value(vo));
        return item;
    }
};

TEST_F(BossRankingTest, TheListShowsTheFirstTenInTheServersOrder) {
    auto list = rt::make<BossAttackList>();
    battle()->bossVO(nullptr);
    // Four entries that would fill rows if a boss were set, so an empty list here shows that the
    // ranking was ignored and not that it was blank.
    battle()->bossRankHashMap(ranking(4));
    EXPECT_TRUE(rows(*list).empty()) << "no boss known: ignored";
    battle()->bossVO(boss(500));
    battle()->bossRankHashMap(ranking(25));
    auto shown = rows(*list);
    ASSERT_EQ(shown.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // The number is one above the position: the entry u0 is row 1 and u9 is row 10, while u10
        // to u24 get no row.
        EXPECT_EQ(shown[i]->numberText->text().toUtf8(), std::to_string(i + 1));
        EXPECT_EQ(shown[i]->data().as<BossArenaSimpleVO>()->user_id.toUtf8(), "u" + std::to_string(i));
    }
    EXPECT_TRUE(shown[0]->bg1->visible());
    EXPECT_FALSE(shown[1]->bg1->visible());
    battle()->bossRankHashMap(rt::make<game::utils::HashMap>());
    EXPECT_TRUE(rows(*list).empty()) << "an empty ranking clears the list";
}

TEST_F(BossRankingTest, ARowShowsItsShareAndBuff) {
    struct Case {
        std::uint32_t life, total, buff;
        const char* military;
        const char* magic;
        const char* tip;
    };
    // The share is cut to one decimal, not rounded: 2 of 3 is 66.66..., shown as 66.6%, and 12345
    // of 100000 is 12.345, shown as 12.3%. A total of 0 gives 0% instead of a division by zero.
    // Buff level 0 has a text of its own and an empty tip.
    const std::vector<Case> table = {
        {1, 3, 0, "1(33.3%)", "[2501026]", ""},  {2, 3, 2, "2(66.6%)", "[buff 2]", "[2501027]"},
        {5, 0, 3, "5(0%)", "[buff 3]", "[2501028]"}, {12345, 100000, 7, "12345(12.3%)", "[buff 7]", "[2501029]"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.military);
        battle()->bossVO(boss(500, c.total));
        auto item = drawn(row("u1", "Anna", c.life, c.buff));
        EXPECT_EQ(item->militaryText->text().toUtf8(), c.military);
        EXPECT_EQ(item->magicText->text().toUtf8(), c.magic);
        EXPECT_EQ(item->magicText->toolTip().toUtf8(), c.tip);
    }
}

TEST_F(BossRankingTest, NamesAreEscapedAndOnlyOthersOpenAProfile) {
    game::common::Common::uid() = u"me";
    auto role = rt::make<game::vo::main::RoleVO>();
    role->nickname = u"Myself";
    main()->role(role);
    battle()->bossVO(boss(500));
    auto other = drawn(row("u9", "<b>Bold</b>", 10));
    EXPECT_EQ(other->nameText->htmlText().indexOf(u"<b>"), -1) << other->nameText->htmlText().toUtf8();
    for (const char* text : testsupport::kMarkupTexts)
        for (const char* id : {"u9", "me"}) {
            auto item = drawn(row(id, text, 10));
            // The qualified call runs rt::TextField's own text(), whatever the field's class
            // declares under that name. It has to give back the name exactly as written, for
            // another player's row and for the player's own.
            EXPECT_EQ(item->nameText->rt::TextField::text(), rt::String::fromUtf8(text)) << id;
        }
    struct Case {
        const char* id;
        const char* nick;
        bool opens;
    };
    testsupport::defineWindowSkins(*config);  // the profile window's
    // The id u8 differs from the player's uid, so the second case stays shut because of its
    // nickname, which equals the role's: the row tells the player by name here.
    for (const Case& c : {Case{"u9", "Anna", true}, Case{"u8", "Myself", false}}) {
        SCOPED_TRACE(c.nick);
        testsupport::ProfileWatch profiles;
        auto item = drawn(row(c.id, c.nick, 10));
        item->nameText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(profiles.asked(), c.opens ? std::vector<std::string>{c.id} : std::vector<std::string>{});
    }
}

TEST_F(BossRankingTest, TheBoxTogglesItsList) {
    auto box = rt::make<BossArenaListSprite>();
    ASSERT_TRUE(box->bossAttackList() && box->titleText && box->expandBtn);
    // The starting state is read, not assumed; two clicks, one on each control, then have to bring
    // it back.
    const bool before = box->bossAttackList()->visible();
    box->expandBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_NE(box->bossAttackList()->visible(), before);
    box->titleText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(box->bossAttackList()->visible(), before);
    EXPECT_EQ(box->y(), 80);
}

// The application build's touch area covers the box's title row: the expand button lies above it
// and takes a player's tap, the title's tap reaches the touch area.
TEST_F(BossRankingTest, InTheApplicationTheExpandButtonTakesItsTapAboveTheTouchArea) {
    app();
    testsupport::defineWindowSkins(*config);  // the application's close button
    auto box = rt::make<BossArenaListSprite>();
    // The tap below goes through the input driver, which needs the box on the stage; the test
    // before this one dispatched its clicks straight to the controls.
    stage()->addChild(box);
    ASSERT_TRUE(box->touchArea() && box->touchArea()->visible());
    const bool before = box->bossAttackList()->visible();
    input().clickOn(*box->expandBtn);
    EXPECT_NE(box->bossAttackList()->visible(), before) << "the tap reaches the expand button";
    EXPECT_FALSE(box->titleText->mouseEnabled()) << "the title's taps go to the touch area";
}

TEST_F(BossRankingTest, InTheApplicationThreeTitleClicksPopUpReturnAndPopUpAgain) {
    app();
    testsupport::defineWindowSkins(*config);  // the application's close button
    auto arena = rt::make<game::module::gameUI::worldActivity::boss::BossBattleArena>();
    stage()->addChild(arena);
    auto box = arena->bossArenaListSprite();
    ASSERT_TRUE(box && box->closeBtn());
    EXPECT_FALSE(box->closeBtn()->visible());
    struct Step {
        const char* name;
        bool closeShown;
        bool inPanel;
    };
    // inPanel is false even at the second step: the box goes back to its place on the screen but
    // not to the arena as its parent.
    const std::vector<Step> steps = {
        {"a pop-up over the HUD", true, false},
        {"back at its HUD place", false, false},
        {"a pop-up again", true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        box->titleText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(box->closeBtn()->visible(), s.closeShown);
        EXPECT_EQ(box->parent().get() == static_cast<rt::DisplayObjectContainer*>(arena.get()), s.inPanel) << "once a pop-up, the box stays on the top layer";
        if (!s.closeShown) {
            // Outside the arena the box carries the global scale itself, in its place as well as
            // its size: at a scale of 1.5 the y of 80 becomes 120.
            EXPECT_EQ(box->y(), 80 * game::common::AppConfig::APP_GOLBA_SCALE());
            EXPECT_EQ(box->scaleX(), game::common::AppConfig::APP_GOLBA_SCALE());
        }
    }
}

}  // namespace
