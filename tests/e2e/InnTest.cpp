// The inn end to end: the bundled client reaches the main city against the bundled servers, the
// main city's tavern button opens the inn window on its partner tab, the tab bar switches to the
// sailors tab and back; the partner tab's refresh, confirmed over its star candidates, brings new
// candidates and its cancel button closes the window. The recruiting road: the partner tab shows the
// bundled candidates, each saying which posts suit it, the first row's recruit button recruits it
// and the reply takes it off the list; then the sailors tab names its two skills and enlists
// volunteers for free and shows the reply's sailors.
// In both builds: a candidate the partner reply gives without its id is listed among the others, and
// one it gives without his portrait's name is listed with an empty portrait.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/Lang.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/TabButton.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/inn/Inn.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/InnModelLocator.h"
#include "game/module/inn/PartnerTab.h"
#include "game/module/inn/RecruitPartnerItem.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/module/inn/SailorsTab.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/TraceRecorder.h"

namespace {

using client::Launch;
using client::Settings;
using game::module::inn::Inn;
using testsupport::LocalServer;
using testsupport::namePath;

class InnTest : public BundledClientFixture {};

TEST_F(InnTest, TheTavernButtonOpensTheInnOnItsPartnerTab) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->tavernBtn);
    input.clickOn(namePath(*hud->getBottomBar()->tavernBtn));
    ASSERT_TRUE(settle([&] { return Inn::exists() && Inn::existing()->panel(); }));
    const auto inn = Inn::existing();
    EXPECT_EQ(inn->panel().get(), static_cast<game::display::GameSprite*>(inn->partnerTab().get()));
    EXPECT_TRUE(inn->tabButton(u"BargirlTab")->visible()) << "the bundled harbour is in the home sea";

    input.clickOn(namePath(*inn->tabButton(u"sailorsTab")));
    ASSERT_TRUE(
        settle([&] { return inn->panel().get() == static_cast<game::display::GameSprite*>(inn->sailorsTab().get()); }));

    // Back on the partner tab, the buttons under its candidates: a free refresh brings the reply's
    // candidates, and the cancel button closes the window.
    input.clickOn(namePath(*inn->tabButton(u"partnerTab")));
    const auto partners = inn->partnerTab();
    ASSERT_TRUE(settle([&] { return inn->panel().get() == static_cast<game::display::GameSprite*>(partners.get()) &&
                                    partners->partnerlist()->numChildren() > 0; }));
    ASSERT_TRUE(partners->refreshBtn->visible()) << "the bundled refresh is not cooling down";
    input.clickOn(namePath(*partners->refreshBtn));
    // The bundled candidates hold star partners: the refresh asks first.
    const rt::String refresh = game::common::lang(u"110425");
    ASSERT_TRUE(settle([&] { return testsupport::shownAlertButton(refresh) != nullptr; }));
    input.clickOn(namePath(*testsupport::shownAlertButton(refresh)));
    ASSERT_TRUE(settle([&] { return count(server, "inn/partner_refresh") == 1; }));
    ASSERT_TRUE(settle([] {
        return game::model::InnModelLocator::getInstance()->innInfo->recruitPartnerHashMap()->getValueByKey(
            rt::Value(u"cand-5")).isObject();
    })) << "the reply's candidates";
    input.clickOn(namePath(*partners->cancelBtn));
    ASSERT_TRUE(settle([&] { return !inn->stage(); }));
}

TEST_F(InnTest, ACandidateIsRecruitedAndVolunteersEnlistForFree) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->tavernBtn);
    input.clickOn(namePath(*hud->getBottomBar()->tavernBtn));
    ASSERT_TRUE(settle([&] { return Inn::exists() && Inn::existing()->partnerTab()->partnerlist()->numChildren() > 0; }));
    const auto inn = Inn::existing();
    const auto tab = inn->partnerTab();
    const auto candidates = [] { return game::model::InnModelLocator::getInstance()->innInfo->recruitPartnerHashMap(); };
    ASSERT_EQ(tab->partnerlist()->numChildren(), 6) << "the bundled candidates, a full page";
    ASSERT_TRUE(candidates()->getValueByKey(rt::Value(u"cand-1")).isObject());
    auto first = rt::as<game::module::inn::RecruitPartnerItem>(tab->partnerlist()->getChildAt(0));
    ASSERT_TRUE(first && first->buyBtn);
    EXPECT_EQ(first->candidateId(), u"cand-1");
    // Each candidate says which posts suit it: more than the caption.
    const rt::String caption = game::utils::StringUtil::substitute(game::common::lang(u"810309"), u"");
    for (int i = 0; i < tab->partnerlist()->numChildren(); ++i) {
        const auto row = rt::as<game::module::inn::RecruitPartnerItem>(tab->partnerlist()->getChildAt(i));
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->fitText->text().startsWith(caption) && row->fitText->text().length() > caption.length())
            << row->candidateId().toUtf8() << ": " << row->fitText->text().toUtf8();
    }

    input.clickOn(namePath(*first->buyBtn));
    ASSERT_TRUE(settle([&] { return tab->partnerlist()->numChildren() == 5; }));
    EXPECT_EQ(count(server, "inn/partner_recruit"), 1u);
    EXPECT_FALSE(candidates()->getValueByKey(rt::Value(u"cand-1")).isObject()) << "the recruited candidate is gone";
    auto now = rt::as<game::module::inn::RecruitPartnerItem>(tab->partnerlist()->getChildAt(0));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->candidateId(), u"cand-2");

    input.clickOn(namePath(*inn->tabButton(u"sailorsTab")));
    const auto sailors = inn->sailorsTab();
    ASSERT_TRUE(settle([&] { return sailors->silorsNumText && sailors->silorsNumText->text() == u"120"; }));
    // Both skill links name their skill and its level: the navigation skill and the commander's.
    EXPECT_EQ(sailors->leverText->text(), u"Sailing Lv.3");
    EXPECT_EQ(sailors->upText->text(), u"Recruiting Lv.1");
    ASSERT_TRUE(sailors->sailorRaisedBtn->enabled()) << "the bundled fleet has room";
    ASSERT_EQ(rt::toString(sailors->group()->selectedValue()), u"FREE") << "the volunteers are ready";
    input.clickOn(namePath(*sailors->sailorRaisedBtn));
    ASSERT_TRUE(settle([&] { return sailors->silorsNumText->text() == u"220"; }));
    EXPECT_EQ(count(server, "inn/sailors"), 1u);
}

// The inn in each build, on a copy of the content whose partner reply this road rewrites.
class InnBuildTest : public InnTest, public ::testing::WithParamInterface<testsupport::Build> {
protected:
    // A client of a copy of the content whose partner reply's third candidate, Tomas, comes
    // without key, at the partner tab the HUD's tavern button opens once it lists the reply's
    // candidates; the lines logged from the start recorded in trace_.
    void openWithTomasWithout(const char16_t* key) {
        ASSERT_NO_FATAL_FAILURE(content_.editJson("server/replies/inn/partner_dialog.json", [&](const rt::Value& reply) {
            const auto root = reply.as<rt::DynObject>();
            const auto bundled = root ? root->get(u"candidates").as<rt::Array>() : nullptr;
            ASSERT_TRUE(bundled && bundled->length() == 6);
            const auto tomas = bundled->get(2).as<rt::DynObject>();
            ASSERT_TRUE(tomas && rt::toString(tomas->get(u"title")) == u"Tomas");
            ASSERT_TRUE(tomas->remove(key));
        }));
        server_.emplace(content_.options(testsupport::kBundledSignKey));
        client_ = startBuild(GetParam(), *server_);
        ASSERT_TRUE(client_->summary().ok) << client_->summary().error;
        game::utils::Log::setVerbose(true);
        trace_.emplace();
        const auto hud = hudView();
        ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->tavernBtn);
        player().clickOn(namePath(*hud->getBottomBar()->tavernBtn));
        ASSERT_TRUE(settle([&] {
            return Inn::exists() && count(*server_, "inn/partner_dialog") > 0 && rt::Http::activeTransfers() == 0 &&
                   Inn::existing()->partnerTab()->partnerlist()->numChildren() > 0;
        })) << "the partner tab with the reply's candidates";
        tab_ = Inn::existing()->partnerTab();
    }

    testsupport::ContentCopy content_;
    std::optional<LocalServer> server_;
    std::unique_ptr<client::Launch> client_;
    std::optional<testsupport::TraceRecorder> trace_;
    rt::Ref<game::module::inn::PartnerTab> tab_;
};

// The partner reply's third candidate, Tomas, comes without his "candidate_id": the partner tab the
// tavern button opens lists all six candidates in the reply's order, Tomas in his place with his
// name, price, posts and best attribute shown as the bundled rows show theirs, and no step reading
// "candidates" fails.
TEST_P(InnBuildTest, ACandidateWithoutItsIdIsListedAmongTheBundledOnes) {
    ASSERT_NO_FATAL_FAILURE(openWithTomasWithout(u"candidate_id"));
    const auto& tab = tab_;
    auto& trace = *trace_;
    EXPECT_EQ(Inn::existing()->panel().get(), static_cast<game::display::GameSprite*>(tab.get()));

    // Each row as the player reads it: the name, the coin price, the best attribute and a post.
    struct Row {
        const char16_t* id;  // none: the reply gives it none
        const char16_t* name;
        const char16_t* coins;
        const char16_t* best;
        std::string post;
    };
    const std::vector<Row> rows{
        {u"cand-1", u"Pablo", u"1000", u"40", "Boatswain"}, {u"cand-2", u"Isabel", u"3000", u"35", "Navigator"},
        {nullptr, u"Tomas", u"1000", u"25", "Purser"},       {u"cand-4", u"Lucia", u"2000", u"40", "Purser"},
        {u"cand-9", u"Diego", u"1000", u"40", "Boatswain"}, {u"cand-10", u"Clara", u"2000", u"40", "Purser"},
    };
    const auto& list = tab->partnerlist();
    ASSERT_EQ(list->numChildren(), static_cast<int>(rows.size())) << "every candidate, the one without an id too";
    using game::utils::StringUtil;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& want = rows[i];
        SCOPED_TRACE(rt::String(want.name).toUtf8());
        const auto row = rt::as<game::module::inn::RecruitPartnerItem>(list->getChildAt(static_cast<int>(i)));
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->visible() && row->stage());
        if (want.id) EXPECT_EQ(row->candidateId(), want.id);
        else EXPECT_TRUE(row->candidateId().isEmpty()) << row->candidateId().toUtf8();
        EXPECT_EQ(row->nameText->text(), want.name);
        EXPECT_EQ(row->coinsText->text(), StringUtil::substitute(game::common::lang(u"810311"), rt::Value(rt::String(want.coins))));
        EXPECT_EQ(row->abilityText->text(), StringUtil::substitute(game::common::lang(u"810310"), rt::Value(rt::String(want.best))));
        EXPECT_NE(row->fitText->text().toUtf8().find(want.post), std::string::npos) << row->fitText->text().toUtf8();
        EXPECT_TRUE(row->buyBtn && row->buyBtn->visible());
    }

    EXPECT_EQ(trace.stepFailures("candidates"), std::vector<std::string>{});
}

// The partner reply's third candidate, Tomas, comes without his "header": the partner tab the
// tavern button opens lists all six candidates in the reply's order, Tomas in his place with his
// name and an empty portrait (none asked for, so none fails to load) while the others show theirs,
// and the refresh over the star partners among them asks first.
TEST_P(InnBuildTest, ACandidateWithoutAPortraitNameIsListedWithAnEmptyPortrait) {
    ASSERT_NO_FATAL_FAILURE(openWithTomasWithout(u"header"));
    const auto& tab = tab_;
    auto& server = *server_;
    auto& trace = *trace_;
    const auto& list = tab->partnerlist();
    const std::vector<std::u16string> names{u"Pablo", u"Isabel", u"Tomas", u"Lucia", u"Diego", u"Clara"};
    ASSERT_EQ(list->numChildren(), static_cast<int>(names.size())) << "every candidate, the one without a portrait too";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const rt::String name(names[i].c_str());
        SCOPED_TRACE(name.toUtf8());
        const auto row = rt::as<game::module::inn::RecruitPartnerItem>(list->getChildAt(static_cast<int>(i)));
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->visible() && row->stage());
        EXPECT_EQ(row->nameText->text(), name);
        EXPECT_TRUE(row->buyBtn && row->buyBtn->visible());
        const rt::String portrait = row->gameLoader()->url();
        if (name == u"Tomas") EXPECT_TRUE(portrait.isEmpty()) << portrait.toUtf8();
        else EXPECT_NE(portrait.indexOf(u"partner_" + name.toLowerCase() + u".png"), -1) << portrait.toUtf8();
    }

    ASSERT_TRUE(tab->refreshBtn->visible()) << "the bundled refresh is not cooling down";
    player().clickOn(namePath(*tab->refreshBtn));
    const rt::String refresh = game::common::lang(u"110425");
    ASSERT_TRUE(settle([&] { return testsupport::shownAlertButton(refresh) != nullptr; })) << "the star question";
    EXPECT_EQ(count(server, "inn/partner_refresh"), 0u) << "nothing is sent before the answer";
    for (const std::string& url : trace.urlsNotFound()) EXPECT_EQ(url.find("/.png"), std::string::npos) << url;
    EXPECT_EQ(trace.containing(rt::String(game::components::GameLoader::LOAD_FAILED).toUtf8()).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, InnBuildTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace
