// The partners window end to end: the bundled client reaches the main city, the right-hand
// menu's partner button opens the partners window on its post tab, which fills from
// "partners/getdata"; in both builds a free officer's cell dragged onto the vacant boatswain post
// is sent with "partners/set_job" and the reply puts it there (its job_id and the posted cell
// "tempJ0", over the post's hidden title), whole: the cell shows its portrait and post, its tip
// (the app build's info button on the cell, the web build's pointer over it) its name, rarity,
// attributes and portrait; a second tap on a roster officer opens its menu, whose share entry
// sends the officer to the chat, and the bundled chat server relays the line back under the
// account's nickname. The training
// tab, reached by its tab button, fills from "partners/enhance"; an officer ready to awaken
// studies its book ("partners/superman"), a coin option is previewed and the result kept
// ("partners/enhance_preview", "partners/enhance_confirm"), and the potential panel raises the
// gain limit ("partners/potential_increase").
#include <gtest/gtest.h>

#include <string>

#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/partners/JobsItem.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/Partners.h"
#include "game/module/partners/PostItem.h"
#include "game/module/partners/PostTab.h"
#include "game/module/partners/TrainBookSprite.h"
#include "game/module/partners/TrainPotentialPanel.h"
#include "game/module/partners/TrainStudyPanel.h"
#include "game/module/partners/TrainingTab.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/item/ItemList.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "game/net/ChatControl.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

using game::module::gameUI::chatnew::ChatItem;
using game::module::gameUI::chatnew::ChatNew;
using game::module::partners::Partners;
using game::module::partners::PostItem;
using game::vo::partners::PartnerSimpleVO;
using testsupport::LocalServer;
using testsupport::findIn;
using testsupport::namePath;

class PartnersTest : public BundledClientFixture {};

// The post tab in each build: the builds differ in the road to the window (the app build folds
// the right-hand menu behind its toggle, the web build shows it) and in how the player calls up
// an officer's tip (the app build's info button on the cell, the web build's pointer over it).
class PartnersPostTest : public BundledClientFixture, public ::testing::WithParamInterface<testsupport::Build> {
protected:
    bool app() const { return GetParam() == testsupport::Build::App; }
    bool openPartners() {
        return clickRightMenu(u"partner") && settle([&] { return Partners::exists() && Partners::existing()->stage(); });
    }
    // The tip of the officer in that cell, as the player calls it up.
    void showTip(const PostItem& cell) {
        if (app()) {
            ASSERT_TRUE(cell.increaseBtn && cell.increaseBtn->visible());
            player().clickOn(namePath(*cell.increaseBtn));
        } else {
            EXPECT_FALSE(cell.increaseBtn) << "the info button is the app build's";
            player().moveOn(namePath(cell));
        }
    }
};

bool TrainStudyPanelShown() {
    using game::module::partners::TrainStudyPanel;
    return TrainStudyPanel::exists() && TrainStudyPanel::existing()->isShow();
}

rt::Ref<PostItem> rosterCell(const game::module::partners::PostTab& tab, const char16_t* id) {
    for (const auto& c : tab.dragArry())
        if (auto p = c->data().as<PartnerSimpleVO>(); p && p->role_partner_id == id) return c;
    return nullptr;
}

TEST_P(PartnersPostTest, AnOfficerDraggedOntoAPostTakesItAndIsSharedToTheChat) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(settle([] { return game::net::ChatControl::getInstance()->connected(); }));
    auto& input = player();
    ASSERT_TRUE(openPartners());
    const auto tab = Partners::existing()->postTab();
    ASSERT_TRUE(settle([&] { return tab->stage() && count(server, "partners/getdata") == 1u && !tab->dragArry().empty(); }));
    ASSERT_EQ(tab->destionArry().size(), 8u);
    ASSERT_TRUE(settle([&] { return tab->posted(1) != nullptr; })) << "the navigator's officer";
    EXPECT_FALSE(tab->posted(0)) << "the boatswain's post is vacant";
    // A post's title shows while no officer's cell lies over it; the officer's cell covers its
    // place and names the post in its status line.
    const auto titleShown = [&](std::size_t post) { return tab->destionArry()[post]->nameText->visible(); };
    EXPECT_TRUE(titleShown(0));
    EXPECT_FALSE(titleShown(1));

    // The free officer onto the vacant boatswain post.
    auto cell = rosterCell(*tab, u"p101");
    ASSERT_TRUE(cell);
    const rt::Point from = cell->localToGlobal(rt::Point(cell->width() / 2, cell->height() / 2));
    const auto& post = tab->destionArry()[0];
    const rt::Point to = post->localToGlobal(rt::Point(post->width() / 2, post->height() / 2));
    input.drag(from.x, from.y, to.x, to.y);
    ASSERT_TRUE(settle([&] { return count(server, "partners/set_job") == 1u; }));
    const auto& model = game::model::PartnersModelLocator::getInstance()->partnersVO;
    ASSERT_TRUE(settle([&] {
        auto p = model->partnersHashMap() ? model->partnersHashMap()->getValueByKey(rt::Value(u"p101")).as<PartnerSimpleVO>()
                                          : nullptr;
        return p && p->job_id == 1u;
    }));
    ASSERT_TRUE(settle([&] { return tab->posted(0) != nullptr; }));
    EXPECT_EQ(tab->posted(0)->name(), u"tempJ0");
    EXPECT_EQ(tab->posted(0)->data().as<PartnerSimpleVO>()->role_partner_id, u"p101");
    EXPECT_FALSE(rosterCell(*tab, u"p101")) << "no longer in the roster";
    EXPECT_FALSE(titleShown(0)) << "the boatswain's title under its new officer";
    // The posted officer is the whole officer the reply gives: his cell shows his portrait, his
    // rarity's colour and his post (his tip, below, the rest).
    const auto postedCell = tab->posted(0);
    ASSERT_TRUE(postedCell->_gameLoader) << "the portrait";
    EXPECT_TRUE(postedCell->_gameLoader->url().contains(u"partner_marco")) << postedCell->_gameLoader->url().toUtf8();
    EXPECT_EQ(postedCell->nameText->textColor(), game::vo::item::ItemBasicVO::rareColor(1));
    EXPECT_FALSE(postedCell->statusText->text().isEmpty()) << "the post it holds";

    // A second tap on a roster officer opens its menu; its share entry sends it to the chat.
    auto other = rosterCell(*tab, u"p106");
    ASSERT_TRUE(other);
    input.clickOn(namePath(*other));
    advance(300);
    input.clickOn(namePath(*other));
    const auto options = game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    ASSERT_TRUE(options->isShow());
    const auto chat = ChatNew::getInstance();
    const int before = chat->msgContainer()->numChildren();
    input.clickOn(namePath(*options) + u".setDisplayPartner_0");
    const std::string nickname = game::model::MainModelLocator::getInstance()->main->role()->nickname.toUtf8();
    ASSERT_TRUE(settle([&] {
        const auto& c = chat->msgContainer();
        if (c->numChildren() <= before) return false;
        auto line = rt::as<ChatItem>(c->getChildAt(c->numChildren() - 1));
        return line && line->mName->text().toUtf8() == nickname + ":";
    }));

    // The posted officer's tip: his name in his rarity's colour with his post, his stars,
    // attributes and portrait.
    ASSERT_NO_FATAL_FAILURE(showTip(*postedCell));
    const auto tip = game::module::partners::PatnerTipPanel::getInstance();
    ASSERT_TRUE(settle([&] { return tip->isShow() && tip->stage() && tip->titleText->text().contains(u"Marco"); }));
    EXPECT_EQ(tip->titleText->text().toUtf8().rfind("Marco(", 0), 0u) << tip->titleText->text().toUtf8();
    EXPECT_EQ(tip->titleText->textColor(), game::vo::item::ItemBasicVO::rareColor(1));
    EXPECT_EQ(tip->starContainer()->numChildren(), 1) << "rarity 1";
    for (const auto& field : {tip->leadershipText, tip->knowledgeText, tip->insightText, tip->fencingText})
        EXPECT_FALSE(field->text().isEmpty()) << "an attribute";
    ASSERT_TRUE(tip->header());
    EXPECT_TRUE(tip->header()->url().contains(u"partner_marco"));
}

INSTANTIATE_TEST_SUITE_P(Builds, PartnersPostTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

TEST_F(PartnersTest, TheTrainingTabStudiesABookTrainsAndRaisesThePotential) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(clickRightMenu(u"partner"));
    ASSERT_TRUE(settle([&] { return Partners::exists() && Partners::existing()->stage(); }));
    const auto window = Partners::existing();
    const auto tabButton = findIn<game::components::TabButton>(window->tabBtnBar(), u"trainingTab");
    ASSERT_TRUE(tabButton);
    input.clickOn(namePath(*tabButton));
    const auto tab = window->trainingTab();
    // The reply has landed when the tab holds the player's books.
    ASSERT_TRUE(settle([&] { return tab->stage() && count(server, "partners/enhance") == 1u && tab->booksData(); }));
    ASSERT_GT(tab->list()->numChildren(), 0);
    const auto& model = game::model::PartnersModelLocator::getInstance()->partnersVO;

    // Hugo (rarity 3, ready to awaken) and the player's book of that rarity.
    rt::Ref<PostItem> hugo;
    for (int i = 0; i < tab->list()->numChildren(); ++i)
        if (auto cell = rt::as<PostItem>(tab->list()->getChildAt(i)))
            if (cell->data().as<PartnerSimpleVO>()->role_partner_id == u"p103") hugo = cell;
    ASSERT_TRUE(hugo);
    input.clickOn(namePath(*hugo));
    ASSERT_TRUE(settle([&] { return model->seletePartner() && model->seletePartner()->role_partner_id == u"p103"; }));
    const auto book = tab->trainBookSprite();
    ASSERT_TRUE(book->visible());
    auto owned = book->item()->data().as<game::vo::item::ItemBasicVO>();
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->item_id, 9103u);
    ASSERT_TRUE(book->upgradeBtn->visible() && book->upgradeBtn->enabled());
    input.clickOn(namePath(*book->upgradeBtn));
    ASSERT_TRUE(settle([] { return TrainStudyPanelShown(); }));
    input.clickOn(namePath(*game::module::partners::TrainStudyPanel::existing()->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "partners/superman") == 1u; }));
    ASSERT_TRUE(settle([&] { return model->seletePartner() && model->seletePartner()->is_superman; }));
    EXPECT_FALSE(book->upgradeBtn->visible()) << "awakened: no book to study";

    // The first option (coins) is previewed at once; the result is kept.
    ASSERT_TRUE(tab->trainBtn->visible());
    input.clickOn(namePath(*tab->trainBtn));
    ASSERT_TRUE(settle([&] { return count(server, "partners/enhance_preview") == 1u; }));
    ASSERT_TRUE(settle([&] { return tab->tranSaveBtn->visible(); }));
    EXPECT_FALSE(tab->trainBtn->visible());
    EXPECT_FALSE(tab->leadershipNDText->text().isEmpty()) << "the result's column";
    input.clickOn(namePath(*tab->tranSaveBtn));
    ASSERT_TRUE(settle([&] { return count(server, "partners/enhance_confirm") == 1u; }));
    ASSERT_TRUE(settle([&] { return tab->trainBtn->visible(); }));
    EXPECT_TRUE(tab->leadershipNDText->text().isEmpty());

    // The potential: 30 -> 35 with the player's items, raised by the server.
    ASSERT_TRUE(settle([&] { return tab->clearToken->visible(); }));
    input.clickOn(namePath(*tab->clearToken));
    using game::module::partners::TrainPotentialPanel;
    ASSERT_TRUE(settle([] { return TrainPotentialPanel::exists() && TrainPotentialPanel::existing()->isShow(); }));
    const auto potential = TrainPotentialPanel::existing();
    EXPECT_EQ(potential->limitValueText->text(), u"30 -> 35");
    EXPECT_EQ(potential->numText->text(), u"3") << "the player's items";
    input.clickOn(namePath(*potential->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "partners/potential_increase") == 1u; }));
    ASSERT_TRUE(settle([&] { return tab->limitValueText->text() == u"+35"; }));
    EXPECT_FALSE(potential->isShow());
}

}  // namespace
