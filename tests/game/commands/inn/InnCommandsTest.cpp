// The inn's twelve requests against the scripted game server: the exact parameters of each, and
// what each reply writes into the inn state, the gamble state and the main model (with the keys,
// without them, after a failure), and what the tavern tab shows of the gamble replies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/controls/InnController.h"
#include "game/events/inn/EnlistSailorEvent.h"
#include "game/events/inn/GetBargirlEvent.h"
#include "game/events/inn/GetInnPartnerEvent.h"
#include "game/events/inn/GetInnSailorEvent.h"
#include "game/events/inn/InnGambleAcceptEvent.h"
#include "game/events/inn/InnGambleEvent.h"
#include "game/events/inn/InnGambleFlipEvent.h"
#include "game/events/inn/InnGambleReverseEvent.h"
#include "game/events/inn/InnGambleTakeEvent.h"
#include "game/events/inn/RaiseFavorEvent.h"
#include "game/events/inn/RecruitInnPartnerEvent.h"
#include "game/events/inn/RefreshInnPartnerEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/inn/ChangeGambleSprite.h"
#include "game/module/inn/GambleSprite.h"
#include "game/module/inn/GambleTab.h"
#include "game/module/inn/GoldMovie.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/InnGambleLogVO.h"
#include "game/vo/inn/InnGambleTargetVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::Constants;
using game::model::InnModelLocator;
using game::module::inn::GambleTab;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::inn::InnGambleVO;
using game::vo::inn::RecruitPartnerSimpleVO;
using testsupport::GameReply;
namespace ev = game::events::inn;

// Two candidates with different prices, one in coins and one in golds, each without the other key.
// The tests compare only the ids and their order.
const char* kCandidates = R"([{"candidate_id":"c1","title":"Marco","coins":150},{"candidate_id":"c2","golds":3}])";

// Drives the inn's commands through their events and keeps the inn state at hand. As with the
// mailbox fixture, values carry over from one exchange to the next inside a test, and several
// tables rely on that.
class InnCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        // Installed after the client wiring; the exchanges depend on this controller to lead the
        // events of the inn channel to their commands.
        game::mvc::control::FrontController::install<game::controls::InnController>();
        inn = InnModelLocator::getInstance();
        // Taken once and used for the whole test, which holds as long as the replies write into
        // this object and do not put another in its place.
        info = inn->innInfo;
    }
    // Queues the reply before dispatching, then waits until as many "reply" calls are recorded as
    // exchanges were made. The assertion leaves only this helper, not the calling test.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_INN, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // Lists the ids in the order of the map. A missing map gives an empty result just like an
    // empty one, so this helper cannot tell the two apart.
    std::vector<std::string> candidateIds() const {
        std::vector<std::string> ids;
        if (auto map = info->recruitPartnerHashMap())
            for (int i = 0; i < map->length(); ++i)
                ids.push_back(
                    rt::toString(map->getValueByIndex(i).as<RecruitPartnerSimpleVO>()->candidate_id).toUtf8());
        return ids;
    }
    // Looks for the text anywhere in a line, so whatever the log puts before or after it does not
    // matter.
    bool logged(const std::string& text) const {
        for (const std::string& line : logLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    rt::Ref<InnModelLocator> inn;
    rt::Ref<game::vo::inn::InnInfoVO> info;
    std::size_t handled = 0;
};

// Compares path and parameters as text, key order included. Both gamble events made with true
// expect "{}", so that argument stays in the client. "auto_token" is sent as true although no
// event here is given it.
TEST_F(InnCommandsTest, EachRequestSendsItsExactParameters) {
    struct Case {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
        const char* params;
    };
    // Two actions appear twice: inn/sailors to show both modes and both values of auto_cd, and
    // inn/partner_refresh to show the defaults (certain 0, no force) beside given values.
    const std::vector<Case> cases = {
        {"inn/sailor_dialog", [] { return rt::make<ev::GetInnSailorEvent>(); }, "{}"},
        {"inn/sailors", [] { return rt::make<ev::EnlistSailorEvent>(u"FREE", false); },
         R"({"mode":"FREE","auto_cd":false,"auto_token":true})"},
        {"inn/sailors", [] { return rt::make<ev::EnlistSailorEvent>(u"COINS", true); },
         R"({"mode":"COINS","auto_cd":true,"auto_token":true})"},
        {"inn/partner_dialog", [] { return rt::make<ev::GetInnPartnerEvent>(); }, "{}"},
        {"inn/partner_refresh", [] { return rt::make<ev::RefreshInnPartnerEvent>(); },
         R"({"certain":0,"force":false,"auto_cd":true,"auto_token":true})"},
        {"inn/partner_refresh", [] { return rt::make<ev::RefreshInnPartnerEvent>(3, true); },
         R"({"certain":3,"force":true,"auto_cd":true,"auto_token":true})"},
        {"inn/partner_recruit", [] { return rt::make<ev::RecruitInnPartnerEvent>(u"c7", true); },
         R"({"use_gold":true,"candidate_id":"c7"})"},
        {"inn/girl_dialog", [] { return rt::make<ev::GetBargirlEvent>(); }, "{}"},
        {"inn/girl_bribe", [] { return rt::make<ev::RaiseFavorEvent>(true, false); },
         R"({"is_use_gold":true,"auto_cd":false})"},
        {"inn/gamble", [] { return rt::make<ev::InnGambleEvent>(); }, "{}"},
        {"inn/gamble_flip", [] { return rt::make<ev::InnGambleFlipEvent>(); }, "{}"},
        {"inn/gamble_reverse", [] { return rt::make<ev::InnGambleReverseEvent>(true); }, "{}"},
        {"inn/gamble_take", [] { return rt::make<ev::InnGambleTakeEvent>(); }, "{}"},
        {"inn/gamble_accept", [] { return rt::make<ev::InnGambleAcceptEvent>(true); }, "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        exchange(c.action, GameReply(), c.event());
        // The last request the server received must be this row's, which also requires that the
        // empty reply starts no further request before the check.
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.params);
    }
}

TEST_F(InnCommandsTest, TheSailorRepliesSetTheSkillsBeforeTheCounts) {
    std::vector<std::string> seenSkill;
    // Notes the skill as it stands at each change event. A skill written after the counts would
    // show here as an older value, which a check after the reply could not reveal.
    info->addEventListener(u"change", [&](rt::Event&) { seenSkill.push_back(std::to_string(info->skill_id)); });
    exchange("inn/sailor_dialog",
             GameReply()
                 .raw("is_allow_free", "true")
                 .raw("skill_id", "26")
                 .raw("skill_level", "3")
                 .raw("skill2_id", "31")
                 .raw("skill2_level", "5")
                 .raw("sailors", "40")
                 .raw("coins", "150")
                 .raw("golds", "2"),
             rt::make<ev::GetInnSailorEvent>());
    EXPECT_TRUE(info->is_allow_free);
    EXPECT_EQ(info->skill_level, 3u);
    EXPECT_EQ(info->skill2_id, 31u);
    EXPECT_EQ(info->skill2_level, 5u);
    EXPECT_EQ(info->sailors(), 40u);
    EXPECT_EQ(info->coins(), 150u);
    EXPECT_EQ(info->golds(), 2u);
    // Three events, one for each count (sailors, coins, golds), and 26 is already in place at the
    // first.
    EXPECT_EQ(seenSkill, (std::vector<std::string>{"26", "26", "26"}));

    struct Case {
        const char* name;
        const char* action;
        GameReply reply;
        std::uint32_t sailors, coins, golds;
    };
    // The rows build on each other. The failure must leave the 5, 2000 and 10 of the enlist before
    // it, while a successful reply sets a count it does not name to 0, as the coins do in the
    // third row and all three counts do in the last.
    const std::vector<Case> cases = {
        {"an enlist", "inn/sailors", GameReply().raw("sailors", "5").raw("coins", "2000").raw("golds", "10"), 5, 2000,
         10},
        {"a failure", "inn/sailors", GameReply().raw("sailors", "9").error("ERROR_TEST", "TIP", "no"), 5, 2000, 10},
        {"a dialog without coins", "inn/sailor_dialog", GameReply().raw("sailors", "7").raw("golds", "1"), 7, 0, 1},
        {"an enlist without keys", "inn/sailors", GameReply(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both branches are converted to the base reference because the conditional operator needs
        // one common type for the two event classes.
        exchange(c.action, c.reply,
                 std::string(c.action) == "inn/sailors"
                     ? rt::Ref<MvcEvent>(rt::make<ev::EnlistSailorEvent>(u"FREE", false))
                     : rt::Ref<MvcEvent>(rt::make<ev::GetInnSailorEvent>()));
        EXPECT_EQ(info->sailors(), c.sailors);
        EXPECT_EQ(info->coins(), c.coins);
        EXPECT_EQ(info->golds(), c.golds);
    }
    EXPECT_FALSE(info->is_allow_free);  // the dialog without the flag
}

// Candidates are replaced only by a successful reply that carries a real list. An empty list
// counts as one and clears them; a missing key, an object or a failure leaves them alone.
TEST_F(InnCommandsTest, ThePartnerRepliesReplaceTheCandidatesOnlyWithAList) {
    exchange("inn/partner_dialog",
             GameReply()
                 .raw("force_price", "20")
                 .raw("is_show_certain", "true")
                 .raw("certain_price", R"([{"gold":30},{"gold":60}])")
                 .raw("candidates", kCandidates),
             rt::make<ev::GetInnPartnerEvent>());
    EXPECT_EQ(inn->force_price, 20u);
    EXPECT_TRUE(inn->is_show_certain);
    ASSERT_TRUE(inn->icertain_price);
    EXPECT_EQ(inn->icertain_price->length(), 2u);
    EXPECT_EQ(candidateIds(), (std::vector<std::string>{"c1", "c2"}));

    struct Case {
        const char* name;
        const char* action;
        GameReply reply;
        std::vector<std::string> ids;
    };
    // ids is the state after the row, not the content of its reply. "n1" from the first row must
    // last through the four replies that follow, until a recruit brings a new list.
    const std::vector<Case> cases = {
        {"a refresh", "inn/partner_refresh", GameReply().raw("candidates", R"([{"candidate_id":"n1"}])"), {"n1"}},
        {"a refresh without candidates", "inn/partner_refresh", GameReply(), {"n1"}},
        {"a refresh with no list", "inn/partner_refresh", GameReply().raw("candidates", R"({"a":1})"), {"n1"}},
        {"a failed refresh",
         "inn/partner_refresh",
         GameReply().raw("candidates", "[]").error("ERROR_TEST", "TIP", "no"),
         {"n1"}},
        {"a recruit without candidates", "inn/partner_recruit", GameReply(), {"n1"}},
        {"a recruit", "inn/partner_recruit", GameReply().raw("candidates", kCandidates), {"c1", "c2"}},
        {"a recruit leaving none", "inn/partner_recruit", GameReply().raw("candidates", "[]"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange(c.action, c.reply,
                 std::string(c.action) == "inn/partner_refresh"
                     ? rt::Ref<MvcEvent>(rt::make<ev::RefreshInnPartnerEvent>())
                     : rt::Ref<MvcEvent>(rt::make<ev::RecruitInnPartnerEvent>(u"c1", false)));
        EXPECT_EQ(candidateIds(), c.ids);
    }

    // A dialog whose prices are no list stops after the price and the flag.
    auto prices = inn->icertain_price;
    // The price 7 is a number where a list is expected. The force price is still taken, and the
    // missing flag becomes false, but neither the prices nor the candidates that follow are read.
    exchange("inn/partner_dialog",
             GameReply().raw("force_price", "25").raw("certain_price", "7").raw("candidates", kCandidates),
             rt::make<ev::GetInnPartnerEvent>());
    EXPECT_EQ(inn->force_price, 25u);
    EXPECT_FALSE(inn->is_show_certain);
    EXPECT_EQ(inn->icertain_price.get(), prices.get());
    // The table above ended with no candidates, so c1 and c2 from this reply would be seen if they
    // had been taken over.
    EXPECT_TRUE(candidateIds().empty());
    // Without prices the list is null; without candidates they stay.
    exchange("inn/partner_dialog", GameReply().raw("force_price", "5"), rt::make<ev::GetInnPartnerEvent>());
    EXPECT_FALSE(inn->icertain_price);
    EXPECT_TRUE(candidateIds().empty());
}

TEST_F(InnCommandsTest, TheGirlRepliesSetTheBarGirlAndTheHarbours) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    exchange("inn/girl_dialog", GameReply().raw("girl", R"({"name":"Ana","favor":4})"),
             rt::make<ev::GetBargirlEvent>());
    ASSERT_TRUE(info->bargirl());
    EXPECT_EQ(info->bargirl()->name, u"Ana");
    // A reply with a girl alone must not create harbours; the next reply, which brings them, is
    // then what makes them appear.
    EXPECT_FALSE(main->discoverHarborsVO());

    // Harbours without a girl: the harbours, a default bar girl and the log line.
    exchange("inn/girl_dialog", GameReply().raw("harbors", "[]"), rt::make<ev::GetBargirlEvent>());
    EXPECT_TRUE(rt::as<game::vo::discover::DiscoverHarborsVO>(main->discoverHarborsVO()));
    ASSERT_TRUE(info->bargirl());
    EXPECT_EQ(info->bargirl()->name, u"");
    EXPECT_FALSE(info->bargirl()->ranks);
    EXPECT_TRUE(logged("GetBargirlCommand data.girl is null."));

    // Neither key: the bar girl stays.
    auto kept = info->bargirl();
    exchange("inn/girl_dialog", GameReply().raw("girl", "null"), rt::make<ev::GetBargirlEvent>());
    EXPECT_EQ(info->bargirl().get(), kept.get());

    exchange("inn/girl_bribe", GameReply().raw("girl", R"({"name":"Ana","favor":9})"),
             rt::make<ev::RaiseFavorEvent>(false, true));
    EXPECT_EQ(info->bargirl()->favor, 9u);
    // The favor of 12 comes with a failure, so the 9 from the last bribe stays.
    exchange("inn/girl_bribe", GameReply().raw("girl", R"({"favor":12})").error("ERROR_TEST", "TIP", "no"),
             rt::make<ev::RaiseFavorEvent>(false, true));
    EXPECT_EQ(info->bargirl()->favor, 9u);
}

// A chain of replies in which each step states the whole stored result, so that a value lost or
// wrongly reset by a reply shows at the step that did it.
TEST_F(InnCommandsTest, TheGambleRepliesUpdateTheStoredState) {
    // The four values are what must be stored after the step, whether its own reply set them or an
    // earlier one did.
    struct Step {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
        GameReply reply;
        std::uint32_t quantity;
        bool allowChange;
        std::int32_t gold, freeTimes;
    };
    // The throw shows the split: its quantity 3 and its permission are not stored, so 2 and false
    // remain, while its price 20 and its one free change are. The later replies name neither, so
    // 20 and 1 stay to the end; the failed accept leaves the 4 of the one before.
    const std::vector<Step> steps = {
        {"inn/gamble",
         [] { return rt::make<ev::InnGambleEvent>(); },
         GameReply()
             .raw("quantity", "2")
             .raw("change_require_gold", "10")
             .raw("stages", R"([{"quantity":1},{"quantity":5}])"),
         2,
         false,
         10,
         0},
        // The throw's own result is the throw panel's (closed here), not the stored state's.
        {"inn/gamble_flip",
         [] { return rt::make<ev::InnGambleFlipEvent>(); },
         GameReply()
             .raw("quantity", "3")
             .raw("is_allow_change", "true")
             .raw("change_require_gold", "20")
             .raw("change_free_times", "1"),
         2,
         false,
         20,
         1},
        {"inn/gamble_reverse",
         [] { return rt::make<ev::InnGambleReverseEvent>(); },
         GameReply().raw("is_allow_change", "true"),
         2,
         true,
         20,
         1},
        {"inn/gamble_take",
         [] { return rt::make<ev::InnGambleTakeEvent>(); },
         GameReply()
             .raw("quantity", "0")
             .raw("talk", R"("east")")
             .raw("logs", R"(["a",5])")
             .raw("target", R"({"harbor_id":12})"),
         0,
         true,
         20,
         1},
        {"inn/gamble_accept",
         [] { return rt::make<ev::InnGambleAcceptEvent>(); },
         GameReply().raw("quantity", "4"),
         4,
         true,
         20,
         1},
        {"inn/gamble_accept",
         [] { return rt::make<ev::InnGambleAcceptEvent>(); },
         GameReply().raw("quantity", "9").error("ERROR_TEST", "TIP", "no"),
         4,
         true,
         20,
         1},
    };
    // The second pass starts from what the first left behind: permission true and one free change.
    // Its first step expects false and 0 again, so the opening reply must reset what it does not
    // name, unlike the steps after it.
    for (bool withTab : {false, true}) {
        SCOPED_TRACE(withTab ? "with the tavern tab" : "before the tavern tab exists");
        // Asking for the instance makes the tab, and from here on the same replies also have a tab
        // to update. The stored results must not differ for it.
        if (withTab) GambleTab::instance();
        for (const Step& s : steps) {
            SCOPED_TRACE(s.action);
            exchange(s.action, s.reply, s.event());
            // Looked up anew at every step, so the check reads the current object even if a reply
            // has put another in its place.
            const auto& g = InnModelLocator::getInstance()->innGambleVO;
            EXPECT_EQ(g->quantity, s.quantity);
            EXPECT_EQ(g->is_allow_change, s.allowChange);
            EXPECT_EQ(g->change_require_gold, s.gold);
            EXPECT_EQ(g->change_free_times, s.freeTimes);
            // The largest of the stages 1 and 5 from the opening reply; the replies after it carry
            // no stages and must not lose it.
            EXPECT_EQ(g->max_quantity(), 5u);
        }
        const auto& g = InnModelLocator::getInstance()->innGambleVO;
        EXPECT_EQ(g->talk, u"east");
        ASSERT_TRUE(g->target);
        EXPECT_EQ(g->target->harbor_id, 12u);
        ASSERT_TRUE(g->logs);
        ASSERT_EQ(g->logs->length(), 2);
        // The second entry of the reply is the number 5 and not a text. It keeps its place in the
        // list but has no log text.
        EXPECT_TRUE(g->logs->getValueByIndex(1).as<game::vo::inn::InnGambleLogVO>()->log.isNull());
    }
    // An empty log list empties the log.
    exchange("inn/gamble_take", GameReply().raw("logs", "[]"), rt::make<ev::InnGambleTakeEvent>());
    // An empty list is stored as a list of length 0, not as null and not as a reason to keep the
    // old entries.
    EXPECT_EQ(InnModelLocator::getInstance()->innGambleVO->logs->length(), 0);
}

// What the tavern tab shows of the gamble replies (the throw panel opened as the player's tap on
// the throwing spot opens it): the hall's line drawn again from the stored state, the coin spun
// for a throw's result, the reversal's offer taken away by its reply, the panel closed by the
// accept.
TEST_F(InnCommandsTest, TheGambleRepliesReachTheTavernTab) {
    const auto& hall = GambleTab::instance()->gambleSprite();
    const auto& panel = hall->changeGambleSprite();
    // Reads the text at the moment of the call, so one helper serves before and after each redraw.
    const auto line = [&] { return hall->talkText()->currentText().toUtf8(); };
    const auto stored = [] { return InnModelLocator::getInstance()->innGambleVO; };
    exchange("inn/gamble",
             GameReply().raw("quantity", "1").raw("talk", R"("west")").raw("stages", R"([{"quantity":0},{"quantity":1},{"quantity":2}])"),
             rt::make<ev::InnGambleEvent>());
    // The talk is shown as a link, so the comparison includes the markup around the word.
    EXPECT_EQ(line(), "<a href='event:#'>west</a>");
    panel->startup();
    exchange("inn/gamble_flip", GameReply().raw("quantity", "2"), rt::make<ev::InnGambleFlipEvent>());
    EXPECT_TRUE(panel->goldMovieItem->bgShape->visible()) << "the coin spins for the throw's result";
    // Written straight into the state, where nothing draws it. The accept's reply carries no talk,
    // so "north" can reach the line only if the hall is drawn again.
    stored()->talk = u"north";
    exchange("inn/gamble_accept", GameReply().raw("quantity", "2"), rt::make<ev::InnGambleAcceptEvent>());
    // Without a stage the panel is off the display.
    EXPECT_FALSE(panel->stage()) << "the accept closes the throw panel";
    EXPECT_EQ(line(), "<a href='event:#'>north</a>") << "and the hall is drawn again";

    // A quantity of 1 with a change allowed is the state in which the opening panel offers the
    // reversal.
    stored()->quantity = 1;
    stored()->is_allow_change = true;
    panel->startup();
    // Has to hold before the reply, or the hidden button below would prove nothing.
    ASSERT_TRUE(panel->okBtn->visible()) << "a failed throw offers its reversal";
    // The same trick as with "north": the reversal's reply has no talk, so the line changes only
    // by a redraw.
    stored()->talk = u"south";
    exchange("inn/gamble_reverse", GameReply().raw("is_allow_change", "false"), rt::make<ev::InnGambleReverseEvent>());
    EXPECT_FALSE(panel->okBtn->visible());
    EXPECT_EQ(line(), "<a href='event:#'>south</a>");

    // This time the talk comes with the reply itself, which covers the whole way from the server
    // to the hall's line.
    exchange("inn/gamble_take", GameReply().raw("quantity", "0").raw("talk", R"("east")"), rt::make<ev::InnGambleTakeEvent>());
    EXPECT_EQ(line(), "<a href='event:#'>east</a>");
}

}  // namespace
