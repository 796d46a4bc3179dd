// The formation tab's board: open, locked and absent slots, the re-placement of the working
// copy's ships on a change of formation, the drop rules with the attack order, the list's page
// count and the accept button's save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/fleet/FormationCommand.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/events/fleet/SetFormationEvent.h"
#include "game/module/fleet/formation/FormationTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/SlotSetVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/MovieClip.h"
#include "game/module/WindowFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::module::fleet::formation::FormationTab;
using game::vo::fleet::FormationSimpleVO;
using testsupport::json;

class FormationTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        setText("1400340", "Opens at level {0}");
        auto res = testsupport::JsonResource::install();
        res->json[u"FormationsStaticData"] = json(R"([{"formation_id": 1, "skill_id": 11,
            "slots": [{"slot": 8, "open": "false", "skill_level": 4}]}])");
        res->json[u"SkillsStaticData"] = json("[]");
        res->json[u"ShipsStaticData"] = json("[]");
        tab = rt::make<FormationTab>();
    }
    // A formation of id 1 with the slots listed ("5o,4o,6c": open and closed, in order).
    static rt::Ref<FormationSimpleVO> formation(const std::string& slots) {
        std::string rows;
        for (std::size_t i = 0; i < slots.size();) {
            const std::size_t end = slots.find(',', i);
            const std::string one = slots.substr(i, end == std::string::npos ? std::string::npos : end - i);
            rows += std::string(rows.empty() ? "" : ",") + "{\"slot\": " + one.substr(0, one.size() - 1) +
                    ", \"open\": \"" + (one.back() == 'o' ? "true" : "false") + "\"}";
            if (end == std::string::npos) break;
            i = end + 1;
        }
        return FormationSimpleVO::getInstanceByObject(json("{\"formation_id\": 1, \"slots\": [" + rows + "]}"));
    }
    // The working copy: ships "s<n>" on slots n (0: in the list).
    static void ships(const std::vector<std::uint32_t>& slots) {
        auto map = rt::make<game::utils::HashMap>();
        int i = 0;
        for (std::uint32_t slot : slots) {
            auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
            ship->role_ship_id = rt::String::fromUtf8("s" + std::to_string(slot ? slot : 100 + i++));
            ship->slot = slot;
            map->add(rt::Value(ship));
        }
        FormationTab::tempData() = map;
    }
    // The placements as "slot:ship" in order of placement.
    std::string placements() const {
        std::string out;
        for (const rt::Value& v : tab->slotsArr()->items()) {
            auto s = v.as<game::vo::fleet::SlotSetVO>();
            out += (out.empty() ? "" : " ") + std::to_string(s->slot) + ":" + s->role_ship_id.toUtf8();
        }
        return out;
    }
    std::string orders(std::initializer_list<std::uint32_t> slots) const {
        std::string out;
        for (std::uint32_t s : slots) out += std::to_string(tab->attackOrder(s));
        return out;
    }
    rt::Ref<FormationTab> tab;
};

TEST_F(FormationTabTest, TheBoardShowsOpenLockedAndAbsentSlots) {
    tab->initSlots(formation("1o,2o,5o,8c"));
    EXPECT_EQ(tab->openSlots(), (std::vector<std::uint32_t>{1, 2, 5}));
    const auto& clips = tab->slotClips();
    for (std::uint32_t n = 1; n <= 9; ++n) {
        const auto& clip = clips[n - 1];
        EXPECT_EQ(clip->name().toUtf8(), "slots" + std::to_string(n));
        const bool listed = n == 1 || n == 2 || n == 5 || n == 8;
        EXPECT_EQ(clip->visible(), listed) << n;
        if (listed) { EXPECT_EQ(clip->filters()->length(), n == 8 ? 1u : 0u) << n; }
    }
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(clips[7])->toolTip().toUtf8(), "Opens at level 4");
    // Slot 8 open under the next formation loses its lock tip.
    tab->initSlots(formation("8o"));
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(clips[7])->toolTip().toUtf8(), "");
    EXPECT_EQ(clips[7]->filters()->length(), 0u);
    // A formation the static table lacks: a closed slot's tip without a level.
    tab->initSlots(FormationSimpleVO::getInstanceByObject(json(R"({"formation_id": 9, "slots": [{"slot": 3, "open": "false"}]})")));
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(clips[2])->toolTip().toUtf8(), "Opens at level ");
}

TEST_F(FormationTabTest, AChangeOfFormationRePlacesTheShipsInTheirOldOrder) {
    const struct {
        std::vector<std::uint32_t> ships;
        const char* slots;
        const char* placed;
        int inList;
    } rows[] = {
        {{1, 3}, "5o,4o,6o", "5:s1 4:s3", 0},
        {{3, 1, 7}, "2o", "2:s1", 2},
        {{0, 2}, "1o,2c", "1:s2", 1},
        {{}, "1o", "", 0},
    };
    for (const auto& r : rows) {
        ships(r.ships);
        tab->changeSlot(formation(r.slots));
        EXPECT_EQ(placements(), r.placed) << r.slots;
        EXPECT_EQ(tab->hashData()->length(), r.inList) << r.slots;
    }
    // No formation reply yet: an empty board and list.
    FormationTab::tempData() = nullptr;
    tab->changeSlot(formation("1o"));
    EXPECT_EQ(placements(), "");
    EXPECT_EQ(tab->hashData()->length(), 0);
}

TEST_F(FormationTabTest, DropsFollowTheAssignmentRulesAndTheOrderFollowsTheSlots) {
    ships({2, 5, 9});
    tab->changeSlot(formation("2o,5o,9o,1o,4o"));
    EXPECT_EQ(orders({2, 5, 9}), "123");
    tab->shipDrag(u"s2", 4);  // to a free slot: it moves
    EXPECT_EQ(placements(), "5:s5 9:s9 4:s2");
    EXPECT_EQ(orders({2, 4, 5, 9}), "0123");
    tab->shipDrag(u"s4x", 9);  // from the list onto an occupied slot: the occupant goes back
    EXPECT_EQ(placements(), "5:s5 4:s2 9:s4x");
    tab->shipDrag(u"s5", 5);  // its own slot: nothing changes
    EXPECT_EQ(placements(), "5:s5 4:s2 9:s4x");
    tab->shipDrag(u"s2", 5);  // onto another ship: they swap
    EXPECT_EQ(placements(), "4:s5 5:s2 9:s4x");
    tab->shipDrag(u"new", 1);  // from the list onto a free slot
    EXPECT_EQ(orders({1, 4, 5, 9}), "1234");
}

TEST_F(FormationTabTest, TheListOrdersRarityAndLevelAsNumbersAsTheRepliesDo) {
    // Rarities and levels of one and two digits: as text "9" would pass "10".
    const auto briefs = json(R"([
        {"role_ship_id": "lowLevel", "title": "lowLevel", "rare": 2, "level": 9},
        {"role_ship_id": "highLevel", "title": "highLevel", "rare": 2, "level": 10},
        {"role_ship_id": "rarest", "title": "rarest", "rare": 10, "level": 1},
        {"role_ship_id": "rare", "title": "rare", "rare": 9, "level": 50},
        {"role_ship_id": "routed", "title": "routed", "rare": 12, "level": 80, "route_id": 3}])");
    const auto reply = game::commands::fleet::FormationCommand::formationShips(briefs);
    std::string replied;
    for (int i = 0; i < reply->length(); ++i)
        replied += (i ? " " : "") + reply->getValueByIndex(i).as<game::vo::shipyard::ShipSimpleVO>()->title.toUtf8();
    EXPECT_EQ(replied, "rarest rare highLevel lowLevel routed");
    // The tab's list of the same ships, as its cells show them.
    FormationTab::tempData() = rt::as<game::utils::HashMap>(reply->clone());
    FormationTab::tempData()->sortOn(rt::Value(u"role_ship_id"));  // an order of its own first
    tab->changeSlot(formation("1o"));
    std::string listed;
    for (const auto& cell : tab->listShips()) listed += (listed.empty() ? "" : " ") + cell->nameText->text().toUtf8();
    EXPECT_EQ(listed, replied);
}

TEST_F(FormationTabTest, PagesAndTheAcceptButton) {
    EXPECT_EQ(FormationTab::pageCount(13), 3);
    EXPECT_EQ(FormationTab::pageCount(12), 2);
    EXPECT_EQ(FormationTab::pageCount(0), 1);
    std::vector<std::string> sent;
    const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
    channel->addEventListener(game::events::fleet::SetFormationEvent::EVENT_ID, this, u"sent", [&](rt::Event& e) {
        auto& set = static_cast<game::events::fleet::SetFormationEvent&>(e);
        sent.push_back(std::to_string(set.selectSlotId) + "/" + std::to_string(set.slots->length()));
    });
    ships({});
    tab->changeSlot(formation("1o"));
    tab->acceptHandler();
    EXPECT_TRUE(sent.empty()) << "an empty board is not saved";
    ships({1});
    tab->changeSlot(formation("1o"));
    tab->acceptHandler();
    EXPECT_EQ(sent, (std::vector<std::string>{"1/1"}));
    channel->removeEventListener(game::events::fleet::SetFormationEvent::EVENT_ID, this, u"sent");
}

}  // namespace
