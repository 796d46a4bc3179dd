// The item tip panel: its sizing, the equipment rows with the compare body, blessings, the item
// kinds and guild skills, the share-link bindings and the application build's modal show, and
// items of bad shape. Texts read "[id]" (those with a placeholder say so), so the rows show which
// text stands where.
#include <gtest/gtest.h>

#include <string>

#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/module/TipBg.h"
#include "game/module/gameUI/ItemTip.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/RewardCellTips.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/XML.h"
#include "support/JsonResource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

using namespace game::module::gameUI;
using game::vo::fleet::EquipmentRoleSimpleVO;
using game::vo::item::ItemBasicVO;

// Checked while compiling, so a panel that stops meeting the singleton concept breaks the build
// instead of failing a test at run time.
static_assert(ClosedSingleton<ItemTipPanel>);

namespace itemtiptest {

// The texts of the panel's ids as "[id]", the ones with a placeholder with it.
inline void setTexts(UiFixture& f, void (UiFixture::*set)(const std::string&, const std::string&)) {
    // An id looked up without an entry here would not read as its bracketed form, so a text newly
    // used by the panel has to be added to this list before a test can expect it. The setter
    // arrives as a pointer to member, which lets this free function call it without naming it.
    for (const char* id :
         {"710038", "710039", "710040", "710041", "710042", "710043", "710044", "710045", "710046", "1400321", "200317",
          "1400317", "710123", "040127", "200364", "200386", "200354", "200355", "200375", "200376", "1400394",
          "380066", "380067", "380068", "380069", "380093", "380094", "710087", "710089", "710091", "710096",
          "3000065", "3000119", "3000121", "3000122", "3000123", "3000124", "3000125", "1400386", "1400412",
          "1400320", "1400322", "1400323", "1400324", "1400325", "1400326", "1400327", "1400328", "1400329",
          "1400330", "380097", "710121", "EFFECT_ATTACK_ADD"})
        (f.*set)(id, std::string("[") + id + "]");
    (f.*set)("1200007", "[ship level {0}]");
    (f.*set)("710095", "[next {0}]");
    (f.*set)("1400316", "[worn {0}]");
}

// The item source and the ships of the tests, read as the start-up reads them.
inline void installTables(const std::string& items, const std::string& ships = "[]") {
    // Both tables have to be in the resource before initStaticData runs, because that call builds
    // the static data from them. Calling this again with other JSON replaces both entries and then
    // runs the build again.
    auto res = testsupport::JsonResource::install();
    res->json[u"ItemStaticData"] = testsupport::json(items);
    res->json[u"ShipsStaticData"] = testsupport::json(ships);
    game::common::StaticData::getInstance()->initStaticData();
}

}  // namespace itemtiptest

namespace {

// Fixture for a panel that is a singleton: SetUp prepares skins, styles, texts, layout and static
// tables first and asks for the panel last, so that it is built from them. The helpers below parse
// the test items through the value objects' own parsers and spell out the markup the tests expect.
class ItemTipPanelTest : public UiFixture {
protected:
    // The order matters. The tables are read in web mode, then the build is switched if the test
    // wants the application, and the panel is fetched at the very end, so whatever it takes from
    // styles, layout or build mode is already settled.
    void SetUp() override {
        UiFixture::SetUp();
        web();  // the tables are read as the web build reads them
        setStageSize(1000, 600);
        // These symbols back the names used in the styles and the layout below: TipSkin for the
        // background, CloseSkin for the close button, Line for the separator.
        defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]},
                          {"name": "Line", "kind": "MovieClip", "bounds": [0, 0, 100, 2]},
                          {"name": "CloseSkin", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]}])");
        setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
        setStyle("appSingleWindow", R"({"closeBtn": {"view": "CloseSkin"}})");
        itemtiptest::setTexts(*this, &ItemTipPanelTest::setText);
        // Several expectations rest on these numbers. The rows start at y 65, which is the 65 in
        // the stacking checks; the separator's x of 5 and the introduction's x of 10 explain the
        // widths subtracted there; size 10 makes a character 5 pixels wide. The introduction has
        // no y, as it is placed below the rows.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><ItemTipPanel>
            <displayObject view="Line" name="tipLine" property='{"x": 5}'/>
            <text name="titleText" property='{"x": 65, "y": 8, "size": 10}'/>
            <text name="levelText" property='{"x": 10, "y": 8}'/>
            <text name="placeText" property='{"x": 65, "y": 30}'/>
            <text name="blessLVText" property='{"x": 150, "y": 30}'/>
            <text name="effectsText" property='{"x": 10, "y": 65, "size": 10}'/>
            <text name="introductionText" property='{"x": 10, "wordWrap": true, "multiline": true}'/>
            <iconImg property='{"x": 10, "y": 8}'/>
          </ItemTipPanel></GameUI>)");
        // Equipment 5001 is the base that completes a worn item which carries only its id. The
        // four blessings differ in one respect each test row relies on: 6001 has an effect, 6002
        // an empty list with base experience 40, 6003 an empty list without base experience, and
        // 6004 no list at all.
        itemtiptest::installTables(R"({"chests": [], "props": [], "fragments": [], "maps": [], "stuffs": [],
            "designs": [], "spirits": [], "books": [], "potentials": [], "exps": [], "corps": [],
            "equipments": [{"item_id": 5001, "name": "gun", "title": "Gun", "rare": 3, "place": "WEAPON",
                            "effects": [{"effect": "EFFECT_ATTACK_ADD", "add": 10, "next_add": 2}]}],
            "blessings": [
              {"item_id": 6001, "name": "Bless_Wind", "title": "Fair wind", "rare": 4, "type": 1, "base_experience": 50,
               "introduction": "Speed.", "source": "Church",
               "effects": [{"effect": "EFFECT_SPEED_ADD", "add": 2, "next_add": 3}]},
              {"item_id": 6002, "name": "b2", "title": "Luck", "rare": 6, "type": 2, "base_experience": 40, "effects": []},
              {"item_id": 6003, "name": "b3", "title": "Calm", "rare": 2, "type": 1, "effects": []},
              {"item_id": 6004, "name": "b4", "title": "Void", "rare": 2, "type": 1}]})",
                                   R"([{"ship_id": 5, "name": "caravel", "title": "Caravel", "introduction": "A light ship."}])");
        advance(10);
        // Switching after the tables are read but before the panel is fetched gives the
        // application tests the web build's data together with the application's panel, the one
        // with a close button.
        if (appBuild) app();
        panel = ItemTipPanel::getInstance();
    }
    static rt::Ref<EquipmentRoleSimpleVO> equipment(const std::string& row) {
        return EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(row));
    }
    // Builds a typed effect list apart from an item, which is how the tests give an item a base to
    // be compared with.
    static rt::Ref<rt::Array> effectList(const std::string& rows) {
        return game::vo::VOUtil::listOf<game::vo::fleet::EquipmentEffectVO>(testsupport::json(rows));
    }
    // Joins the effect kinds in list order, so that a reordered list shows up as a different
    // string. Entries that are not effects are skipped.
    static std::string effectOrder(const rt::Ref<rt::Array>& list) {
        std::string s;
        for (const rt::Value& v : list->items())
            if (auto e = v.as<game::vo::fleet::EquipmentEffectVO>()) s += (s.empty() ? "" : ",") + e->effect.toUtf8();
        return s;
    }
    // Spells out one expected equipment row, including the space before the line break. For
    // example, row("[710042]", 15, "00a2ff", "3", 2) reads as the label, 15 in white, then "+ 3
    // [next 2]" in the given colour. The bonus is a string, so a test states exactly what is
    // printed, while base and next go through the runtime's number formatting, which prints 0.5
    // and 4 without padding.
    static std::string row(const std::string& label, double base, const std::string& color, const std::string& bonus,
                           double next) {
        return "<font color='#ffc600'>" + label + "</font> <font color='#FFFFFF'>" + rt::numberToString(base).toUtf8() +
               "</font><font color='#" + color + "'> + " + bonus + " [next " + rt::numberToString(next).toUtf8() +
               "]</font> \n";
    }
    std::string effects() const { return panel->effectsText->htmlText().toUtf8(); }
    // Both halves are needed: the panel starts out on view3Layer, so being shown also means having
    // moved to the top layer.
    bool shown() const { return panel->isShow() && panel->parent().get() == ui->topLayer.get(); }

    // Read once, in SetUp, so a derived fixture has to set it before calling the base version.
    bool appBuild = false;
    rt::Ref<ItemTipPanel> panel;
};

// Runs the same preparation with the application build switched on, for what the web build lacks:
// the close button and the modal show.
class ItemTipPanelAppTest : public ItemTipPanelTest {
protected:
    void SetUp() override {
        appBuild = true;
        ItemTipPanelTest::SetUp();
    }
};

TEST_F(ItemTipPanelTest, OneLaidOutPanelOnTheViewLayerWithoutACloseButtonOnTheWeb) {
    // A second request has to return the object SetUp already fetched, since the other tests reach
    // the panel through that one reference.
    EXPECT_EQ(ItemTipPanel::getInstance().get(), panel.get());
    EXPECT_EQ(panel->parent().get(), ui->view3Layer.get());
    EXPECT_FALSE(panel->getChildByName(u"closeBtn")) << "no close button in the web build";
    for (const auto* field : {&panel->titleText, &panel->levelText, &panel->placeText, &panel->effectsText,
                              &panel->introductionText, &panel->blessLVText})
        ASSERT_TRUE(*field);
    ASSERT_TRUE(panel->tipLine);
    EXPECT_EQ(panel->iconImg->x(), 10);
    EXPECT_FALSE(panel->itemTip->visible());
}

// Width by the name (the effect rows only raise the name's threshold) and the stacking below the rows.
TEST_F(ItemTipPanelTest, SizedByTheNameWithTheSeparatorAndIntroductionBelowTheRows) {
    // The expected widths come out as the name's pixels plus 75, but not below 210. A name of 40
    // characters is 200 pixels and gives 275; 30 characters give 150 + 75 = 225; 20 would give 175
    // and stays at 210. In the second row the same 200 pixel name stands against 300 pixels of
    // effect rows, and the width stays at 210.
    struct Row {
        int nameChars, rowChars;  // 5 pixels each
        double width;
    } rows[] = {{40, 4, 275}, {40, 60, 210}, {20, 60, 210}, {4, 4, 210}, {30, 30, 225}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.nameChars) + " / " + std::to_string(r.rowChars));
        panel->titleText->setText(rt::String::fromUtf8(std::string(r.nameChars, 'n')));
        // The short second line makes the text two lines high without widening it, so the width
        // still comes from the first line while the separator has to clear both.
        panel->effectsText->setText(rt::String::fromUtf8(std::string(r.rowChars, 'r') + "\n" + std::string(3, 'r')));
        panel->introductionText->setHtmlText(u"Intro");
        // Guards the premise of the table: if the font metrics were not 5 pixels a character, the
        // expected widths would mean nothing, so the test stops here.
        ASSERT_EQ(panel->titleText->textWidth(), r.nameChars * 5);
        ASSERT_EQ(panel->effectsText->textWidth(), r.rowChars * 5);
        panel->onResize();
        EXPECT_EQ(panel->newWidth, r.width);
        EXPECT_EQ(panel->bg()->width(), r.width);
        // The line starts at x 5, so taking 10 from the width leaves 5 pixels free on either side;
        // at width 275 it is 265 long.
        EXPECT_EQ(panel->tipLine->width(), r.width - 10);
        EXPECT_EQ(panel->introductionText->width(), r.width - 15);
        // The stack is measured from the rows' own y of 65: text height, a gap of 10, the
        // separator, 3 more pixels, then the introduction. The background ends 10 pixels below
        // that, so taller rows push everything down.
        EXPECT_EQ(panel->tipLine->y(), 65 + panel->effectsText->textHeight() + 10);
        EXPECT_EQ(panel->introductionText->y(), panel->tipLine->y() + 3);
        EXPECT_EQ(panel->bg()->height(), panel->introductionText->y() + panel->introductionText->height() + 10);
    }
}

TEST_F(ItemTipPanelTest, TheSourceLineAloneOrAfterTheIntroduction) {
    const std::string line = "<font color='#dfcc94'>[710123]Market</font>";
    // Covers the three ways the two parts can meet. The line break belongs between them, so a
    // source without an introduction must not begin with an empty line, and an introduction
    // without a source must not end with one.
    struct Row {
        const char *introduction, *source;
        std::string shown;
    } rows[] = {{"", "Market", line}, {"Old.", "Market", "Old.\n" + line}, {"Old.", "", "Old."}};
    for (const Row& r : rows) {
        auto chest = rt::make<game::vo::item::ItemChestVO>();
        chest->introduction = rt::String::fromUtf8(r.introduction);
        chest->source = rt::String::fromUtf8(r.source);
        panel->setItemData(chest);
        EXPECT_EQ(panel->introductionText->htmlText().toUtf8(), r.shown);
    }
}

TEST_F(ItemTipPanelTest, EquipmentRowsSortedAgainstTheirBaseWithTheWornItemBeside) {
    // The ship level line is expected from require_ship_level and the "+5" mark from level; the
    // effects are listed in an order that is neither the parser's nor the displayed one, so the
    // sort has work to do.
    auto item = equipment(R"({"item_id": 9, "name": "Sword", "title": "Sword", "rare": 3, "place": "WEAPON",
        "require_ship_level": 12, "level": 5, "introduction": "Sharp.",
        "effects": [{"effect": "EFFECT_SAILOR_ADD", "add": 8, "next_add": 1},
                    {"effect": "EFFECT_ATTACK_ADD", "add": 15, "next_add": 2},
                    {"effect": "EFFECT_SUPPLY_ADD", "add": 4, "next_add": 0.5}]})");
    // Strengthened against its base: attack up, sailors down.
    item->baseEffects = effectList(R"([{"effect": "EFFECT_SAILOR_ADD", "add": 8}, {"effect": "EFFECT_ATTACK_ADD", "add": 15},
                                       {"effect": "EFFECT_SUPPLY_ADD", "add": 4}])");
    // The parser orders the reply's effects by add as text (8, 4, 15): attack stands third.
    rt::as<game::vo::fleet::EquipmentEffectVO>(item->effects->items()[2].as<rt::Object>())->add = 18;
    // Together with the line above this moves the item away from its base in both directions:
    // attack from 15 to 18 and sailors from 8 to 6. Supply stays at 4 for the unchanged case.
    rt::as<game::vo::fleet::EquipmentEffectVO>(item->effects->items()[0].as<rt::Object>())->add = 6;
    panel->setData(item);
    // The first number in a row is the base value, not the current one. Attack shows 15 with 18 -
    // 15 = 3 as its bonus; sailors keep their base of 8 with a bonus of 0, although 6 - 8 would be
    // -2; supply shows 4 and 0.
    EXPECT_EQ(effects(), "[ship level 12]\n" + row("[1400321]", 4, "00a2ff", "0", 0.5) +
                             row("[710042]", 15, "00a2ff", "3", 2) + row("[710046]", 8, "00a2ff", "0", 1))
        << "supply, attack, sailor; a fall shows + 0";
    // Shown sorted from copies: the item's own lists keep their order.
    EXPECT_EQ(effectOrder(item->effects), "EFFECT_SAILOR_ADD,EFFECT_SUPPLY_ADD,EFFECT_ATTACK_ADD");
    EXPECT_EQ(effectOrder(item->baseEffects), "EFFECT_SAILOR_ADD,EFFECT_ATTACK_ADD,EFFECT_SUPPLY_ADD");
    EXPECT_EQ(panel->placeText->text(), u"[710041]");
    // Rarity 3 gives this colour to the title and, in the rows above, to the bonus.
    EXPECT_EQ(panel->titleText->textColor(), 0x00A2FFu);
    EXPECT_EQ(panel->levelText->htmlText(), u"+5");
    EXPECT_EQ(panel->getChildIndex(panel->levelText), panel->numChildren() - 1) << "the level mark on top";
    // The picture's file name is the item's name in lower case: "Sword" becomes sword.png.
    EXPECT_EQ(rt::as<game::components::GameLoader>(panel->iconImg->getChildAt(0))->url(), u"assets/img/items/sword.png");

    // The worn item beside it, marked; a plain setData hides it again.
    auto worn = equipment(R"({"item_id": 5001, "level": 0, "effects": [{"effect": "EFFECT_ATTACK_ADD", "add": 12, "next_add": 2}]})");
    panel->setData(item, worn);
    const auto& body = panel->itemTip;
    EXPECT_TRUE(body->visible());
    EXPECT_EQ(body->alpha(), 1);
    // The compare body starts exactly where the panel's background ends, so it follows the width
    // computed for the main item.
    EXPECT_EQ(body->x(), panel->newWidth);
    EXPECT_EQ(body->y(), 0);
    // One text is nested in the other: "[worn {0}]" has its placeholder filled with the text of
    // 1400317, and the result is appended to the place as a link.
    EXPECT_EQ(body->placeText->htmlText(), u"[710041]<a href='event:#'>[worn [1400317]]</a>");
    EXPECT_EQ(body->titleText->text(), u"Gun") << "completed from the static item";
    // The static item's attack of 10 is the base and the worn piece has 12, hence a bonus of 2.
    // The absent requirement reads as ship level 0.
    EXPECT_EQ(body->effectsText->htmlText().toUtf8(), "[ship level 0]\n" + row("[710042]", 10, "00a2ff", "2", 2));
    EXPECT_EQ(body->levelText->htmlText(), u"") << "level 0: no mark";
    // Without a second argument the compare body must go, or the worn item of the previous tip
    // would stay beside the new one.
    panel->setData(item);
    EXPECT_FALSE(body->visible());
    EXPECT_EQ(body->alpha(), 0);
    // The clock is moved on before checking that the tip stands on the top layer; the pinned tips
    // of the share links are checked without this wait.
    advance(700);
    EXPECT_TRUE(shown());
}

// The compare body on its own: empty after a null item with its last size, 210 x 100 after clearInit.
TEST_F(ItemTipPanelTest, TheEquipmentBodyEmptiesAndKeepsItsSize) {
    auto body = rt::make<ItemTip>();
    // Rarity 6 is chosen because the body and the panel differ on it: the bonus here is ffa500,
    // while the panel's rows print FFFFFF for the same rarity.
    body->setData(equipment(R"({"item_id": 9, "title": "Sword", "rare": 6, "level": 3, "introduction": "Sharp.",
        "effects": [{"effect": "EFFECT_ATTACK_ADD", "add": 5, "next_add": 1}]})"));
    EXPECT_FALSE(body->blessLVText->visible());
    EXPECT_EQ(body->levelText->htmlText(), u"+3");
    EXPECT_EQ(body->getChildIndex(body->levelText), body->numChildren() - 1);
    EXPECT_EQ(body->effectsText->htmlText().toUtf8(), "[ship level 0]\n" + row("[710042]", 5, "ffa500", "0", 1))
        << "the body's bonus colour is the item model's";
    // Taken while the body is filled, so the check after the null item compares against a height
    // that came from real content.
    const double h = body->bg()->height();
    body->setData(nullptr);
    EXPECT_EQ(body->titleText->text(), u"");
    EXPECT_EQ(body->iconImg->numChildren(), 0);
    EXPECT_EQ(body->bg()->height(), h);
    // Comes after the null item on purpose: emptying the contents leaves the size alone, and it
    // takes this separate call to bring back the starting size.
    body->clearInit();
    EXPECT_EQ(body->bg()->width(), 210);
    EXPECT_EQ(body->bg()->height(), 100);
}

TEST_F(ItemTipPanelTest, BlessingPlaceRewardsAndShortBaseLists) {
    // The same row is parsed twice and given to both entry points, so the differences below come
    // from the entry point alone. setData names the blessing place and leaves out the ship level;
    // the reward version clears the place, prints the level 3 requirement and shows no level mark.
    const char* bless = R"({"item_id": 9, "title": "Charm", "rare": 2, "place": "BLESS", "require_ship_level": 3,
        "effects": [{"effect": "EFFECT_DEFENCE_ADD", "add": 5, "next_add": 1}]})";
    panel->setData(equipment(bless));
    EXPECT_EQ(panel->placeText->text(), u"[200317]");
    EXPECT_EQ(effects(), row("[710043]", 5, "36c411", "0", 1)) << "no requirement";
    panel->setEquipmentDataForRewards(equipment(bless));
    EXPECT_EQ(panel->placeText->text(), u"");
    EXPECT_EQ(effects(), "[ship level 3]\n" + row("[710043]", 5, "36c411", "0", 1));
    EXPECT_EQ(panel->levelText->htmlText(), u"");

    // A base list shorter than the effects, and an unknown kind: bonus 0, an empty label.
    auto item = equipment(R"({"item_id": 9, "rare": 6, "place": "HEAD",
        "effects": [{"effect": "EFFECT_ATTACK_ADD", "add": 7, "next_add": 1}, {"effect": "EFFECT_ODD", "add": 3, "next_add": 1}]})");
    // The single base entry is for attack, yet after the sort the odd effect stands first and is
    // paired with it: base 3, bonus 3 - 3 = 0. Attack then has no partner, so its own 7 serves as
    // base with a bonus of 0. Matching by kind would have printed 3 with + 4 for attack.
    item->baseEffects = effectList(R"([{"effect": "EFFECT_ATTACK_ADD", "add": 3}])");
    panel->setData(item);
    EXPECT_EQ(effects(), "[ship level 0]\n" + row("", 3, "FFFFFF", "0", 1) + row("[710042]", 7, "FFFFFF", "0", 1))
        << "index for index after the sort; rarity 6 numbers in white";
    // Null: nothing for a reward, an empty panel otherwise.
    panel->setEquipmentDataForRewards(nullptr);
    // Relies on the item filled just above: a null reward returns without touching the panel, so
    // its rows are still there. Only the null given to setData next empties them.
    EXPECT_NE(effects(), "");
    panel->setData(nullptr);
    EXPECT_EQ(effects(), "");
}

TEST_F(ItemTipPanelTest, BlessingLevelsExperienceAndEffects) {
    using game::vo::church::BlessVO;
    auto bless = [](const std::string& row) { return BlessVO::getInstanceByObject(testsupport::json(row)); };
    // Left open in the middle of the colour attribute, so that a table row can finish it with its
    // own colour and numbers. The second id is the suffix of an added effect; a multiplying one
    // gets 200354 instead.
    const std::string speed = "<font color='#ffc600'>[200376][200355]</font> <font color='#";
    // The first row has no effects of its own and takes the static ones, 2 and +3; the second
    // brings its own list, which replaces them. Blessing 6002 shows its base experience of 40 in
    // place of the 7 it was given, and 6003, having none, shows nothing. With no effect list at
    // all, 6004 still gets its experience line. The level mark is expected for the first row
    // alone, the one with a role_item_id and a level.
    struct Row {
        const char* vo;
        bool level;
        std::string rows;
    } rows[] = {
        {R"({"item_id": 6001, "role_item_id": "r1", "level": 3, "experience": 20, "next_experience": 90})", true,
         "[040127]20 / 90\n" + speed + "cd91ff'>2 ([200364]+3)</font>\n"},
        {R"({"item_id": 6001, "experience": 20, "next_experience": 90,
             "effects": [{"effect": "EFFECT_ATTACK_MULTIPLY", "add": 1.5, "next_add": 0.5},
                         {"effect": "EFFECT_ANTI_CRIT_RATE_ADD", "add": 4, "next_add": 1},
                         {"effect": "EFFECT_ACQUIRE_SCORE_ADD", "add": 1, "next_add": 1}]})",
         false,
         "[040127]20 / 90\n<font color='#ffc600'>[710042][200354]</font> <font color='#cd91ff'>1.5 ([200364]+0.5)</font>\n"
         "<font color='#ffc600'>[1400394]</font> <font color='#cd91ff'>4 ([200364]+1)</font>\n"
         "<font color='#ffc600'></font> <font color='#cd91ff'>1 ([200364]+1)</font>\n"},
        {R"({"item_id": 6002, "experience": 7})", false,
         "<font color='#ffc600'>[200386][200355]</font> <font color='#FFFFFF'>40</font>\n"},
        {R"({"item_id": 6003, "experience": 7})", false, ""},
        {R"({"item_id": 6004, "experience": 7, "next_experience": 8})", false, "[040127]7 / 8\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.vo);
        panel->initBlessData(bless(r.vo));
        EXPECT_EQ(effects(), r.rows);
        EXPECT_EQ(panel->blessLVText->visible(), r.level);
        EXPECT_EQ(panel->placeText->text(), u"[200317]");
    }
    // The loop ended on blessing 6004, so the first row is filled again before its level mark,
    // title, introduction and picture are checked.
    panel->initBlessData(bless(rows[0].vo));
    EXPECT_EQ(panel->blessLVText->text(), u"LV.3");
    EXPECT_EQ(panel->getChildIndex(panel->blessLVText), panel->numChildren() - 1);
    EXPECT_EQ(panel->titleText->textColor(), 0xCD91FFu);
    EXPECT_EQ(panel->introductionText->htmlText(), u"Speed.\n<font color='#dfcc94'>[710123]Church</font>");
    EXPECT_EQ(rt::as<game::components::GameLoader>(panel->iconImg->getChildAt(0))->url(), u"assets/img/items/bless_wind.png");
    // A blessing the static table does not know: still shown, empty.
    panel->initBlessData(bless(R"({"item_id": 1})"));
    EXPECT_EQ(panel->titleText->text(), u"");
    advance(700);
    EXPECT_TRUE(shown());
    // The colour comes back without a leading "#", since the row markup puts that in itself; the
    // letter case matters too, as the markup is compared as text.
    EXPECT_EQ(ItemTipPanel::rareColor(4), u"cd91ff");
    EXPECT_EQ(ItemTipPanel::rareColor(6), u"FFFFFF");
}

TEST_F(ItemTipPanelTest, EachItemKindItsKindLineAndRows) {
    using namespace game::vo::item;
    // The values cover the ways a row can print: attack gets a plus sign, the multiplier a plus
    // and a percent sign, the weight neither. The anti_crit_rate of -2 gets no row.
    auto stuff = ItemStuffVO::getInstanceByObject(testsupport::json(
        R"({"item_id": 1, "title": "Oak", "design_set": "DECK", "attack": 5, "trick_attack_multiply": 3, "weight": 40, "anti_crit_rate": -2})"));
    panel->setItemData(stuff);
    EXPECT_EQ(panel->placeText->htmlText(), u"[380067]<font color='#ffc600'>([380094])</font>");
    EXPECT_EQ(effects(), "<font color='#ffc600'>[1400322]</font> +5\n<font color='#ffc600'>[1400330]</font> +3%\n"
                         "<font color='#ffc600'>[1400328]</font> 40\n");
    // A stuff that fits every design set has no set to name, so the kind line printed a moment ago
    // has to disappear altogether.
    stuff->design_set = ItemStuffVO::ALL;
    panel->setItemData(stuff);
    EXPECT_EQ(panel->placeText->htmlText(), u"");

    // Only sails and cannon have values, so only these two entries are printed, on one line and
    // each followed by four spaces. The introduction is not the design's own but that of ship 5
    // from the ships table.
    auto design = ItemDesignVO::getInstanceByObject(
        testsupport::json(R"({"item_id": 2, "title": "Plans", "ship_id": 5, "max_rare": 4, "sails": 10, "cannon": 4})"));
    panel->setItemData(design);
    EXPECT_EQ(panel->placeText->htmlText(), u"[710096]");
    EXPECT_EQ(effects(), "[380093]\n<font color='#ffc600'>[380066]</font> 10    <font color='#ffc600'>[380068]</font> 4    ");
    EXPECT_EQ(panel->introductionText->htmlText(), u"A light ship.");
    EXPECT_EQ(panel->titleText->textColor(), 0xCD91FFu) << "the design's highest rarity";
    // No ship in the table has this id, so the lookup comes back empty and the text of ship 5 must
    // not remain from the fill before.
    design->ship_id = 77;
    panel->setItemData(design);
    EXPECT_EQ(panel->introductionText->htmlText(), u"") << "a design without its ship shows without an introduction";

    // Brings together every part of this kind's text: heading, effect row, the line for
    // effect_times 2, and the closing line, which ends in 3000124 because direct_use is set. Its
    // rare is 1 but its level 4, and the title takes the colour that rarity 4 has elsewhere.
    auto prop = game::vo::corps::ItemCorpsVO::getInstanceByObject(testsupport::json(
        R"({"item_id": 3, "title": "Flag", "rare": 1, "level": 4, "effect_times": 2, "direct_use": true,
            "effects": [{"effect": "EFFECT_ATTACK_ADD", "add": 5}]})"));
    panel->setItemData(prop);
    EXPECT_EQ(effects(), "<font color='#ffc600'>[3000119]</font>\n<font color='#ffc600'>[710042]</font> +5\n"
                         "<font color='#ffc600'>[3000121]</font>2\n<font color='#ffc600'>[3000122]</font>[3000124]");
    EXPECT_EQ(panel->levelText->htmlText(), u"Lv.4");
    EXPECT_EQ(panel->getChildIndex(panel->levelText), panel->numChildren() - 1);
    EXPECT_EQ(panel->titleText->textColor(), 0xCD91FFu) << "recoloured by its level";
    EXPECT_EQ(panel->placeText->htmlText(), u"[3000125]");
    // Without direct_use the closing line turns to 3000123. The effect_times of 2 is kept, so the
    // missing times line can only be due to the kind of effect.
    prop = game::vo::corps::ItemCorpsVO::getInstanceByObject(testsupport::json(
        R"({"item_id": 3, "level": 1, "effect_times": 2, "effects": [{"effect": "EFFECT_ACQUIRE_SCORE_ADD", "add": 5}]})"));
    panel->setItemData(prop);
    EXPECT_EQ(effects().find("[3000121]"), std::string::npos) << "the score effect has no times line";
    EXPECT_NE(effects().find("[3000123]"), std::string::npos);

    struct Kind {
        rt::Ref<ItemBasicVO> item;
        const char16_t* line;
    } kinds[] = {{rt::make<ItemMapVO>(), u"[710091]"},   {rt::make<ItemChestVO>(), u"[710087]"},
                 {rt::make<ItemFragmentVO>(), u"[710089]"}, {rt::make<ItemSpiritVO>(), u"[1400386]"},
                 {rt::make<ItemBookVO>(), u"[1400412]"},    {rt::make<ItemBasicVO>(), u"Silk"}};
    // The category "Silk" is passed for all six, which shows that a kind with a line of its own
    // ignores it; the plain item has none and prints the category as it stands.
    for (const Kind& k : kinds) {
        k.item->name = u"Pic";
        panel->setItemData(k.item, u"Silk");
        EXPECT_EQ(panel->placeText->htmlText(), k.line);
    }
    EXPECT_TRUE(rt::as<game::components::GameLoader>(panel->iconImg->getChildAt(0))) ;
    panel->setItemData(rt::make<ItemBasicVO>());
    EXPECT_EQ(panel->placeText->htmlText(), u"") << "no category: an empty line";
    auto goods = rt::make<ItemBasicVO>();
    // Rarity 10 and the third argument set the goods apart: another title colour, and a picture
    // from the skills folder instead of the items folder.
    goods->rare = 10;
    goods->name = u"Silk";
    panel->setItemData(goods, u"Cloth", true);
    EXPECT_EQ(panel->titleText->textColor(), 0xD2BA6Bu) << "goods names in the goods colour";
    EXPECT_EQ(rt::as<game::components::GameLoader>(panel->iconImg->getChildAt(0))->url(), u"assets/img/skills/silk.png");

    // A fragment's tip: the product filled, then marked.
    auto product = rt::make<ItemMapVO>();
    product->title = u"Map";
    product->rare = 2;
    // The order is part of the contract: setFramgmentTitle works on what the panel already shows.
    // It keeps the product's "Map", appends the fragment's mark and recolours the title by the
    // fragment's rarity 3, not the product's 2.
    panel->setItemData(product);
    auto fragment = rt::make<ItemFragmentVO>();
    fragment->rare = 3;
    panel->setFramgmentTitle(fragment);
    EXPECT_EQ(panel->titleText->text(), u"Map([710089])");
    EXPECT_EQ(panel->titleText->textColor(), 0x00A2FFu);

    // A static blessing goes to the blessing filler.
    panel->setItemData(game::common::StaticData::getInstance()->blessStaticData()->getValueByKey(rt::Value(6001)).as<ItemBasicVO>());
    EXPECT_EQ(panel->placeText->text(), u"[200317]");
    EXPECT_EQ(panel->titleText->text(), u"Fair wind");
}

TEST_F(ItemTipPanelTest, GuildSkillProgress) {
    // The percentage is cut after one decimal, not rounded: 37 / 150 is 24.66..., shown as 24.6. A
    // full 100 has no decimals, and a requirement of 0 gives 0% instead of a division by zero.
    struct Row {
        double donations;
        std::uint32_t required;
        const char16_t* shown;
    } rows[] = {{37, 150, u"<font color='#ffc600'>[3000065] 24.6%</font>"},
                {150, 150, u"<font color='#ffc600'>[3000065] 100%</font>"},
                {10, 0, u"<font color='#ffc600'>[3000065] 0%</font>"}};
    for (const Row& r : rows) {
        auto skill = rt::make<game::vo::guild::GuildSkillSimpleVO>();
        skill->name = u"Tactics";
        skill->title = u"Tactics";
        skill->level = 2;
        skill->donations = r.donations;
        skill->require_coins = r.required;
        panel->setGuildSkillData(skill);
        EXPECT_EQ(panel->effectsText->htmlText(), r.shown);
        EXPECT_EQ(panel->placeText->text(), u"Lv.2");
    }
    EXPECT_EQ(rt::as<game::components::GameLoader>(panel->iconImg->getChildAt(0))->url(), u"assets/img/skills/tactics.png");
    advance(700);
    EXPECT_TRUE(shown());
}

// The chat's share links: a new selected equipment shows its pinned tip only while bound.
TEST_F(ItemTipPanelTest, TheShareLinkBindingsShowPinnedTipsOnlyWhileOn) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // Selected before binding, to show that the panel does not react to the model by itself.
    main->selectedEquipments(equipment(R"({"item_id": 9, "title": "Unbound"})"));
    EXPECT_FALSE(panel->isShow());
    panel->chatDisplayInfoBind();
    // Kept in a variable because the panel must hold this very object as currentEquip, not an
    // equal copy.
    auto item = equipment(R"({"item_id": 9, "title": "Linked"})");
    main->selectedEquipments(item);
    EXPECT_TRUE(shown()) << "pinned at once";
    EXPECT_EQ(panel->titleText->text(), u"Linked");
    EXPECT_EQ(panel->currentEquip.get(), item.get());
    main->selectBless(game::vo::church::BlessVO::getInstanceByObject(testsupport::json(R"({"item_id": 6001})")));
    EXPECT_EQ(panel->titleText->text(), u"Fair wind");
    EXPECT_TRUE(panel->currentBless);
    // Ends the binding, takes the tip away and drops both held items, while the texts stay as they
    // were filled.
    panel->clearBind();
    EXPECT_FALSE(panel->isShow());
    EXPECT_FALSE(panel->currentEquip);
    EXPECT_FALSE(panel->currentBless);
    // The title still being the blessing's afterwards shows that this selection did not even fill
    // the panel, which a hidden panel alone would not prove.
    main->selectedEquipments(equipment(R"({"item_id": 9, "title": "Later"})"));
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(panel->titleText->text(), u"Fair wind");
}

// The application build: hover entry points hide the close button; the modal show places it at
// the background's right edge, and it takes the tip away at once.
TEST_F(ItemTipPanelAppTest, TheApplicationBuildsModalTipAndItsCloseButton) {
    const auto& tip = panel;
    ASSERT_TRUE(tip->closeBtn());
    EXPECT_FALSE(tip->closeBtn()->visible());
    // The selection is emptied before binding, so the tip checked below comes from the axe
    // selected afterwards.
    game::model::MainModelLocator::getInstance()->main->selectedEquipments(nullptr);
    tip->chatDisplayInfoBind();
    game::model::MainModelLocator::getInstance()->main->selectedEquipments(equipment(R"({"item_id": 9, "title": "Axe"})"));
    advance(10);
    EXPECT_TRUE(tip->closeBtn()->visible());
    // The button's x is a whole number, so the background's width is truncated before comparing; a
    // fractional width would otherwise never match.
    EXPECT_EQ(tip->closeBtn()->x(), std::trunc(tip->bg()->width()));
    EXPECT_EQ(tip->closeBtn()->y(), 0);
    EXPECT_EQ(tip->parent().get(), ui->topLayer.get());
    EXPECT_EQ(tip->alpha(), 1);
    // No time passes between the click and the checks, so closing must not depend on an animation:
    // alpha is 0 and the scale is back at 1 at once, ready for the next show.
    input().clickOn(*tip->closeBtn());
    EXPECT_FALSE(tip->closeBtn()->visible());
    EXPECT_EQ(tip->alpha(), 0);
    EXPECT_EQ(tip->scaleX(), 1);
    tip->setItemData(rt::make<ItemBasicVO>());
    EXPECT_FALSE(tip->closeBtn()->visible()) << "a hover tip hides it";
    // The panel was bound above, so the test undoes that before it ends.
    tip->clearBind();
}

// Items of bad shape fill without throwing: no effect lists, entries that are not effects.
TEST_F(ItemTipPanelTest, ItemsOfBadShapeFillWithoutThrowing) {
    // Both effect lists are left unset, and the same item is also passed as the worn one, so the
    // compare body meets the missing lists as well. What remains of the rows is the requirement
    // line with level 0.
    auto item = rt::make<EquipmentRoleSimpleVO>();
    item->title = u"Bare";
    EXPECT_NO_THROW(panel->setData(item, item));
    EXPECT_NO_THROW(panel->setEquipmentDataForRewards(item));
    EXPECT_EQ(effects(), "[ship level 0]\n");
    item->effects = rt::make<rt::Array>();
    // A number stands beside an effect with no fields set, and the base list holds a string. The
    // number yields no row; the blank effect yields one with an empty label and zeros, and the
    // string in the base list adds nothing to it.
    item->effects->push(rt::Value(7));
    item->effects->push(rt::Value(rt::make<game::vo::fleet::EquipmentEffectVO>()));
    item->baseEffects = rt::make<rt::Array>();
    item->baseEffects->push(rt::Value(u"x"));
    EXPECT_NO_THROW(panel->setData(item));
    EXPECT_EQ(effects(), "[ship level 0]\n" + row("", 0, "FFFFFF", "0", 0));
    auto prop = rt::make<game::vo::corps::ItemCorpsVO>();
    prop->effects = rt::make<rt::Array>();
    prop->effects->push(rt::Value(3));
    EXPECT_NO_THROW(panel->setItemData(prop));
    auto bless = rt::make<game::vo::church::BlessVO>();
    bless->item_id = 6001;
    // Blessing 6001 has a static effect, but a list on the item itself takes its place even when
    // its entry is unusable, so just the experience line is left.
    bless->effects = rt::make<rt::Array>();
    bless->effects->push(rt::Value(1));
    EXPECT_NO_THROW(panel->initBlessData(bless));
    EXPECT_EQ(effects(), "[040127]0 / 0\n") << "an entry that is not an effect ends the rows";
    EXPECT_NO_THROW(panel->setGuildSkillData(nullptr));
    EXPECT_NO_THROW(panel->setFramgmentTitle(nullptr));
}

// The item tip of a reward strip's cell: an equipment piece shows its reward values (the ship
// level it needs, then its rows) on the strips that ask for them, and as a plain item, without
// rows, on the daily tasks'.
TEST_F(ItemTipPanelTest, ARewardCellsEquipmentShowsItsRewardValuesWhereTheStripAsks) {
    // A blessing piece tells the fillers apart: setData would leave out the ship level for this
    // place, so seeing the level 3 line proves that the reward filler ran.
    const auto charm = equipment(R"({"item_id": 9, "title": "Charm", "rare": 2, "place": "BLESS", "require_ship_level": 3,
        "effects": [{"effect": "EFFECT_DEFENCE_ADD", "add": 5, "next_add": 1}]})");
    struct Case {
        const char* strip;
        bool equipment;
        std::string rows;
    };
    // The order helps: the first case leaves rows in the shared panel, so the empty result of the
    // second shows that the plain item fill clears them.
    const Case cases[] = {{"harvest, gift pack, result and main task strips", true,
                           "[ship level 3]\n" + row("[710043]", 5, "36c411", "0", 1)},
                          {"daily task strip", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strip);
        showItemRewardTip(rt::Value(charm), c.equipment);
        EXPECT_EQ(panel->titleText->text(), u"Charm");
        EXPECT_EQ(effects(), c.rows);
    }
}

}  // namespace
