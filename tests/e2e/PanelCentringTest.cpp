// Every panel that opens through the panel bases' one opener (PanelBase::open: made, centred on
// the stage once, given its value, put on its layer) stands centred on the stage in the
// application build, where the panel is already scaled to fit the stage when the opener centres
// it: each is opened by that opener on the bundled client in the main city (with no value, or as
// its own opener opens it where it draws nothing without one) and its box measured.
// The realm cup's my-team panel, reached as a player reaches it, is in ContestBracketTest.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/AppConfig.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PanelBase.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/arena/RankRewardInfoPanel.h"
#include "game/module/corsair/CorsairIntroPanel.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/exchange/NewSeaExchangeRolePanel.h"
#include "game/module/exchange/ShopPanel.h"
#include "game/module/fight/FinishView.h"
#include "game/module/fleet/enhance/EffectsWindow.h"
#include "game/module/fleet/enhance/EnhanceExpBuyPanel.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/fleet/spirit/DivinationRulePanel.h"
#include "game/module/fleet/spirit/SpiritDecomposePanel.h"
#include "game/module/gameUI/AppChangeIdPanel.h"
#include "game/module/gameUI/AppGoToWebGamePanel.h"
#include "game/module/gameUI/AutoSettingPanel.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyCoinStarPanel.h"
#include "game/module/gameUI/ChangeNamePanel.h"
#include "game/module/gameUI/FCMView.h"
#include "game/module/gameUI/QQDailyGiftPanel.h"
#include "game/module/gameUI/QQNewGiftPanel.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/module/gameUI/TreasureMapCertainPanel.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementWindow.h"
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"
#include "game/module/gameUI/worldActivity/chest/ChestActivityPanel.h"
#include "game/module/gameUI/worldActivity/chest/UnchartedActivityPanel.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoatPanel.h"
#include "game/module/gameUI/worldActivity/goldenBoat/SellEquipPanel.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleApplyPanel.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuaFuSignUpPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuMyTeamPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuPlayoffsPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuUserInfoPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuViewMatchPanel.h"
#include "game/module/governor/PrerogativePanel.h"
#include "game/module/guild/ApplyGuild.h"
#include "game/module/guild/CreateGuild.h"
#include "game/module/guild/GuildAwardLogListTab.h"
#include "game/module/guild/GuildAwardPanel.h"
#include "game/module/guild/GuildChangeNamePanel.h"
#include "game/module/guild/GuildDonatePanel.h"
#include "game/module/guild/GuildRequestMemberListTab.h"
#include "game/module/guild/GuildWorShipPanel.h"
#include "game/module/guild/MemberInfoPanel.h"
#include "game/module/information/mail/MailInfo.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/module/inn/FavoriteRewardInfoPanel.h"
#include "game/module/inn/GoldRefreshPartnerPanel.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/module/partners/AddPartnersNumber.h"
#include "game/module/partners/PartnerUserWindow.h"
#include "game/module/partners/TrainPotentialPanel.h"
#include "game/module/partners/TrainStudyPanel.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/reform/AutoReformSpacesWindow.h"
#include "game/module/shipyard/reform/SpacesWindow.h"
#include "game/module/story/QuickAttackPanel.h"
#include "game/module/story/StoryRaiderInfoPanel.h"
#include "game/module/task/ProfessionTaskWindow.h"
#include "game/module/task/ShareFeedPanel.h"
#include "game/module/task/TaskListPanel.h"
#include "game/module/uncharted/UnchartedHarvestPanel.h"
#include "game/module/vip/StoredPanel.h"
#include "game/module/vip/VipPanel.h"
#include "game/module/war/WarInfoPanel.h"
#include "game/module/war/WarResultPanel.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Value.h"
#include "support/LocalServer.h"

namespace {

using testsupport::LocalServer;

// Starts one client against one local server, then walks a table of panels, opening, measuring and
// hiding them in turn. A table entry pairs a label with a deferred opener, so building the table
// opens nothing and a panel is made only when the loop reaches its row. The client has to be up
// before the table is built, because one opener captures the main model. The rows share that
// client and model, so what one opener changes stays in place for the rows after it. A panel that
// is not made ends the run, while one that is off centre is reported and the loop goes on.
class PanelCentringTest : public BundledClientFixture {};

// One table entry. It is an aggregate that row() fills by position, so the order of the two fields
// matters.
struct Row {
    // Used as a label in failure output and never to find the panel, so a wrong name would mislead
    // the reader without changing what is tested. The pointer is not owned; the rows pass string
    // literals, which outlive the table.
    const char* panel;
    // The result is held as the base type, which lets openers for unrelated panel classes sit in
    // one vector. It may come back null, and the loop checks for that before using it.
    std::function<rt::Ref<game::module::PanelBase>()> open;
};

// Opened with no value; a panel that draws nothing without one is opened as its opener opens it,
// with a small value (show), and found as it was made.
template <class T>
Row row(const char* name, std::function<void()> show = {}) {
    // The opener is captured by copy because the lambda outlives this call inside the table. For
    // example, row<PayPanel>("PayPanel") leaves show empty and opens PayPanel with null, while the
    // BuyCDPanel row runs its own showPanel call and then looks the panel up. The choice is made
    // at run time, so both branches are compiled for every T, and a panel class needs a usable
    // existing() even when its row passes no opener.
    return {name, [show] {
                // An empty std::function tests false, which is how a row without its own opener is
                // recognised. Both returns spell out the base reference type, since a lambda with
                // a deduced return type needs all its returns to agree.
                if (!show) return rt::Ref<game::module::PanelBase>(game::module::PanelBase::open<T>(rt::null));
                // The opener returns nothing, so the panel it made can't be taken from this call.
                show();
                // Has to follow show(), which is what makes the panel. If the opener made none,
                // the empty result is caught by the loop's check that the panel exists.
                return rt::Ref<game::module::PanelBase>(T::existing());
            }};
}

TEST_F(PanelCentringTest, EachPanelTheOpenerMakesStandsCentredInTheAppBuild) {
    using namespace game::module;
    // Declared before the client so that it is destroyed after it: locals go in reverse order, and
    // the client's handle is released while the server still exists.
    LocalServer server(bundledServer());
    auto client = start(server);
    // A failed start ends the test here with the client's own error text, before the model or any
    // panel is touched.
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    // Guards the premise of the measurements. In another build the panels could all pass without
    // the case of a panel scaled before centring having been tried.
    ASSERT_TRUE(game::common::AppConfig::isApp());
    using game::events::role::GetCDInfoEvent;
    using game::vo::information::report::ReportSimpleVO;
    using game::vo::main::CoolDownSimpleVO;
    using game::vo::shipyard::ShipSimpleVO;
    using game::vo::shipyard::ShipSpaceVO;
    // A reference to the locator's own field, taken once the client has started. The row that
    // needs it captures a copy, so its lambda does not depend on this local name.
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // To cover another panel, add a row with its class. Give it an opener only when opening with
    // null would leave nothing drawn, and let that opener set up all the panel needs, as the loop
    // does no preparation of its own.
    const std::vector<Row> rows = {
        row<BuyBasicSinglePanel>("BuyBasicSinglePanel"),
        row<PayPanel>("PayPanel"),
        row<arena::RankRewardInfoPanel>("RankRewardInfoPanel"),
        row<corsair::CorsairIntroPanel>("CorsairIntroPanel"),
        row<discover::TreasureMapWindow>("TreasureMapWindow"),
        row<dock::DockSupplyPanel>("DockSupplyPanel"),
        row<exchange::NewSeaExchangeRolePanel>("NewSeaExchangeRolePanel"),
        row<exchange::ShopPanel>("ShopPanel"),
        row<fight::FinishView>("FinishView"),
        row<fleet::enhance::EffectsWindow>("EffectsWindow"),
        row<fleet::enhance::EnhanceExpBuyPanel>("EnhanceExpBuyPanel"),
        row<fleet::spirit::DivinationPanel>("DivinationPanel"),
        row<fleet::spirit::DivinationRulePanel>("DivinationRulePanel"),
        row<fleet::spirit::SpiritDecomposePanel>("SpiritDecomposePanel"),
        row<gameUI::AppChangeIdPanel>("AppChangeIdPanel"),
        row<gameUI::AppGoToWebGamePanel>("AppGoToWebGamePanel"),
        row<gameUI::AutoSettingPanel>("AutoSettingPanel"),
        row<gameUI::BuyCDPanel>("BuyCDPanel",
                                [] {
                                    // The event is built by hand around a cooldown object left as
                                    // constructed, so the panel has a value to draw without a
                                    // request being made from here.
                                    gameUI::BuyCDPanel::showPanel(rt::make<GetCDInfoEvent>(u"Enhancement", rt::make<CoolDownSimpleVO>(),
                                                                                           600, u"enhance", 0),
                                                                  {}, false, false);
                                }),
        row<gameUI::BuyCoinStarPanel>("BuyCoinStarPanel"),
        row<gameUI::ChangeNamePanel>("ChangeNamePanel"),
        row<gameUI::FCMView>("FCMView"),
        row<gameUI::QQDailyGiftPanel>("QQDailyGiftPanel"),
        row<gameUI::QQNewGiftPanel>("QQNewGiftPanel"),
        row<gameUI::SupplementCoinsPanel>("SupplementCoinsPanel"),
        row<gameUI::TreasureMapCertainPanel>("TreasureMapCertainPanel"),
        row<gameUI::chatnew::announcement::AnnouncementWindow>("AnnouncementWindow"),
        row<gameUI::worldActivity::activity::GiftPanel>("GiftPanel"),
        row<gameUI::worldActivity::chest::ChestActivityPanel>("ChestActivityPanel"),
        row<gameUI::worldActivity::chest::UnchartedActivityPanel>("UnchartedActivityPanel"),
        row<gameUI::worldActivity::goldenBoat::GoldenBoatPanel>("GoldenBoatPanel"),
        row<gameUI::worldActivity::goldenBoat::SellEquipPanel>("SellEquipPanel"),
        row<gameUI::worldActivity::guildBattle::GuildBattleApplyPanel>("GuildBattleApplyPanel"),
        row<gameUI::worldActivity::guildBattle::GuildBattleInfoPanel>("GuildBattleInfoPanel"),
        row<gameUI::worldActivity::interservice::KuaFuSignUpPanel>("KuaFuSignUpPanel"),
        row<gameUI::worldActivity::interservice::KuafuBillboardPanel>("KuafuBillboardPanel"),
        row<gameUI::worldActivity::interservice::KuafuMyTeamPanel>("KuafuMyTeamPanel"),
        row<gameUI::worldActivity::interservice::KuafuPlayoffsPanel>("KuafuPlayoffsPanel"),
        row<gameUI::worldActivity::interservice::KuafuUserInfoPanel>("KuafuUserInfoPanel"),
        row<gameUI::worldActivity::interservice::KuafuViewMatchPanel>("KuafuViewMatchPanel"),
        row<governor::PrerogativePanel>("PrerogativePanel"),
        row<guild::ApplyGuild>("ApplyGuild"),
        row<guild::CreateGuild>("CreateGuild"),
        row<guild::GuildAwardLogListTab>("GuildAwardLogListTab"),
        row<guild::GuildAwardPanel>("GuildAwardPanel"),
        row<guild::GuildChangeNamePanel>("GuildChangeNamePanel"),
        row<guild::GuildDonatePanel>("GuildDonatePanel"),
        row<guild::GuildRequestMemberListTab>("GuildRequestMemberListTab"),
        row<guild::GuildWorShipPanel>("GuildWorShipPanel"),
        row<guild::MemberInfoPanel>("MemberInfoPanel"),
        row<information::mail::MailInfo>("MailInfo"),
        row<information::mail::ReplyMail>("ReplyMail"),
        row<information::report::ReportInfo>("ReportInfo",
                                             [] {
                                                 // Only the subject and body are filled in; the other
                                                 // fields keep the values they were made with.
                                                 auto report = rt::make<ReportSimpleVO>();
                                                 report->subject = u"Trade report";
                                                 report->body = u"The convoy reached Lisbon.";
                                                 // The report must be complete by this call, since
                                                 // nothing is set on it afterwards.
                                                 information::report::ReportInfo::show(report);
                                             }),
        row<inn::FavoriteRewardInfoPanel>("FavoriteRewardInfoPanel"),
        row<inn::GoldRefreshPartnerPanel>("GoldRefreshPartnerPanel"),
        row<navigate::ToNavigatePanel>("ToNavigatePanel"),
        row<partners::AddPartnersNumber>("AddPartnersNumber"),
        row<partners::PartnerUserWindow>("PartnerUserWindow"),
        row<partners::TrainPotentialPanel>("TrainPotentialPanel"),
        row<partners::TrainStudyPanel>("TrainStudyPanel"),
        row<rank::RankUserInfoWindow>("RankUserInfoWindow"),
        row<shipyard::ShipDetail>("ShipDetail"),
        row<shipyard::reform::AutoReformSpacesWindow>(
            "AutoReformSpacesWindow", [] { shipyard::reform::AutoReformSpacesWindow::show(rt::make<ShipSimpleVO>()); }),
        row<shipyard::reform::SpacesWindow>("SpacesWindow",
                                            [main] {
                                                // This panel's input comes partly from the main
                                                // model and not only from the value passed to show,
                                                // so the ship and the spaces are put on the model
                                                // first. Nothing in the test puts the selection
                                                // back, so later rows run with this ship and these
                                                // spaces still selected.
                                                main->selectShip(rt::make<ShipSimpleVO>());
                                                main->selectedSpaces(rt::make<ShipSpaceVO>());
                                                // Comes last so that both selections are in place
                                                // when the panel opens. The string constant is
                                                // wrapped explicitly because the argument is passed
                                                // as a generic value.
                                                shipyard::reform::SpacesWindow::show(rt::Value(rt::String(shipyard::reform::SpacesWindow::UPDATE)));
                                            }),
        row<story::QuickAttackPanel>("QuickAttackPanel"),
        row<story::StoryRaiderInfoPanel>("StoryRaiderInfoPanel"),
        row<task::ProfessionTaskWindow>("ProfessionTaskWindow"),
        row<task::ShareFeedPanel>("ShareFeedPanel"),
        row<task::TaskListPanel>("TaskListPanel"),
        row<uncharted::UnchartedHarvestPanel>("UnchartedHarvestPanel"),
        row<vip::StoredPanel>("StoredPanel"),
        row<vip::VipPanel>("VipPanel"),
        row<war::WarInfoPanel>("WarInfoPanel"),
        row<war::WarResultPanel>("WarResultPanel"),
    };
    // Rows run in table order, one at a time. Moving a row can change the state it starts from,
    // because the model is shared.
    for (const Row& r : rows) {
        // Adds the panel's name to failures raised during this pass, including any from inside the
        // opener. The trace ends with the loop body, so it does not carry over to the next row.
        SCOPED_TRACE(r.panel);
        const auto panel = r.open();
        // Fatal, because the lines below dereference the panel. It leaves the whole test, so the
        // remaining rows are not measured.
        ASSERT_TRUE(panel) << "made";
        // The bound is inclusive: an offset of 2 passes and one of 3 fails. It is not fatal, so
        // the panel is still hidden and one run can report several misplaced panels. The position,
        // scale and initial size are printed only on failure, to show whether placement or scaling
        // is out.
        EXPECT_LE(testsupport::offCentre(*panel), 2)
            << "at " << panel->x() << ", " << panel->y() << ", scale " << panel->scaleX() << ", " << panel->initWidth
            << " x " << panel->initHeight;
        // Done after measuring and before the next row opens, so that the panels are not left to
        // pile up on the stage. The local reference keeps the object alive through the call.
        panel->hide();
    }
}

}  // namespace
