// The reward grid: resources at the 60-pixel pitch with their amounts below and their tips,
// row breaks by lineNum (and by list position past a skipped thing), SPIRIT by its id, the
// MIRACLE title taken from its record, ship and partner cells with their tips, entries of
// unknown kinds, and a second list replacing the first.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/inn/RewardSprite.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResultVO.h"
#include "rt/MouseEvent.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SeenViews.h"

namespace {

using game::module::inn::RewardSprite;

class RewardSpriteTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        auto res = testsupport::JsonResource::install();
        res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": 1, "name": "S_0001"}])");
        res->json[u"PartnersStaticData"] = testsupport::json(R"([{"candidate_id": "5", "header": "partner/P5", "title": "Ann"}])");
        res->json[u"MiraclesStaticData"] = testsupport::json(R"([{"id": 4, "title": "Atlantis"}])");
        res->json[u"ItemStaticData"] = testsupport::json(R"({"spirits": [{"item_id": 8, "name": "spirit8"}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        sprite = rt::make<RewardSprite>();
        stage()->addChild(sprite);
    }
    static rt::Ref<game::vo::common::ResultVO> result(const std::string& changes) {
        return game::vo::common::ResultVO::getInstanceByObject(testsupport::json(R"({"changes": [)" + changes + "]}"));
    }
    static std::string gold(int amount) { return R"({"type": "GOLD", "amount": )" + std::to_string(amount) + "}"; }
    // Each drawn part: its name and place.
    std::vector<std::string> parts() const {
        std::vector<std::string> out;
        const auto& grid = sprite->rewardIcon();
        for (int i = 0; i < grid->numChildren(); ++i) {
            const auto c = grid->getChildAt(i);
            out.push_back(c->name().toUtf8() + "@" + std::to_string(int(c->x())) + "," + std::to_string(int(c->y())));
        }
        return out;
    }
    rt::Ref<RewardSprite> sprite;
};

TEST_F(RewardSpriteTest, Layout) {
    struct Case {
        const char* name;
        std::uint32_t lineNum;
        std::string changes;
        std::vector<std::string> parts;
    };
    std::string seven;
    for (int i = 0; i < 7; ++i) seven += (i ? "," : "") + gold(i + 1);
    const std::string ship = R"({"type": "SHIP", "id": 1, "amount": 1})";
    const Case cases[] = {
        {"seven resources, six a row", 0, seven,
         {"rewardBg@0,0", "numtxt@0,35", "rewardBg@60,0", "numtxt@60,35", "rewardBg@120,0", "numtxt@120,35",
          "rewardBg@180,0", "numtxt@180,35", "rewardBg@240,0", "numtxt@240,35", "rewardBg@300,0", "numtxt@300,35",
          "rewardBg@0,60", "numtxt@0,95"}},
        {"four things, three a row", 3, ship + "," + ship + "," + ship + "," + ship,
         {"pic50@0,0", "pic50@60,0", "pic50@120,0", "pic50@0,60"}},
        // A thing without its record draws nothing; the break still falls on list position 3.
        {"a skipped thing shortens its row", 3, ship + R"(,{"type": "SHIP", "id": 99},)" + ship + "," + ship,
         {"pic50@0,0", "pic50@60,0", "pic50@0,60"}},
        {"SPIRIT with id 0 is a resource, with an id a thing", 0,
         R"({"type": "SPIRIT", "id": 0, "amount": 3}, {"type": "SPIRIT", "id": 8, "amount": 1})",
         {"rewardBg@0,0", "numtxt@0,35", "pic50@60,0"}},
        {"unknown kinds draw nothing", 0, R"({"type": "WHATEVER", "id": 2}, )" + gold(5), {"rewardBg@0,0", "numtxt@0,35"}},
        // A change that is no change record refuses the block's changes: none is drawn.
        {"a non-entry draws none", 0, R"({"type": "WHATEVER", "id": 2}, 7, )" + gold(5), {}},
        {"no changes", 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->setLineNum(c.lineNum);
        sprite->setList(result(c.changes));
        EXPECT_EQ(parts(), c.parts) << c.name;
    }
    // 0 kept the 3 set before; the second list replaced the first.
    EXPECT_EQ(sprite->lineNum(), 3u);
    sprite->setList(nullptr);
    EXPECT_TRUE(parts().empty());
}

// A window of rows over a long list: after each move the grid holds exactly the rewards of the
// rows shown, each at its place in the whole grid, and a new list keeps the window.
TEST_F(RewardSpriteTest, TheRowsShownFollowTheWindowAsItMoves) {
    // Three a row: [1 2 3] [4 5 6] [7 8 9] [10].
    std::string changes;
    for (int i = 1; i <= 10; ++i) changes += (i > 1 ? "," : "") + gold(i);
    // Each amount drawn and its place.
    const auto shown = [&] {
        std::vector<std::string> out;
        const auto& grid = sprite->rewardIcon();
        for (int i = 0; i < grid->numChildren(); ++i)
            if (const auto text = rt::as<game::display::GameTextField>(grid->getChildAt(i)))
                out.push_back(text->text().toUtf8() + "@" + std::to_string(int(text->x())) + "," + std::to_string(int(text->y()) - 35));
        return out;
    };
    sprite->setLineNum(3);
    sprite->setShownRows(0, 2);
    sprite->setList(result(changes));
    EXPECT_EQ(sprite->rowCount(), 4);
    EXPECT_EQ(shown(), (std::vector<std::string>{"1@0,0", "2@60,0", "3@120,0", "4@0,60", "5@60,60", "6@120,60"}));
    const struct {
        std::int32_t first, count;
        std::vector<std::string> shown;
    } moves[] = {
        {1, 2, {"4@0,60", "5@60,60", "6@120,60", "7@0,120", "8@60,120", "9@120,120"}},
        {3, 2, {"10@0,180"}},
        {5, 2, {}},
        {2, 1, {"7@0,120", "8@60,120", "9@120,120"}},
        {-3, 1, {"1@0,0", "2@60,0", "3@120,0"}},
        {0, 0, {"1@0,0", "2@60,0", "3@120,0", "4@0,60", "5@60,60", "6@120,60", "7@0,120", "8@60,120", "9@120,120", "10@0,180"}},
        {3, 1, {"10@0,180"}},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(std::to_string(m.first) + "+" + std::to_string(m.count));
        sprite->setShownRows(m.first, m.count);
        EXPECT_EQ(shown(), m.shown);
        EXPECT_EQ(sprite->rewardIcon()->numChildren(), static_cast<std::int32_t>(2 * m.shown.size())) << "nothing else made";
        EXPECT_EQ(sprite->rowCount(), 4);
    }
    sprite->setShownRows(1, 1);
    sprite->setList(result(gold(1) + "," + gold(2) + "," + gold(3) + "," + gold(40)));
    EXPECT_EQ(shown(), (std::vector<std::string>{"40@0,60"})) << "the window kept: the new list's second row";
    sprite->clear();
    sprite->setShownRows(0, 1);
    EXPECT_TRUE(shown().empty()) << "a cleared grid stays empty";
}

TEST_F(RewardSpriteTest, ResourceTextsAndTips) {
    sprite->setList(result(R"({"type": "COINS", "amount": 12500, "title": "Coins"},
                              {"type": "MIRACLE", "id": 4, "amount": 2, "title": ""},
                              {"type": "MIRACLE", "id": 9, "amount": 1, "title": ""})"));
    const auto& grid = sprite->rewardIcon();
    ASSERT_EQ(grid->numChildren(), 6);
    const auto icon = [&](int bg) {
        return rt::as<game::components::GameLoader>(rt::as<rt::Sprite>(grid->getChildAt(bg))->getChildByName(u"icon"));
    };
    ASSERT_TRUE(icon(0));
    EXPECT_EQ(icon(0)->url().toUtf8(), "assets/img/icons/COINS_BIG.png");
    EXPECT_EQ(icon(0)->x(), 1);
    EXPECT_EQ(icon(0)->y(), 0.5);
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(icon(0))->toolTip().toUtf8(), "Coins\xEF\xBC\x9A" "12500");
    EXPECT_FALSE(rt::as<game::display::GameTextField>(grid->getChildAt(1))->text().isEmpty());
    // The miracle's title comes from its record; without a record it stays empty.
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(icon(2))->toolTip().toUtf8(), "Atlantis\xEF\xBC\x9A" "2");
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(icon(4))->toolTip().toUtf8(), "\xEF\xBC\x9A" "1");
}

TEST_F(RewardSpriteTest, ThingCellsAndTheirTips) {
    sprite->setList(result(R"({"type": "PARTNER", "id": 5, "amount": 1}, {"type": "SHIP", "id": 1, "amount": 2})"));
    const auto& grid = sprite->rewardIcon();
    ASSERT_EQ(grid->numChildren(), 2);
    const auto partner = rt::as<game::module::gameUI::Pic50>(grid->getChildAt(0));
    const auto ship = rt::as<game::module::gameUI::Pic50>(grid->getChildAt(1));
    ASSERT_TRUE(partner && ship && partner->loader && ship->loader);
    EXPECT_NE(partner->loader->url().toUtf8().find("assets/img/partner/p5.png"), std::string::npos) << partner->loader->url().toUtf8();
    EXPECT_NE(ship->loader->url().toUtf8().find("assets/img/ships/s_0001.png"), std::string::npos) << ship->loader->url().toUtf8();
    EXPECT_FALSE(partner->numText && partner->numText->visible());  // records without an amount show none
    EXPECT_FALSE(ship->numText && ship->numText->visible());

    partner->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_TRUE(testsupport::officerCard().shown);
    EXPECT_NE(testsupport::officerCard().portrait.find("partner/p5"), std::string::npos) << testsupport::officerCard().portrait;
    partner->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    EXPECT_FALSE(testsupport::officerCard().shown);
    // A cleared grid drops its cells' tips.
    sprite->clear();
    partner->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_FALSE(testsupport::officerCard().shown);
}

}  // namespace
