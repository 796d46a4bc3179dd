// The arena end to end: the bundled client reaches the main city, the app toggle shows the
// right-hand menu, its arena button opens the arena window on its arena tab with the bundled
// ladder, and the chest link of the player's own row collects the chest: the reward reply is in
// the arena model and the refilled row shows the chest grey. The last row's name link opens the
// profile window, filled from the "role/get_other" reply, and so does a fight log's rival link;
// the profile shows the captain's portrait, and none for a role without one; every fight log
// line says how its fight went.
#include <gtest/gtest.h>

#include "game/common/Common.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/ArenaModelLocator.h"
#include "game/module/arena/Arena.h"
#include "game/module/arena/ArenaItem.h"
#include "game/module/arena/ArenaTab.h"
#include "game/module/arena/LogListItem.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/display/GameTextField.h"
#include "game/utils/HashMap.h"
#include "game/vo/arena/ArenaRankVO.h"
#include "game/vo/arena/ArenaVO.h"
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"

namespace {

using game::module::arena::Arena;
using game::module::arena::ArenaItem;
using testsupport::LocalServer;
using testsupport::namePath;

class ArenaTest : public BundledClientFixture {
protected:
    // The shown row of the player's own entry (null while there is none).
    static rt::Ref<ArenaItem> ownRow(const rt::Ref<game::module::arena::ArenaTab>& tab) {
        const auto& list = tab->_list;
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto row = rt::as<ArenaItem>(list->getChildAt(i)))
                if (row->roleID == game::common::Common::uid() && row->stage()) return row;
        return nullptr;
    }
    // The shown row of a rival (null while there is none).
    static rt::Ref<ArenaItem> rivalRow(const rt::Ref<game::module::arena::ArenaTab>& tab) {
        const auto& list = tab->_list;
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto row = rt::as<ArenaItem>(list->getChildAt(i)))
                if (row->roleID != game::common::Common::uid() && row->stage()) return row;
        return nullptr;
    }
    // The arena window's arena tab, opened as a player opens it from the HUD.
    rt::Ref<game::module::arena::ArenaTab> openArena() {
        auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
        if (!hud) return nullptr;
        auto& input = player();
        input.clickOn(namePath(*hud) + u"._appChangeBottomBtn");
        advance(100);
        if (!hud->getRightButtenBar()->visible()) return nullptr;
        input.clickOn(namePath(*hud->getRightButtenBar()) + u".dockyard");
        if (!settle([&] { return Arena::exists() && Arena::existing()->arenaTab(); })) return nullptr;
        return Arena::existing()->arenaTab();
    }
};

TEST_F(ArenaTest, TheOwnRowsChestLinkCollectsTheChestAndTheRowShowsItGrey) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    auto& input = player();
    input.clickOn(namePath(*hud) + u"._appChangeBottomBtn");
    advance(100);
    ASSERT_TRUE(hud->getRightButtenBar()->visible());
    input.clickOn(namePath(*hud->getRightButtenBar()) + u".dockyard");

    ASSERT_TRUE(settle([&] { return Arena::exists() && Arena::existing()->arenaTab(); }));
    const auto tab = Arena::existing()->arenaTab();
    ASSERT_TRUE(settle([&] { return tab->stage() && ownRow(tab); }));
    EXPECT_EQ(count(server, "arena/getdata"), 1u);
    auto row = ownRow(tab);
    ASSERT_TRUE(row->getChestText->visible());
    EXPECT_EQ(row->_chest->filters()->length(), 0) << "the chest can be collected";

    input.clickOn(namePath(*row->getChestText));
    ASSERT_TRUE(settle([&] { return count(server, "arena/get_reward") == 1u; }));
    const auto arena = game::model::ArenaModelLocator::getInstance()->arenaVO;
    ASSERT_TRUE(settle([&] {
        const auto r = ownRow(tab);
        if (!r || r == row || !arena->ranks) return false;
        const auto own = arena->ranks->getValueByKey(rt::Value(game::common::Common::uid())).as<game::vo::arena::ArenaRankVO>();
        return own && own->chest_id == 0;
    }));
    row = ownRow(tab);
    const auto f = row->_chest->filters();
    ASSERT_EQ(f->length(), 1);
    EXPECT_TRUE(f->get(0).as<rt::ColorMatrixFilter>()) << "grey";
}

TEST_F(ArenaTest, EachRivalsLinkOpensThatRivalsOwnProfile) {
    using game::module::rank::RankUserInfoWindow;
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto tab = openArena();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(settle([&] { return tab->stage() && rivalRow(tab) && tab->_list->numChildren() == 10; }));
    // The last of the ladder's ten rows.
    const auto row = rt::as<ArenaItem>(tab->_list->getChildAt(9));
    ASSERT_TRUE(row && row->roleID != game::common::Common::uid());

    // The profile is the tapped captain's: the name and the force his row shows.
    player().clickOn(namePath(*row->userName));
    ASSERT_TRUE(settle([&] { return count(server, "role/get_other") == 1u; }));
    ASSERT_TRUE(settle([&] {
        const auto w = RankUserInfoWindow::existing();
        return w && w->stage() && !w->nickNameText->text().isEmpty();
    }));
    const auto w = RankUserInfoWindow::existing();
    const rt::String rival = w->nickNameText->text();
    EXPECT_EQ(rival.toUtf8(), row->userName->rt::TextField::text().toUtf8());
    EXPECT_EQ(w->forceText->text().toUtf8(), row->levelText->text().toUtf8()) << "the row's force";
    EXPECT_TRUE(w->levelText->text().endsWith(u"）")) << w->levelText->text().toUtf8();
    EXPECT_TRUE(w->addFriendBtn->visible()) << "another player's profile";

    // Closed, the fight log's rival link beside the ladder opens that other rival's profile.
    player().clickOn(namePath(*w->cancelBtn));
    ASSERT_TRUE(settle([&] { return !w->stage(); }));
    ASSERT_GT(tab->_logList->numChildren(), 0);
    const auto line = rt::as<game::module::arena::LogListItem>(tab->_logList->getChildAt(0));
    ASSERT_TRUE(line);
    player().clickOn(namePath(*line->rivalText));
    ASSERT_TRUE(settle([&] {
        return count(server, "role/get_other") == 2u && w->stage() && !w->nickNameText->text().isEmpty() &&
               w->nickNameText->text() != rival;
    })) << "still " << w->nickNameText->text().toUtf8();
    const rt::String shown = line->rivalText->rt::TextField::text();
    EXPECT_TRUE(shown.contains(w->nickNameText->text())) << shown.toUtf8() << " / " << w->nickNameText->text().toUtf8();
}

// The profile shows the captain's portrait, the large one of his reply's "header"; the player's
// own (the seeded account has no portrait) shows none: no loader asks for a picture of no name.
TEST_F(ArenaTest, AProfileShowsTheCaptainsPortraitAndOneWithoutAsksForNone) {
    using game::module::rank::RankUserInfoWindow;
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto tab = openArena();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(settle([&] { return tab->stage() && rivalRow(tab) && ownRow(tab); }));
    const auto portrait = [](const RankUserInfoWindow& w) -> rt::Ref<game::components::GameLoader> {
        return w.roleHead->numChildren() ? rt::as<game::components::GameLoader>(w.roleHead->getChildAt(0)) : nullptr;
    };

    // Arena-1, the ladder's first ("ch_majorfemale1" in her rows and her profile).
    const auto first = rt::as<ArenaItem>(tab->_list->getChildAt(0));
    ASSERT_TRUE(first && first->roleID == u"arena-1");
    player().clickOn(namePath(*first->userName));
    ASSERT_TRUE(settle([&] {
        const auto w = RankUserInfoWindow::existing();
        return w && w->stage() && w->nickNameText->text() == u"Rachel Wall" && !rt::Http::activeTransfers();
    }));
    const auto w = RankUserInfoWindow::existing();
    const auto head = portrait(*w);
    ASSERT_TRUE(head) << "her portrait";
    EXPECT_TRUE(head->url().endsWith(u"assets/img/portraits/200/ch_majorfemale1.png")) << head->url().toUtf8();
    ASSERT_TRUE(settle([&] { return head->bitmap && head->bitmap->bitmapData(); })) << "the picture is in";

    player().clickOn(namePath(*w->cancelBtn));
    ASSERT_TRUE(settle([&] { return !w->stage(); }));
    player().clickOn(namePath(*ownRow(tab)->userName));
    ASSERT_TRUE(settle([&] {
        return count(server, "role/get_other") == 2u && w->stage() && !w->nickNameText->text().isEmpty() &&
               !rt::Http::activeTransfers();
    }));
    EXPECT_FALSE(w->addFriendBtn->visible()) << "the player's own profile";
    EXPECT_EQ(w->roleHead->numChildren(), 0) << "no portrait, and none asked for";
}

// Every line of both fight logs the bundled ladder brings says who fought whom and how it went:
// an outcome band the lines know, so no line stands without its verb.
TEST_F(ArenaTest, EveryFightLogLineSaysHowTheFightWent) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto tab = openArena();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(settle([&] { return tab->stage() && tab->_logList->numChildren() > 0 && tab->_selfLogList->numChildren() > 0; }));
    for (const auto& list : {tab->_selfLogList, tab->_logList}) {
        for (int i = 0; i < list->numChildren(); ++i) {
            const auto line = rt::as<game::module::arena::LogListItem>(list->getChildAt(i));
            if (!line || line->data().isNullish()) continue;
            SCOPED_TRACE(line->challengerText->text().toUtf8() + " / " + line->rivalText->text().toUtf8());
            EXPECT_FALSE(line->challengerText->text().isEmpty());
            EXPECT_FALSE(line->extentText->text().isEmpty()) << "the outcome";
            EXPECT_FALSE(line->rivalText->text().isEmpty());
        }
    }
}

}  // namespace
