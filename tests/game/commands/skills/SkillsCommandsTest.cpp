// The skills requests against the scripted game server: the category load and the study, their
// exact parameters, what each reply stores in the main model, the selection after a study, and
// whether the study shows its success mark or calls the view back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/controls/SkillsController.h"
#include "game/events/skills/GetSkillsDataEvent.h"
#include "game/events/skills/SkillsUpgradeEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "support/GameServerFixture.h"
#include "support/SymbolFixture.h"

namespace {

using game::common::Constants;
using game::events::skills::GetSkillsDataEvent;
using game::events::skills::SkillsUpgradeEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::skills::SkillVO;
using testsupport::GameReply;

// Only skill 26 has a condition, so the same list serves to check both a skill with one and a
// skill without.
const char* kTwoSkills = R"([{"skill_id":26,"title":"Sailing","level":4,"category":"SN","condition":{"require_coins":5}},
                             {"skill_id":27,"title":"Windward","level":1}])";

// The view and the recorded callbacks belong to each test's own fixture object, while main refers
// to the shared model, whose list and selection the tests set before comparing them.
class SkillsCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        assets::SymbolRegistry::install();
        testsupport::defineSymbols(R"([{"name": "gameUI.view.UpgradeOk", "kind": "MovieClip", "frames": 10}])");
        game::mvc::control::FrontController::install<game::controls::SkillsController>();
        main = game::model::MainModelLocator::getInstance()->main;
        view = rt::make<rt::Sprite>();
    }
    // Registers the reply, dispatches the event and waits until the total of "reply" calls matches
    // the number of exchanges, failures included. A request sent around this helper would leave
    // that total behind.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<game::mvc::control::MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_SKILLS, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // Builds a study of skill 26 that differs only in the level count and the automatic flag, the
    // two things that decide between mark and callback. The callback stores into the fixture, so
    // the reply has to be handled while the fixture still exists.
    rt::Ref<SkillsUpgradeEvent> study(std::uint32_t levels, bool isAutoUp = false) {
        return rt::make<SkillsUpgradeEvent>(26, u"SN", true, true, view, rt::make<rt::Point>(360, 73), levels, isAutoUp,
                                            [this](bool error) { callbacks.push_back(error ? "error" : "done"); });
    }
    // The success mark is recognised by its child name "upview" in the view.
    bool marked() const { return static_cast<bool>(view->getChildByName(u"upview")); }
    // Gives 0 for a missing list as well as for an empty one, so the tests pair it with an
    // identity check.
    std::size_t listLength() const { return main->selectSkillsList() ? main->selectSkillsList()->length() : 0; }

    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<rt::Sprite> view;
    std::vector<std::string> callbacks;
    std::size_t handled = 0;
};

TEST_F(SkillsCommandsTest, EachRequestSendsItsExactParametersInOrder) {
    exchange("skills/getdata", GameReply(), rt::make<GetSkillsDataEvent>(u"SB"));
    EXPECT_EQ(server.requests().back().path, "/skills/getdata");
    EXPECT_EQ(sentParameters(), R"({"category":"SB"})");
    // The two flags are given different values, false and true, so swapping auto_cd and auto_token
    // would show in the text. The last argument, the automatic flag, has no counterpart among the
    // sent parameters.
    exchange("skills/upgrade", GameReply(),
             rt::make<SkillsUpgradeEvent>(47, u"SB", false, true, view, rt::make<rt::Point>(360, 73), 3, true));
    EXPECT_EQ(server.requests().back().path, "/skills/upgrade");
    EXPECT_EQ(sentParameters(), R"({"category":"SB","skill_id":47,"levels":3,"auto_cd":false,"auto_token":true})");
}

// One malformed prerequisite rejects the whole list: the old one stays, and no list without the
// faulty skill is stored.
TEST_F(SkillsCommandsTest, TheLoadStoresOnlyAListOfSkills) {
    struct Case {
        const char* name;
        GameReply reply;
        bool replaced;
        std::size_t length;
    };
    const std::vector<Case> cases = {
        {"two skills", GameReply().raw("skills", kTwoSkills).raw("category", R"("SN")"), true, 2},
        {"an empty list", GameReply().raw("skills", "[]"), true, 0},
        {"not a list", GameReply().raw("skills", R"({"skill_id":26})"), false, 1},
        // A condition's prerequisite skill is an object of its figures.
        {"a prerequisite", GameReply().raw("skills", R"([{"skill_id":26,"condition":{"skill":{"title":"Rigging","level":2}}}])"),
         true, 1},
        {"a prerequisite of a text", GameReply().raw("skills", R"([{"skill_id":26,"condition":{"skill":"Rigging"}}])"), false, 1},
        {"a prerequisite's level as a list", GameReply().raw("skills", R"([{"skill_id":26,"condition":{"skill":{"level":[]}}}])"),
         false, 1},
        {"no skills", GameReply(), false, 1},
        {"a failure", GameReply().raw("skills", kTwoSkills).error("ERROR_TEST", "TIP", "no"), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = rt::make<rt::Array>();
        // The old list holds one blank skill, so a length of 1 normally means that it was kept.
        before->push(rt::Value(rt::make<SkillVO>()));
        main->selectSkillsList(before);
        exchange("skills/getdata", c.reply, rt::make<GetSkillsDataEvent>(u"SN"));
        // The length alone is not enough: the case with a good prerequisite also ends with one
        // skill, but in a new list.
        EXPECT_EQ(main->selectSkillsList().get() != before.get(), c.replaced);
        EXPECT_EQ(listLength(), c.length);
    }
    // A skill of the new list carries its condition.
    exchange("skills/getdata", GameReply().raw("skills", kTwoSkills), rt::make<GetSkillsDataEvent>(u"SN"));
    // The skill sent without a condition has none at all, rather than an empty one, so code that
    // reads it has to check first.
    auto first = main->selectSkillsList()->get(0).as<SkillVO>();
    ASSERT_TRUE(first && first->skillCondition);
    EXPECT_FALSE(main->selectSkillsList()->get(1).as<SkillVO>()->skillCondition);
}

TEST_F(SkillsCommandsTest, TheStudySelectsTheRepliedSkillAndMarksOrCallsBack) {
    // Levels 0 without the automatic flag gives the mark and no callback. A level count of 3, or
    // the automatic flag alone, gives the callback and no mark. A failure gives neither mark nor
    // new selection, only the callback with its error flag set.
    struct Case {
        const char* name;
        GameReply reply;
        std::uint32_t levels;
        bool isAutoUp;
        std::uint32_t selected;  // 0: the old selection stays
        bool mark;
        std::vector<std::string> callbacks;
    };
    const std::vector<Case> cases = {
        {"an ordinary study", GameReply().raw("skills", kTwoSkills).raw("skill_id", "26"), 0, false, 26, true, {}},
        {"the id as text", GameReply().raw("skills", kTwoSkills).raw("skill_id", R"("27")"), 0, false, 27, true, {}},
        {"an id of no skill", GameReply().raw("skills", kTwoSkills).raw("skill_id", "99"), 0, false, 0, true, {}},
        {"no id", GameReply().raw("skills", kTwoSkills), 0, false, 0, true, {}},
        {"three levels", GameReply().raw("skills", kTwoSkills).raw("skill_id", "26"), 3, false, 26, false, {"done"}},
        {"an automatic cycle", GameReply().raw("skills", kTwoSkills).raw("skill_id", "26"), 0, true, 26, false,
         {"done"}},
        {"a failure", GameReply().raw("skills", kTwoSkills).raw("skill_id", "26").error("ERROR_TEST", "TIP", "no"), 3,
         true, 0, false, {"error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto old = rt::make<SkillVO>();
        // Each case gets a new selection object, so that the cases expected to keep it can be
        // checked by identity.
        main->selectedSkill(old);
        // The view and the callback record are shared by the cases; a mark or an entry left from
        // the case before would count for this one.
        view->removeChildren();
        callbacks.clear();
        exchange("skills/upgrade", c.reply, study(c.levels, c.isAutoUp));
        if (c.selected == 0) {
            // An id that matches no skill, or none at all, keeps the former selection and does not
            // clear it.
            EXPECT_EQ(main->selectedSkill().get(), old.get());
        } else {
            ASSERT_TRUE(main->selectedSkill());
            EXPECT_EQ(main->selectedSkill()->skill_id, c.selected);
            // The selection is the new list's own record.
            bool inList = false;
            // Identity is compared, since a copy with the same id would not follow later changes
            // to the list's record.
            for (const auto& v : main->selectSkillsList()->items()) inList |= v.as<SkillVO>() == main->selectedSkill();
            EXPECT_TRUE(inList);
        }
        EXPECT_EQ(marked(), c.mark);
        EXPECT_EQ(callbacks, c.callbacks);
    }
}

TEST_F(SkillsCommandsTest, AStudyWhoseViewIsGoneIsHarmless) {
    // The steps of exchange() are written out here because the view has to be released between
    // sending the request and handling its reply.
    replyTo("skills/upgrade", GameReply().raw("skills", kTwoSkills).raw("skill_id", "26"));
    MvcEventDispatcher::dispatchEvent(
        Constants::MN_SKILLS, rt::make<SkillsUpgradeEvent>(26, u"SN", false, true, view, rt::make<rt::Point>(360, 73)));
    rt::Weak<rt::Sprite> gone = view;
    // The fixture held the last strong reference once the event was gone, so the sprite is
    // destroyed here, before the wait for the reply.
    view.reset();
    EXPECT_TRUE(gone.expired());  // the request does not keep the view
    ASSERT_TRUE(waitForCalls("reply", 1));
    // The reply still takes full effect on the model; only the part that needs the view falls
    // away.
    EXPECT_EQ(main->selectedSkill()->skill_id, 26u);
    // Leaves the member set, as SetUp() did, because helpers such as marked() read through it
    // without a check.
    view = rt::make<rt::Sprite>();
}

}  // namespace
