// The ship information tip (bars, bonus tags, stars, cabin counts, the application build's
// modal show) and the text, blessing change and spirit card tips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/gameUI/BlessChangeTipPanel.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/ShipSpaceItem.h"
#include "game/module/gameUI/SpiritCardToolTip.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "support/JsonResource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

using namespace game::module::gameUI;
using game::vo::shipyard::ShipSimpleVO;

// These are checked while compiling: if one of the tip classes no longer satisfies
// ClosedSingleton, this file does not build. The tests accordingly reach each tip through
// getInstance().
static_assert(ClosedSingleton<ShipInfoToolTip>);
static_assert(ClosedSingleton<ItemBlessTipPanel>);
static_assert(ClosedSingleton<BlessChangeTipPanel>);
static_assert(ClosedSingleton<SpiritCardToolTip>);

namespace {

// The tips take their skins, styles, texts and layouts from shared tables, so the fixture fills
// those tables first and each test then asks for its tip. The layouts hold just the positions and
// sizes that the expected numbers are worked out from.
class ShipInfoAndTextTipsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The web build is the default here. The modal test switches to the app before it first
        // asks for the tip, because the close button depends on the build.
        web();
        setStageSize(1000, 600);
        // Bar has 100 frames, so a frame number reads as a percentage. The star is 20 wide and the
        // cabin 50, which the tests of the star row and the cell icon rely on.
        defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]},
                          {"name": "Line", "kind": "MovieClip", "bounds": [0, 0, 100, 2]},
                          {"name": "Bar", "kind": "MovieClip", "frames": 100, "bounds": [0, 0, 100, 8]},
                          {"name": "StarView", "kind": "MovieClip", "bounds": [0, 0, 20, 20]},
                          {"name": "Cabin", "kind": "MovieClip", "bounds": [0, 0, 50, 50]},
                          {"name": "CloseSkin", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]}])");
        setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
        setStyle("appSingleWindow", R"({"closeBtn": {"view": "CloseSkin"}})");
        // Each text is its own id in brackets, so an expected string shows which text was used and
        // a wrong id is seen at once.
        for (const char* id : {"380097", "710121", "710123", "1400328", "1400330", "1400322", "1400394"})
            setText(id, std::string("[") + id + "]");
        // The five bars share one symbol and differ in name alone, which is how the tip finds
        // them.
        std::string bars;
        for (const char* bar : {"sailorBar", "supplyBar", "speedBar", "attackBar", "defenceBar"})
            bars += std::string("<displayObject view=\"Bar\" name=\"") + bar + "\"/>";
        std::string texts;
        for (const char* t : {"titleText", "magicText", "sailorText", "supplyText", "speedText", "attackText", "defendText",
                              "sailorNumText", "supplyNumText", "cargoNumText", "paocangNumText"})
            texts += std::string("<text name=\"") + t + "\"/>";
        // Several checks depend on these numbers. The ship tip's introduction ends at 106.9 + 60 =
        // 166.9, the change tip's label ends at 10 + 40 = 50, and the spirit card's introduction
        // ends at 40 + 30 = 70. Changing one here means recalculating the backgrounds and
        // positions expected below.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(rt::String::fromUtf8(
            "<GameUI><shipInfoToolTip><shipImg property='{\"x\": 10}'/><spaceList property='{\"y\": 300}'/>"
            "<star property='{\"x\": 200}'/><starContainer starView=\"StarView\" property='{\"y\": 40}'/>"
            "<displayObject view=\"Line\" name=\"tipLine\"/>" +
            bars + texts +
            "<text name=\"introductionText\" property='{\"y\": 106.9, \"autoSize\": \"none\", \"height\": 60, \"width\": 236}'/>"
            "</shipInfoToolTip>"
            "<itemBlessTipPanel><text name=\"titleText\" property='{\"x\": 10, \"y\": 10}'/></itemBlessTipPanel>"
            "<blessChangeTipPanel><text name=\"titleText\" property='{\"x\": 10, \"y\": 8}'/>"
            "<text name=\"labelText\" property='{\"x\": 10, \"autoSize\": \"none\", \"width\": 40}'/>"
            "<text name=\"introductionText\"/><icon property='{\"x\": 0}'/></blessChangeTipPanel>"
            "<spiritCardToolTip><staticText textID=\"380097\"/><text name=\"titleText\"/><text name=\"spiritValueText\"/>"
            "<text name=\"introductionText\" property='{\"y\": 40, \"autoSize\": \"none\", \"width\": 180, \"height\": 30}'/>"
            "<spiritIcon property='{\"x\": 100}'/></spiritCardToolTip></GameUI>"));
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(
            uR"(<Shipyard><shipBuilding><shuishoucang view="Cabin"/><huocang view="Cabin"/><wucang view="Cabin"/>
                <paocang view="Cabin"/><salecang view="Cabin"/></shipBuilding></Shipyard>)");
        // The static data is deliberately small. Item 7002 gives the +5 attack of the ship tests,
        // 7001 has a negative rate that must not be printed, and the ids 6099 and 7999 are left
        // out so that tests can use them as unknown ones.
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = testsupport::json(R"({"stuffs": [
              {"item_id": 7001, "title": "Oak", "rare": 3, "weight": 40, "anti_crit_rate": -2},
              {"item_id": 7002, "title": "Gun", "rare": 2, "attack": 5, "trick_attack_multiply": 15, "design_set": "CANNON"}],
            "blessings": [{"item_id": 6001, "title": "Wind", "rare": 4}, {"item_id": 6002, "title": "Tide", "rare": 2}]})");
        res->json[u"ShipsStaticData"] = testsupport::json("[]");
        // The tables are read from the JSON installed above, so this call comes after it.
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
    // The ship goes through the same conversion from a raw object that a reply would, so missing
    // fields and odd numbers are tested along with the tip.
    static rt::Ref<ShipSimpleVO> ship(const std::string& row) {
        return ShipSimpleVO::getInstanceByObject(testsupport::json(row));
    }
    // Both conditions are needed: a new tip already has a parent, view3Layer, without being shown.
    // The tests move the clock on by 700 before asking.
    bool shown(const rt::Ref<ToolTipInfo>& tip) const {
        return tip->isShow() && tip->parent().get() == ui->topLayer.get();
    }
};

TEST_F(ShipInfoAndTextTipsTest, TheShipTipsBarsBonusTagsAndStars) {
    const auto& tip = ShipInfoToolTip::getInstance();
    EXPECT_EQ(tip->parent().get(), ui->view3Layer.get());
    EXPECT_EQ(tip->x(), 100) << "moved 100 right and 30 down when made";
    EXPECT_EQ(tip->y(), 30);
    EXPECT_FALSE(tip->getChildByName(u"closeBtn")) << "no close button in the web build";
    struct Row {
        const char* base;
        int stars;
        int speed, attack, sailor;
        const char16_t* attackText;
    } rows[] = {
        {R"({"speed": 9, "attack": 37, "sailors": 1499})", 0, 1, 42, 99, u"37 <font color='#00fe00'>+ 5</font>"},
        {R"({"speed": 25, "attack": 0, "sailors": 0})", 3, 100, 5, 1, u"0 <font color='#00fe00'>+ 5</font>"},
        {R"({"speed": 17, "attack": 95, "sailors": 1500})", 1, 50, 100, 100, u"95 <font color='#00fe00'>+ 5</font>"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.base);
        auto s = ship(std::string(R"({"ship_id": 1, "title": "Brig", "rare": 3, "magic": "Ram", "star": )") +
                      std::to_string(r.stars) + R"(, "base": )" + r.base + "}");
        // The list is replaced with one cannon, whose attack of 5 appears as the green bonus in
        // each row.
        s->stuffs = rt::make<rt::Array>();
        s->stuffs->push(testsupport::json(R"({"item_id": 7002, "amount": 1})"));
        // The same tip takes all three ships, and the star counts go 0, 3, 1. The last row fails
        // if the stars of the ship before are not removed.
        tip->setData(s);
        EXPECT_EQ(tip->speedBar->currentFrame(), r.speed) << "frame 0 shows as the nearest, 1";
        EXPECT_EQ(tip->attackBar->currentFrame(), r.attack);
        EXPECT_EQ(tip->sailorBar->currentFrame(), r.sailor);
        EXPECT_EQ(tip->attackText->htmlText(), r.attackText);
        // The count is asserted because the loop reads the children by index. Stars stand 25 apart
        // and are 20 wide, which leaves a gap of 5.
        ASSERT_EQ(tip->starContainer->numChildren(), r.stars);
        for (int i = 0; i < r.stars; ++i) EXPECT_EQ(tip->starContainer->getChildAt(i)->x(), 25 * i);
    }
    EXPECT_EQ(tip->titleText->text(), u"Brig");
    // The colour belongs to rarity 3; the stuff tip writes its own rarity 3 item in the same one.
    EXPECT_EQ(tip->titleText->textColor(), 0x00A2FFu);
    EXPECT_EQ(tip->magicText->htmlText(), u"Ram");
    ASSERT_TRUE(tip->shipItem());
    EXPECT_EQ(tip->shipImg->numChildren(), 1);
    // The ship picture must not take the mouse, or it would catch events meant for what lies
    // around it.
    EXPECT_FALSE(tip->shipItem()->mouseEnabled());
    // The introduction is 236 wide and the background 20 wider.
    EXPECT_EQ(tip->bg()->width(), 256);
    EXPECT_EQ(tip->bg()->height(), 176) << "166.9 + 10, truncated";
    advance(700);
    EXPECT_TRUE(shown(tip));
}

TEST_F(ShipInfoAndTextTipsTest, AShipsStarsFromTheReplyNeverOverrunTheRow) {
    const auto& tip = ShipInfoToolTip::getInstance();
    // -1 reads as 4294967295.
    for (const auto& [star, shown] : std::vector<std::pair<std::int64_t, int>>{{-1, 10}, {0, 0}, {10, 10}, {2147483648, 10}}) {
        // The number is read as unsigned, so -1 turns into a huge count and 2147483648, one past
        // the largest signed 32-bit value, stays large. Both are cut to 10, and 10 itself passes
        // unchanged. Without the limit such a reply would ask for billions of stars.
        tip->setData(ship(R"({"ship_id": 1, "title": "Brig", "star": )" + std::to_string(star) + "}"));
        EXPECT_EQ(tip->starContainer->numChildren(), shown) << star;
    }
}

TEST_F(ShipInfoAndTextTipsTest, TheShipTipsBaseAndAttributeValuesCabinsAndSource) {
    const auto& tip = ShipInfoToolTip::getInstance();
    // Base and attribute differ on purpose, 300 against 450 sailors, so each check shows which of
    // the two was read. The introduction is empty, so the source line stands alone.
    auto s = ship(R"({"ship_id": 1, "title": "Brig", "introduction": "", "source": "Shipyard",
        "base": {"sailors": 300, "supplies": 200, "speed": 12},
        "attribute": {"sailors": 450, "supplies": 260},
        "original": {"spaces": [{"category": "SAILOR"}, {"category": "CARGO"}, {"category": "CARGO"}]}})");
    s->stuffs = rt::make<rt::Array>();
    auto extra = rt::make<game::vo::item::ItemStuffVO>();
    // The stuff adds 100 sailors and nothing else, so supplies must appear without a bonus tag.
    extra->sailors = 100;
    s->stuffs->push(rt::Value(extra));
    // The base view ignores both the attribute values and the fitted stuff. Its bar is 300 / 1500
    // = 20 percent.
    tip->setBaseData(s);
    EXPECT_EQ(tip->sailorText->htmlText(), u"300");
    EXPECT_EQ(tip->supplyText->htmlText(), u"200");
    EXPECT_EQ(tip->sailorBar->currentFrame(), 20);
    EXPECT_EQ(tip->introductionText->htmlText(), u"<font color='#dfcc94'>[710123]Shipyard</font>");
    // The ship came without spaces of its own. Showing it builds them from the raw list of its
    // original and stores them on the ship, so the caller's object is changed.
    ASSERT_TRUE(s->spaces) << "the raw cabins made its spaces";
    EXPECT_EQ(s->spaces->length(), 3);
    EXPECT_EQ(tip->sailorNumText->htmlText(), u"x 1");
    EXPECT_EQ(tip->cargoNumText->htmlText(), u"x 2");
    EXPECT_EQ(tip->paocangNumText->htmlText(), u"x 0");
    tip->setData(s);
    // The attribute value is a total that already contains the bonus. The text splits it into 450
    // - 100 = 350 and + 100, while the bar uses the full 450 and gives 30.
    EXPECT_EQ(tip->sailorText->htmlText(), u"350 <font color='#00fe00'>+ 100</font>");
    EXPECT_EQ(tip->supplyText->htmlText(), u"260");
    EXPECT_EQ(tip->sailorBar->currentFrame(), 30);
    EXPECT_EQ(tip->spaceList->numChildren(), 0) << "the cabin grid stays empty";

    // No base: the attribute values still set sailors and supplies; the rest empty, bars at 1.
    s->shipBase = nullptr;
    tip->setData(s);
    EXPECT_EQ(tip->speedText->htmlText(), u"");
    EXPECT_EQ(tip->attackBar->currentFrame(), 1);
    // 260 / 1500 is 17.3 percent, cut to frame 17. The value comes from the attribute, as the base
    // is gone.
    EXPECT_EQ(tip->supplyBar->currentFrame(), 17);
    // Null is allowed and empties the tip, the ship picture included, instead of leaving the last
    // ship on show.
    tip->setData(nullptr);
    EXPECT_EQ(tip->shipImg->numChildren(), 0);
    EXPECT_EQ(tip->titleText->text(), u"");
}

// A ship without cabins of its own counts the raw cabins of its original, in index order,
// whichever way the server wrote that list; an empty one leaves it without cabins.
TEST_F(ShipInfoAndTextTipsTest, TheOriginalsCabinsAreCountedAsWritten) {
    using game::vo::shipyard::ShipSpaceVO;
    // The list can arrive as an array or as an object keyed by index. The rows cover keys in
    // order, keys in reverse, keys with gaps, and both empty forms.
    const struct {
        const char* spaces;
        bool listed;
    } forms[] = {
        {R"([{"category":"SAILOR"},{"category":"CARGO"},{"category":"CARGO"}])", true},
        {R"({"0":{"category":"SAILOR"},"1":{"category":"CARGO"},"2":{"category":"CARGO"}})", true},
        {R"({"2":{"category":"CARGO"},"1":{"category":"CARGO"},"0":{"category":"SAILOR"}})", true},
        {R"({"0":{"category":"SAILOR"},"3":{"category":"CARGO"},"7":{"category":"CARGO"}})", true},
        {"{}", false},
        {"[]", false},
    };
    const auto& tip = ShipInfoToolTip::getInstance();
    for (const auto& f : forms) {
        SCOPED_TRACE(f.spaces);
        // A new ship is needed for each form, because showing a ship stores the spaces it worked
        // out, and a reused one would already have them.
        auto s = rt::make<ShipSimpleVO>();
        s->original = testsupport::json(std::string(R"({"spaces":)") + f.spaces + "}");
        tip->setBaseData(s);
        EXPECT_EQ(tip->sailorNumText->htmlText(), f.listed ? u"x 1" : u"x 0");
        EXPECT_EQ(tip->cargoNumText->htmlText(), f.listed ? u"x 2" : u"x 0");
        // Even an empty list leaves a spaces object, with length 0, so later readers need not tell
        // "none" from "not worked out yet".
        ASSERT_TRUE(s->spaces);
        ASSERT_EQ(s->spaces->length(), f.listed ? 3 : 0);
        // In the third form the sailor cabin is written last but has key 0. Finding it first shows
        // that the keys decide the order, not the place in the text.
        if (f.listed) { EXPECT_EQ(s->spaces->arr()->get(0).as<ShipSpaceVO>()->category, ShipSpaceVO::SAILOR) << "in index order"; }
    }
}

TEST_F(ShipInfoAndTextTipsTest, TheCabinCellsIconByCategory) {
    using game::vo::shipyard::ShipSpaceVO;
    // Five categories have a picture in the layout. The sixth name is made up and must give an
    // empty cell, not an error.
    for (const char16_t* c : {ShipSpaceVO::SAILOR, ShipSpaceVO::CARGO, ShipSpaceVO::SUPPLY, ShipSpaceVO::ARTILLERY,
                              ShipSpaceVO::SALE, u"OTHER"}) {
        auto cell = rt::make<ShipSpaceItem>();
        auto space = rt::make<ShipSpaceVO>();
        space->category = c;
        cell->setData(rt::Value(space));
        // Turning c into a string compares the characters; comparing the two pointers would
        // compare addresses.
        const bool known = rt::String(c) != u"OTHER";
        ASSERT_EQ(cell->numChildren(), known ? 1 : 0);
        // The cabin symbol is 50 wide, so the icon is shown at half its size.
        if (known) { EXPECT_EQ(cell->getChildAt(0)->width(), 25); }
    }
}

// The chat's ship links: the binding, and in the application build the modal tip.
TEST_F(ShipInfoAndTextTipsTest, TheShipLinkBindingAndTheApplicationsModalTip) {
    // The build is switched before the tip is first asked for, since the tip gets its close button
    // when it is made.
    app();
    const auto& tip = ShipInfoToolTip::getInstance();
    ASSERT_TRUE(tip->closeBtn());
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto s = ship(R"({"ship_id": 1, "title": "Brig", "base": {"speed": 12}})");
    // Before the binding is made, selecting a ship leaves the tip hidden.
    main->selectShip(s);
    EXPECT_FALSE(tip->isShow());
    tip->chatDisplayInfoBind();
    // Another ship is selected, so the title checked below can only come from the change that
    // followed the binding.
    main->selectShip(ship(R"({"ship_id": 2, "title": "Sloop"})"));
    advance(10);
    EXPECT_EQ(tip->currentShip->title, u"Sloop");
    EXPECT_TRUE(tip->closeBtn()->visible());
    // The button stands at the right edge of the background, which is 256 wide.
    EXPECT_EQ(tip->closeBtn()->x(), 256);
    EXPECT_EQ(tip->parent().get(), ui->topLayer.get());
    EXPECT_EQ(tip->alpha(), 1);
    // Closing has to undo the modal state as well: the button goes, the scale is back at 1 and the
    // tip is transparent, so that the next show starts from a known state.
    input().clickOn(*tip->closeBtn());
    EXPECT_FALSE(tip->closeBtn()->visible());
    EXPECT_EQ(tip->scaleX(), 1);
    EXPECT_EQ(tip->alpha(), 0);
    // Ending the binding also drops the ship held so far. The selection after it uses a real ship,
    // so an observer still attached would set currentShip again.
    tip->clearBind();
    EXPECT_FALSE(tip->currentShip);
    main->selectShip(s);
    EXPECT_FALSE(tip->currentShip) << "unbound";
}

TEST_F(ShipInfoAndTextTipsTest, TheTextTipsBlessingsStuffsAndCards) {
    using game::vo::church::BlessVO;
    const auto& tip = ItemBlessTipPanel::getInstance();
    auto map = rt::make<game::utils::HashMap>();
    // The second id is missing from the static data. Its 30 experience still goes into the total,
    // 120 + 30 = 150, but without a title there is no line for it.
    for (const char* row : {R"({"item_id": 6001, "level": 2, "experience": 120, "role_item_id": "a"})",
                            R"({"item_id": 6099, "level": 1, "experience": 30, "role_item_id": "b"})"})
        map->add(rt::Value(BlessVO::getInstanceByObject(testsupport::json(row))));
    tip->setData(rt::Value(map));
    EXPECT_EQ(tip->titleText->htmlText(),
              u"[380097]150\n<font color='#cd91ff'>Wind Lv.2</font>    <font color='#ff6600'></font>\n")
        << "the unknown blessing counts but has no line";
    // The title stands at 10, 10, so 20 more on each axis leaves the same margin on the far side.
    EXPECT_EQ(tip->bg()->width(), tip->titleText->width() + 20);
    EXPECT_EQ(tip->bg()->height(), tip->titleText->height() + 20);
    advance(700);
    EXPECT_TRUE(shown(tip));

    auto stuffs = rt::make<rt::Array>();
    // The unknown item stands between the two known ones, so the test also shows that the list
    // goes on after skipping it.
    stuffs->push(testsupport::json(R"({"item_id": 7001})"));
    stuffs->push(testsupport::json(R"({"item_id": 7999})"));
    stuffs->push(testsupport::json(R"({"item_id": 7002})"));
    tip->setStuffData(rt::Value(stuffs));
    const rt::String gap = ItemBlessTipPanel::GAP;
    // Weight is printed as a plain number, attack with a plus and the multiplier with a plus and a
    // percent sign. Oak's negative rate gives no part, and the gap follows each part that is
    // printed.
    EXPECT_EQ(tip->titleText->htmlText(),
              u"[710121]\n<font color='#00a2ff'>Oak</font>\n" + gap + u"<font color='#ff6600'><font color='#ffc600'>[1400328]</font> 40" +
                  gap + u"</font>\n<font color='#36c411'>Gun</font>\n" + gap +
                  u"<font color='#ff6600'><font color='#ffc600'>[1400322]</font> + 5" + gap +
                  u"<font color='#ffc600'>[1400330]</font> + 15%" + gap + u"</font>\n")
        << "weight only, no anti-critical part below 0, the unknown stuff left out";

    auto card = rt::make<game::vo::shipyard::SpiritCardVO>();
    card->card_id = 3;
    card->title = u"Gull";
    // A spirit of 0 is a value to print, not one to leave out as missing.
    card->spirit = 0;
    tip->setCardString(card);
    EXPECT_NE(tip->titleText->htmlText().indexOf(u"舰魂值:0"), -1);
    tip->setString(u"");
    EXPECT_EQ(tip->titleText->htmlText(), u"");
    // Neither a number in place of the map nor an empty list of stuffs may raise an error or put
    // text into the tip.
    tip->setData(rt::Value(3));
    tip->setStuffData(rt::Value(rt::make<rt::Array>()));
    EXPECT_EQ(tip->titleText->htmlText(), u"");
}

TEST_F(ShipInfoAndTextTipsTest, TheBlessingChangeAndSpiritCardTips) {
    const auto& change = BlessChangeTipPanel::getInstance();
    // An empty title moves the row up to the title's own line at y 8. The icon's x is the label's
    // end plus 5: 10 + 40 + 5 = 55.
    change->setData(testsupport::json(R"({"title": "", "label": "Cost", "introduction": "10", "type": "GOLD"})"));
    EXPECT_EQ(change->icon->x(), 55) << "a label 40 wide at x 10";
    EXPECT_EQ(change->labelText->y(), 8) << "no title: the row on the title's line";
    ASSERT_EQ(change->icon->numChildren(), 1);
    // The type names the picture file, so GOLD loads GOLD.png.
    EXPECT_EQ(rt::as<game::components::GameLoader>(change->icon->getChildAt(0))->url(), u"assets/img/icons/GOLD.png");
    // With a title the row moves down by 20, from 8 to 28. There is no type this time, so the text
    // takes the icon's place, and the picture of the call before must not push it to the right.
    change->setData(testsupport::json(R"({"title": "Price", "introduction": "10"})"));
    EXPECT_EQ(change->labelText->y(), 28);
    EXPECT_EQ(change->introductionText->x(), change->icon->x() + 5) << "no icon: 5 right of the holder";
    change->setData(rt::null);
    EXPECT_EQ(change->titleText->htmlText(), u"");

    const auto& card = SpiritCardToolTip::getInstance();
    ASSERT_TRUE(card->spiritIcon);
    EXPECT_EQ(card->spiritIcon->url(), u"assets/img/icons/SPIRIT.png");
    auto vo = rt::make<game::vo::shipyard::SpiritCardVO>();
    vo->title = u"Gull";
    vo->introduction = u"Sea bird.";
    card->setData(vo);
    // The card leaves spirit unset, and the tip prints 0 for it.
    EXPECT_EQ(card->spiritValueText->htmlText(), u"0");
    EXPECT_EQ(card->bg()->width(), 210);
    // At its layout width of 180 the text leaves the background at 210, which is more than 180 +
    // 10. At 250 the text decides: 250 + 10 = 260. Setting the data again is what measures it
    // anew.
    card->introductionText->setWidth(250);
    card->setData(vo);
    EXPECT_EQ(card->bg()->width(), 260);
    EXPECT_EQ(card->bg()->height(), 40 + 30 + 10);
    advance(700);
    EXPECT_TRUE(shown(card));
    card->setData(nullptr);
    EXPECT_EQ(card->titleText->htmlText(), u"");
}

}  // namespace
