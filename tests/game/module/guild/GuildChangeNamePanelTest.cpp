// The guild rename panel: the name rules of the role name check, the check made at confirmation
// (with or without a focus-out first), the trimmed name sent once per press, the price from the
// shown guild, and the panel closed after each confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/events/guild/GuildSetTitleEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/BuyPanelFixture.h"
#include "game/module/guild/GuildChangeNamePanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/FocusEvent.h"
#include "rt/InputDriver.h"
#include "rt/TextField.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::module::guild::GuildChangeNamePanel;
namespace guild_events = game::events::guild;

// Opening a panel, typing and pressing go through the real singletons. The outcome is read from
// two places: `sent`, filled by a listener on the guild channel, and the count of queued notices.
// Both outlive a single case, so tests clear the first and compare the second with an earlier
// count.
class GuildChangeNamePanelTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([{"name": "guild.NameBox", "kind": "MovieClip", "bounds": [0, 0, 200, 24], "children": [
            {"name": "nameText", "type": "TextField", "bounds": [4, 2, 190, 20]}]}])");
        Constants::UIC_GUILD() = rt::XML::parse(
            u"<Guild><guildChangeName><displayObject view='guild.NameBox' name='nameInput'/></guildChangeName></Guild>");
        auto info = rt::make<game::vo::guild::GuildInfoVO>();
        info->title_golds = 100;
        game::model::GuildModelLocator::getInstance()->guildVO->selectGuildInfo(info);
        // The lambda captures `this` while the dispatcher lives on beyond the fixture, so the
        // listener is registered under the pair (`this`, "sent") and TearDown has to remove it
        // with that same pair.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD)
            ->addEventListener(guild_events::GuildSetTitleEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                sent.push_back(static_cast<guild_events::GuildSetTitleEvent&>(e).title.toUtf8());
            });
    }
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD)
            ->removeEventListener(guild_events::GuildSetTitleEvent::EVENT_ID, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    rt::Ref<GuildChangeNamePanel> shown() {
        GuildChangeNamePanel::showPanel();
        advance(1000);
        return GuildChangeNamePanel::existing();
    }
    // Adds the notice being shown to those waiting, so the total rises by one whether a new notice
    // starts at once or queues behind another.
    static std::size_t notices() {
        const auto& r = game::net::ResultManager::getInstance();
        return r->waiting() + (r->isDoing() ? 1 : 0);
    }
    std::vector<std::string> sent;
};

TEST_F(GuildChangeNamePanelTest, TheNameIsCheckedAtConfirmationAndSentTrimmed) {
    struct Case {
        const char16_t* typed;
        const char* sent;  // null: refused
        bool focusOut;     // the box lost focus before the press
    };
    // The lengths fit a Chinese character counting as two Latin letters, within 4 to 12: three
    // letters are refused, two Chinese characters (4) pass, six (12) pass, seven (14) do not. Four
    // digits pass and five are refused. "  Gale" is long enough after trimming.
    for (const Case& c : std::vector<Case>{
             {u"abc", nullptr, true},                                                    // three Latin letters
             {u"\u6D77\u98CE", "\u6D77\u98CE", true},                                    // two Chinese characters
             {u"abcdefghijklm", nullptr, true},                                          // thirteen letters
             {u"\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D", "\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D", true},
             {u"\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03", nullptr, true},             // seven Chinese
             {u"ab12345", nullptr, true},                                                // five digits
             {u"ab1234", "ab1234", true},
             {u"   ", nullptr, true},
             {u"  Gale", "Gale", true},                                                  // sent trimmed
             {u"Windward", "Windward", false},                                           // no focus-out first
         }) {
        SCOPED_TRACE(rt::String(c.typed).toUtf8());
        sent.clear();
        auto panel = shown();
        ASSERT_TRUE(panel && panel->isShow() && panel->nameText() && panel->okBtn);
        panel->nameText()->setText(c.typed);
        if (c.focusOut) panel->nameText()->dispatchEvent(rt::make<rt::FocusEvent>(rt::FocusEvent::FOCUS_OUT));
        // Counted after the focus-out, so a notice raised by that earlier check is not taken for
        // one raised by the press.
        const auto before = notices();
        input().clickOn(*panel->okBtn);
        // Checked before the clock moves, since a notice that finishes would lower the count.
        EXPECT_EQ(notices(), before + (c.sent ? 0 : 1));
        advance(1000);
        // Comparing whole vectors also catches a name sent twice for one press.
        EXPECT_EQ(sent, c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
        EXPECT_FALSE(panel->isShow()) << "closed after each confirmation";
    }
}

// Guards against confirming on a remembered result: "Windward" passes at focus-out, then the text
// becomes "ab", which is too short. No second focus-out is dispatched by hand, so the press has to
// end in a fresh check that turns isAllow() back to false.
TEST_F(GuildChangeNamePanelTest, APassedFocusOutDoesNotCoverANameChangedAfterIt) {
    auto panel = shown();
    panel->nameText()->setText(u"Windward");
    panel->nameText()->dispatchEvent(rt::make<rt::FocusEvent>(rt::FocusEvent::FOCUS_OUT));
    EXPECT_TRUE(panel->isAllow());
    panel->nameText()->setText(u"ab");
    input().clickOn(*panel->okBtn);
    advance(1000);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(panel->isAllow());
}

}  // namespace
