// The treasure-map voyage confirmation: the chance and the certain result, the voyage sent after
// the discovery cool-down check, a declined clear, a fresh opening unticked.
#include <gtest/gtest.h>

#include "PurchaseDialogFixture.h"
#include "game/common/CommonNew.h"
#include "game/display/GameTextField.h"
#include "game/events/discover/DiscoverSailEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/TreasureMapCertainPanel.h"
#include "game/module/gameUI/cdList/DiscoverCD.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/kit/GBox.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"

using game::events::discover::DiscoverSailEvent;
using game::module::gameUI::TreasureMapCertainPanel;

namespace {

// Works the voyage confirmation through clicks and compares what it displays and sends. The
// fixture turns each sail event into one line of text, so a test can check the whole request at
// once. Pressing OK first runs the discovery cool-down check: with nothing to wait for the voyage
// goes out and the dialog closes, otherwise a second dialog offers to clear the wait and the first
// stays open behind it. The dialog is a singleton that is opened repeatedly, so its tick must not
// survive from one opening to the next.
static_assert(ClosedSingleton<TreasureMapCertainPanel>);

class TreasureMapCertainPanelTest : public PurchaseDialogFixture {
protected:
    void SetUp() override {
        PurchaseDialogFixture::SetUp();
        game::common::Common::uid() = u"u42";
        // Registered before any dialog opens, so no voyage is missed. The cast is to a reference,
        // so an event of another type under this id would throw and not be recorded wrongly.
        game::mvc::control::MvcEventDispatcher::getInstance(u"game.module.discover.Discover")
            ->addEventListener(DiscoverSailEvent::EVENT_ID, [this](rt::Event& e) {
                const auto& v = dynamic_cast<DiscoverSailEvent&>(e);
                // The parts are scope, map id, result, cool-down clearing and token use, for
                // example "SCOPE3|rm-7|chance|-|auto_token". A dash marks a cool-down that was not
                // cleared for gold.
                voyages.push_back(v.scope.toUtf8() + "|" + v.role_map_id.toUtf8() + "|" + (v.certain ? "certain" : "chance") +
                                  "|" + (v.auto_cd ? "auto_cd" : "-") + "|" + (v.auto_token ? "auto_token" : "-"));
            });
    }
    // The price of 1200 lies between the gold amounts 1000 and 5000 used below, so the cases fall
    // on both sides of it. The item id comes back as the map id of the voyage.
    static rt::Ref<game::vo::item::ItemMapVO> map() {
        auto m = rt::make<game::vo::item::ItemMapVO>();
        m->probability = 30;
        m->certain_price = 1200;
        m->role_item_id = u"rm-7";
        return m;
    }
    rt::Ref<TreasureMapCertainPanel> open() {
        TreasureMapCertainPanel::showPanel(rt::Value(map()));
        // Gives the dialog time to finish opening before anything in it is clicked.
        advance(1000);
        return TreasureMapCertainPanel::existing();
    }
    // The names are joined without a separator, so two price lines visible at once would give
    // "goldqd" and fail, and none gives an empty string.
    static std::string lines(const rt::Ref<TreasureMapCertainPanel>& p) {
        return std::string(p->line11HBox->visible() ? "gold" : "") + (p->line12HBox->visible() ? "qd" : "") +
               (p->line13HBox->visible() ? "coins" : "");
    }
    std::vector<std::string> voyages;
};

TEST_F(TreasureMapCertainPanelTest, TheCertainResultShowsItsPriceAndOneHundredPerCent) {
    struct Case {
        bool qq;
        std::int32_t gold;
        const char* line;
    };
    // Only the last case changes the line: on QQ, 1000 gold does not cover 1200 and the price is
    // shown in the other currency. Off QQ the same shortage still shows gold.
    const Case cases[] = {{false, 1000, "gold"}, {true, 5000, "gold"}, {true, 1000, "qd"}};
    for (const Case& c : cases) {
        // The platform flag and the gold are set before opening, as they decide which line the
        // tick will show.
        game::common::CommonNew::setIs_QQ(c.qq);
        role()->gold = c.gold;
        auto panel = open();
        ASSERT_TRUE(panel && panel->isShow());
        EXPECT_EQ(panel->ratioText->text(), u"30%");
        EXPECT_EQ(lines(panel), "") << "no price before the box is ticked";
        EXPECT_FALSE(panel->isShowCheckBox->visible());
        click(panel->checkBox());
        EXPECT_EQ(panel->ratioText->text(), u"100%");
        EXPECT_EQ(lines(panel), c.line) << c.qq << " " << c.gold;
        // Unticking must undo both effects, bringing back the map's own 30% and hiding the price.
        click(panel->checkBox());
        EXPECT_EQ(panel->ratioText->text(), u"30%");
        EXPECT_EQ(lines(panel), "");
        // Closes the dialog for the next case, and also shows that ticking and cancelling send
        // nothing.
        click(panel->cancelBtn);
        EXPECT_TRUE(voyages.empty());
    }
}

TEST_F(TreasureMapCertainPanelTest, OkSendsTheVoyageAfterTheCheckAndAFreshOpeningIsUnticked) {
    auto panel = open();
    click(panel->checkBox());
    click(panel->okBtn);
    EXPECT_EQ(voyages, std::vector<std::string>{"SCOPE3|rm-7|certain|-|auto_token"});
    EXPECT_FALSE(panel->isShow());
    ASSERT_TRUE(game::model::MainModelLocator::getInstance()->coolDown->discover()) << "an empty record made for the check";

    // The same dialog opened again after a certain voyage: a tick left over would charge the
    // player for the next one as well.
    panel = open();
    EXPECT_FALSE(panel->checkBox()->selected());
    EXPECT_EQ(panel->ratioText->text(), u"30%");
    click(panel->okBtn);
    // Only the newest entry is compared, since the first voyage is still in the list.
    EXPECT_EQ(voyages.back(), "SCOPE3|rm-7|chance|-|auto_token");
}

TEST_F(TreasureMapCertainPanelTest, ADeclinedClearSendsNothingAndTheDialogStays) {
    // A running cool-down of 300, above the bound of 100, is what makes OK ask about clearing it
    // first.
    game::vo::main::CoolDownVO::upDataInstanceByObject(
        testsupport::json(R"({"discover": {"left_time": 300, "bound_time": 100, "second_price": 10000000}})"),
        game::model::MainModelLocator::getInstance()->coolDown);
    // The remaining time is also held in a static value outside the record, so both are set to the
    // same 300.
    game::module::gameUI::cdList::DiscoverCD::LEFT_TIME() = 300;
    auto panel = open();
    // Leads to the clearing dialog this time, and no voyage is sent yet.
    click(panel->okBtn);
    auto clear = game::module::gameUI::BuyCDPanel::existing();
    ASSERT_TRUE(clear && clear->isShow());
    EXPECT_EQ(clear->value->cd_name, u"discover");
    EXPECT_EQ(clear->value->ordinal, 0u) << "a record without queues: slot 0";
    // Declining must leave the confirmation open, so the player can still press OK again or
    // cancel.
    click(clear->cancelBtn);
    EXPECT_TRUE(voyages.empty());
    EXPECT_TRUE(panel->isShow());

    click(panel->okBtn);
    // The handle taken earlier is used again, as the second OK brings up the same clearing dialog.
    // Accepting it sends the voyage without another click, now marked auto_cd.
    click(clear->okBtn);
    EXPECT_EQ(voyages, std::vector<std::string>{"SCOPE3|rm-7|chance|auto_cd|auto_token"}) << "cleared for gold on the way";
    EXPECT_FALSE(panel->isShow());
}

}  // namespace
