// The strengthen tab on the manual clock: the detail panel of the chosen piece, the strengthen
// button's limits and request, the automatic strengthening and the level count-up, the degrade's
// confirmation (asked again after a Cancel), the spirit conversion without a dialog, the
// cool-down line; the ship filters, the paging and the choice kept over the equipment changes,
// the option menu, the formation picture; the tab destroyed with its timers pending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/commands/fleet/spirit/SpiritConversionCommand.h"
#include "game/commands/item/strengthen/StrengthenConfirmCommand.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/spirit/SpiritConversionEvent.h"
#include "game/events/item/item/SellItemEvent.h"
#include "game/events/item/strengthen/DegradeEquipEvent.h"
#include "game/events/item/strengthen/GetEquipListEvent.h"
#include "game/events/item/strengthen/StrengthenConfirmEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/item/EquipmentItem.h"
#include "game/module/item/StrengthenRaido.h"
#include "game/module/item/StrengthenTab.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/OpenerRecorder.h"
#include "game/module/task/TaskGuideManager.h"
#include "support/GuideWatch.h"
#include "game/module/fleet/spirit/SpiritDecomposePanel.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "rt/TextEvent.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "game/common/StaticData.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::module::item::EquipmentItem;
using game::module::item::StrengthenRaido;
using game::module::item::StrengthenTab;
using game::mvc::control::MvcEventDispatcher;
using game::vo::fleet::EquipmentRoleSimpleVO;
namespace forge = game::events::item::strengthen;

// The strengthen reply's handling, as the controller's command runs it.
struct StrengthenReply : game::commands::item::strengthen::StrengthenConfirmCommand {
    // Wraps the row as the "equipment" field of a reply and hands it to the inherited result() as
    // a success, so a test gets the command's own model changes without a server. The clock isn't
    // stepped here: timers that follow from a reply count from this very call.
    void apply(const std::string& equipment) {
        auto reply = rt::make<rt::DynObject>();
        reply->set(u"equipment", testsupport::json(equipment));
        result(true, reply);
    }
};

// Gives "(none)" for a field that doesn't exist, so a case table can tell a missing text field
// from an empty one.
std::string text(const rt::Ref<game::display::GameTextField>& t) {
    if (!t) return "(none)";
    std::string s = t->text().toUtf8();
    // Line breaks may come back as carriage returns; turning them into '\n' lets the expected
    // strings be written in the usual way.
    for (char& c : s)
        if (c == '\r') c = '\n';
    return s;
}

// Puts a fresh tab on the stage for a test and catches the events it sends on as readable lines in
// `sent`. Tests drive the tab from two sides: through the model (ships, equipments,
// selectedEquipments, a StrengthenReply) and through clicks on its parts. The clock is manual, so
// nothing delayed happens without advance().
class StrengthenTabTest : public WindowFixture {
protected:
    // The order matters: layouts, symbols, texts and static data come first, then the model is
    // emptied, then the listeners are added, and the tab is made last. It asks for the equipment
    // on being started, and a listener added later would miss that request.
    void SetUp() override {
        WindowFixture::SetUp();
        const auto xml = testsupport::bundledUiConfig;
        Constants::UIC_ITEM() = xml("Item.xml");
        Constants::UIC_GAME_UI() = xml("GameUI.xml");
        defineContentLibrary("assets/swf/ItemView.swf", "ItemView");
        defineSymbols(R"([{"name": "gameUI.view.UpgradeOk", "kind": "MovieClip", "frames": 10},
            {"name": "gameUI.btn.ClearCD", "kind": "SimpleButton"},
            {"name": "test.AlertBg", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}])");
        // The style names test.AlertBg as its background, which is why that symbol is defined just
        // above.
        setStyle("alert3", R"({"background": "test.AlertBg", "text": {"x": 20, "y": 40, "width": 260, "height": 80},
            "title": {"x": 20, "y": 6, "width": 200, "height": 20}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 150})");
        for (const auto& [id, t] : std::vector<std::pair<const char*, const char*>>{
                 {"710038", "Armour"}, {"710041", "Weapon"}, {"710042", "Attack"}, {"710043", "Defence"},
                 {"710095", " (next +{0})"}, {"710084", "Worn by {0}"}, {"710079", "Degrade"}, {"710002", "Sell"},
                 {"1400367", "To spirit"}, {"710022", "pick one"}, {"710024", "at the limit"}, {"710127", "study"},
                 {"710080", "Degrade {0}?"}, {"380101", "Price"}, {"710070", "Strengthening"}, {"200400", ": "},
                 {"1300005", "All"}, {"710125", "Others"}, {"710126", "Spare"}, {"1400368", "{0} gives {1}"}}) {
            setText(id, t);
        }
        auto res = testsupport::JsonResource::install();
        res->json[u"ShipsStaticData"] = testsupport::json("[]");
        res->json[u"FormationsStaticData"] = testsupport::json("[]");
        res->json[u"CDStaticData"] = testsupport::json("[]");
        // Skill 28 is the one the warning's link leads to, see the "showSkills:navigationTab|28"
        // call expected further down.
        res->json[u"SkillsStaticData"] = testsupport::json(R"([{"skill_id": 28, "title": "Engineering", "level": 1}])");
        // The groups are present but empty, so what a piece shows in these tests has to come from
        // its own JSON row.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"equipments": [], "chests": [], "blessings": [], "props": [],
            "fragments": [], "maps": [], "stuffs": [], "designs": [], "spirits": [], "books": [], "potentials": [], "exps": []})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // This flag and the chosen radio are static and outlive a test. Left over from the one
        // before, they would change which piece or filter the new tab starts with.
        game::commands::fleet::spirit::SpiritConversionCommand::IS_CONVERSION = false;
        StrengthenTab::selectRadio() = nullptr;
        auto role = rt::make<game::vo::main::RoleVO>();
        // The role's level is a second ceiling for strengthening: a piece at level 50 is refused
        // even if its own maximum is 60.
        role->level = 50;
        main()->role(role);
        main()->taskID(0);
        // The model is a singleton, so the maps and the choice are emptied before the tab binds to
        // them; otherwise it would start with the pieces of an earlier test.
        main()->equipments(nullptr);
        main()->selectedEquipments(nullptr);
        equipList()->ships(nullptr);
        equipList()->formation(nullptr);
        listen(Constants::MN_ITEM, forge::GetEquipListEvent::EVENT_ID, [](rt::Event&) { return std::string("equips"); });
        // The recorded line holds the piece's id and the level carried by the request, for example
        // "strengthen a 8".
        listen(Constants::MN_ITEM, forge::StrengthenConfirmEvent::EVENT_ID, [](rt::Event& e) {
            auto& s = static_cast<forge::StrengthenConfirmEvent&>(e);
            return "strengthen " + s.role_item_id.toUtf8() + " " + std::to_string(s.level);
        });
        listen(Constants::MN_ITEM, forge::DegradeEquipEvent::EVENT_ID, [](rt::Event& e) {
            return "degrade " + static_cast<forge::DegradeEquipEvent&>(e).role_item_id.toUtf8();
        });
        listen(Constants::MN_ITEM, game::events::item::item::SellItemEvent::EVENT_ID, [](rt::Event& e) {
            return "sell " + static_cast<game::events::item::item::SellItemEvent&>(e).role_item_id.toUtf8();
        });
        listen(Constants::MAIN, game::events::fleet::spirit::SpiritConversionEvent::EVENT_ID, [](rt::Event& e) {
            return "spirit " + static_cast<game::events::fleet::spirit::SpiritConversionEvent&>(e).role_item_id.toUtf8();
        });
        tab = rt::make<StrengthenTab>();
        stage()->addChild(tab);
        tab->show();
        advance(400);
    }
    // Works with or without a tab, since one test destroys its own. The tab is hidden and given
    // time before it leaves the stage, the listeners go next, and the model is emptied while the
    // base fixture still stands.
    void TearDown() override {
        if (tab) {
            tab->hide();
            advance(400);
            if (tab->parent()) tab->parent()->removeChild(tab);
        }
        tab = nullptr;
        // The dispatchers live on after the fixture and the handlers capture `this`, so a listener
        // left behind would write into a dead object. Channel, type, owner and the key "sent" must
        // be the same as in listen().
        for (const auto& [channel, type] : listened) MvcEventDispatcher::getInstance(channel)->removeEventListener(type, this, u"sent");
        main()->equipments(nullptr);
        main()->selectedEquipments(nullptr);
        equipList()->ships(nullptr);
        equipList()->formation(nullptr);
        WindowFixture::TearDown();
    }
    // Registers with priority 10 and stops the event at once, so listeners of a lower priority on
    // the same channel don't see it and the request ends here as one line in `sent`. Remembers the
    // pair for TearDown.
    void listen(const rt::String& channel, const rt::String& type, std::function<std::string(rt::Event&)> line) {
        listened.emplace_back(channel, type);
        MvcEventDispatcher::getInstance(channel)->addEventListener(type, this, u"sent", [this, line](rt::Event& e) {
            sent.push_back(line(e));
            e.stopImmediatePropagation();
        }, false, 10);
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    static const rt::Ref<game::vo::item::ItemListVO>& equipList() {
        return game::model::ItemModelLocator::getInstance()->equipsItemList;
    }
    // Builds a piece that isn't put into the equipment map. Assigned to selectedEquipments, it
    // tests the panel and the buttons on their own, whatever the list holds.
    static rt::Ref<EquipmentRoleSimpleVO> piece(const std::string& row) {
        return EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(row));
    }
    // Ships: 101 "Brig" in slot 5, 102 "Sloop" outside the formation (unless given).
    void ships(const std::string& rows = R"([{"role_ship_id":"101","title":"Brig","slot":5},
                                             {"role_ship_id":"102","title":"Sloop","slot":0}])") {
        // Both places get the same map object. The list's ships bring the filter radios, and as
        // long as these are missing the tab lists no pieces, so tests call this before they look
        // at the list.
        auto map = main()->getShipSimpledHashMap(testsupport::json(rows));
        main()->ships(map);
        equipList()->ships(map);
        advance(10);
    }
    // Replaces the whole map with pieces newly made from the rows. A piece with an id seen before
    // is therefore a new object, and the tab has to find its choice again by id.
    void equipments(const std::string& rows) {
        main()->equipments(main()->getEquipmentsHashMap(testsupport::json(rows)));
        advance(10);
    }
    // n spare pieces "p0".. of item 7001 at level 1, max level 20.
    static std::string spares(int n) {
        // The comma is put before a row unless it is the first, so spares(0) gives the valid empty
        // array "[]".
        std::string out;
        for (int i = 0; i < n; ++i)
            out += (out.empty() ? "" : ",") + std::string(R"({"item_id":7001,"role_item_id":"p)") + std::to_string(i) +
                   R"(","level":1,"max_level":20,"title":"Gun"})";
        return "[" + out + "]";
    }
    // The ids shown on the current page, in cell order. Cells without a piece are skipped, so page
    // 2 of 13 pieces reads as just "p12".
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto c = rt::as<EquipmentItem>(tab->list()->getChildAt(i)); c && c->equipment())
                out.push_back(c->equipment()->role_item_id.toUtf8());
        return out;
    }
    // The filter value of each radio in row order. As the filter test shows, "-2" lists
    // everything, a ship's id its own pieces, "-1" the pieces on ships outside the formation and
    // "0" those nobody wears.
    std::vector<std::string> radios() const {
        std::vector<std::string> out;
        for (int i = 0; i < tab->itemRadioList()->numChildren(); ++i)
            if (auto r = rt::as<StrengthenRaido>(tab->itemRadioList()->getChildAt(i)))
                out.push_back(rt::toString(r->data().as<game::vo::item::ItemRadioSimpleVO>()->data).toUtf8());
        return out;
    }
    // Looks the radio up by its value, not by its place, because the places move as ships join the
    // row. It returns straight after the click, so the loop doesn't go on over a row the click may
    // have changed; an unknown value fails the test.
    void filter(const std::string& data) {
        for (int i = 0; i < tab->itemRadioList()->numChildren(); ++i)
            if (auto r = rt::as<StrengthenRaido>(tab->itemRadioList()->getChildAt(i));
                r && rt::toString(r->data().as<game::vo::item::ItemRadioSimpleVO>()->data).toUtf8() == data) {
                r->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
                advance(10);
                return;
            }
        ADD_FAILURE() << "no filter " << data;
    }
    // The index counts cells on the current page, from 0. What the click does depends on the
    // choice: another piece becomes the chosen one, the piece already chosen opens its option
    // menu.
    void tap(int i) {
        tab->list()->getChildAt(i)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(10);
    }
    // A failed ASSERT leaves just this helper, not the test that called it, so the test goes on
    // after a missing button.
    void click(const rt::Ref<game::components::Button>& b) {
        ASSERT_TRUE(b);
        b->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(10);
    }
    static std::string chosen() {
        auto e = main()->selectedEquipments();
        return e ? e->role_item_id.toUtf8() : "none";
    }
    // Searches the top layer from the front backwards, so with several windows open the frontmost
    // alert is found; null when none is there.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    // Buttons are counted from 0: 0 is OK and 1 is Cancel in the dialogs asked here. The 300 ms
    // let the dialog go away, so that a later alert() finds a new one or nothing.
    void answer(const rt::Ref<game::components::Alert>& a, int button) {
        a->flagCont()->getChildAt(button)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(300);
    }
    // The level-up mark is found by its child name. Since a mark can stay from an earlier step,
    // tests call unmark() first where they need proof that a new one was added.
    bool marked() const { return static_cast<bool>(tab->getChildByName(u"upview")); }
    void unmark() {
        if (auto m = tab->getChildByName(u"upview")) tab->removeChild(m);
    }
    // The first entry of the option menu shown ("" while none shows).
    static std::string menu() {
        const auto entries = testsupport::actionMenu();
        return entries.empty() ? std::string() : entries.front();
    }

    // May be null: the last test drops it to check the destruction, and TearDown allows for that.
    rt::Ref<StrengthenTab> tab;
    // One line per caught event, in the order sent. It already holds "equips" when a test begins,
    // hence the clear() before most checks.
    std::vector<std::string> sent;
    std::vector<std::pair<rt::String, rt::String>> listened;
};

TEST_F(StrengthenTabTest, TheDetailPanelShowsTheChosenPiece) {
    EXPECT_EQ(sent, (std::vector<std::string>{"equips"})) << "the start asks for the equipment";
    ships();
    struct Case {
        const char* name;
        const char* row;
        const char* label;  // "(none)": no level label
        const char* type;
        const char* now;
        const char* after;
        const char* ship;
    } cases[] = {
        {"level 0", R"({"item_id":1,"role_item_id":"a","place":"WEAPON"})", "(none)", "Weapon", "", "", ""},
        {"level 7 on a ship", R"({"item_id":1,"role_item_id":"b","level":7,"place":"ARMOR","role_ship_id":"101"})", "+7",
         "Armour", "", "", "Worn by Brig"},
        {"a blessing's slot", R"({"item_id":1,"role_item_id":"c","level":1,"place":"BLESS"})", "+1", "", "", "", ""},
        {"effects by kind", R"({"item_id":1,"role_item_id":"d","place":"HEAD","effects":[
            {"effect":"EFFECT_DEFENCE_ADD","add":5,"next_add":1},{"effect":"EFFECT_ATTACK_ADD","add":12,"next_add":3}]})",
         "(none)", "", "Attack + 12\nDefence + 5\n", "Attack + 15 (next +3)\nDefence + 6 (next +1)\n", ""},
    };
    setText("710039", "");
    // In the last row the defence comes first, but the attack is expected on top: the panel orders
    // effects by kind, not by their place in the data. The second text adds the next gain to the
    // present value, 12 + 3 = 15 and 5 + 1 = 6, and names the gain again in brackets.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main()->selectedEquipments(piece(c.row));
        advance(10);
        EXPECT_EQ(text(tab->strengthenLevelText), c.label);
        EXPECT_EQ(text(tab->typeText), c.type);
        EXPECT_EQ(text(tab->nowinfoText), c.now);
        EXPECT_EQ(text(tab->afterinfoText), c.after);
        EXPECT_EQ(text(tab->shipText), c.ship);
        EXPECT_TRUE(tab->sellBtn->visible());
        EXPECT_TRUE(tab->coinImg && tab->coinImg->visible());
    }
    EXPECT_EQ(tab->sellBtn->label(), u"Sell") << "level 0 without the spirit feature";
    // Nothing chosen: the panel empties.
    main()->selectedEquipments(nullptr);
    // The clock isn't moved before this check: the panel has to empty within the assignment
    // itself.
    EXPECT_EQ(text(tab->nameText), "");
    EXPECT_FALSE(tab->coinImg->visible());
    // The guide's point: the strengthen button's centre less 4, its top.
    const auto p = tab->getStrengthenBtnPoint();
    // The tab returns the point in stage coordinates, so the local one is converted in the same
    // way before they are compared.
    const auto expected = tab->localToGlobal(
        rt::Point(tab->strengthenBtn->x() + tab->strengthenBtn->width() / 2 - 4, tab->strengthenBtn->y()));
    EXPECT_EQ(p->x, expected.x);
    EXPECT_EQ(p->y, expected.y);
}

TEST_F(StrengthenTabTest, TheStrengthenButtonStopsAtTheLimitsAndOtherwiseAsks) {
    testsupport::FeedbackLog feedback;
    // Drops the "equips" line the start left behind.
    sent.clear();
    click(tab->strengthenBtn);
    EXPECT_TRUE(sent.empty()) << "nothing chosen";
    // Guide task 7 wants its piece at level 8.
    testsupport::installGuideDocument(R"(<Guide><strengthen taskID="7" level="8"/></Guide>)");
    struct Case {
        const char* name;
        const char* row;
        std::int32_t taskID;
        bool refused;
        const char* request = "strengthen a 0";
    } cases[] = {
        {"below both", R"({"item_id":1,"role_item_id":"a","level":5,"max_level":10})", 0, false},
        {"during a guide task that wants nothing", R"({"item_id":1,"role_item_id":"a","level":5,"max_level":10})", 3, false},
        {"below the guide task's level", R"({"item_id":1,"role_item_id":"a","level":5,"max_level":10})", 7, false,
         "strengthen a 8"},
        {"at the guide task's level", R"({"item_id":1,"role_item_id":"a","level":8,"max_level":10})", 7, false},
        {"at its max level", R"({"item_id":1,"role_item_id":"b","level":10,"max_level":10})", 0, true},
        {"at the role's level", R"({"item_id":1,"role_item_id":"c","level":50,"max_level":60})", 0, true},
    };
    // The request's level is 0 for a plain strengthening. It becomes the guide's 8 only while task
    // 7 runs and the piece is still below that level: at level 5 the line is "strengthen a 8", at
    // level 8 it is "strengthen a 0" again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        main()->taskID(c.taskID);
        main()->selectedEquipments(piece(c.row));
        // Checked before the click, as the refusal comes from the click and not from the choice.
        // The last case also follows a refused one, so its button and warning must have been reset
        // by the new choice.
        EXPECT_TRUE(tab->strengthenBtn->enabled()) << "each redraw enables it again";
        EXPECT_EQ(tab->warningText->htmlText(), u"");
        click(tab->strengthenBtn);
        if (c.refused) {
            EXPECT_TRUE(sent.empty());
            EXPECT_FALSE(tab->strengthenBtn->enabled());
            EXPECT_EQ(game::utils::ToolTipUtil::getInstance(tab->strengthenBtn)->toolTip(), u"study");
            EXPECT_TRUE(tab->warningText->htmlText().contains(u"event:#")) << tab->warningText->htmlText().toUtf8();
        } else {
            EXPECT_EQ(sent, (std::vector<std::string>{c.request}));
        }
    }
    main()->taskID(0);
    // The tips don't need to show at once, so they get three seconds before they are counted: one
    // from the click with nothing chosen and one for each of the two refused pieces, three in all.
    advance(3000);
    ASSERT_GE(feedback.lines.size(), 3u);
    EXPECT_NE(feedback.lines[0].find("pick one"), std::string::npos) << feedback.lines[0];
    EXPECT_NE(feedback.lines[1].find("at the limit"), std::string::npos) << feedback.lines[1];
}

TEST_F(StrengthenTabTest, TheAutomaticStrengtheningAndTheCountUpOnTheClock) {
    StrengthenReply reply;
    equipments(R"([{"item_id":1,"role_item_id":"a","level":1,"max_level":20}])");
    ships();
    equipments(R"([{"item_id":1,"role_item_id":"a","level":1,"max_level":20}])");
    ASSERT_EQ(chosen(), "a");

    // Ticked: the mark, the buttons swapped, the next request a second later.
    tab->checkBox->setSelected(true);
    sent.clear();
    // A rise by one level, 1 to 2, is the case that leads to another automatic request. The tab
    // compares the reply with the level it had before, so the levels in these replies build on
    // each other.
    reply.apply(R"({"item_id":1,"role_item_id":"a","level":2,"max_level":20})");
    EXPECT_TRUE(marked());
    EXPECT_FALSE(tab->strengthenBtn->visible());
    EXPECT_TRUE(tab->cancleAutoBtn->visible());
    // The second is counted from the reply: at 990 ms nothing may have been sent, and the next 10
    // ms bring the request.
    advance(990);
    EXPECT_TRUE(sent.empty());
    advance(10);
    EXPECT_EQ(sent, (std::vector<std::string>{"strengthen a 0"}));
    // The cancel button stops the next one.
    sent.clear();
    reply.apply(R"({"item_id":1,"role_item_id":"a","level":3,"max_level":20})");
    click(tab->cancleAutoBtn);
    EXPECT_TRUE(tab->strengthenBtn->visible());
    EXPECT_FALSE(tab->cancleAutoBtn->visible());
    // Twice the waiting time of a request, so one that was only put off by the cancel would show
    // up here.
    advance(2000);
    EXPECT_TRUE(sent.empty());

    // Clear: the mark only.
    tab->checkBox->setSelected(false);
    // The mark of the earlier replies may still be there; without removing it the next check would
    // prove nothing.
    unmark();
    reply.apply(R"({"item_id":1,"role_item_id":"a","level":4,"max_level":20})");
    EXPECT_TRUE(marked());
    EXPECT_TRUE(tab->strengthenBtn->visible());
    advance(2000);
    EXPECT_TRUE(sent.empty());

    // Three levels to 10 (from 7): the label empty, then one level every 300 ms with the mark.
    reply.apply(R"({"item_id":1,"role_item_id":"a","level":7,"max_level":20})");
    // From 4 to 7 is a rise of three levels too and starts a count-up of its own. It has to run
    // out, 1200 ms, before the next reply, or its steps would mix with those checked below.
    advance(2000);
    tab->checkBox->setSelected(true);
    reply.apply(R"({"item_id":1,"role_item_id":"a","level":10,"max_level":20})");
    EXPECT_EQ(text(tab->strengthenLevelText), "");
    EXPECT_FALSE(tab->strengthenBtn->enabled());
    // From 7 to 10 the label reads "+8" after 300 ms, "+9" after 600 and "+10" after 900. The mark
    // is taken away before each step, so finding it again shows that the step itself put it there.
    for (const char* step : {"+8", "+9", "+10"}) {
        SCOPED_TRACE(step);
        unmark();
        advance(300);
        EXPECT_EQ(text(tab->strengthenLevelText), step);
        EXPECT_TRUE(marked());
        EXPECT_FALSE(tab->strengthenBtn->enabled());
    }
    // The last level is shown at 900 ms, but the button stays off for one more interval.
    advance(300);
    EXPECT_TRUE(tab->strengthenBtn->enabled()) << "at 1200 ms";
    // The box is still ticked, and two seconds are longer than the one second an automatic request
    // waits.
    advance(2000);
    EXPECT_TRUE(sent.empty()) << "no automatic strengthening after several levels";
}

TEST_F(StrengthenTabTest, ADegradeAsksUntilAnOKOfTheVisit) {
    // The piece below has a level and nobody wears it, which makes the button offer "Degrade"
    // instead of "Sell".
    ships();
    equipments(R"([{"item_id":1,"role_item_id":"a","level":3,"rare":1,"title":"Helm","sell_price":80}])");
    ASSERT_EQ(chosen(), "a");
    EXPECT_EQ(tab->sellBtn->label(), u"Degrade");
    sent.clear();
    click(tab->sellBtn);
    auto asked = alert();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->text()->htmlText().contains(u"Degrade")) << asked->text()->htmlText().toUtf8();
    EXPECT_TRUE(asked->text()->htmlText().toLowerCase().contains(u"000000")) << "rarity 1 in the colour of 11";
    answer(asked, 1);  // Cancel
    EXPECT_TRUE(sent.empty());
    click(tab->sellBtn);
    asked = alert();
    ASSERT_TRUE(asked) << "a Cancel asks again";
    answer(asked, 0);  // OK
    EXPECT_EQ(sent, (std::vector<std::string>{"degrade a"}));
    // The OK is remembered while the tab stays shown, so this click sends the request with no
    // dialog between. The earlier dialog has had its 300 ms to close, so alert() can find only a
    // new one.
    click(tab->sellBtn);
    EXPECT_FALSE(alert());
    EXPECT_EQ(sent, (std::vector<std::string>{"degrade a", "degrade a"})) << "the second goes at once";
    // Hidden and shown again: asks again.
    tab->hide();
    advance(400);
    tab->show();
    advance(400);
    ships();
    equipments(R"([{"item_id":1,"role_item_id":"a","level":3,"rare":5,"title":"Helm"}])");
    sent.clear();
    click(tab->sellBtn);
    asked = alert();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->text()->htmlText().toLowerCase().contains(u"f01f73")) << "rarity 5 in its own colour";
    answer(asked, 1);
    EXPECT_TRUE(sent.empty());
}

TEST_F(StrengthenTabTest, ASparePieceTurnsIntoSpiritAtOnceWithTheAutoSetting) {
    open({game::module::feature::FeatureName::FLEET_SPIRIT}, {});
    using game::module::gameUI::setting::AutoBuySettingManager;
    // With this setting on, the conversion is sent without its dialog. The piece has no level and
    // no ship, and the opened feature turns its button from "Sell" into "To spirit".
    AutoBuySettingManager::getInstance()->setAutoSetting(AutoBuySettingManager::ITEM_DECOMPOSE, AutoBuySettingManager::FUNCTION, true);
    ships();
    equipments(R"([{"item_id":1,"role_item_id":"a","spirit":30}])");
    ASSERT_EQ(chosen(), "a");
    EXPECT_EQ(tab->sellBtn->label(), u"To spirit");
    sent.clear();
    click(tab->sellBtn);
    EXPECT_EQ(sent, (std::vector<std::string>{"spirit a"}));
    // The setting belongs to a singleton. Left on, it would keep the dialog from opening in the
    // test that expects it.
    AutoBuySettingManager::getInstance()->removeAutoSetting(AutoBuySettingManager::ITEM_DECOMPOSE, AutoBuySettingManager::FUNCTION);
}

TEST_F(StrengthenTabTest, TheSellButtonSellsSparesRefusesWornPiecesAndAsksBeforeTheSpirit) {
    testsupport::FeedbackLog feedback;
    setText("710048", "Sell {0}?");
    setText("710026", "take it off");
    setText("1400411", "take it off first");
    ships();
    equipments(R"([{"item_id":1,"role_item_id":"worn","role_ship_id":"101"},{"item_id":1,"role_item_id":"spare","sell_price":80}])");
    sent.clear();
    // A worn piece: refused with a tip.
    main()->selectedEquipments(piece(R"({"item_id":1,"role_item_id":"worn","role_ship_id":"101"})"));
    // A piece on a ship can't be sold: the click gives just a tip, with neither a request nor a
    // dialog.
    click(tab->sellBtn);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(alert());
    // A spare one without the spirit feature: sold after the OK.
    main()->selectedEquipments(piece(R"({"item_id":1,"role_item_id":"spare","sell_price":80})"));
    click(tab->sellBtn);
    auto asked = alert();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->text()->htmlText().contains(u"Sell")) << asked->text()->htmlText().toUtf8();
    answer(asked, 1);
    EXPECT_TRUE(sent.empty()) << "Cancel sells nothing";
    // The Cancel left nothing behind, so the same button asks again and the OK then sells the
    // piece.
    click(tab->sellBtn);
    answer(alert(), 0);
    EXPECT_EQ(sent, (std::vector<std::string>{"sell spare"}));
    // With the spirit feature and the setting off: the conversion's own dialog.
    open({game::module::feature::FeatureName::FLEET_SPIRIT}, {});
    sent.clear();
    main()->selectedEquipments(piece(R"({"item_id":1,"role_item_id":"spare","spirit":30})"));
    // The automatic setting is off here, so the click opens the conversion's dialog, with the
    // piece's 30 spirit in its title, and sends nothing yet.
    click(tab->sellBtn);
    EXPECT_TRUE(sent.empty());
    using game::module::fleet::spirit::SpiritDecomposePanel;
    ASSERT_TRUE(SpiritDecomposePanel::exists());
    EXPECT_TRUE(SpiritDecomposePanel::existing()->titleText->htmlText().contains(u"30")) << "its spirit";
    // A worn piece with the spirit feature: the other tip.
    main()->selectedEquipments(piece(R"({"item_id":1,"role_item_id":"worn","role_ship_id":"101"})"));
    click(tab->sellBtn);
    EXPECT_TRUE(sent.empty());
    // Gives both tips time to appear. The first is from the refusal before the feature was open,
    // the second from the one after it, which has its own text.
    advance(3000);
    ASSERT_GE(feedback.lines.size(), 2u);
    EXPECT_NE(feedback.lines[0].find("take it off"), std::string::npos) << feedback.lines[0];
    EXPECT_NE(feedback.lines[1].find("take it off first"), std::string::npos) << feedback.lines[1];
}

TEST_F(StrengthenTabTest, TheTaskTargetHintAndTheWaysOut) {
    setText("110202", "Target: ");
    const auto& guide = game::module::task::TaskGuideManager::getInstance();
    // The target is an item's id, not a piece's: the spares are of item 7001, so whichever of them
    // is chosen shows the hint.
    guide->targetEquipmentId = 7001;
    guide->setTargetTitle(u"Gun");
    ships();
    equipments(spares(2));
    EXPECT_TRUE(tab->taskTargetText->htmlText().contains(u"Gun")) << tab->taskTargetText->htmlText().toUtf8();
    main()->selectedEquipments(piece(R"({"item_id":9,"role_item_id":"other"})"));
    EXPECT_EQ(tab->taskTargetText->htmlText(), u"") << "another piece: no hint, the target kept";
    EXPECT_EQ(guide->targetEquipmentId, 7001u);
    // An empty choice differs from another piece: choosing item 9 hides the hint and keeps the
    // target, choosing nothing also sets the target in the guide back to 0.
    main()->selectedEquipments(nullptr);
    EXPECT_EQ(guide->targetEquipmentId, 0u) << "nothing shown: the target forgotten";

    testsupport::openerCalls().clear();
    click(tab->toEquipBtn);
    // A piece at the role's level of 50 is refused on the click, and the refusal writes the
    // warning whose link is followed next. The link is "event:#", so its event carries the text
    // "#".
    main()->selectedEquipments(piece(R"({"item_id":1,"role_item_id":"a","level":50,"max_level":60})"));
    click(tab->strengthenBtn);
    tab->warningText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"#"));
    advance(10);
    const auto& calls = testsupport::openerCalls();
    ASSERT_EQ(calls.size(), 2u);
    // Checks just the beginning of the call; the rest of its arguments is left open.
    EXPECT_EQ(calls[0].rfind("showFleet:equipmentTab", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1], "showSkills:navigationTab|28");
}

TEST_F(StrengthenTabTest, TheCoolDownLine) {
    auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
    // The test keeps the record it hands to the model, so it can change its fields between cases
    // and have the tab read the new values.
    game::model::MainModelLocator::getInstance()->coolDown->enhance(record);
    // Plays the tick of the cool-down: the event carries the seconds left, while tokens and bound
    // are read from the record. That is why the cases fill the record before calling it.
    const auto update = [&](double seconds) {
        MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<game::mvc::control::MvcEvent>(u"enhanceCDUpdate", rt::Value(seconds)));
        advance(10);
    };
    const std::string time = game::utils::GameFormat::getTimeStringBySecond(90).toUtf8();
    // The colour depends on the seconds left against the bound: 90 against 90 already gives
    // 0xFF1E00, 90 against 100 gives 0x0B7200. A token total above zero adds "2/5" to the line and
    // leaves the colour rule as it is, 90 against 10 giving 0xFF1E00.
    struct Case {
        const char* name;
        std::uint32_t tokens, total, bound;
        double seconds;
        bool shown;
        std::string line;
        std::uint32_t colour;
    } cases[] = {
        {"ready", 0, 0, 100, 0, false, "", 0},
        {"at or above the bound", 0, 0, 90, 90, true, "Strengthening: " + time, 0xFF1E00},
        {"below the bound", 0, 0, 100, 90, true, "Strengthening: " + time, 0x0B7200},
        {"with tokens", 2, 5, 10, 90, true, "Strengthening 2/5 : " + time, 0xFF1E00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record->tokens = c.tokens;
        record->token_total = c.total;
        record->bound_time = c.bound;
        update(c.seconds);
        EXPECT_EQ(tab->coolDownText->visible(), c.shown);
        ASSERT_TRUE(tab->clearCDBtn);
        EXPECT_EQ(tab->clearCDBtn->visible(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(text(tab->coolDownText), c.line);
        EXPECT_EQ(tab->coolDownText->textColor(), c.colour);
        // The button follows the measured width of the text, so it moves as the line grows or
        // shrinks.
        EXPECT_EQ(tab->clearCDBtn->x(), tab->coolDownText->x() + tab->coolDownText->textWidth() + 4) << "paddingLeft 4";
    }
    // Its button opens the clear-cool-down dialog.
    tab->clearCDBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    advance(300);
    EXPECT_TRUE(game::module::gameUI::BuyCDPanel::exists());
    // Takes the test's record out of the model, which outlives this test.
    game::model::MainModelLocator::getInstance()->coolDown->enhance(nullptr);
}

TEST_F(StrengthenTabTest, TheShipFiltersAndTheirLists) {
    // No ship in the formation: the three fixed radios.
    ships(R"([{"role_ship_id":"102","title":"Sloop","slot":0}])");
    EXPECT_EQ(radios(), (std::vector<std::string>{"-2", "-1", "0"}));
    ships();
    // Brig stands in slot 5 and gets a radio of its own after "-2". Sloop has slot 0, so it gets
    // none and its pieces are found under "-1".
    EXPECT_EQ(radios(), (std::vector<std::string>{"-2", "101", "-1", "0"}));
    equipments(R"([{"item_id":1,"role_item_id":"a","role_ship_id":"101"},{"item_id":1,"role_item_id":"b","role_ship_id":"102"},
                   {"item_id":1,"role_item_id":"c"},{"item_id":1,"role_item_id":"d","role_ship_id":"101"}])");
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c", "d"})) << "-2: all, in the map's order";
    struct Case {
        const char* filter;
        std::vector<std::string> listed;
    } cases[] = {{"101", {"a", "d"}}, {"-1", {"b"}}, {"0", {"c"}}, {"-2", {"a", "b", "c", "d"}}};
    // Going from filter to filter also shows that the choice isn't carried over: "d" is on ship
    // 101 as well, but the first piece of the new list is chosen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        filter(c.filter);
        EXPECT_EQ(listed(), c.listed);
        EXPECT_EQ(chosen(), c.listed.front()) << "the first chosen";
    }
    // A ship radio's label still chosen after the row is rebuilt.
    filter("101");
    ships();
    for (int i = 0; i < tab->itemRadioList()->numChildren(); ++i) {
        auto r = rt::as<StrengthenRaido>(tab->itemRadioList()->getChildAt(i));
        EXPECT_EQ(r->radio()->selected(), radios()[i] == "101") << radios()[i];
    }
}

TEST_F(StrengthenTabTest, PagesAndTheChoiceOverEquipmentChanges) {
    ships();
    struct Case {
        int n;
        int pages;
    } cases[] = {{12, 1}, {13, 2}};
    // A page holds 12 cells, so the 13th piece is the first that needs a second page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        equipments(spares(c.n));
        EXPECT_EQ(tab->page()->pageNum(), c.pages);
    }
    // The spares are worn by nobody, so the filter for ships outside the formation finds nothing.
    filter("-1");
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(tab->page()->pageNum(), 1) << "none: one page";
    filter("-2");
    // A strengthening on page 2 keeps page 2 and the same piece.
    equipments(spares(13));
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    advance(10);
    ASSERT_EQ(listed(), (std::vector<std::string>{"p12"}));
    EXPECT_EQ(chosen(), "p12");
    // The reply puts a new object with the same id into the map. The tab must stay on page 2, find
    // "p12" again by its id and choose the new object; keeping the old one would show level 1.
    StrengthenReply().apply(R"({"item_id":7001,"role_item_id":"p12","level":2,"max_level":20})");
    EXPECT_EQ(tab->page()->currentPage(), 2);
    EXPECT_EQ(chosen(), "p12");
    EXPECT_EQ(main()->selectedEquipments()->level, 2u) << "the new object";
    // A sale: the first cell; a spirit conversion's reply: the last, and the flag cleared.
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 1));
    advance(10);
    // Chooses "p4", which is missing from the next map. A chosen piece that is gone gives way to
    // the first cell, "x".
    tap(4);
    equipments(R"([{"item_id":1,"role_item_id":"x"},{"item_id":1,"role_item_id":"y"},{"item_id":1,"role_item_id":"z"}])");
    EXPECT_EQ(chosen(), "x");
    // Chooses "y", the piece the conversion is about to take away. With the flag set the choice
    // falls on the last cell, "z", where a sale would have given "x".
    tap(1);
    game::commands::fleet::spirit::SpiritConversionCommand::IS_CONVERSION = true;
    equipments(R"([{"item_id":1,"role_item_id":"x"},{"item_id":1,"role_item_id":"z"}])");
    EXPECT_EQ(chosen(), "z");
    // The flag counts for one change of the map; if it stayed set, the next sale would be treated
    // as a conversion.
    EXPECT_FALSE(game::commands::fleet::spirit::SpiritConversionCommand::IS_CONVERSION);
    // Nothing left: no choice, the buttons off.
    equipments(R"([{"item_id":1,"role_item_id":"x","role_ship_id":"101"}])");
    filter("0");
    EXPECT_EQ(chosen(), "none");
    EXPECT_FALSE(tab->strengthenBtn->enabled());
    EXPECT_FALSE(tab->sellBtn->enabled());
}

TEST_F(StrengthenTabTest, AMapBeforeTheFiltersWaitsForThem) {
    // The ships are still null here, so there is no filter to list by. The map is kept, and the
    // arrival of the ships fills the list and chooses the first piece without the map being sent
    // again.
    equipments(spares(3));
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(chosen(), "none");
    ships();
    EXPECT_EQ(listed(), (std::vector<std::string>{"p0", "p1", "p2"}));
    EXPECT_EQ(chosen(), "p0");
}

TEST_F(StrengthenTabTest, ASecondTapOpensTheOptionMenuAnotherCellOrTheStageClosesIt) {
    ships();
    equipments(spares(3));
    ASSERT_EQ(chosen(), "p0");
    // "p0" was chosen when the list was filled, so the first tap by hand is already the second
    // choice of it and opens the menu.
    tap(0);
    EXPECT_EQ(menu(), "setDisplay_0");
    // A tap on another cell does two things, closing the menu and choosing the piece, but it
    // doesn't open a menu for it. That takes one more tap.
    tap(1);
    EXPECT_EQ(menu(), "");
    EXPECT_EQ(chosen(), "p1");
    tap(1);
    EXPECT_EQ(menu(), "setDisplay_0");
    stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    advance(10);
    EXPECT_EQ(menu(), "");
    // Off the stage, the tab hears the stage's clicks no more.
    tap(1);
    ASSERT_EQ(menu(), "setDisplay_0");
    // Leaving the stage must take the tab's listener off it, so the click sent there no longer
    // closes the menu.
    stage()->removeChild(tab);
    stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    advance(10);
    EXPECT_EQ(menu(), "setDisplay_0");
    // Put back so that TearDown finds the tab on the stage, as in the other tests.
    stage()->addChild(tab);
}

TEST_F(StrengthenTabTest, TheFormationPictureOfTheChosenShip) {
    ships();
    equipList()->formation(game::vo::fleet::FormationSimpleVO::getInstanceByObject(testsupport::json(
        R"({"formation_id":1,"title":"Line","introduction":"In a row","slots":[{"slot":1,"open":"true"},
            {"slot":2,"open":"false"},{"slot":5,"open":"true"}]})")));
    equipments(R"([{"item_id":1,"role_item_id":"a","role_ship_id":"101"}])");
    ASSERT_TRUE(tab->fleetBG);
    // The chosen piece is on a ship in the formation, yet the filter is still "-2": the picture
    // follows the filter, not the piece.
    EXPECT_FALSE(tab->fleetBG->visible());
    filter("101");
    ASSERT_TRUE(tab->fleetBG->visible());
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(tab->fleetBG)->toolTip(), u"Line\nIn a row");
    // Slots 1, 2 and 5 are part of the formation and stand on frame 2, the other six on frame 1.
    // Slot 1 is open and has no filter, slot 2 is closed and grey, and slot 5, where Brig stands,
    // has the colour of the chosen ship.
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        auto slot = rt::as<rt::MovieClip>(tab->fleetBG->getChildByName(u"slot" + rt::numberToString(n)));
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->currentFrame(), n == 1 || n == 2 || n == 5 ? 2 : 1);
        const auto filters = slot->filters();
        // A slot without filters may give null instead of an empty array; both count as 0.
        const std::size_t count = filters ? filters->length() : 0;
        EXPECT_EQ(count, n == 2 || n == 5 ? 1u : 0u);
        const auto grey = game::effects::ASStyle::GRAY_FILTER()->values();
        const auto filter = count ? filters->get(0).as<rt::ColorMatrixFilter>() : nullptr;
        if (n == 2) { EXPECT_TRUE(filter && filter->values() == grey) << "closed: grey"; }
        if (n == 5) {
            ASSERT_TRUE(filter);
            EXPECT_NE(filter->values(), grey);
            // In the matrix, rows of five values, index 0 is the share of red that goes into red
            // and index 5 the share that goes into green. The larger second one means the slot is
            // tinted green.
            EXPECT_GT(filter->values()[5], filter->values()[0]) << "the ship's: green";
        }
    }
    for (const char* f : {"-2", "-1", "0"}) {
        // Goes back to the ship first, so that each of the three filters has to hide a picture
        // that was showing.
        filter("101");
        filter(f);
        EXPECT_FALSE(tab->fleetBG->visible()) << f;
    }
}

TEST_F(StrengthenTabTest, DestroyedWithItsTimersPendingAndItsBindingsStarted) {
    ships();
    equipments(R"([{"item_id":1,"role_item_id":"a","level":7,"max_level":20}])");
    tab->checkBox->setSelected(true);
    StrengthenReply reply;
    // One level with the box ticked leaves the automatic request waiting. The next reply, from 8
    // to 11, adds a count-up of three steps and the moment the button comes on again, so at least
    // four timers are pending.
    reply.apply(R"({"item_id":1,"role_item_id":"a","level":8,"max_level":20})");
    reply.apply(R"({"item_id":1,"role_item_id":"a","level":11,"max_level":20})");
    EXPECT_GE(tab->pendingTimers(), 4u);
    // The stage and the test both let go of the tab, which must be enough to destroy it while its
    // timers still wait.
    stage()->removeChild(tab);
    tab = nullptr;
    sent.clear();
    // Longer than the request's one second and the count-up's 1200 ms, so a timer that outlived
    // the tab would fire here. The new map then does the same for the bindings to the model.
    advance(3000);
    equipments(spares(2));
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(StrengthenTab::instance());
}

}  // namespace
