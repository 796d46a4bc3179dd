// The VIP panel's privileges in each build, on the bundled content: opened as a paying server's
// client opens it (payments are off in the bundled configuration, which hides the role panel's
// gold button), its list under "VIP 1 privileges" (the bundled role is VIP 0) shows a row for
// each privilege of the language table's line, each row's text drawn inside the list's view, as
// is every row of another level's page the page bar flips to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/vip/VipPanel.h"
#include "game/module/vip/VipTipItem.h"
#include "game/ui/Page1.h"
#include "rt/TextField.h"
#include "support/LocalServer.h"

namespace {

using game::module::vip::VipPanel;
using game::module::vip::VipTipItem;
using testsupport::Build;
using testsupport::LocalServer;

class VipPrivilegesTest : public BundledClientFixture, public ::testing::WithParamInterface<Build> {
protected:
    // The privileges a page lists, from the language table ("_" between them).
    static std::vector<std::string> privileges(const char16_t* id) {
        std::vector<std::string> out;
        for (const auto& line : game::common::lang(id).split(u"_")) out.push_back(line.toUtf8());
        return out;
    }
    // The rows' texts in list order, each with why it is not drawn (when it is not).
    static void expectRowsDrawn(const VipPanel& panel, const std::vector<std::string>& expected) {
        const auto& list = panel.vipTipList;
        ASSERT_TRUE(list && list->stage());
        std::vector<std::string> listed;
        for (std::int32_t i = 0; i < list->numChildren(); ++i) {
            const auto row = rt::as<VipTipItem>(list->getChildAt(i));
            if (!row) continue;
            listed.push_back(row->vipTxt->text().toUtf8());
            EXPECT_EQ(look::notDrawn(*row->vipTxt), "") << "row " << i << ": \"" << listed.back() << "\"";
        }
        EXPECT_EQ(listed, expected);
    }
};

TEST_P(VipPrivilegesTest, EachPrivilegeOfThePageShowsARowDrawnInTheList) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& pay = game::common::CommonNew::is_pay();
    const bool was = pay;
    pay = true;
    VipPanel::showPanel(rt::null, false, 0, false);
    pay = was;
    // Its privileges are listed as it has played in.
    ASSERT_TRUE(settle([] {
        const auto p = VipPanel::exists() ? VipPanel::existing() : nullptr;
        return p && p->stage() && p->alpha() == 1 && p->vipTipList && p->vipTipList->stage();
    }));
    const auto panel = VipPanel::existing();
    EXPECT_EQ(look::notDrawn(*panel->vipShowTxt), "");
    EXPECT_EQ(panel->vipShowTxt->text().toUtf8(), "VIP 1 privileges");
    expectRowsDrawn(*panel, privileges(u"2600101"));

    // The page bar's next button: the VIP 2 page, a new list in the same view.
    player().clickOn(testsupport::namePath(*panel->page) + u".nextBtn");
    EXPECT_EQ(panel->page->currentPage(), 3);
    EXPECT_EQ(panel->vipShowTxt->text().toUtf8(), "VIP 2 privileges");
    expectRowsDrawn(*panel, privileges(u"2600102"));
}

INSTANTIATE_TEST_SUITE_P(Builds, VipPrivilegesTest, ::testing::Values(Build::App, Build::Web), testsupport::buildName);

}  // namespace
