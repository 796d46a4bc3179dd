// The option pop-up panel: the chat's menus and their entries, the clears, the placement, the
// app build's scale and the emoticon palette, built from a layout of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/main/MainVO.h"
#include "game/model/MainModelLocator.h"
#include "rt/InputDriver.h"
#include "rt/DynObject.h"
#include "rt/InteractiveObject.h"
#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

using game::module::gameUI::chatnew::ChatNew;
using game::module::gameUI::chatnew::ChatUserOptionTipPanel;

static_assert(ClosedSingleton<ChatUserOptionTipPanel>);

namespace {

// width N = 100 + N, height N = 200 + N.
const char16_t* kLayout = uR"(<GameUI><chatNew><input inity="190" initHeight="4"/>
  <chatUserOptionTipPanel>
    <displayObject view="OptionsBg" name="optionBG"/>
    <optionText padding="22" property='{"x": 10}'/>
    <list property='{"x": 8, "y": 8}'/>
    <config width1="101" height1="201" width2="102" height2="202" width3="103" height3="203" width4="104"
            height4="204" width5="105" height5="205" width6="106" height6="206" width7="107" height7="207"
            width8="108" height8="208" width9="109" height9="209" width11="111" height11="211" width12="112"
            height12="212" width13="113" height13="213" width14="114" height14="214"/>
  </chatUserOptionTipPanel></chatNew></GameUI>)";

class ChatUserOptionTipPanelTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        setStageSize(1000, 600);
        // One symbol per face: the palette test expects 25 grid children, which matches eip1 to
        // eip25 here.
        defineSymbols(R"([{"name": "OptionsBg", "kind": "Sprite", "bounds": [0, 0, 100, 100]},
                          {"name": "eip{1..25}", "kind": "MovieClip", "bounds": [0, 0, 24, 24]}])");
        // The layout, symbols, stage size and texts are all in place before the panel is fetched
        // below, so whatever it reads while being built comes from this fixture.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(kLayout);
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"200808", "Private"}, {"200809", "Info"}, {"200810", "Friend"}, {"200857", "Block"},
                 {"200858", "Unblock all"}, {"200863", "Copy"}, {"200813", "Clear"}, {"200803", "World"},
                 {"200804", "Guild"}, {"200806", "Personal"}, {"200876", "Share"}, {"1400367", "Decompose"},
                 {"610099", "Show"}, {"610097", "Dismiss"}, {"200390", "Lock"}, {"200391", "Unlock"}})
            setText(id, text);
        // Private chat is on by default. With it off, the chat menus lose one entry each and their
        // backgrounds shrink, so the tests that count entries rely on this.
        game::common::CommonNew::canPrivateChat() = true;
        panel = ChatUserOptionTipPanel::getInstance();
    }
    // Names of the visible children in display order, without the background. A hidden entry and a
    // removed one look the same here; tests that care about leftovers check numChildren() instead.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < panel->numChildren(); ++i) {
            auto child = panel->getChildAt(i);
            if (child != panel->optionBG && child->visible()) names.push_back(child->name().toUtf8());
        }
        return names;
    }
    // A child that is not a text field reads as "(none)", so a wrong menu fails with a readable
    // comparison instead of a null access.
    std::string label(const char16_t* name) const {
        auto field = rt::as<rt::TextField>(panel->getChildByName(name));
        return field ? field->text().toUtf8() : "(none)";
    }
    rt::Ref<ChatUserOptionTipPanel> panel;
};

TEST_F(ChatUserOptionTipPanelTest, TheChatMenusFollowPrivateChat) {
    for (bool canPrivate : {true, false}) {
        SCOPED_TRACE(canPrivate ? "private chat" : "no private chat");
        game::common::CommonNew::canPrivateChat() = canPrivate;
        // Both passes use the same panel, so the entries of the first pass must go before the
        // second builds its menu with the other setting.
        panel->clear();
        panel->clearUserOption();
        panel->initUserOptionTipPanel();
        if (canPrivate) {
            EXPECT_EQ(entries(), (std::vector<std::string>{"userOption_0", "userOption_1", "userOption_2", "userOption_3",
                                                           "userOption_4", "userOption_5"}));
            EXPECT_EQ(label(u"userOption_0"), "Private");
            // Rows start 5 below the top and each adds its own height, so the second entry lies at
            // 5 plus one row.
            EXPECT_EQ(panel->getChildByName(u"userOption_1")->y(), 5 + panel->getChildByName(u"userOption_1")->height());
        } else {
            // Without private chat the first entry is left out but the others keep their numbers,
            // so names run from userOption_1. That entry moves up into the first row, at y 5.
            EXPECT_EQ(entries(), (std::vector<std::string>{"userOption_1", "userOption_2", "userOption_3", "userOption_4",
                                                           "userOption_5"}));
            EXPECT_EQ(label(u"userOption_1"), "Info");
            EXPECT_EQ(panel->getChildByName(u"userOption_1")->y(), 5);
        }
        EXPECT_EQ(panel->optionBG->width(), 101);
        // The layout's height1 is 201 for the full menu. One entry less takes 25 off, giving 176,
        // while the width stays at 101.
        EXPECT_NEAR(panel->optionBG->height(), canPrivate ? 201 : 176, 0.01);
        EXPECT_TRUE(panel->isShow());

        struct Menu {
            void (ChatUserOptionTipPanel::*build)();
            double height;  // with private chat
        };
        // The three channel menus are built one after another with no clear between them, the
        // first on top of the user menu. Each must therefore replace what was there, or the entry
        // lists below would hold foreign names.
        for (const auto& m : {Menu{&ChatUserOptionTipPanel::initChatSendChannelOption, 203},
                              Menu{&ChatUserOptionTipPanel::initBattleShareChannelOption, 204},
                              Menu{&ChatUserOptionTipPanel::initReportBattleShareChannelOption, 204}}) {
            (*panel.*m.build)();
            // C4 is the entry that depends on private chat. Without it the expected heights are
            // 203 - 25 = 178 and 204 - 25 = 179.
            EXPECT_EQ(entries(), canPrivate ? (std::vector<std::string>{"C0", "C2", "C4"}) : (std::vector<std::string>{"C0", "C2"}));
            EXPECT_EQ(label(u"C2"), "Guild");
            EXPECT_NEAR(panel->optionBG->height(), m.height - (canPrivate ? 0 : 25), 0.01);
        }
    }
}

TEST_F(ChatUserOptionTipPanelTest, TheClearsRemoveTheirOwnEntriesOnly) {
    panel->initChatSetOptionTipPanel();
    panel->clearUserOption();
    EXPECT_EQ(entries(), std::vector<std::string>{"setOption_0"}) << "another menu stays";
    EXPECT_EQ(label(u"setOption_0"), "Clear");

    // The row-0 clears leave the second row until a whole clear.
    game::model::MainModelLocator::getInstance()->main->selectBless(rt::make<game::vo::church::BlessVO>());
    // A blessing is selected in the model before the blessing case of the table builds its menu.
    struct Case {
        const char* what;
        // The build step is a callable because two of the builders take an argument and one does
        // not; the clear is a plain member pointer.
        std::function<void()> build;
        void (ChatUserOptionTipPanel::*clearRow)();
        std::string second;
    };
    for (const auto& c : {Case{"equipment", [&] { panel->initDisplayOptionTipPanel(true); },
                               &ChatUserOptionTipPanel::clearSetDisplayOption, "setDisplay_1"},
                          Case{"partner", [&] { panel->initDisplayPartnerOptionTipPanel(true); },
                               &ChatUserOptionTipPanel::clearSetDisplayPartnerOption, "setDisplayPartner_1"},
                          Case{"blessing", [&] { panel->initDisplayBlessingOptionTipPanel(); },
                               &ChatUserOptionTipPanel::clearSetDisplayBlessingOption, "setDisplayBless_1"}}) {
        c.build();
        // From the second case on, the panel still holds the previous case's second row. Finding
        // exactly two entries shows that building a menu also drops what another menu left behind.
        ASSERT_EQ(entries().size(), 2u) << c.what;
        (*panel.*c.clearRow)();
        EXPECT_EQ(entries(), std::vector<std::string>{c.second}) << c.what;
    }

    // Every click on the stage clears the panel: after many only the background stays.
    for (int i = 0; i < 1000; ++i) panel->clear();
    EXPECT_EQ(panel->numChildren(), 1) << "only the background stays";
    EXPECT_EQ(panel->getChildAt(0), panel->optionBG);
    EXPECT_EQ(panel->optionBG->name(), u"optionBG");
    EXPECT_EQ(panel->optionNum, 1) << "the count of the last clear routine";
}

TEST_F(ChatUserOptionTipPanelTest, PlacementAtAPointBesideThePointerAndInsideTheStage) {
    struct Case {
        const char* what;
        std::int32_t px, py;   // the requested point
        double mx, my;         // the pointer
        double x, y;           // where the panel's top-left goes (-1: flush with the stage's edge)
    };
    // Without a point, the panel goes 15 right of and 10 below the pointer: (50, 60) gives (65,
    // 70). A zero in either coordinate discards the whole point, not just that half. From (990,
    // 590) the offset would give (1005, 600), outside the 1000 by 600 stage, so the panel is
    // pushed back flush with both edges.
    for (const auto& c : {Case{"a point", 200, 300, 50, 50, 200, 300},
                          Case{"x 0 is no point", 0, 300, 50, 60, 65, 70},
                          Case{"y 0 is no point", 200, 0, 50, 60, 65, 70},
                          Case{"the bottom-right corner", 0, 0, 990, 590, -1, -1}}) {
        input().move(c.mx, c.my);
        // The point has to be set before the menu is built, because the show that follows uses it
        // up.
        panel->setOptionToPosition(c.px, c.py);
        panel->initChatSetOptionTipPanel();
        advance(400);
        // The flush position is worked out after the show, since the panel's size depends on the
        // menu just built.
        const double x = c.x < 0 ? game::common::CommonNew::gameStageWidth() - panel->width() : c.x;
        const double y = c.y < 0 ? game::common::CommonNew::gameStageHeight() - panel->height() : c.y;
        EXPECT_EQ(panel->x(), x) << c.what;
        EXPECT_EQ(panel->y(), y) << c.what;
    }
    // Every show forgets its point.
    input().move(50, 60);
    panel->initChatSetOptionTipPanel();
    // No point was set for this show, so the pointer decides again: 50 + 15 = 65.
    EXPECT_EQ(panel->x(), 65);
}

TEST_F(ChatUserOptionTipPanelTest, AnAppMenuTakesTheGameScaleUntilTheNextClear) {
    // SetUp built the panel in web mode, so the build and the scale change under an existing
    // panel. The expected 1.5 can therefore only come from the scale being read when a menu is
    // built.
    app();
    game::common::Common::game_ui_scale() = 1.5;
    panel->clear();
    panel->clearUserOption();
    panel->initUserOptionTipPanel();
    EXPECT_EQ(panel->scaleX(), 1.5);
    panel->clear();
    EXPECT_EQ(panel->scaleX(), 1);
    panel->clearChatSetOption();
    panel->initChatSetOptionTipPanel();
    EXPECT_EQ(panel->scaleX(), 1) << "the settings menu is not app-scaled";
    // Built straight over the unscaled settings menu with no clear between, so the ship menu has
    // to set the scale itself.
    panel->initDisplayShipOptionTipPanel();
    EXPECT_EQ(panel->scaleY(), 1.5) << "the ship menu is";
}

// The ship menu's middle entry opens the ship's detail, and reads so in each bundled language.
TEST_F(ChatUserOptionTipPanelTest, TheShipMenuOffersTheShipsDetail) {
    for (const auto& [language, detail] : {std::pair{"en", "Details"}, std::pair{"zh_cn", "详情"}}) {
        SCOPED_TRACE(language);
        // The texts are replaced before the menu is rebuilt, because the same panel serves both
        // languages and must not keep the labels of the first pass.
        for (const char* id : {"200876", "380016", "1200002"}) setText(id, testsupport::bundledText(language, id));
        panel->clear();
        panel->initDisplayShipOptionTipPanel();
        EXPECT_EQ(label(u"setDisplayShip_1"), detail);
    }
}

TEST_F(ChatUserOptionTipPanelTest, ThePaletteGridIsFilledFromTheChatsEmoticons) {
    auto chat = ChatNew::getInstance();
    panel->appInitChatEipOption();
    ASSERT_TRUE(panel->_list);
    // A comparison of pointers: the grid works on the chat's own map, not on a copy of it.
    EXPECT_EQ(panel->_list->data().get(), static_cast<game::utils::IHashMap*>(chat->eipData().get()));
    EXPECT_EQ(panel->_list->numChildren(), 25);
    EXPECT_FALSE(panel->isShow()) << "built, not shown";
    EXPECT_FALSE(panel->_closeBtn);
    // The palette takes its background from the layout's fifth size pair, so its width is 105.
    EXPECT_EQ(panel->optionBG->width(), 105);

    panel->initChatEipOption();
    EXPECT_TRUE(panel->isShow());
    EXPECT_FALSE(panel->_closeBtn) << "the web build has no close button";
    panel->clear();
    // Only the grid's reference to the map is dropped. The list itself stays, so its data has to
    // be set again before the palette is next used.
    EXPECT_FALSE(panel->_list->data()) << "a clear cuts the grid's data";
}

TEST_F(ChatUserOptionTipPanelTest, AWebPaletteClickInsertsTheFaceAndCloses) {
    auto chat = ChatNew::getInstance();
    ui->gameUILayer->addChild(chat);
    // The chosen face goes into the chat's input field, so the chat window has to be on its layer
    // and shown before the click.
    chat->show();
    input().move(100, 100);
    panel->clear();
    panel->initChatEipOption();
    advance(400);
    ASSERT_TRUE(panel->_list);
    // Child indexes start at 0, so index 2 is the third face. Its code counts from 1 with two
    // digits, hence "/:03" below.
    auto third = rt::as<rt::DisplayObject>(panel->_list->getChildAt(2));
    ASSERT_TRUE(third);
    input().clickOn(*rt::as<rt::InteractiveObject>(third));
    EXPECT_EQ(chat->input()->sendContent(), u"/:03");
    EXPECT_FALSE(panel->isShow()) << "the palette closes after the choice";
}

TEST_F(ChatUserOptionTipPanelTest, TheChatMenusEntriesReachTheWindow) {
    auto chat = ChatNew::getInstance();
    ui->gameUILayer->addChild(chat);
    chat->show();
    auto line = rt::make<rt::DynObject>();
    line->set(u"channel", 1);
    line->set(u"body", u"0|hi");
    line->set(u"name", u"ann");
    chat->ShowMsg(rt::Value(line));
    // Makes sure there is a line to clear; otherwise the later check for 0 children would pass
    // without the entry doing anything.
    ASSERT_GT(chat->msgContainer()->numChildren(), 0);
    // Clicks an entry by its full path of names, after waiting for the fade-in. The path grows
    // from the entry outwards: the panel's name goes in front, then each parent's, stopping before
    // the stage.
    auto clickEntry = [&](const char16_t* entry) {
        advance(400);
        rt::String path = entry;
        for (rt::Ref<rt::DisplayObject> o = panel; o && o != stage(); o = o->parent()) path = o->name() + u"." + path;
        input().clickOn(path);
    };
    panel->initChatSetOptionTipPanel();
    clickEntry(u"setOption_0");
    EXPECT_EQ(chat->msgContainer()->numChildren(), 0) << "the settings entry clears the lines";
    EXPECT_FALSE(panel->isShow());
    panel->initChatSendChannelOption();
    clickEntry(u"C4");
    // The digit in the entry's name is the channel that gets selected: C4 gives 4.
    EXPECT_EQ(chat->sendChannelId, 4u);
    EXPECT_FALSE(panel->isShow());
}

TEST_F(ChatUserOptionTipPanelTest, APanelDestroyedWhileShownLeavesNothingBehind) {
    panel->initChatSetOptionTipPanel();
    advance(400);  // the fade-in holds its target until it ends
    // The display list, the fixture and the singleton registry each hold the panel. All three must
    // let go before the weak reference can come up empty; the fade-in, a fourth holder, has
    // already ended.
    panel->parent()->removeChild(panel);
    const rt::Weak<ChatUserOptionTipPanel> gone(panel);
    panel.reset();
    rt::Singletons::drop<ChatUserOptionTipPanel>();
    ASSERT_FALSE(gone.lock());
    // A click on the stage normally clears the panel, so a listener that outlived it would run
    // here on a destroyed object. The extra second gives any leftover timer or tween time to fire.
    input().move(10, 10);
    input().click(10, 10);
    advance(1000);
    // With the singleton dropped, this call creates a fresh panel, which must still build a menu
    // normally.
    auto again = ChatUserOptionTipPanel::getInstance();
    again->initDisplayOptionTipPanel();
    EXPECT_TRUE(again->getChildByName(u"setDisplay_0"));
}

}  // namespace
