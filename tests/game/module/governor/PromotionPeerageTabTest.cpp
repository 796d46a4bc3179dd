// The peerage promotion tab: the action button by the promotion flag and the salary seconds
// (its label, state, tip and warning, and the request it sends), the military condition (equal
// is not met), the top of the ladder, the story marks flipped by the refresh signal alone, and
// the guide's arrow placed by the tab itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/governor/PeerageSalaryEvent.h"
#include "game/events/governor/PeeragesPromoteEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/governor/PromotionPeerageTab.h"
#include "game/module/guide/GuideManager.h"
#include "support/GuideWatch.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/governor/PeeragesVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::module::governor::PromotionPeerageTab;

// The tests set the role and the peerage data in the models and compare what the promotion tab
// shows and sends. The tab reacts to two triggers: a new role set on the main model, and
// salaryUpdate() on the peerage model, which has to come after the flag and the seconds are
// written. Clicks on the action button end as events on the governor channel, where the fixture
// records their type names. SetUp needs texts, static data and role in place before it creates and
// starts the tab.
class PromotionPeerageTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Constants::UIC_GOVERNOR() = rt::XML::parse(uR"(<Governor><promotionPeerageTab>
            <button style="button1" name="promotionBtn" property='{"x": 300, "y": 350}'/>
            <button style="button1" name="cancelBtn"/><needStory property='{"x": 100, "y": 200}'/>
            </promotionPeerageTab></Governor>)");
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"201115", "Promote"}, {"201118", "Salary"}, {"201117", "Highest"}, {"201226", "Not yet"},
                 {"201227", "Wait"}})
            setText(id, text);
        auto res = testsupport::JsonResource::install();
        // Level 1 leads to level 2, which asks for 5000 military and is the last rung. The two
        // rungs differ in max_level and max_ships, so a value taken from the wrong rung shows up
        // in the checks.
        res->json[u"PeeragesStaticData"] = testsupport::json(R"([
            {"level": 1, "title": "Commoner", "max_level": 20, "max_ships": 3, "max_partners": 3, "max_traderoute": 1},
            {"level": 2, "title": "Knight", "require_military": 5000, "max_level": 30, "max_ships": 4}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GOVERNOR);
        // Both requests go into the same list by type name, so a case can tell which of them the
        // button sent and that nothing else was sent with it.
        for (const char16_t* type : {game::events::governor::PeeragesPromoteEvent::EVENT_ID,
                                     game::events::governor::PeerageSalaryEvent::EVENT_ID})
            channel.addEventListener(type, this, u"sent", [this](rt::Event& e) { sent.push_back(e.type().toUtf8()); });
        // The tab starts one step below the top with 4000 military, less than the 5000 needed, so
        // the condition begins as not met.
        role(1, 4000);
        tab = rt::make<PromotionPeerageTab>();
        stage()->addChild(tab);
        tab->startup();
    }
    // The listeners capture this and have to leave the channel before the fixture does; the type,
    // owner and key must match those used in SetUp.
    void TearDown() override {
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GOVERNOR);
        for (const char16_t* type : {game::events::governor::PeeragesPromoteEvent::EVENT_ID,
                                     game::events::governor::PeerageSalaryEvent::EVENT_ID})
            channel.removeEventListener(type, this, u"sent");
        tab = nullptr;
        WindowFixture::TearDown();
    }
    // Builds a fresh role on each call and hands it to the model's setter, so the tab is told of
    // the change. Fields not passed in keep their defaults.
    static void role(std::uint32_t level, std::uint32_t military) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->peerage_level = level;
        r->military = military;
        game::model::MainModelLocator::getInstance()->main->role(r);
    }
    static const rt::Ref<game::vo::governor::PeeragesVO>& peerages() {
        return game::model::GovernorModelLocator::getInstance()->peeragesVO;
    }
    rt::Ref<PromotionPeerageTab> tab;
    std::vector<std::string> sent;
};

TEST_F(PromotionPeerageTabTest, TheActionButtonFollowsThePromotionFlagAndTheSalarySeconds) {
    struct Case {
        const char* name;
        bool allow;
        std::uint32_t seconds;
        std::string label;
        bool enabled, warning;
        std::string tip, sends;
    };
    // The flag wins over the salary: the first case still has 100 seconds to wait and yet offers
    // the promotion. Without the flag, the seconds decide between a disabled button with warning
    // and tip (100) and a salary request (0).
    const std::vector<Case> cases = {
        {"promotion allowed", true, 100, "Promote", true, false, "", "PeeragesPromoteEvent"},
        {"salary not yet due", false, 100, "Promote", false, true, "Not yet", ""},
        {"salary due", false, 0, "Salary", true, false, "", "PeerageSalaryEvent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // The flag is a plain field, so the tab learns of it only by the salaryUpdate() that
        // follows. Calling that first would show the previous case's state.
        peerages()->is_allow_promote = c.allow;
        peerages()->salary_left_seconds(c.seconds);
        peerages()->salaryUpdate();
        EXPECT_EQ(tab->promotionBtn->label().toUtf8(), c.label);
        EXPECT_EQ(tab->promotionBtn->enabled(), c.enabled);
        EXPECT_EQ(tab->woringText->visible(), c.warning);
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(tab->promotionBtn)->toolTip().toUtf8(), c.tip);
        // The click is dispatched at the button even when it is disabled; the second case expects
        // that nothing is sent then.
        tab->promotionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(sent, c.sends.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sends});
    }
}

TEST_F(PromotionPeerageTabTest, TheRungsAndTheConditions) {
    EXPECT_EQ(tab->nowPeeragesText->text(), u"Commoner(1)");
    EXPECT_EQ(tab->nextPeeragesText->text(), u"Knight(2)");
    // NShipText shows 3, the current rung's max_ships, while PTopText shows 30, the next rung's
    // max_level.
    EXPECT_EQ(tab->NShipText->text(), u"3");
    EXPECT_EQ(tab->PTopText->text(), u"30");
    EXPECT_EQ(tab->needMilitaryText->text(), u"5000");
    EXPECT_TRUE(tab->militaryNo->visible());
    // The need is 5000 and the comparison is strict: 5000 leaves the mark at no, 5001 turns it to
    // ok.
    role(1, 5000);
    EXPECT_TRUE(tab->militaryNo->visible()) << "equal is not met";
    EXPECT_FALSE(tab->militaryOk->visible());
    role(1, 5001);
    EXPECT_TRUE(tab->militaryOk->visible());

    // The story marks flip through the refresh signal alone.
    peerages()->is_story_complete = true;
    peerages()->salaryUpdate();
    EXPECT_TRUE(tab->storyOk->visible());
    peerages()->is_story_complete = false;
    peerages()->salaryUpdate();
    EXPECT_TRUE(tab->storyNo->visible());

    // Level 2 has no following entry, so the next title gives way to the text for the highest rung
    // and the story link is emptied. The click after it checks that an empty link can still be
    // clicked without an exception.
    role(2, 0);
    EXPECT_EQ(tab->nextPeeragesText->text(), u"Highest");
    EXPECT_EQ(tab->PpeerageText->text(), u"");
    EXPECT_EQ(tab->needStory->htmlText(), u"");
    EXPECT_NO_THROW(tab->needStory->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)));
}

TEST_F(PromotionPeerageTabTest, TheGuideGetsNullAndTheTabPointsTheArrow) {
    testsupport::GuideWatch guide(*ui);
    peerages()->is_allow_promote = false;
    peerages()->salary_left_seconds(0);
    peerages()->salaryUpdate();
    // No point comes back, yet asking is what makes the tab place the arrow. It appears only after
    // the operate delay, hence the clock step before each check.
    EXPECT_FALSE(tab->getPromotionBtnPoint());
    advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(guide.arrow(), "040274|3|2") << "the salary button";
    // The seconds remain at zero, so the flag alone moves the guide from the salary text to the
    // promotion text, in line with the button's own precedence.
    peerages()->is_allow_promote = true;
    peerages()->salaryUpdate();
    EXPECT_FALSE(tab->getPromotionBtnPoint());
    advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(guide.arrow(), "040247|3|2") << "the promotion button";
}

}  // namespace
