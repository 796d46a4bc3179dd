// The two harbour tips: the short and the long layout, the sea's occupant line, the specialties
// and the fleet's cargo colours, the boss tip's harbour rule and the debug id.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/BossHarborToolTip.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "game/module/WindowFixture.h"

namespace {

using game::common::Common;
using game::common::Constants;
using game::module::navigate::BossHarborToolTip;
using game::module::navigate::HarborToolTip;
using game::vo::harbor::HarborSimpleVO;

// Returns the model singleton's own pointer, so the harbour and cargo set through it are what the
// tips read when they are filled.
const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// The tip shows what is left, max minus quantity: a maximum of 9 with a quantity of 8 leaves 1.
// The price only decides the order.
rt::Ref<game::vo::exchange::SpecialItemVO> specialty(const char16_t* title, std::uint32_t price, std::int32_t max,
                                                     std::uint32_t quantity) {
    auto s = rt::make<game::vo::exchange::SpecialItemVO>();
    s->title = title;
    s->price = price;
    s->max_quantity = max;
    s->quantity = quantity;
    return s;
}

class HarborToolTipsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The places matter here: the tip works out its width and height from where these fields
        // end, so moving one changes the size. shipGoods is a plain container that gets one field
        // for each cargo.
        Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(R"(<Navigate><harborToolTip>
            <text style="gameTextField" name="nameText" property='{"x": 10, "y": 8}'/>
            <text style="gameTextField" name="scaleText" property='{"x": 160, "y": 8}'/>
            <text style="gameTextField" name="harborGoodsLabe" property='{"x": 10, "y": 30}'/>
            <text style="gameTextField" name="specialtyText" property='{"x": 80, "y": 30}'/>
            <text style="gameTextField" name="shipGoodsLabe" property='{"x": 10, "y": 50}'/>
            <shipGoods property='{"x": 80, "y": 50}'/>
            <text style="gameTextField" name="occupantText" property='{"x": 10, "y": 70}'/>
            <text style="gameTextField" name="investLabe" property='{"x": 10, "y": 90}'/>
            <text style="gameTextField" name="investText" property='{"x": 80, "y": 90}'/>
            </harborToolTip><bossHarborToolTip>
            <text style="gameTextField" name="nameText"/><text style="gameTextField" name="titleText"/>
            <text style="gameTextField" name="levelText"/><text style="gameTextField" name="rankText"/>
            <text style="gameTextField" name="lifeText"/></bossHarborToolTip></Navigate>)");
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"200104", "Scale"}, {"200105", "Equity: "}, {"200111", "Goods:"}, {"200112", "Cargo:"},
                 {"200114", "Investors:"}, {"9100008", "Guild:"}})
            setText(id, text);
        // The model's current harbour is 1, while the tests fill the tips with harbours 7 and 28,
        // so the tip is always asked about a different one.
        auto here = rt::make<HarborSimpleVO>();
        here->harbor_id = 1;
        mainVO()->harbor(here);
        // The region is shared static state, so it is set again for each test. The layout test
        // overwrites it for each case.
        game::module::navigate::NavigateBtnScene::region_id() = Common::MEDITERRANEAN_REGION_ID;
    }
    // The equity is kept in tenths of a percent, so 125 reads 12.5%. The specialties list is
    // created even when it has no entries, so an empty harbour means an empty list and not null.
    static rt::Ref<HarborSimpleVO> harbour(std::uint32_t id, std::vector<rt::Ref<game::vo::exchange::SpecialItemVO>> list) {
        auto h = rt::make<HarborSimpleVO>();
        h->harbor_id = id;
        h->title = u"Lisbon";
        h->scale = u"3";
        h->equity = 125;
        h->investments = u"Anna, Ben";
        h->specialties = rt::make<rt::Array>();
        for (const auto& s : list) h->specialties->push(rt::Value(s));
        return h;
    }
};

// Two things pick the layout: no specialties gives the short tip, and otherwise the region
// decides. Region 1 shows equity and investors, while regions 9 and 10 show the occupying guild,
// or nothing if there is none.
TEST_F(HarborToolTipsTest, TheLayoutOfEachKindOfHarbour) {
    struct Case {
        const char* name;
        std::uint32_t region;
        bool specialties, guild;
        std::string occupant, investLabel, invest;
        bool shortTip;
    };
    const std::vector<Case> cases = {
        {"no specialties: the short tip", 1, false, false, "Equity: 12.5%", "Investors:", "Anna, Ben", true},
        {"the Mediterranean: equity and investors", 1, true, false, "Equity: 12.5%", "Investors:", "Anna, Ben", false},
        {"the North Sea with a guild", 9, true, true, "Guild:Wolves", "", "", false},
        {"Africa without a guild", 10, true, false, "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::module::navigate::NavigateBtnScene::region_id() = c.region;
        // The dearer wine is listed first, so the order in the tip can only come from sorting by
        // price.
        auto h = c.specialties ? harbour(7, {specialty(u"Wine", 5, 9, 8), specialty(u"Silk", 2, 4, 1)}) : harbour(7, {});
        if (c.guild) {
            h->guild = rt::make<game::vo::guild::GuildInfoVO>();
            h->guild->title = u"Wolves";
        }
        const auto& tip = HarborToolTip::getInstance();
        tip->setData(h);
        EXPECT_EQ(tip->nameText->text(), u"Lisbon");
        EXPECT_EQ(tip->scaleText->text(), u"Scale： 3");
        EXPECT_EQ(tip->occupantText->text().toUtf8(), c.occupant);
        EXPECT_EQ(tip->investLabe->text().toUtf8(), c.investLabel);
        EXPECT_EQ(tip->investText->text().toUtf8(), c.invest);
        EXPECT_EQ(tip->isHaveGoodsInfo, !c.shortTip);
        EXPECT_EQ(tip->harborGoodsLabe->visible(), !c.shortTip);
        // In the short tip the occupant line is hidden but still filled in, which is why the case
        // above expects its equity text all the same.
        EXPECT_EQ(tip->occupantText->visible(), !c.shortTip);
        if (c.shortTip) {
            EXPECT_EQ(tip->bgHeight(), 38);
            // The short tip is laid out from the name: the scale starts 40 after the name's end
            // and the background stops 20 after the scale, so a longer title gives a wider tip.
            EXPECT_EQ(tip->scaleText->x(), tip->nameText->x() + tip->nameText->width() + 40);
            EXPECT_EQ(tip->bgWidth(), tip->scaleText->x() + tip->scaleText->width() + 20);
        } else {
            // Silk costs 2 and comes before wine at 5. What is left is 4 - 1 = 3 and 9 - 8 = 1.
            EXPECT_EQ(tip->specialtyText->text(), u"Silk(3) ;    Wine(1) ;    ") << "cheapest first, what is left";
            // Sorting happens in the harbour's own array, so anyone else who holds that list sees
            // the new order after the tip has been filled.
            EXPECT_EQ(h->specialties->get(0).as<game::vo::exchange::SpecialItemVO>()->title, u"Silk")
                << "the harbour's own list is sorted";
            EXPECT_EQ(tip->bgWidth(), tip->scaleText->x() + tip->scaleText->width() + 20);
            // The height follows the lowest line in use: the investors plus 10 in region 1, the
            // specialties plus 25 elsewhere. A guild adds the height of its own line, so without
            // one no gap is left.
            double height = c.region == 1 ? tip->investText->y() + tip->investText->height() + 10
                                          : tip->specialtyText->y() + tip->specialtyText->height() + 25;
            if (c.guild) height += tip->occupantText->height();
            EXPECT_EQ(tip->bgHeight(), height);
        }
        // All cases share one tip, so it is put away before the next harbour is filled in.
        tip->removeEvent();
    }
}

// The cargo lines are sorted by price as well, and a cargo that the harbour also sells as a
// specialty gets another colour.
TEST_F(HarborToolTipsTest, TheFleetsCargoWithTheHarboursSpecialtiesHighlighted) {
    auto exchange = game::vo::exchange::ExchangeInfoVO::getInstanceByObject(rt::null);
    exchange->cargoesHashMap = rt::make<game::utils::HashMap>();
    // Prices 8, 2 and 4 are added out of order, so the expected row is silk, salt, wine. Only wine
    // is among the harbour's specialties.
    for (const auto& [id, title, price, amount] : std::vector<std::tuple<int, const char16_t*, int, int>>{
             {1, u"Wine", 8, 3}, {2, u"Silk", 2, 5}, {3, u"Salt", 4, 1}}) {
        auto cargo = rt::make<game::vo::exchange::CargolItemVO>();
        cargo->id = id;
        cargo->title = title;
        cargo->price = price;
        cargo->amount = amount;
        exchange->cargoesHashMap->add(rt::Value(cargo));
    }
    mainVO()->exchangeInfoVO(exchange);
    const auto& tip = HarborToolTip::getInstance();
    tip->setData(harbour(7, {specialty(u"Wine", 5, 9, 8)}));
    // Stops the test here if the count is wrong, because the loop below reads exactly three
    // children by index.
    ASSERT_EQ(tip->shipGoods->numChildren(), 3);
    std::vector<std::string> lines;
    double x = 0;
    for (std::int32_t i = 0; i < 3; ++i) {
        const auto field = rt::as<game::display::GameTextField>(tip->shipGoods->getChildAt(i));
        ASSERT_TRUE(field);
        char colour[16];
        // The colour is padded to six hex digits and joined to the text, so one comparison covers
        // order, amount and highlight.
        std::snprintf(colour, sizeof colour, "#%06X", field->textColor());
        lines.push_back(field->text().toUtf8() + colour);
        EXPECT_EQ(field->x(), x) << "side by side, 2 pixels apart";
        // The place is cut to a whole pixel at every step: a field 40.6 wide at 0 puts the next
        // one at 42 and not at 42.6.
        x = std::trunc(x + field->width() + 2);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Silk(5) ;  #EBE4CF", "Salt(1) ;  #EBE4CF", "Wine(3) ;  #FF3300"}));
    // Refilled: the old lines go.
    tip->setData(harbour(7, {}));
    // Still three and not six: the fields are replaced on each fill, even though this harbour has
    // no specialties.
    EXPECT_EQ(tip->shipGoods->numChildren(), 3);
    // Without exchange data the row has to end up empty, so lines from the fill before must not be
    // left over.
    mainVO()->exchangeInfoVO(nullptr);
    tip->setData(harbour(7, {}));
    EXPECT_EQ(tip->shipGoods->numChildren(), 0);
}

// The flag is static and outlives the tip, so the test switches it off again itself.
TEST_F(HarborToolTipsTest, TheDebugBuildShowsTheHarboursId) {
    game::common::CommonNew::debug() = true;
    HarborToolTip::getInstance()->setData(harbour(7, {}));
    EXPECT_EQ(HarborToolTip::getInstance()->nameText->text(), u"Lisbon(7)");
    game::common::CommonNew::debug() = false;
    // The flag is already off here, so a null fill that rewrote the name in any way would lose the
    // "(7)" and be noticed.
    HarborToolTip::getInstance()->setData(nullptr);
    EXPECT_EQ(HarborToolTip::getInstance()->nameText->text(), u"Lisbon(7)") << "no harbour changes nothing";
}

// The tip fills its lines only when the harbour's id equals the boss's harbor_id, 28 here. The
// other two fills, a different harbour and no battle at all, must empty them.
TEST_F(HarborToolTipsTest, TheBossTipShowsOnlyTheBosssHarbour) {
    auto battle = rt::make<game::vo::boss::BossBattleVO>();
    auto boss = rt::make<game::vo::boss::BossVO>();
    boss->harbor_id = 28;
    boss->level = 3;
    boss->life = 1500;
    boss->bossSimpleVO(rt::make<game::vo::boss::BossSimpleVO>());
    boss->bossSimpleVO()->title = u"Kraken <big>";
    battle->bossVO(boss);
    game::model::BossModelLocator::getInstance()->bossBattleVO = battle;
    const auto& tip = BossHarborToolTip::getInstance();
    tip->setData(harbour(28, {}));
    EXPECT_EQ(tip->nameText->text(), u"Lisbon");
    EXPECT_EQ(tip->titleText->htmlText(), u"Kraken &lt;big&gt;") << "the title is text, not markup";
    EXPECT_EQ(tip->levelText->text(), u"Level.3");
    EXPECT_EQ(tip->lifeText->text(), u"1500");
    // The tip still holds the boss's lines from the fill before, so this checks that a harbour
    // without the boss clears all five fields.
    tip->setData(harbour(7, {}));
    for (const auto* field : {&tip->nameText, &tip->titleText, &tip->levelText, &tip->rankText, &tip->lifeText})
        EXPECT_EQ((*field)->text(), u"");
    game::model::BossModelLocator::getInstance()->bossBattleVO = nullptr;
    // Harbour 28 matched a moment ago, so only the missing battle can explain the empty name.
    tip->setData(harbour(28, {}));
    EXPECT_EQ(tip->nameText->text(), u"") << "no boss, no texts";
}

TEST_F(HarborToolTipsTest, TheApplicationTipHasACloseButton) {
    // The application build is chosen before the tip is first asked for, since the close button
    // has to exist before any data is set.
    app();
    const auto& tip = HarborToolTip::getInstance();
    ASSERT_TRUE(tip->closeBtn());
    // The application fills the tip through setDataApp() and not setData(). Afterwards the tip
    // sits on the top layer, unlike the web build's tip on view3Layer.
    tip->setDataApp(harbour(7, {}));
    EXPECT_TRUE(tip->closeBtn()->visible());
    // The button starts at the background's right edge, cut to a whole pixel, so it moves with the
    // width of each fill.
    EXPECT_EQ(tip->closeBtn()->x(), std::trunc(tip->bgWidth()));
    EXPECT_EQ(tip->parent().get(), ui->topLayer.get()) << "over the modal layer";
}

// Asking for a tip is enough to put it on its layer; neither tip has been given any data here.
TEST_F(HarborToolTipsTest, BothTipsAreSingletons) {
    EXPECT_EQ(HarborToolTip::getInstance(), HarborToolTip::getInstance());
    EXPECT_EQ(HarborToolTip::getInstance()->parent().get(), ui->view3Layer.get());
    EXPECT_EQ(BossHarborToolTip::getInstance()->parent().get(), ui->view3Layer.get());
}

}  // namespace
