// The battle notices the scene takes: boss records to the shown map (a fallen inner-defence boss
// ends the battle display), player battles and streaks to the chat (names escaped, the share link
// only with a battle id), the sailors of the own and the nearby roles, the way back to the outer
// map for the player sunk while defending, and bad notices.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/events/corps/CorpsEnterEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/Corps.h"
#include "game/module/corps/InnerCorpsFortBar.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/SystemManager.h"
#include "game/vo/corps/CorpsAttackRoleVO.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/XML.h"
#include "support/NoticeFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::module::corps::Corps;
using namespace game::vo::corps;

// Feeds battle notices to the corps scene as raw text and checks what they leave behind in the
// shared models, the chat and the HUD. A test first sets up forts, nearby roles and the map on
// show, then sends text through notice(), which takes the same entry point as a server event, and
// reads the results back from the model locators. Record parsing is checked on its own, straight
// on Corps::parseCorpsText. Much of the state sits in singletons that outlive a test, so SetUp
// puts it back to a known start. The player is uid 42 throughout, and that id in a record decides
// which side is the player's own.
class CorpsNoticeTest : public testsupport::NoticeFixture {
protected:
    // The base fixture goes first, since the language table and the ui object used below come from
    // it. The current scene must be CORPS, because boss records leave the maps alone in any other
    // scene.
    void SetUp() override {
        NoticeFixture::SetUp();
        game::common::Constants::UIC_CORPS() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corps.xml"));
        // Short templates stand in for the real texts, so that the expected chat lines can be
        // written out whole in the tests.
        language["3000139"] = "{0} beat {1}, {2} in a row";
        language["3000101"] = "You beat {0} ({1})";
        language["3000072"] = "{0} attacked you ({1})";
        language["3000084"] = "replay";
        language["3000060"] = "Sunk";
        game::common::Common::uid() = u"42";
        main()->nowScene(game::common::SceneName::CORPS);
        vo()->corpsInfoVO(rt::make<CorpsInfoVO>());
        // The map is handed to the model while still empty, and addFort fills it later. The tests
        // depend on both sides seeing the same map.
        forts = rt::make<game::utils::HashMap>();
        vo()->fortsHashMap(forts);
        scene = Corps::instance();
        ui->corps = scene;
        // The stored line belongs to a singleton, so one left by an earlier test would otherwise
        // show up here.
        game::utils::SystemManager::getInstance()->corpsAttackString = u"";
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(game::events::corps::CorpsEnterEvent::EVENT_ID, [this](rt::Event& e) {
                // Keeps the fort ids asked for, in order. An id of 0 is the request to go back to
                // the outer map.
                entered.push_back(static_cast<game::events::corps::CorpsEnterEvent&>(e).fort_id);
            });
    }
    void TearDown() override {
        ui->corps = nullptr;
        scene = nullptr;
        NoticeFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<CorpsVO> vo() { return game::model::CorpsModelLocator::getInstance()->corpsVO; }
    // A bossId of 0 gives a fort without a boss. The returned object is the one put in the map, so
    // a test can hold on to it and look at its boss and is_allow_enter after a notice.
    rt::Ref<CorpsFortVO> addFort(std::uint32_t id, const char16_t* category, std::uint32_t bossId, double life) {
        auto f = rt::make<CorpsFortVO>();
        f->fort_id = id;
        f->category = category;
        if (bossId) {
            f->boss = rt::make<CorpsBossInfoVO>();
            f->boss->boss_id = bossId;
            f->boss->life = life;
            f->boss->total_life = 1000;
        }
        forts->add(rt::Value(f));
        return f;
    }
    // Replaces the whole nearby list. Each role starts with 100 sailors, so a count taken from a
    // record stands out.
    void nearby(std::initializer_list<const char16_t*> uids) {
        auto list = rt::make<game::utils::HashMap>();
        for (auto uid : uids) {
            auto r = rt::make<game::vo::main::RoleVO>();
            r->uid = uid;
            r->left_sailors = 100;
            list->add(rt::Value(r));
        }
        main()->guildBattleNearbyHashMap(list);
    }
    // Reads the list from the model again on each call, in index order; a missing list counts as
    // empty.
    std::vector<std::string> nearbyUids() const {
        std::vector<std::string> out;
        const auto list = main()->guildBattleNearbyHashMap();
        for (int i = 0; list && i < list->length(); ++i)
            out.push_back(list->getValueByIndex(i).as<game::vo::main::RoleVO>()->uid.toUtf8());
        return out;
    }
    // The prefix ends in the same @ that separates records, so text holding several records simply
    // continues the notice, and empty text leaves the bare prefix.
    void notice(const std::string& text) {
        game::utils::SystemManager::getInstance()->initEvent(u"NOTIFY_CORPS_ATTACK@" + rt::String::fromUtf8(text));
    }
    // The chat keeps growing during a test, so callers compare with an earlier count or look at
    // the last line.
    static std::vector<std::string> bodies() { return lines({}); }

    rt::Ref<game::utils::HashMap> forts;
    rt::Ref<Corps> scene;
    std::vector<std::uint32_t> entered;
};

TEST_F(CorpsNoticeTest, RecordsAreReadFieldByField) {
    // In a ROLE record the category is followed by five fields for the attacker (id, name, type,
    // bloods, life), the same five for the defender, then the battle id and the win count. Here 7
    // to 0 describe Ann, 42 to 80 describe Bob, b9 is the battle and 3 the streak. The trailing
    // field must not disturb the others.
    const auto records = Corps::parseCorpsText(u"ROLE|7|Ann|Frigate|30|0|42|Bob|Galleon|20|80|b9|3|extra@BOSS|101|300|0@ROLE|1|x");
    ASSERT_EQ(records.size(), 3u);
    const auto& r = records[0].vo;
    EXPECT_TRUE(records[0].streak);
    EXPECT_EQ(r->category.toUtf8(), "ROLE");
    EXPECT_EQ(r->battle_id.toUtf8(), "b9");
    EXPECT_EQ(r->winTimes, 3u);
    EXPECT_EQ(r->attackRole->category.toUtf8(), "ATTACK");
    EXPECT_EQ(r->defenceRole->category.toUtf8(), "DEFENCE");
    EXPECT_EQ(r->attackRole->id.toUtf8(), "7");
    EXPECT_EQ(r->attackRole->name.toUtf8(), "Ann");
    EXPECT_EQ(r->attackRole->type.toUtf8(), "Frigate");
    EXPECT_EQ(r->attackRole->bloods, 30);
    EXPECT_EQ(r->attackRole->life, 0);
    EXPECT_EQ(r->defenceRole->id.toUtf8(), "42");
    EXPECT_EQ(r->defenceRole->name.toUtf8(), "Bob");
    EXPECT_EQ(r->defenceRole->bloods, 20);
    EXPECT_EQ(r->defenceRole->life, 80);
    // A BOSS record has only an id, bloods and life, and they are stored on the record object
    // itself, not on a role.
    const auto& b = records[1].vo;
    EXPECT_FALSE(records[1].streak);
    EXPECT_EQ(b->id.toUtf8(), "101");
    EXPECT_EQ(b->bloods, 300);
    EXPECT_EQ(b->life, 0);
    // The role objects exist even for a boss record; a blank category shows that they were not
    // filled.
    EXPECT_TRUE(b->attackRole->category.isEmpty());
    // A short record keeps its defaults and announces no streak.
    EXPECT_FALSE(records[2].streak);
    EXPECT_TRUE(records[2].vo->defenceRole->id.isEmpty());
    // Empty text gives no record at all, not a single blank one.
    EXPECT_TRUE(Corps::parseCorpsText(u"").empty());
}

TEST_F(CorpsNoticeTest, AFallenInnerDefenceBossEndsTheBattleDisplayAndUpdatesTheOuterMap) {
    auto game = addGame(5, u"GAME_CATEGORY_CORPS");
    game->left = 100;
    game->left_seconds = 100;
    main()->guildBidWorldGameSimpleVO(rt::make<game::vo::main::WorldGameVO>());
    scene->setInner(false);
    // A second boss on the same map shows that a record changes only the boss whose id it carries.
    auto outer = addFort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 500);
    auto inner = addFort(4, CorpsFortVO::FORT_INTER_DEFENCE, 102, 800);

    // bloods 0 changes nothing.
    notice("BOSS|102|0|0");
    EXPECT_EQ(game->left, 100);
    // The record gave a life of 0, which would mean a fallen boss, yet the 800 stays because its
    // bloods were 0 too.
    EXPECT_EQ(inner->boss->life, 800);

    notice("BOSS|102|300|0");
    EXPECT_EQ(game->left, 0);
    EXPECT_EQ(game->left_seconds, 0u);
    EXPECT_FALSE(main()->guildBidWorldGameSimpleVO());
    EXPECT_EQ(hudChanges(), (std::vector<std::string>{"hideGuildBattleBid"}));
    // The life is taken from the record and not worked out from the bloods: 800 less 300 would
    // have left 500.
    EXPECT_EQ(inner->boss->life, 0);
    EXPECT_FALSE(inner->is_allow_enter);
    EXPECT_EQ(outer->boss->life, 500);
}

// The forts are added in the order inner, fallen inner, outer, inner. Opening must therefore go
// through the whole table, not just the entries after the fallen outer boss, and must skip an
// inner fort whose own boss has a life of 0.
TEST_F(CorpsNoticeTest, AFallenOuterBossOpensEveryLivingInnerFortWhateverItsPlace) {
    scene->setInner(false);
    auto before = addFort(2, CorpsFortVO::FORT_INTER_DEFENCE, 102, 800);
    auto deadInner = addFort(5, CorpsFortVO::FORT_INTER_DEFENCE, 105, 0);
    addFort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 500);
    auto after = addFort(4, CorpsFortVO::FORT_INTER_DEFENCE, 104, 800);
    // A hit that leaves the outer boss 400 life must not open anything yet.
    notice("BOSS|101|500|400");
    EXPECT_FALSE(before->is_allow_enter);
    notice("BOSS|101|400|0");
    EXPECT_TRUE(before->is_allow_enter);
    EXPECT_TRUE(after->is_allow_enter);
    EXPECT_FALSE(deadInner->is_allow_enter);
}

TEST_F(CorpsNoticeTest, BossRecordsReachTheFortBarOnlyForTheCurrentBossOnTheInnerMap) {
    addFort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 900);
    // The current boss is found through this id: fort 3 holds boss 101, so a record for 202 has
    // nothing to do with the bar.
    vo()->corpsInfoVO()->fort_id = 3;
    scene->setInner(true);
    notice("BOSS|202|50|700");
    EXPECT_TRUE(scene->innerCorpsFortBar()->lifeArray().empty());
    notice("BOSS|101|50|850");
    // The hit on boss 101 adds one entry. The count must still be 1 after the last notice, which
    // comes while the player is in the harbour.
    EXPECT_EQ(scene->innerCorpsFortBar()->lifeArray().size(), 1u);
    // In another scene the maps are not touched.
    main()->nowScene(game::common::SceneName::MAIN_HARBOR);
    notice("BOSS|101|50|800");
    EXPECT_EQ(scene->innerCorpsFortBar()->lifeArray().size(), 1u);
}

TEST_F(CorpsNoticeTest, PlayerBattlesAndStreaksInTheChat) {
    struct Case {
        const char* name;
        // The record text, the chat lines it alone should add, and the value corpsAttackString
        // should have afterwards.
        std::string notice;
        std::vector<std::string> chat;
        std::string stored;
    };
    // The side that carries uid 42 picks the line: as defender the player gets it in the chat at
    // once, as attacker it is stored, and only when there is a battle id. The bracketed type is
    // the player's own ship in both, Galleon when defending and Frigate when attacking. A streak
    // goes to the side left afloat: lives of 50 and 0 name Ann the winner, 0 and 5 name Bob, and 3
    // and 5 announce nobody.
    const std::vector<Case> cases{
        {"defended, with a link", "ROLE|7|Ann|Frigate|0|50|42|Me|Galleon|10|90|b1",
         {"Ann attacked you (Galleon)<a href='event:showShareBattle@b1'><font color='#00ffff'><u>replay</u></font></a>"}, ""},
        {"defended, no battle id: no link", "ROLE|7|Ann|Frigate|0|50|42|Me|Galleon|10|90|", {"Ann attacked you (Galleon)"}, ""},
        {"attacked, no battle id: nothing stored", "ROLE|42|Me|Frigate|0|50|7|Bob|Galleon|10|90|", {}, ""},
        {"attacked, with a link: stored for later", "ROLE|42|Me|Frigate|0|50|7|Bob|Galleon|10|90|b2", {},
         "You beat Bob (Frigate)<a href='event:showShareBattle@b2'><font color='#00ffff'><u>replay</u></font></a>"},
        {"the attacker won its streak", "ROLE|7|Ann|F|0|50|8|Bob|G|10|0||4",
         {"<font color='#00ffff'>Ann</font> beat <font color='#00ffff'>Bob</font>, <font color='#00ffff'>4</font> in a row"}, ""},
        {"the defender won", "ROLE|7|Ann|F|0|0|8|Bob|G|10|5||2",
         {"<font color='#00ffff'>Bob</font> beat <font color='#00ffff'>Ann</font>, <font color='#00ffff'>2</font> in a row"}, ""},
        {"neither sunk: no streak line", "ROLE|7|Ann|F|0|3|8|Bob|G|10|5||2", {}, ""},
        {"names are escaped", "ROLE|7|<b>Ann</b>|F|0|50|42|Me|G|10|90|", {"&lt;b&gt;Ann&lt;/b&gt; attacked you (G)"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since a line stored by one would be read as the result of the
        // next.
        game::utils::SystemManager::getInstance()->corpsAttackString = u"";
        const auto before = bodies().size();
        notice(c.notice);
        auto shown = bodies();
        // Drops the lines of earlier cases, leaving what this notice added.
        shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(shown, c.chat);
        EXPECT_EQ(game::utils::SystemManager::getInstance()->corpsAttackString.toUtf8(), c.stored);
    }
}

// The link's href is in single quotes, so a quote inside the battle id would end it early and turn
// the rest into markup. Only the absence of the raw form is checked, which leaves the way of
// escaping open.
TEST_F(CorpsNoticeTest, TheShareKeyCarriesTheBattleIdEscaped) {
    notice("ROLE|7|Ann|F|0|50|42|Me|G|10|90|x'onclick='y");
    const auto shown = bodies();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().find("x'onclick"), std::string::npos) << shown.back();
}

TEST_F(CorpsNoticeTest, SailorsFollowTheResultsAndSunkRolesLeaveTheList) {
    nearby({u"7", u"8", u"9"});
    vo()->corpsInfoVO()->left_sailors = 300;
    // Role 7 ends with 0 and leaves the list, while 8 and 9 end with 95 and 60. The player goes
    // from 300 to 70, the life in the record; taking away the 30 bloods would have given 270.
    notice("ROLE|7|Ann|F|20|0|42|Me|G|30|70|@ROLE|8|Bob|F|5|95|9|Cy|G|40|60|");
    EXPECT_EQ(nearbyUids(), (std::vector<std::string>{"8", "9"}));
    const auto list = main()->guildBattleNearbyHashMap();
    // With 7 gone the remaining roles move up, so index 0 is now role 8.
    EXPECT_EQ(list->getValueByIndex(0).as<game::vo::main::RoleVO>()->left_sailors, 95);
    EXPECT_EQ(list->getValueByIndex(1).as<game::vo::main::RoleVO>()->left_sailors, 60);
    EXPECT_EQ(vo()->corpsInfoVO()->left_sailors, 70);
}

TEST_F(CorpsNoticeTest, ThePlayerSunkWhileDefendingGoesBackOnlyFromTheInnerMap) {
    struct Case {
        const char* name;
        bool inner;
        std::uint32_t scene;
        // The fort ids expected from the enter events; an empty list means that the player stays
        // put.
        std::vector<std::uint32_t> entered;
    };
    const std::vector<Case> cases{
        {"inner map", true, game::common::SceneName::CORPS, {0}},
        {"outer map", false, game::common::SceneName::CORPS, {}},
        {"another scene", true, game::common::SceneName::MAIN_HARBOR, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same scene and listener serve all the cases, so an earlier request has to be
        // forgotten first.
        entered.clear();
        clearCalls();
        scene->setInner(c.inner);
        main()->nowScene(c.scene);
        vo()->corpsInfoVO()->left_sailors = 300;
        const auto before = bodies().size();
        notice("ROLE|7|Ann|F|0|50|42|Me|G|90|0|");
        EXPECT_EQ(entered, c.entered);
        // The sailor count and the chat line follow in all three cases; only the way back depends
        // on the map and the scene.
        EXPECT_EQ(vo()->corpsInfoVO()->left_sailors, 0);
        EXPECT_EQ(bodies().size(), before + 1);
    }
    // The attacker sunk is not sent back.
    entered.clear();
    // The last case ended in the harbour, where nobody is sent back anyway. The inner map has to
    // be on show again for the empty result to mean something.
    scene->setInner(true);
    main()->nowScene(game::common::SceneName::CORPS);
    notice("ROLE|42|Me|F|0|0|7|Ann|G|90|10|");
    EXPECT_TRUE(entered.empty());
}

TEST_F(CorpsNoticeTest, BadNoticesChangeNothingAndNeverCrash) {
    // A real fort, current boss and nearby role give the malformed records something they could
    // wrongly change.
    addFort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 900);
    vo()->corpsInfoVO()->fort_id = 3;
    nearby({u"7"});
    for (const char* text : {"", "@", "@@@", "|||", "BOSS", "BOSS|101", "BOSS|101|abc|def", "BOSS|x|5|-1", "ROLE",
                             "ROLE|7|Ann|F|x|y|z", "OTHER|1|2|3", "ROLE|||||||||||||||||"}) {
        SCOPED_TRACE(text);
        for (bool inner : {true, false}) {
            scene->setInner(inner);
            notice(text);
        }
    }
    // One of the texts names role 7 with letters where its numbers belong. That must not be read
    // as a role with no sailors left, which would drop it from the list.
    EXPECT_EQ(nearbyUids(), (std::vector<std::string>{"7"}));
    // A thousand records, and random texts made of the separators and digits.
    std::string many;
    // The defender's life is i % 7, so B is sunk in every seventh record, starting with the first,
    // while A keeps 50. The win count runs from 0 to 999.
    for (int i = 0; i < 1000; ++i) many += (i ? "@" : "") + std::string("ROLE|7|A|F|1|50|8|B|G|1|") + std::to_string(i % 7) + "|b|" + std::to_string(i);
    notice(many);
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::string alphabet = "@|0123456789-.BOSSROLEx";
    for (int n = 0; n < 300; ++n) {
        std::string text;
        // Lengths run from 0 to 59, so empty texts occur as well.
        for (int i = 0, len = static_cast<int>(random() % 60); i < len; ++i) text += alphabet[random() % alphabet.size()];
        scene->setInner(n % 2 == 0);
        notice(text);
    }
    // Moves time on after the flood, so that work put off to later frames also runs within the
    // test.
    advance(5000);

    // Fort tables of 0 and 100 entries on either map.
    for (int size : {0, 100}) {
        SCOPED_TRACE(size);
        forts = rt::make<game::utils::HashMap>();
        // addFort writes to the member, so a new map has to be given to the model as well.
        vo()->fortsHashMap(forts);
        for (int i = 0; i < size; ++i)
            addFort(static_cast<std::uint32_t>(i + 1), i % 2 ? CorpsFortVO::FORT_INTER_DEFENCE : CorpsFortVO::FORT_OUTER_DEFENCE,
                    static_cast<std::uint32_t>(200 + i), 500);
        // Fort 1 has boss 200, which makes it the current boss; with an empty table the id points
        // at nothing.
        vo()->corpsInfoVO()->fort_id = 1;
        for (bool inner : {true, false}) {
            scene->setInner(inner);
            notice("BOSS|200|500|0@BOSS|201|10|490@BOSS|999|5|5");
        }
        // The empty table has no entry to look at. In the full one index 0 is the outer fort whose
        // boss 200 falls, and index 99 an inner fort with boss 299, opened by that fall although
        // no record names it.
        if (size) {
            EXPECT_EQ(forts->getValueByIndex(0).as<CorpsFortVO>()->boss->life, 0);
            EXPECT_TRUE(forts->getValueByIndex(99).as<CorpsFortVO>()->is_allow_enter);
        }
    }
}

}  // namespace
