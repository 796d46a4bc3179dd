// The raider panel: the list follows the story model's raiders (the old list until the new
// target's arrive, kept when a reply holds none), the name link (none for the player's own, "0"
// or an empty uid; the nickname escaped), the force and its tip, cancel and the replay.
#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/story/GetStoryRaiderinforEvent.h"
#include "game/events/story/StoryRaiderEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/story/StoryRaiderInfoPanel.h"
#include "game/module/story/StoryRaiderItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/story/StoryRaidersVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"

namespace {

using game::module::story::StoryRaiderInfoPanel;
using game::module::story::StoryRaiderItem;

// Fixture that stands between the panel and the story dispatcher: the two listeners record what
// the panel asks for and stop the event, so raiders reach the panel only when a test calls
// raiders().
class StoryRaiderInfoPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        setText("201004", "Force");
        setText("110619", "Replay");
        // The panel is laid out from this XML, so it has to be set before the first open(). The
        // tests click cancelBtn, the button named here.
        game::common::Constants::UIC_STORY() = rt::XML::parse(
            u"<Story><storyRaiderInfoPanel><list property='{}'/>"
            u"<button style='button1' name='cancelBtn'/></storyRaiderInfoPanel></Story>");
        // The player's uid is "me", which makes the row with that uid in the second test the
        // player's own.
        auto own = rt::make<game::vo::main::RoleVO>();
        own->uid = u"me";
        game::model::MainModelLocator::getInstance()->main->role(own);
        auto* story = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_STORY).get();
        // Priority 100 puts the recorder ahead of listeners with a lower priority, and
        // stopImmediatePropagation keeps those from running. The owner and the key u"rec" are what
        // TearDown removes it by.
        story->addEventListener(game::events::story::GetStoryRaiderinforEvent::EVENT_ID, this, u"rec", [this](rt::Event& e) {
            asked.push_back(static_cast<game::events::story::GetStoryRaiderinforEvent&>(e).target_id);
            e.stopImmediatePropagation();
        }, false, 100);
        story->addEventListener(game::events::story::StoryRaiderEvent::EVENT_ID, this, u"rec", [this](rt::Event& e) {
            replays.push_back(static_cast<game::events::story::StoryRaiderEvent&>(e).battle_id.toUtf8());
            e.stopImmediatePropagation();
        }, false, 100);
    }
    // The lambdas capture this, while the dispatcher is reached through getInstance and not owned
    // by the fixture. Left registered, they would write into the vectors of a destroyed test.
    void TearDown() override {
        auto* story = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_STORY).get();
        story->removeEventListener(game::events::story::GetStoryRaiderinforEvent::EVENT_ID, this, u"rec");
        story->removeEventListener(game::events::story::StoryRaiderEvent::EVENT_ID, this, u"rec");
        WindowFixture::TearDown();
    }
    // Replaces the model's raiders through its setter. Called before open() it supplies the old
    // list, called afterwards it plays the part of the server's reply.
    static void raiders(const std::string& json) {
        game::model::StoryModelLocator::getInstance()->story->raidersHashMap(game::utils::HashMap::getHashMapWithArray(
            testsupport::json(json), [](const rt::Value& r) { return rt::Value(game::vo::story::StoryRaidersVO::getInstanceByObject(r)); }));
    }
    // Only target_id is filled in. The result may be null when no panel exists, so check it before
    // dereferencing.
    rt::Ref<StoryRaiderInfoPanel> open(std::uint32_t target) {
        auto t = rt::make<game::vo::story::TargetVO>();
        t->target_id = target;
        StoryRaiderInfoPanel::showPanel(t);
        advance(1000);
        return StoryRaiderInfoPanel::existing();
    }
    // Rows are found by name, counted from 0. An index past the last raider gives null, which the
    // tests use to check the length of the list.
    static rt::Ref<StoryRaiderItem> row(const StoryRaiderInfoPanel& p, int i) {
        return rt::as<StoryRaiderItem>(p.list()->getChildByName(u"storyRaiderItem" + rt::numberToString(i)));
    }
    static void click(const rt::Ref<rt::DisplayObject>& d) { d->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    std::vector<std::uint32_t> asked;
    std::vector<std::string> replays;
};

TEST_F(StoryRaiderInfoPanelTest, TheListFollowsTheRaidersOfTheTargetAskedFor) {
    raiders(R"([{"battle_id": "b1", "role": {"uid": "u1", "nickname": "One"}, "role_force": 1200}])");
    auto p = open(2);
    ASSERT_TRUE(p);
    // Exactly one request for target 2, although the model already held a raider.
    EXPECT_EQ(asked, std::vector<std::uint32_t>{2});
    ASSERT_TRUE(row(*p, 0));
    EXPECT_FALSE(row(*p, 1));
    raiders(R"([{"battle_id": "b2", "role": {"uid": "u2", "nickname": "Two"}, "role_force": 5},
                {"battle_id": "b3", "role": {"uid": "u3", "nickname": "Three"}, "role_force": 7}])");
    ASSERT_TRUE(row(*p, 1));
    // Row 1 is the second raider of the new array, b3 with force 7, so the rows keep the array's
    // order.
    EXPECT_EQ(row(*p, 1)->forceText->text().toUtf8(), "7");
    // A reply without raiders leaves the list.
    game::model::StoryModelLocator::getInstance()->story->raidersHashMap(nullptr);
    EXPECT_TRUE(row(*p, 1));
}

TEST_F(StoryRaiderInfoPanelTest, TheRowsNameLinkForceAndReplay) {
    raiders(R"([{"battle_id": "b1", "role": {"uid": "me", "nickname": "<b>Me</b>"}, "role_force": 12000},
                {"battle_id": "b2", "role": {"uid": "0", "nickname": "Zero"}, "role_force": 1},
                {"battle_id": "b3", "role": {"uid": "", "nickname": "Empty"}, "role_force": 1}])");
    auto p = open(4);
    auto first = row(*p, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->forceText->text().toUtf8(), "12000");
    // The three escaped bytes are the full-width colon U+FF1A in UTF-8. The literal is split after
    // \x9A because a hex escape takes every hex digit that follows and would swallow "12000".
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(first->forceText)->toolTip().toUtf8(), "Force\xEF\xBC\x9A" "12000");
    EXPECT_EQ(first->nameText->htmlText().indexOf(u"<b>"), -1);
    // Together with the check above, this shows the tags were escaped and not simply dropped.
    EXPECT_NE(first->nameText->htmlText().indexOf(u"&lt;b&gt;"), -1);
    for (int i = 0; i < 3; ++i) click(row(*p, i)->nameText);  // none opens a profile (and nothing breaks)
    click(p->cancelBtn);
    advance(1000);
    // Checked before the replay link is clicked, so the single "b2" at the end can come only from
    // that link and not from the names or cancel.
    EXPECT_TRUE(replays.empty());
    p = open(4);
    // Row 1 has uid "0" and so no name link, yet its replay still carries its battle_id.
    click(row(*p, 1)->linkText);
    EXPECT_EQ(replays, std::vector<std::string>{"b2"});
}

}  // namespace
