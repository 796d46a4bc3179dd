// The bar girl's favour ranking rows (backgrounds by row, the name link and the profile it
// opens, a name that carries markup) and the favour reward panel (its texts, made
// once, shown again, closed by its button).
#include <gtest/gtest.h>

#include <string>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/module/inn/FavoriteItem.h"
#include "game/module/inn/FavoriteRewardInfoPanel.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/inn/BargirlFavorVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SeenViews.h"

namespace {

using game::module::inn::FavoriteItem;
using game::module::inn::FavoriteRewardInfoPanel;
using game::vo::inn::BargirlFavorVO;

// These tests feed ranking rows and the reward panel with hand-made data and read back what they
// display. A row takes its index first and then its data, from which it picks a background, fills
// the name link and keeps a profile record. Clicking the name asks for that record's user id. The
// reward panel is reached through its own static calls and outlives being closed.
class FavoriteRankingTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineSymbols(R"([{"name": "test.RowBg", "kind": "MovieClip", "bounds": [0, 0, 200, 20]}])");
        // Both backgrounds use the same symbol, so the tests tell them apart by name and
        // visibility, not by looks.
        game::common::Constants::UIC_INN() = rt::XML::parse(
            u"<Inn><bargirl><roleList><displayObject view='test.RowBg' name='bg1'/>"
            u"<displayObject view='test.RowBg' name='bg2'/><text style='gameTextField' name='favorTxt'/>"
            u"<nicknameTxt property='{\"x\":10}'/></roleList></bargirl></Inn>");
        // Replaces the whole layout, unlike an append: the reward panel's element is all these
        // tests need from it.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            u"<GameUI><favoriteRewardInfoPanel><text style='gameTextField' name='leve1'/>"
            u"<text style='gameTextField' name='leve2'/><text style='gameTextField' name='leve3'/>"
            u"<text style='gameTextField' name='leve4'/><text style='gameTextField' name='leve5'/>"
            u"<text style='gameTextField' name='leve6'/>"
            u"<text style='gameTextField' name='info' property='{\"y\":200}'/>"
            u"<button style='button1' name='cancelBtn'/></favoriteRewardInfoPanel></GameUI>");
        for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"380016", "Favour rewards"}, {"2900116", "L1"}, {"2900115", "L2"}, {"2900114", "L3"},
                 {"2900113", "L4"}, {"2900112", "L5"}, {"2900111", "L6"}, {"2900101", "About"}})
            setText(id, text);
    }
    // Builds a row record the way a reply would, from JSON. Members that are left out stay at what
    // the record gives them.
    static rt::Ref<BargirlFavorVO> row(const std::string& json) {
        return BargirlFavorVO::getInstanceByObject(testsupport::json(json));
    }
};

// Even rows show the first background and odd rows the second, up to row 3. Row 4 shows neither.
TEST_F(FavoriteRankingTest, RowBackgroundsByIndex) {
    struct Case {
        int index;
        bool bg1, bg2;
    };
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, true, false}, {3, false, true}, {4, false, false}};
    for (const Case& c : cases) {
        auto item = rt::make<FavoriteItem>();
        ASSERT_TRUE(item->bg1 && item->bg2);
        // Both are hidden by hand first, because setting the data shows a background but does not
        // hide the other one. Without this step each case would see both.
        item->bg1->setVisible(false);
        item->bg2->setVisible(false);
        // Has to be set before the data, since setData picks the background by it.
        item->index = c.index;
        item->setData(rt::Value(row(R"({"rank": 1, "favor": 30, "role": {"uid": 7, "nickname": "Ann"}})")));
        EXPECT_EQ(item->bg1->visible(), c.bg1) << c.index;
        EXPECT_EQ(item->bg2->visible(), c.bg2) << c.index;
    }
    // The row never hides a background it shows.
    auto item = rt::make<FavoriteItem>();
    item->index = 4;
    item->setData(rt::Value(row(R"({"favor": 1, "role": {"uid": 7, "nickname": "Ann"}})")));
    // Index 4 picks no background, and both remain as they were made: visible.
    EXPECT_TRUE(item->bg1->visible());
    EXPECT_TRUE(item->bg2->visible());
}

// Follows one row from its data to the text, the click and the profile record behind it, then
// changes the data twice on the same row.
TEST_F(FavoriteRankingTest, NameLinkOpensTheProfile) {
    auto item = rt::make<FavoriteItem>();
    item->setData(rt::Value(row(
        R"({"rank": 2, "favor": 1200, "role": {"uid": 77, "nickname": "Bo", "level": 9, "reputation": 5000,
            "guild_title": "Sea Dogs", "force": 3, "military": 40, "coins": 600}})")));
    // The link's key is a plain "#": the player is found through the row's record, not through the
    // link.
    EXPECT_EQ(item->nicknameTxt->currentText().toUtf8(), "<a href='event:#'>Bo</a>");
    EXPECT_EQ(item->favorTxt->text().toUtf8(), "1200");

    testsupport::ProfileWatch profiles;
    item->nicknameTxt->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // The id comes from the role's uid, 77, as text.
    EXPECT_EQ(profiles.asked(), std::vector<std::string>{"77"});
    // The row's profile record, whose user id the window asked for.
    const auto role = item->roleSimpleVO();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->nickname.toUtf8(), "Bo");
    // The rank belongs to the row and not to its role, yet the profile record has to carry it.
    EXPECT_EQ(role->rank, 2u);
    EXPECT_EQ(role->level, 9u);
    EXPECT_EQ(role->reputation, 5000);
    EXPECT_EQ(role->guild_title.toUtf8(), "Sea Dogs");
    EXPECT_EQ(role->force, 3);
    EXPECT_EQ(role->military, 40);
    EXPECT_EQ(role->coins, 600);

    // A name is the player's own text: its markup is shown, not obeyed; the profile keeps it.
    item->setData(rt::Value(row(R"({"favor": 1, "role": {"uid": 8, "nickname": "<a href='event:9'>x</a>"}})")));
    // The brackets and quotes of the name are escaped, so the one real link is the row's own and a
    // player can't plant another through his name.
    EXPECT_EQ(item->nicknameTxt->currentText().toUtf8(),
              "<a href='event:#'>&lt;a href=&apos;event:9&apos;&gt;x&lt;/a&gt;</a>");
    EXPECT_EQ(item->roleSimpleVO()->nickname.toUtf8(), "<a href='event:9'>x</a>");
    // Anything but a ranking row leaves the row as it was.
    item->setData(rt::null);
    // The 8 is from the row before, so a null neither clears the record nor fails.
    EXPECT_EQ(item->roleSimpleVO()->user_id.toUtf8(), "8");
}

// One panel is made and then reused, so the test keeps the first one and compares it after closing
// and showing again.
TEST_F(FavoriteRankingTest, RewardPanelOneForTheRun) {
    FavoriteRewardInfoPanel::showPanel();
    const auto panel = FavoriteRewardInfoPanel::existing();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name().toUtf8(), "FavoriteInforPanel");
    EXPECT_EQ(panel->leve1->text().toUtf8(), "L1");
    EXPECT_EQ(panel->leve6->text().toUtf8(), "L6");
    EXPECT_EQ(panel->info->text().toUtf8(), "About");
    EXPECT_TRUE(panel->stage());

    panel->cancelBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // Closing takes time on the manual clock; the panel is checked for having left the stage once
    // that second has passed.
    advance(1000);
    EXPECT_FALSE(panel->stage());
    FavoriteRewardInfoPanel::showPanel();
    advance(1000);
    EXPECT_EQ(FavoriteRewardInfoPanel::existing(), panel);  // the same panel, shown again
    EXPECT_TRUE(panel->stage());
}

}  // namespace
