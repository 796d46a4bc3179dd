// Each toolkit widget built from content/: its styles from Component.xml, its skins from the
// libraries' symbol catalogues, with no missing skin, style key or "error id_" text.
#include <gtest/gtest.h>

#include "game/common/StaticData.h"
#include "game/components/CheckBox.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/achievement/Achievement.h"
#include "game/module/achievement/EquipAchievementItem.h"
#include "game/module/achievement/EquipAchievementTab.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "rt/Array.h"
#include "game/module/church/AddtionTab.h"
#include "game/module/corsair/ArrestWarrantRecordInfo.h"
#include "game/module/corsair/ArrestWarrantRecordItem.h"
#include "game/module/corsair/Corsair.h"
#include "game/module/corsair/CorsairCDSprite.h"
#include "game/module/corsair/CorsairInfoSprite.h"
#include "game/module/corsair/CorsairShip.h"
#include "game/module/church/BlessTab.h"
#include "game/module/church/Church.h"
#include "game/module/church/FragmentComposeTab.h"
#include "game/module/navigate/BossHarborToolTip.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/TextTime.h"
#include "game/components/ToolTip.h"
#include "game/display/GameTextField.h"
#include "game/ui/GameButton.h"
#include "game/utils/Initialization.h"
#include "rt/MouseEvent.h"
#include "game/commands/item/item/ItemReplies.h"
#include "game/module/item/ItemsTab.h"
#include "rt/SimpleButton.h"
#include "game/module/TipBg.h"
#include "rt/InputDriver.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/Reflection.h"
#include "support/JsonResource.h"
#include "support/UiFixture.h"
// Check boxes, radio buttons, pager, scroll bars.
#include "game/common/Constants.h"
#include "game/components/MyScrollBar.h"
#include "game/components/RadioButton.h"
#include "game/ui/Page1.h"
#include "game/ui/VScrollBar2.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
// Pictures and frame animations.
#include "game/components/GameLoader.h"
#include "game/display/GameMovieClip.h"
#include "game/ui/Pic.h"
// Windows, panels and the NPC figure.
#include "game/common/CommonNew.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/module/NpcContainer.h"
#include "game/module/SinglePanel.h"
#include "game/module/SinglePanel1.h"
#include "game/module/TabWindow.h"
#include "rt/Bitmap.h"
// Alerts, request overlay, loading screens.
#include <pugixml.hpp>

#include "assets/Symbols.h"
#include "game/common/Common.h"
#include "game/components/Alert.h"
#include "game/components/Alert2.h"
#include "game/module/PayPanel.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyCoinStarPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/ChangeNamePanel.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/module/gameUI/TreasureMapCertainPanel.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/StarsItemSimpleVO.h"
#include "rt/TextField.h"
#include "game/module/monitor/MonitorItems.h"
#include "game/module/monitor/MonitorTabs.h"
#include "game/module/monitor/MonitorWindow.h"
#include "rt/kit/GBox.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/ui/main/LoadBar.h"
#include "game/ui/main/Loading.h"
#include "game/ui/main/RequestModalMovie.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
// The HUD widgets.
#include "game/components/velmarComponents/List.h"
#include "game/module/gameUI/AppChangeIdPanel.h"
#include "game/module/gameUI/FCMToolTip.h"
#include "game/module/gameUI/FCMView.h"
#include "game/module/gameUI/PeeragesUpdatePanel.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/uncharted/UnchartedBtnScene.h"
#include "game/module/uncharted/UnchartedChestToolTip.h"
#include "game/module/uncharted/UnchartedHarvestPanel.h"
#include "game/module/uncharted/UnchartedToolTip.h"
#include "game/module/uncharted/UnchartedTopBar.h"
#include "game/module/task/DailyTaskTab.h"
#include "game/module/task/MainTaskTab.h"
#include "game/module/task/TaskItem.h"
#include "game/module/task/TaskListItems.h"
#include "game/vo/PageData.h"
#include "game/vo/task/DailyTaskVO.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/NoticeBoard.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/AppGoToWebGamePanel.h"
#include "game/module/gameUI/MovieNumberLabel.h"
#include "game/module/gameUI/PlayerInfoDialog.h"
#include "game/module/gameUI/chatnew/notify/SystemNotify.h"
#include "game/module/gameUI/BottomToolsBar.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementWindow.h"
#include "game/module/gameUI/chatnew/notify/NotifyItem.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/BulletinVO.h"
#include "game/module/gameUI/chatnew/textGo/TextGo.h"
#include "game/utils/NotifyManager.h"
// The tool tips, the icon cell and the rarity mark.
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/HarborInforToolTip.h"
#include "game/module/gameUI/InfoOneLineTipPanel.h"
#include "game/module/exchange/HarborGoodsListItem.h"
#include "game/module/exchange/MarketItem.h"
#include "game/module/exchange/NewSeaExchangeRolePanel.h"
#include "game/module/exchange/PopularsTab.h"
#include "game/module/exchange/PopulerRankItem.h"
#include "game/module/exchange/ShipGoodListItem.h"
#include "game/module/exchange/ShopPanel.h"
#include "game/module/exchange/ShopShelfItem.h"
#include "game/module/exchange/exchange/ExchangeTipPanel.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/module/exchange/exchange/GoodsBoxSimple.h"
#include "game/module/exchange/exchange/ShipGoodsBox.h"
#include "game/vo/exchange/ShopInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/module/gameUI/MagicTipPanel.h"
#include "game/module/gameUI/MouseTipPanel.h"
#include "game/module/gameUI/OnLineGiftToolTip.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/RewardTipPanel.h"
#include "game/module/gameUI/ShipTipPanel.h"
#include "game/module/gameUI/BlessChangeTipPanel.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/gameUI/ItemTip.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/partners/AddPartnersNumber.h"
#include "game/module/partners/JobTipPanel.h"
#include "game/module/partners/JobsItem.h"
#include "game/module/partners/PartnerUserWindow.h"
#include "game/module/partners/PostItem.h"
#include "game/module/partners/PostTab.h"
#include "game/module/partners/TraingRaido.h"
#include "game/module/partners/TrainBookSprite.h"
#include "game/module/partners/TrainPotentialPanel.h"
#include "game/module/partners/TrainStudyPanel.h"
#include "game/module/partners/TrainingTab.h"
#include "game/components/MyComboBox.h"
#include "game/module/item/EquipInheritItem.h"
#include "game/module/item/EquipInheritTab.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/assistent/AssistentActivityItem.h"
#include "game/module/assistent/AssistentItem.h"
#include "game/module/assistent/AssistentTab.h"
#include "game/module/assistent/GiftCardTab.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/module/item/ItemList.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/module/gameUI/ShipSpaceItem.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipSkillSprite.h"
#include "game/module/shipyard/ShowNewShipNotifyPanel.h"
#include "game/module/shipyard/shipbuilding/ShipBuildingTab.h"
#include "game/module/shipyard/inherit/ShipInheritItem.h"
#include "game/module/shipyard/inherit/ShipInheritTab.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/module/gameUI/SkillToolTip.h"
#include "game/module/gameUI/SpiritCardToolTip.h"
#include "game/vo/VOUtil.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/module/gameUI/ToolTipPanel.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/FCMVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/skills/SkillVO.h"
#include "game/module/skills/SkillIconTip.h"
#include "game/module/skills/Skills.h"
#include "game/module/skills/SkillsTab.h"
#include "game/module/inn/SailorsTab.h"
#include "game/module/inn/GoldRefreshPartnerPanel.h"
#include "game/module/fleet/spirit/SpiritDecomposePanel.h"
#include "game/module/fleet/spirit/SpiritItem.h"
#include "game/module/fleet/spirit/SpiritItem1.h"
#include "game/module/fleet/spirit/SpiritTab.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/module/inn/MustGetRaido.h"
#include "game/module/inn/PartnerTab.h"
#include "game/module/inn/RecruitPartnerItem.h"
#include "game/model/InnModelLocator.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "support/Json.h"
// The QQ platform's gift panels and activity icons.
#include "game/module/gameUI/QQDailyGiftPanel.h"
#include "game/module/gameUI/QQGiftItem.h"
#include "game/module/gameUI/QQNewGiftPanel.h"
#include "game/module/gameUI/worldActivity/qq/QQDailyGift.h"
#include "game/module/gameUI/worldActivity/qq/QQInvite.h"
#include "game/module/gameUI/worldActivity/qq/QQNewGift.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "support/QQFixture.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuViewMatchPanel.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/WorldGameVO.h"

namespace {

// A tabbed window of two tabs, as a feature window builds itself.
class ContentTabWindow : public game::module::TabWindow {
    RT_CLASS(ContentTabWindow, game::module::TabWindow)
public:
    // The order of the two calls fixes the tab indexes: Formation is 0 and Battle is 1. The window
    // test reads the tab button at index 1 and expects the title Battle, so another panel must be
    // added after these two or that lookup changes too.
    ContentTabWindow() : TabWindow(u"Fleet", u"npc_captain", game::common::WindowName::FLEET_WINDOW) {
        // The panels are bare sprites with nothing in them. The window test looks at the frame,
        // the close button and the tab buttons, so the pages need no content of their own.
        addPanel(rt::make<game::display::GameSprite>(), game::common::WindowName::FLEET_FORMATION_TAB, u"Formation", u"");
        addPanel(rt::make<game::display::GameSprite>(), game::common::WindowName::SKILLS_BATTLE_TAB, u"Battle", u"");
    }
};
// The class table stays empty because the window adds no fields that a layout would have to store
// by name.
RT_DEFINE_CLASS(ContentTabWindow, "tests.ContentTabWindow") {}

// Shared ground for the tests below. SetUp gives each of them the styles, the UI library and the
// guide document. A test then adds the libraries and layout documents of its own views, builds
// those views, and at the end looks at two records: the log lines and the list of text ids that
// were asked for and not found. A skin or text absent from the content shows up in one of these
// even when no expectation names it.
class ToolkitContentTest : public UiFixture {
protected:
    // Runs before each test. The base set-up comes first, since the steps after it work on what
    // the base fixture has prepared.
    void SetUp() override {
        UiFixture::SetUp();
        // Fills the style table that config->getStyle answers from. TipBackground and Buttons read
        // styles without any further set-up, so this has to happen here and not in the single
        // tests.
        loadContentStyles();
        // The UI library is common to the tests; further libraries are defined by the test that
        // needs them, before the first widget that wears one of their skins is made.
        defineContentLibrary("assets/swf/UI.swf", "UI");
        // The views ask the guide for checks: it reads the bundled guide document.
        game::common::Constants::UIC_GUIDE() =
            rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Guide.xml"));
    }
    // The start-up libraries, the texts of the English table and the game-UI layout.
    void startUpWithEnglishTexts() {
        // The libraries come before the texts and the layout so that a view built right after this
        // helper finds its symbols, its wording and its layout element together.
        defineStartUpLibraries();
        pugi::xml_document language;
        // A fatal assertion returns from the function it stands in, which is this helper and not
        // the test that called it. Callers therefore wrap the call in ASSERT_NO_FATAL_FAILURE; a
        // plain call would go on with an empty text table and report many missing texts instead of
        // the one real cause.
        ASSERT_TRUE(language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
        // Each item element becomes one entry: its id attribute is the key and its character data
        // the text. pugixml returns an empty string for an absent attribute or an element without
        // text, so setText is not handed a null pointer.
        for (auto item : language.document_element().children("item"))
            setText(item.attribute("id").value(), item.text().get());
        // UIC_GAME_UI() hands out a reference to the shared document, so assigning to it replaces
        // the layout for whatever is built afterwards. Views read it when they are made, hence the
        // assignment before any of them. The other layout documents are set by the tests
        // themselves in the same way.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
    }
    // The strict final check: not one log line since the test began and no unknown text id. It
    // suits tests whose set-up logs nothing. Where the set-up may write lines, a test notes the
    // log size first and compares against that instead.
    void expectClean() {
        // The first line is printed with the failure, so a broken run names an actual message and
        // not just a count. The emptiness test keeps front() away from an empty list.
        EXPECT_EQ(logs().size(), 0u) << (logs().empty() ? "" : logs().front());
        EXPECT_TRUE(config->missingTexts.empty());
    }
};

TEST_F(ToolkitContentTest, TipBackground) {
    // The style and its background are asserted one after the other because each is dereferenced
    // by the lines that follow; a fatal assertion stops the test with a clear message instead of a
    // crash on an empty reference.
    auto style = config->getStyle(u"tipPanel").as<rt::DynObject>();
    ASSERT_TRUE(style);
    auto background = style->get(u"background").as<rt::DynObject>();
    ASSERT_TRUE(background);
    // hasOwn asks whether the key is present, not whether its value is non-zero, so an x or y of 0
    // still passes. The key is added to the message because the loop would otherwise report the
    // same source line for any of the five.
    for (const char16_t* key : {u"data", u"x", u"y", u"w", u"h"}) EXPECT_TRUE(background->hasOwn(key)) << rt::String(key).toUtf8();
    auto bg = rt::make<game::module::TipBg>();
    // The size is set before the drawing commands are counted, because the rectangles looked for
    // are those of a background that has been given its extent.
    bg->setSize(200, 120);
    std::size_t rects = 0;
    // The comparison yields a bool, which counts as 0 or 1 in the sum, so rects ends as the number
    // of DrawRect commands among fills and other drawing steps.
    for (const auto& c : bg->bgLayer()->graphics()->commands()) rects += c.op == rt::Graphics::Op::DrawRect;
    // One background is drawn from nine rectangles. The tool tip in the next test is held to the
    // same figure, so a change in how these backgrounds are cut up has to be made in both places.
    EXPECT_EQ(rects, 9u);
    expectClean();
}

TEST_F(ToolkitContentTest, TextFieldsAndTheToolTipPanel) {
    // These are the keys the tool tip's style must carry. They are checked on the style itself
    // before the panel is shown, so a key dropped from the styles is reported by name and not as a
    // wrongly placed tip.
    for (const char16_t* key : {u"labelStyle", u"paddingLeft", u"paddingTop", u"paddingRight", u"paddingBottom",
                                u"labelMaxWidth", u"background", u"x", u"y", u"right", u"bottom", u"bgWidth", u"bgHeight"})
        EXPECT_TRUE(config->getStyle(u"toolTip1").as<rt::DynObject>()->hasOwn(key)) << rt::String(key).toUtf8();
    ASSERT_TRUE(config->getStyle(u"gameTextField").as<rt::DynObject>());
    // A known stage size comes before any pointer input or placement, so the coordinates below
    // fall inside the stage: 100 to 105 on a stage of 1000 by 600.
    setStageSize(1000, 600);
    auto field = rt::make<game::display::GameTextField>();
    field->setText(u"field");
    field->setToolTip(u"A tip from content");
    field->setX(100);
    field->setY(100);
    // The field has to be on a layer before the pointer moves, since a field outside the display
    // tree cannot be under the pointer.
    ui->view3Layer->addChild(field);
    // The field starts at (100, 100), so (105, 105) lies 5 in from its corner on both axes. That
    // keeps the hit independent of the exact width of the text.
    input().move(105, 105);
    auto panel = game::components::ToolTip::getInstance();
    // Asserted before the panel's label and background are read: those are meaningful only once
    // the move has brought the tip up.
    ASSERT_TRUE(game::components::ToolTip::isShow());
    EXPECT_EQ(panel->label()->textColor(), 0xFFFFFFu);
    std::size_t rects = 0;
    // The background is found by its child name and cast to a sprite to reach its drawing
    // commands. Renaming the child bg inside the panel would break this lookup.
    for (const auto& c : rt::as<rt::Sprite>(panel->getChildByName(u"bg"))->graphics()->commands())
        rects += c.op == rt::Graphics::Op::DrawRect;
    EXPECT_EQ(rects, 9u);
    auto link = rt::make<game::components::TextLink>();
    link->setText(u"A link");
    EXPECT_EQ(link->size(), 12);  // the content's gameTextField style
    auto message = game::components::TextTime::show(u"Copied");
    // The passing message must go to the top layer, not to the layer of the field or link, so it
    // is seen over whatever window is open.
    EXPECT_EQ(message->parent(), ui->topLayer);
    expectClean();
}

TEST_F(ToolkitContentTest, Buttons) {
    // One row of expectations: the style to build from and the class names its up and disabled
    // states must have.
    struct Case {
        const char16_t* style;
        const char16_t* up;
        const char16_t* disabled;
    };
    // The two styles differ on purpose. For button1 the disabled state has a skin of its own,
    // while button2 names the up skin for both, so the second row shows that one class may serve
    // two states.
    const Case cases[] = {{u"button1", u"skin::button3$up", u"skin::button3$disabled"},
                          {u"button2", u"skin::button30$up", u"skin::button30$up"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.style).toUtf8());
        auto b = rt::make<game::components::Button>(config->getStyle(c.style), u"Confirm");
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(b->upState()))), c.up);
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(b->disabledState()))), c.disabled);
        // The right class could still be an empty drawing. A width above 0 shows that the skin has
        // something to display.
        EXPECT_GT(b->upState()->width(), 0);
        EXPECT_EQ(b->label(), u"Confirm");
    }
    setStageSize(1000, 600);
    // The symbol comes back as a general object and is cast to a simple button. The assertion
    // below covers a symbol that is not found as well as one of another kind, both before the
    // button is built on it.
    auto skin = rt::as<rt::SimpleButton>(game::utils::Initialization::getInstance(u"ui.btn.CopyBtn"));
    ASSERT_TRUE(skin);
    // The variable has the same name as the namespace game. This compiles because a name before ::
    // is looked up among namespaces and types and not among variables, so game::display here still
    // means the namespace, while a bare game in the lines below is the button.
    auto game = rt::make<game::ui::GameButton>(skin, rt::make<game::display::GameTextField>());
    game->setText(u"Gift");
    game->setX(100);
    game->setY(100);
    ui->view3Layer->addChild(game);
    int clicks = 0;
    // The handler counts through a reference to the local clicks, so it may only run while the
    // test body is active. The count is compared with exactly 1, which would also catch a click
    // delivered twice.
    game->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    // With the button at (100, 100), the point (110, 110) is 10 in from its corner. The click goes
    // through the input driver, so it also tests that the button's skin can be hit at that place.
    input().click(110, 110);
    EXPECT_EQ(clicks, 1);
    expectClean();
}

TEST_F(ToolkitContentTest, CheckBoxesRadioButtonsPagerAndScrollBars) {
    for (const char16_t* style : {u"checkBox1", u"radioButton1"}) {
        SCOPED_TRACE(rt::String(style).toUtf8());
        // The style is compared as an rt::String because comparing two character pointers would
        // compare addresses and not text. Both branches of the conditional must convert to one
        // reference type, which box then has, so the lines below may use only what that type
        // offers.
        auto box = style == rt::String(u"checkBox1")
                       ? rt::make<game::components::CheckBox>(config->getStyle(style), u"Auto")
                       : rt::make<game::components::RadioButton>(config->getStyle(style), u"One");
        // The loop walks over addresses of the parts, which works because the accessors return
        // references. None of the five may be a plain flash.display::Sprite: a part taken from the
        // content has a symbol class of its own.
        for (const auto* part : {&box->upState(), &box->overState(), &box->downState(), &box->disabledState(), &box->icon()})
            EXPECT_NE(rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(*part))), u"flash.display::Sprite");
        // Two different objects are required, so that pressing the box can show something other
        // than hovering over it.
        EXPECT_NE(box->downState(), box->overState());
    }
    auto page = rt::make<game::ui::Page1>();
    // The number of pages is given before the current page. With 2 pages and page 1 the text is
    // put together as 1, a slash and 2, with two spaces on either side of the slash; the
    // comparison is exact, spaces included.
    page->setPageNum(2);
    page->setCurrentPage(1);
    EXPECT_EQ(page->numText()->text(), u"1  /  2");
    EXPECT_TRUE(page->getChildByName(u"numBg"));
    auto track = rt::make<game::ui::VScrollBar2>();
    // The track has a height of its own, 200, without any setHeight call, and the thumb must
    // already have a real height at this point.
    EXPECT_EQ(track->track->height(), 200);
    EXPECT_GT(track->thumb->height(), 0);

    // The widgets above are built before this library and layout are in place, which shows that
    // they do not depend on them. The scroll bar below is the one made with both present.
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    game::common::Constants::UIC_GAME_UI() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
    auto bar = rt::make<game::components::MyScrollBar>();
    // The visible height is 200. The source drawn below is 500 high, so it does not fit and the
    // bar has something to scroll; a source lower than 200 would not serve for the visibility
    // check.
    bar->setHeight(200, 20);
    auto content = rt::make<rt::Sprite>();
    // The fill must be begun before the rectangle, otherwise the shape has no filled area. The
    // sprite has no other content, so its size is the 100 by 500 of this rectangle.
    content->graphics()->beginFill(0, 1);
    content->graphics()->drawRect(0, 0, 100, 500);
    bar->setSource(content);
    // Follows from 500 being more than 200: content higher than the view has to bring the bar up.
    EXPECT_TRUE(bar->scrollBar->visible());
    // The range for the handle must be larger than the handle itself, or there would be no
    // distance left to drag it.
    EXPECT_GT(bar->scrollBarMaxHeight(), bar->bar()->height());
    expectClean();
}

TEST_F(ToolkitContentTest, PicturesAndSpriteSheets) {
    // Picks the web build's behaviour before anything is made. The window test further down runs
    // the same kind of checks for both builds.
    web();
    defineContentLibrary("assets/swf/MainUI.swf", "MainUI");
    defineContentLibrary("assets/img/fight/effect/Skill.swf", "Skill");
    auto frame = rt::as<rt::DisplayObject>(game::utils::Initialization::getInstance(u"skin.bg.Bg50X50_2"));
    ASSERT_TRUE(frame);
    // The loader gets an empty address, so no picture is fetched and the cell stays in its initial
    // state. That is the state under test: the frame around it and the sign shown while nothing is
    // loaded.
    auto pic = rt::make<game::ui::Pic>(rt::make<game::components::GameLoader>(u"", 50, 50), frame, u"equipGrid");
    ASSERT_TRUE(pic->loader()->loading());
    // 16 is the width of the loading sign itself. It shows that the sign keeps its own size and is
    // not stretched to the 50 by 50 of the loader.
    EXPECT_EQ(pic->loader()->loading()->width(), 16);
    auto sheet = rt::make<game::display::GameMovieClip>(u"fight.effect.Skill", 100, 100);
    // The clip is made from a symbol name, and its frame count must be that of the bundled sheet.
    // A failed lookup or a cut sheet would give another number.
    EXPECT_EQ(sheet->totalFrames(), 32);
    expectClean();
}

TEST_F(ToolkitContentTest, WindowsPanelsAndTheNpcFigure) {
    // The window's skins and lettering come from these two libraries on top of UI, so they are
    // defined before the first window is made.
    defineContentLibrary("assets/language/en/swf/LanguageFont.swf", "LanguageFont");
    defineContentLibrary("assets/swf/MainUI.swf", "MainUI");
    auto language = rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/language/en/xml/Language.xml"));
    auto items = language->elements(u"item");
    // This test writes the texts straight into config->texts through rt::XML and does not call
    // startUpWithEnglishTexts, so only the two libraries named above are added to UI. Each item's
    // string form is stored under its id.
    for (std::size_t i = 0; i < items->length(); ++i) config->texts[items->at(i)->attribute(u"id")] = items->at(i)->toString();
    // The same windows are built once per build kind, since they may choose parts by it. The trace
    // names the round, because the expectations in the body are the same source lines in both.
    for (bool appBuild : {false, true}) {
        SCOPED_TRACE(appBuild ? "app" : "web");
        appBuild ? app() : web();
        auto window = rt::make<ContentTabWindow>();
        EXPECT_EQ(window->closeBtn()->name(), u"closeBtn");
        // Index 1 is the second panel added by ContentTabWindow. The button and both of its titles
        // are asserted together, as the next lines reach into them.
        auto tab = rt::as<game::components::TabButton>(window->tabBtnBar()->btns()->getChildAt(1));
        ASSERT_TRUE(tab && tab->titleUp() && tab->titleOver());
        EXPECT_EQ(rt::as<rt::TextField>(tab->titleUp()->getChildByName(u"titleTxt"))->text(), u"Battle");
        // The tab must wear this particular skin, which shows that the window passes the right
        // button style on to its tab bar.
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(tab->upState()))), u"skin::tabButton3$up");
        // The title is left empty on purpose. The panel then has to find a title by its window
        // name, and for noticePanel the English table gives Notice.
        auto notice = rt::make<game::module::SinglePanel1>(u"", u"noticePanel");
        EXPECT_EQ(notice->title(), u"Notice");
        // The opposite case: a title is given, so it must be kept as it is. The size of 526 by 447
        // together with this window name must also lead to a back image.
        auto detail = rt::make<game::module::SinglePanel>(u"Ship", game::common::WindowName::SHIP_DETAIL_WINDOW, 526, 447);
        EXPECT_TRUE(detail->backimgBitmap());
        EXPECT_EQ(detail->title(), u"Ship");
    }
    // The figures as the content holds them, read from the application folder.
    web();
    // An empty resource server leaves the picture addresses relative, so the loads below are
    // answered from the folder the next lines fill and no server is asked.
    game::common::CommonNew::resServer() = u"";
    // Each file is copied to the same relative path it has in the content, since that path is also
    // the address given to loadElement.
    for (const char* file : {"assets/img/portraits/npc_captain.swf", "assets/img/portraits/outside/npc_captain.png"})
        testsupport::writeFileBytes(appRoot() / file, testsupport::readFileBytes(testsupport::bundledContent() / file));
    auto npc = rt::make<game::module::NpcContainer>();
    npc->loadElement(u"assets/img/portraits/npc_captain.swf");
    // The load finishes later, while the event loop runs. target() may be read only after
    // loading() is back at 0; asserting the wait ends the test if that moment does not come.
    ASSERT_TRUE(runUntil([&] { return npc->loading() == 0; }));
    auto clip = rt::as<rt::MovieClip>(npc->target());
    ASSERT_TRUE(clip);
    // A Flash picture must arrive as a playable clip, so more than one frame is required and not
    // merely an object of the right class.
    EXPECT_GT(clip->totalFrames(), 1);
    // The same container is used again, so this also checks that a second load replaces the first
    // figure. The image file must end up as a bitmap where the clip was before.
    npc->loadElement(u"assets/img/portraits/outside/npc_captain.png");
    ASSERT_TRUE(runUntil([&] { return npc->loading() == 0; }));
    EXPECT_TRUE(rt::is<rt::Bitmap>(npc->target()));
    expectClean();
}

// ---- The message boxes, the request overlay and the loading screens ----

TEST_F(ToolkitContentTest, AlertsRequestOverlayAndLoadingScreens) {
    // The macro notices a fatal failure inside the helper and ends the test here. Without it the
    // views would be built on half a set-up and the real cause would drown in later failures.
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    using game::common::Constants;
    // The overlay and the loading screens have their layout in a document of its own, which the
    // start-up helper does not set.
    Constants::UIC_MAIN_UI() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/MainUI.xml"));
    // Server and user are named before the settings store is touched below, because the store is
    // kept per user: written under another user it would not spare this one the logged first read.
    game::common::CommonNew::service() = u"http://s1.example.com:8080/game/";
    game::common::Common::uid() = u"u42";
    setStageSize(1000, 600);
    // A store that has the user (a first read of a user not yet stored is logged).
    game::module::gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(u"", u"", false);
    // The log size is noted after the set-up and before the first widget. Lines written while
    // libraries and settings were prepared do not count; from here on any new line is a failure.
    const std::size_t setUpLogs = logs().size();

    // The three styles are different looks of the same box, so the title, close button, buttons
    // and text must be present in each. The trace tells which look failed.
    for (const char16_t* style : {u"alert3", u"alert1", u"alert4"}) {
        SCOPED_TRACE(rt::String(style).toUtf8());
        // Two flags are handed over, OK and CANCEL, and that is why two children are expected in
        // the button container below. No title is among the arguments, so the box must supply its
        // usual one, Notice.
        auto alert = game::components::Alert::show(u"Sell the cargo?",
                                                   game::components::Alert::Flags{{game::components::Alert::OK(),
                                                                                   game::components::Alert::CANCEL()}},
                                                   nullptr, true, 0, style);
        EXPECT_EQ(alert->title()->text(), u"Notice");
        EXPECT_TRUE(alert->closeBtn());
        EXPECT_EQ(alert->flagCont()->numChildren(), 2);
        // At least one line shows that the message was really laid out in a field and not just
        // stored.
        EXPECT_GT(alert->text()->numLines(), 0);
    }
    auto two = game::components::Alert2::show(u"Enhance for 10 gold?");
    // The label comes from the text table; a missing entry would show here as different wording
    // and again in the list of missing texts.
    EXPECT_EQ(two->isShowCheckBox->label(), u"Don't ask again");
    EXPECT_TRUE(two->getChildByName(u"panelBody"));

    // The overlay is checked by the names of its parts because its code finds them by name too.
    // The view is asserted first, as the loop reaches through it four times.
    auto overlay = rt::make<game::ui::main::RequestModalMovie>();
    ASSERT_TRUE(overlay->view());
    for (const char16_t* part : {u"bg", u"ing", u"failed", u"cancelBtn"}) EXPECT_TRUE(overlay->view()->getChildByName(part));
    EXPECT_EQ(overlay->closeBtn()->label(), u"Close");

    auto bar = rt::make<game::ui::main::LoadBar>();
    // The call has no expectation of its own. It makes the bar write into its text part, and a
    // part that is not there would be caught by the log check at the end.
    bar->text(u"x");
    // The loading screen does not build its own clip but takes one, so the symbol is created here
    // and passed in.
    auto screen = rt::make<game::ui::main::Loading>(assets::Symbols::create<rt::MovieClip>(u"loading.LoadingMC"));
    // Half-way progress moves the bar and whatever else follows it, which touches the clip's named
    // parts. Again the final log check is what would notice a part that is absent.
    screen->progress(0.5);
    EXPECT_FALSE(screen->shipNameArr.empty());
    // The size must be unchanged since the mark. On failure the newest line is printed, and the
    // comparison before back() keeps it from naming a line of the set-up.
    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

}  // namespace

// ---- The purchase questions ----

TEST_F(ToolkitContentTest, PurchaseQuestionsFromTheBundledLayout) {
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    // The panel offers to stop asking, so it consults the stored settings of the current user.
    // Server and user are therefore set before the settings store is written and before the panel
    // opens.
    game::common::CommonNew::service() = u"http://s1.example.com:8080/game/";
    game::common::Common::uid() = u"u42";
    setStageSize(1000, 600);
    game::module::gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(u"", u"", false);
    const std::size_t setUpLogs = logs().size();

    // The price of 123456 is large on purpose, so that the shortened form of the amount can be
    // tested below. The callback is empty because nothing here presses OK.
    game::module::PayPanel::showPayPanel(u"Refresh the tasks?", 123456, [] {}, u"refresh", u"task");
    auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay);
    // The five fields are visited by address, so the panel's own references are tested and not
    // copies of them.
    for (const auto* field : {&pay->goldText1, &pay->goldText2, &pay->goldText3, &pay->tipTextField, &pay->infoText})
        EXPECT_TRUE(*field);
    EXPECT_TRUE(pay->goldIcon && pay->qdianIcon && pay->coinsIcon);
    ASSERT_TRUE(pay->okBtn && pay->cancelBtn);
    EXPECT_EQ(pay->okBtn->label(), u"OK");
    // The amount is not written out in full: 123456 is cut to 120K, with the 3456 dropped and no
    // rounding to 123K. A price that short forms leave unchanged would not test this.
    EXPECT_EQ(pay->goldText1->text(), u"120K");
    EXPECT_EQ(pay->isShowCheckBox->label(), u"Don't ask again");
    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

// The purchase dialogs from the bundled GameUI.xml and Discover.xml blocks with the English
// texts: every part the dialogs fill is there, and nothing is missing or logged.
TEST_F(ToolkitContentTest, PurchaseDialogsFromTheBundledLayout) {
    using namespace game::module::gameUI;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    // One of the dialogs takes its layout from the Discover document, which the start-up helper
    // does not load, so it has to be in place before that dialog opens.
    game::common::Constants::UIC_DISCOVER() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Discover.xml"));
    game::common::CommonNew::service() = u"http://s1.example.com:8080/game/";
    game::common::Common::uid() = u"u42";
    setStageSize(1000, 600);
    // A reference to the shared main model, not a copy. The replies set through it later must
    // reach the open dialogs, which listen to this very object.
    auto& main = game::model::MainModelLocator::getInstance()->main;
    // A role with default values has to exist before the first dialog opens, since the dialogs
    // read the player's data from the model.
    main->role(rt::make<game::vo::main::RoleVO>());
    const std::size_t setUpLogs = logs().size();

    // The same record serves two dialogs. With a second_price of 10000000 and the 30 passed in the
    // event, the first dialog must show a cost of 30; the large number is thus a scaled unit price
    // and not the amount to pay.
    auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
    record->second_price = 10000000;
    BuyCDPanel::showPanel(rt::make<game::events::role::GetCDInfoEvent>(u"Story", record, 30, u"story", 0));
    auto clear = BuyCDPanel::existing();
    ASSERT_TRUE(clear && clear->topTitle && clear->goldText && clear->woringtxt);
    EXPECT_EQ(clear->goldText1->text(), u"30");

    BuyTokenPanel::showPanel(rt::make<game::events::role::PurchaseTokenEvent>(u"Story", u"story", record));
    // Moves the test clock on so that the dialog's opening is over and its parts are settled
    // before they are looked at. The dialogs without such a wait are read right after the call.
    advance(1000);
    auto token = BuyTokenPanel::existing();
    // vipLabeTxt and vipLinkText are members in their own right, each filled from the layout by
    // its name. The assertion is fatal because the reply set next makes the dialog write into
    // these fields.
    ASSERT_TRUE(token && token->leveText && token->cdText && token->topTitle && token->tokenName && token->vipLabeTxt &&
                token->vipLinkText && token->coinsCombo);
    // The reply is set while the dialog is open, so its fields are filled through the model's
    // change and not by the call that opened it. No value is compared here; an unknown part or
    // text would appear in the final checks.
    main->cartsVO(game::vo::main::CartsVO::getInstanceByObject(testsupport::json(testsupport::readFileBytes(
        testsupport::bundledContent() / "server/replies/role/purchase_token_dialog.json"))));

    SupplementCoinsPanel::showPanel();
    advance(1000);
    auto coins = SupplementCoinsPanel::existing();
    ASSERT_TRUE(coins && coins->leveText && coins->cdText && coins->getCoinsText && coins->goldText && coins->vipLinkText &&
                coins->labe1 && coins->labe2 && coins->coinsIcon2 && coins->coinsCombo && coins->startSp());
    // The same model property is set a second time with another reply, now with the coins dialog
    // listening too. Setting it before showPanel would test a different path.
    main->cartsVO(game::vo::main::CartsVO::getInstanceByObject(testsupport::json(testsupport::readFileBytes(
        testsupport::bundledContent() / "server/replies/role/coins_dialog.json"))));
    // This is the proof that the open dialog followed the model: the figure 1500 comes from the
    // reply set just above, and the word in front of it from the text table.
    EXPECT_EQ(coins->getCoinsText->text(), u"Coins: 1500");

    // The star record says how much better the offer is, and the 1000 passed next to it is the
    // plain amount. Only the presence of the fields is checked, not the sums in them.
    auto star = rt::make<game::vo::main::StarsItemSimpleVO>();
    star->star = 2;
    star->multiply = 100;
    BuyCoinStarPanel::showPanel(rt::Value(star), 1000);
    auto starPanel = BuyCoinStarPanel::existing();
    ASSERT_TRUE(starPanel && starPanel->labe1 && starPanel->oldCoins && starPanel->newCoins);

    ChangeNamePanel::showPanel();
    auto rename = ChangeNamePanel::existing();
    ASSERT_TRUE(rename && rename->nameInput && rename->nameText() && rename->woringText);
    // The name field must be of type input, or it would show the name but accept no typing.
    EXPECT_EQ(rename->nameText()->type(), u"input");

    // A probability of 40 is shown as 40%. The value is taken as whole percent, so a fraction such
    // as 0.4 would be wrong here.
    auto map = rt::make<game::vo::item::ItemMapVO>();
    map->probability = 40;
    TreasureMapCertainPanel::showPanel(rt::Value(map));
    auto treasure = TreasureMapCertainPanel::existing();
    ASSERT_TRUE(treasure && treasure->ratioText && treasure->checkBox());
    EXPECT_EQ(treasure->ratioText->text(), u"40%");
    EXPECT_EQ(treasure->checkBox()->label(), u"Make it certain");

    // One check for all six dialogs together. If it fails, the printed last line is the only hint
    // at which dialog wrote it, so the dialogs are best added in the order they are opened.
    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

TEST_F(ToolkitContentTest, MonitorWindowFromTheBundledLayout) {
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    // The window is reached through its single instance, which is made on this first request,
    // after the library and the layout are in place.
    auto window = game::module::monitor::MonitorWindow::getInstance();
    for (const auto& tab : {window->netTab(), window->errorTab()}) {
        EXPECT_TRUE(tab->bgShape);
        ASSERT_TRUE(tab->clearText);
        // The field gives back the text with its markup. The link has to be there, since the
        // event: address is what turns a click on the word into an event for the tab.
        EXPECT_EQ(tab->clearText->text(), u"<a href='event:#'>Clear</a>");
    }
    // The rows are made by hand because the window has no traffic to list. Their cells sit in a
    // container named cells, and the code of a row finds them by the names below.
    auto row = rt::make<game::module::monitor::NetItem>();
    auto cells = rt::as<rt::DisplayObjectContainer>(row->getChildByName(u"cells"));
    ASSERT_TRUE(cells);
    // The names are keys shared with the layout and must be matched letter by letter, odd
    // spellings included. Correcting one here alone would make the lookup fail.
    for (const char16_t* name : {u"action", u"requestDateTime", u"serverGetDateTime", u"serverResponeDateTime",
                                 u"responeDateTime", u"clintRuningTime"})
        EXPECT_TRUE(cells->getChildByName(name)) << rt::String(name).toUtf8();
    // The row is a temporary that is released at the end of this statement. The reference to its
    // cells container keeps that part alive, so its children can still be searched afterwards.
    auto socket = rt::as<rt::DisplayObjectContainer>(rt::make<game::module::monitor::SocketItem>()->getChildByName(u"cells"));
    for (const char16_t* name : {u"action", u"code", u"type", u"param", u"responeDateTime"})
        EXPECT_TRUE(socket->getChildByName(name)) << rt::String(name).toUtf8();
    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

TEST_F(ToolkitContentTest, SkillsWindowFromTheBundledLayout) {
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    defineContentLibrary("assets/swf/SkillsView.swf", "SkillsView");
    game::common::Constants::UIC_SKILLS() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Skills.xml"));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    auto window = game::module::skills::Skills::getInstance();
    // The five tabs are asked for by name, as the rest of the game does when it opens the window
    // on a certain tab. The trace gives the name, since the tabs share one list of parts.
    for (const char16_t* name : {u"navigationTab", u"commanderTab", u"tradeTab", u"battleTab", u"skillFormationTab"}) {
        SCOPED_TRACE(rt::String(name).toUtf8());
        auto tab = window->tab(name);
        ASSERT_TRUE(tab);
        // A single chain of tests covers the parts of a tab: the buttons, the texts, the two
        // requirement icons. It does not tell which one failed, only the tab, so a failure has to
        // be narrowed down by hand.
        EXPECT_TRUE(tab->upgradeBtn && tab->backUpBtn && tab->cancleAutoBtn && tab->nameText && tab->lvText &&
                    tab->explainText && tab->demandTitleText && tab->demandCoinsText && tab->demandMilitaryText &&
                    tab->demandCdText && tab->woringText && tab->taskSkillInfo && tab->coinsIcon && tab->militaryIcon);
        EXPECT_EQ(tab->_checkBox->label(), u"Auto-repeat");
    }
    // The tip is one shared object, held here by reference. Its text field must exist before
    // setData writes into it.
    const auto& tip = game::module::skills::SkillIconTip::getInstance();
    ASSERT_TRUE(tip->tooltip());
    tip->setData(u"Speed +2%", u"Sailing");
    // The field starts 6 from the left edge, and the background below is 12 wider than the field:
    // 6 on the left and 6 on the right. The width is compared with the field's own, so the check
    // holds for any font.
    EXPECT_EQ(tip->tooltip()->x(), 6);
    EXPECT_EQ(tip->bg()->width(), tip->tooltip()->width() + 12);
    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

// ---- The sailing views of the bundled navigation layout ----

TEST_F(ToolkitContentTest, SailingViewsFromTheBundledNavigationLayout) {
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    defineContentLibrary("assets/swf/NavigateView.swf", "NavigateView");
    game::common::Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Navigate.xml"));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    // The harbour is made by hand with just the values the panel reads: its ids and its title. It
    // is wrapped in a value because showPanel takes whatever the caller passes.
    auto target = rt::make<game::vo::discover::DiscoverSimpleHarborVO>();
    target->harbor_id = 2;
    target->region_id = 1;
    target->title = u"Seville";
    game::module::navigate::ToNavigatePanel::showPanel(rt::Value(target));
    const auto panel = game::module::navigate::ToNavigatePanel::existing();
    ASSERT_TRUE(panel);
    // The voyage panel's parts come from the navigation layout by name, among them RudderImg with
    // its capital letter. All are tested before the check box is read for its label.
    EXPECT_TRUE(panel->supplyIcon && panel->RudderImg && panel->nowharbor && panel->toharbor && panel->supplyTxt &&
                panel->timesTxt && panel->okBtn && panel->cancelBtn && panel->checkBox());
    EXPECT_EQ(panel->checkBox()->label(), u"Skip the voyage");
    auto scene = rt::make<game::module::navigate::NavigateBtnScene>();
    // At least one frame shows that the button is a real clip, and a parent shows that the layout
    // has placed it in the scene and not merely created it.
    EXPECT_TRUE(scene->upBtn->totalFrames() >= 1 && scene->upBtn->parent() && scene->downBtn->parent());
    // Only the title is filled in. The scale is left empty, so the tip's scale line below must
    // consist of its label alone, with the wide colon and the space of the text table and nothing
    // after them.
    auto harbour = rt::make<game::vo::harbor::HarborSimpleVO>();
    harbour->title = u"Seville";
    game::module::navigate::HarborToolTip::getInstance()->setData(harbour);
    EXPECT_EQ(game::module::navigate::HarborToolTip::getInstance()->scaleText->text(), u"Scale： ");
    // The same harbour goes to the second tip. Nothing is compared; the tip must cope with a
    // harbour that has little more than a name without writing to the log.
    game::module::navigate::BossHarborToolTip::getInstance()->setData(harbour);
    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

// ---- The HUD widgets of the bundled layout ----


TEST_F(ToolkitContentTest, HudWidgetsFromTheBundledLayout) {
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();

    // The running text is made on its own, outside the chat, because its geometry is what matters
    // here: the strip it is seen through and the place where a text enters.
    auto go = rt::make<game::module::gameUI::chatnew::textGo::TextGo>();
    EXPECT_TRUE(go->textGoBG);
    EXPECT_EQ(go->textField()->name(), u"_textGo");
    // The strip starts 40 in from the notice's place; a text starts just right of it.
    EXPECT_EQ(go->textGoShape()->x(), 40);
    // The strip reaches from 40 to 40 + 380 = 420. A new text is placed at 430, 10 beyond the
    // right end, so it starts out of sight and moves in.
    EXPECT_EQ(go->textGoShape()->width(), 380);
    go->addTextGo(u"Welcome aboard");
    EXPECT_EQ(go->textField()->x(), 430) << "the start position";

    auto notify = rt::make<game::module::gameUI::chatnew::notify::SystemNotify>();
    // One notice is shown, so the list must hold one entry. The list's own x of 8 comes from the
    // layout and not from the number of notices.
    notify->displayButton(game::utils::NotifyManager::NOTIFY_NEW_EMAIL, u"New mail");
    EXPECT_EQ(notify->list()->x(), 8);
    EXPECT_EQ(notify->list()->numChildren(), 1);
    auto mailButton = rt::as<game::module::gameUI::chatnew::notify::NotifyItem>(notify->list()->getChildAt(0));
    ASSERT_TRUE(mailButton && mailButton->btnIcon());

    // The strip is taken from the chat, where the game has it, and cast to its real type. The
    // assertion covers a wrong type and a missing part alike.
    auto strip = rt::as<game::module::gameUI::chatnew::announcement::Announcement>(
        game::module::gameUI::chatnew::ChatNew::getInstance()->announcement());
    ASSERT_TRUE(strip && strip->tipLine && strip->announcementTip && strip->announcementText && strip->titleText);
    // The resting line is compared with the text's own y instead of a number, so the layout may
    // move the text without breaking the test.
    EXPECT_EQ(strip->restLine(), strip->announcementText->y()) << "the text rests where the layout puts it";
    // A map with a single empty notice is enough: the window must draw one row for it, which is
    // checked below. The notice has only its default values.
    auto bulletins = rt::make<game::utils::HashMap>();
    bulletins->add(rt::Value(rt::make<game::vo::main::BulletinVO>()));
    game::module::gameUI::chatnew::announcement::AnnouncementWindow::show(rt::Value(bulletins));
    auto window = game::module::gameUI::chatnew::announcement::AnnouncementWindow::existing();
    ASSERT_TRUE(window && window->cancelButton && window->list() && window->page());
    EXPECT_EQ(window->list()->numChildren(), 1);
    // Closes the window again, so that the widgets that follow are not built underneath an open
    // one.
    window->closePanel();
    auto tools = rt::make<game::module::gameUI::BottomToolsBar>();
    EXPECT_EQ(tools->_inforTextfield->text(), u"Information:");
    EXPECT_EQ(tools->toHomeBtn->superText(), u"Home page");

    // The account panel puts the user's name into its text, so the name has to be set before the
    // panel is shown.
    game::common::CommonNew::username() = u"ann";
    game::module::gameUI::AppChangeIdPanel::show();
    auto change = game::module::gameUI::AppChangeIdPanel::existing();
    ASSERT_TRUE(change && change->okBtn && change->cancelBtn);
    EXPECT_EQ(change->okBtn->label(), u"OK");
    // The information text must offer these four links. They are checked in the markup because the
    // panel acts on the link's address and not on the words around it.
    for (const char16_t* link : {u"event:passkey", u"event:webGame", u"event:email", u"event:#"})
        EXPECT_TRUE(change->infoText->htmlText().contains(link)) << rt::String(link).toUtf8();
    game::module::gameUI::AppGoToWebGamePanel::show();
    auto web = game::module::gameUI::AppGoToWebGamePanel::existing();
    ASSERT_TRUE(web && web->cancelBtn);
    // This panel has a way out but no confirm button, unlike the one before it. The test keeps an
    // okBtn from appearing through the layout.
    EXPECT_FALSE(web->getChildByName(u"okBtn"));

    game::module::gameUI::FCMView::showPanel();
    auto fcm = game::module::gameUI::FCMView::existing();
    ASSERT_TRUE(fcm && fcm->truename && fcm->idcard && fcm->submitBtn);
    // The input field inside the form has the name inputTxet, spelt this way in the content as
    // well. The name identifies the field that was picked out of the form's parts.
    EXPECT_EQ(fcm->truenameText->name(), u"inputTxet");
    EXPECT_EQ(fcm->submitBtn->label(), u"Submit");
    // The libraries are defined in the middle of the test, after the log mark was taken. Defining
    // them must therefore be silent too, or the final check fails.
    defineContentLibrary("assets/swf/MainUI.swf", "MainUI");
    defineContentLibrary("assets/language/en/swf/LanguageFont.swf", "LanguageFont");
    auto target = rt::make<game::module::gameUI::TaskTarget>();
    EXPECT_TRUE(target->oderText && target->title()->getChildByName(u"titletxt"));
    defineContentLibrary("assets/swf/PeerageView.swf", "PeerageView");
    defineContentLibrary("assets/language/en/swf/PeerageLanguage.swf", "PeerageLanguage");
    // The peerage table is offered under the key by which the game asks for it. It has to be in
    // place before the panel opens, because the panel takes the text for the player's level from
    // it.
    testsupport::JsonResource::install()->json[u"PeeragesStaticData"] = rt::JSON::parse(rt::String::fromUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "static/peerages.json")));
    auto knight = rt::make<game::vo::main::RoleVO>();
    // The role must have a level that the table knows; level 2 is used, and the non-empty
    // introduction further down shows that its row was found.
    knight->peerage_level = 2;
    game::model::MainModelLocator::getInstance()->main->role(knight);
    game::module::gameUI::PeeragesUpdatePanel::showMC();
    auto peerage = game::module::gameUI::PeeragesUpdatePanel::instance();
    ASSERT_TRUE(peerage && peerage->closeBtn() && peerage->npcImg() && peerage->peeragesMc());
    // The panel's animation runs at 24, which is set by the panel and not by the stage, so it is
    // checked here as a value of its own.
    EXPECT_EQ(peerage->speed(), 24);
    EXPECT_FALSE(peerage->infoText->text().isEmpty()) << "the bundled peerage's introduction";

    auto dialog = rt::make<game::module::gameUI::PlayerInfoDialog>();
    EXPECT_TRUE(dialog->cityPic && dialog->nameText && dialog->levelText && dialog->positionText &&
                dialog->officerText && dialog->legionText);
    // Shows one number and lets the label go at once. The call only has to find the digit symbols;
    // a missing one would be logged.
    rt::make<game::module::gameUI::MovieNumberLabel>()->value1(5);

    // The bars and the notice board: every part from the layout (a missing one is logged).
    game::common::Constants::UIC_TASK() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Task.xml"));
    // The bar holds composite buttons. Three children each in reputation and changeSceneBtn show
    // that the layout's nested parts were added to them and not to the bar itself.
    auto bottom = rt::make<game::module::gameUI::BottomBar>();
    EXPECT_EQ(bottom->reputation->numChildren(), 3);
    EXPECT_EQ(bottom->changeSceneBtn->numChildren(), 3);
    // Made and released in one statement: building it from the layout is the whole test, judged by
    // the log check at the end.
    rt::make<game::module::gameUI::RightButtonBar>();
    auto board = rt::make<game::module::gameUI::NoticeBoard>();
    EXPECT_TRUE(board->bgimg);

    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

// Every tip of the HUD layout, the icon cell and the rarity mark, built and filled: every part,
// style and text is in content/.
TEST_F(ToolkitContentTest, ToolTipsFromTheBundledLayout) {
    using namespace game::module::gameUI;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();

    // The tips here are mostly shared single instances that are filled again and again. Each call
    // gives one of them real data, which makes it find its styles and fields.
    ToolTipPanel::getInstance()->setText(u"A styled tip");
    auto fatigue = rt::make<FCMToolTip>();
    auto state = rt::make<game::vo::main::FCMVO>();
    state->yield = 50;
    // Marks the time from which the play time is counted. It comes before setData because the
    // fatigue tip works its text out from that time and the state's yield.
    game::vo::main::FCMVO::setGameTimeUpdate();
    fatigue->setData(state);
    // The height follows from the lines written into the tip, so 78 stands for the whole text
    // being laid out, not just for a background being there.
    EXPECT_EQ(fatigue->bg()->height(), 78);
    EXPECT_FALSE(fatigue->yieldTxe->text().isEmpty());
    MouseTipPanel::getInstance()->setString(u"A pointer tip");
    const auto& line = InfoOneLineTipPanel::getInstance();
    line->setString(u"Guild", u"The notice");
    EXPECT_TRUE(line->tipLine && line->introductionText);
    const auto& gift = OnLineGiftToolTip::getInstance();
    gift->setData(u"Gift", u"Its introduction");
    EXPECT_TRUE(gift->flagText && gift->tipLine);
    // The reward tip takes a result in the form of a server reply plus a number. The JSON goes
    // through the same conversion as a real reply, so the names of its fields matter.
    RewardTipPanel::getInstance()->setData2(
        game::vo::common::ResultVO::getInstanceByObject(testsupport::json(R"({"changes": [{"type": "COINS", "amount": 5}]})")), 3);

    // This ship has a name and nothing more. The ship tip must manage with the defaults, and the
    // same ship is used again below for the special ability tip.
    auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
    ship->name = u"Brig";
    const auto& shipTip = ShipTipPanel::getInstance();
    shipTip->setData(ship);
    EXPECT_TRUE(shipTip->titleText && shipTip->loadText && shipTip->speedText && shipTip->introductionText);
    auto role = rt::make<game::vo::main::RoleVO>();
    // Level 1 is below the 5 that the skill further down requires, so the skill tip is filled for
    // a player who cannot learn it yet.
    role->level = 1;
    game::model::MainModelLocator::getInstance()->main->role(role);
    // A skill of a reply is completed from the static skill table.
    testsupport::JsonResource::install()->json[u"SkillsStaticData"] = rt::JSON::parse(rt::String::fromUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "static/skills.json")));
    const auto& skillTip = SkillToolTip::getInstance();
    // The skill is built from a reply and then completed from the table set above, so the order
    // matters: table first, then the conversion. The conditions give the level, cost and time
    // lines something to show.
    skillTip->setData(game::vo::skills::SkillVO::getInstanceByObject(testsupport::json(
        R"({"name": "Gun", "title": "Gunnery", "level": 1, "condition": {"require_role_level": 5, "require_coins": 10,
            "require_military": 3, "cooldown": "1h"}})")));
    EXPECT_TRUE(skillTip->tipLine && skillTip->coinsIcon && skillTip->militaryIcon && skillTip->requireLevelText &&
                skillTip->requireCostText && skillTip->studyTimeText && skillTip->levelText);
    const auto& harbourTip = HarborInforToolTip::getInstance();
    // Made by hand: a harbour built from a row reads the static harbour table, which this test has not.
    auto harbour = rt::make<game::vo::harbor::HarborSimpleVO>();
    harbour->title = u"Lisbon";
    harbour->scale = u"3";
    // 50 out of 100 on the way to the next scale. The progress clip has 100 frames, so the
    // expected position is 50 / 100 x 100 = frame 50.
    harbour->prosperity = 50;
    harbour->next_scale_prosperity = 100;
    harbourTip->setData(harbour);
    ASSERT_TRUE(harbourTip->progressbar && harbourTip->harborNameText && harbourTip->nowNumText && harbourTip->harborInfoText);
    // The frame count is checked before the position: the position is a percentage only as long as
    // the clip has exactly 100 frames.
    EXPECT_EQ(harbourTip->progressbar->totalFrames(), 100);
    EXPECT_EQ(harbourTip->progressbar->currentFrame(), 50);
    auto magic = rt::make<MagicTipPanel>();
    // The ship has no ability, so the panel must show its sentence for that case instead of an
    // empty tip.
    magic->setData(ship);
    EXPECT_EQ(magic->magicIntroText->text(), u"This ship has no special ability.");

    auto cell = rt::make<Pic50>();
    ASSERT_TRUE(cell->bg && cell->numText && cell->levelText);
    cell->setImage(u"Cannon_A");
    cell->setNum(2);
    cell->setLevel(u"3");
    // The loader keeps the nominal size of the cell. No picture has arrived, and the width must be
    // 50 all the same, so later pictures are fitted to the cell.
    EXPECT_EQ(cell->loader->initWidth(), 50);
    auto mark = rt::make<StartNumberScript>();
    ASSERT_TRUE(mark->startImg && mark->numberTxt);
    // Goes through the values 0 to 10 with both ends included. Frames are counted from 1, so value
    // 0 shows frame 1 and value 10 shows frame 11; with fewer than 11 frames the last steps would
    // not reach their frame. The cast puts both sides into the same signed type.
    for (std::uint32_t rare = 0; rare <= 10; ++rare) {
        mark->setData(rare);
        EXPECT_EQ(mark->numberTxt->currentFrame(), static_cast<std::int32_t>(rare) + 1) << "a frame for every value";
    }

    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

namespace {

// ---- The QQ platform's views of the bundled layout ----

TEST_F(ToolkitContentTest, QQGiftPanelsAndIconsFromTheBundledLayout) {
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/QQView.swf", "QQView");
    setStageSize(1000, 600);
    game::common::CommonNew::setIs_QQ(true);
    testsupport::installQQ();
    // The whole set of views is built twice, once for each colour of membership. Both rounds share
    // the libraries and the texts loaded above.
    for (const bool blue : {false, true}) {
        SCOPED_TRACE(blue ? "blue" : "yellow");
        // The two flags are set as opposites in each round. Both are written every time, because a
        // flag left over from the round before would make the player a member of both kinds.
        game::vo::compass::QQCompassBasicVO::isYellow() = !blue;
        game::vo::compass::QQCompassBasicVO::isBule() = blue;
        // The mark is taken inside the loop, so each round answers for its own lines and the trace
        // names the right colour.
        const std::size_t setUpLogs = logs().size();
        using namespace game::module::gameUI;
        // The panel is a single instance that outlives its round. Dropping it first makes
        // showPanel build a new one under the current flags; otherwise the second round would look
        // at the panel of the first.
        rt::Singletons::drop<QQDailyGiftPanel>();
        QQDailyGiftPanel::showPanel();
        auto daily = QQDailyGiftPanel::existing();
        ASSERT_TRUE(daily->takeBtn && daily->titleTxt && daily->titleTxt2 && daily->takeGift);
        // The parts of both colours must exist whichever colour is on. The layout makes the full
        // set, and the panel later decides what to show.
        EXPECT_TRUE(daily->yellowBg && daily->blueBg && daily->yellowBox && daily->blueBox);
        EXPECT_TRUE(daily->upYellowBtn && daily->openYearYellowBtn && daily->upYearYellowBtn && daily->upBlueBtn &&
                    daily->openYearBlueBtn && daily->upYearBlueBtn);
        // Five packs are laid out, whatever the player's level is.
        EXPECT_EQ(daily->dalyBox->numChildren(), 5);
        EXPECT_EQ(daily->yellowSprit->numChildren(), 1) << "the level icon of the language table's pattern";
        EXPECT_EQ(daily->takeBtn->label(), u"Take");
        rt::Singletons::drop<QQNewGiftPanel>();
        QQNewGiftPanel::showPanel();
        auto fresh = QQNewGiftPanel::existing();
        EXPECT_TRUE(fresh->cancelBtn && fresh->titleTxt && fresh->infoTxt && fresh->yellowBox && fresh->blueBox);
        EXPECT_TRUE(fresh->upYellowBtn && fresh->openYellowBtn && fresh->upBlueBtn && fresh->openBlueBtn);
        EXPECT_EQ(fresh->giftSprit()->numChildren(), 4);
        namespace qq = worldActivity::qq;
        // The icons are ordinary objects and not single instances, so a new one is made in each
        // round without dropping anything.
        auto dailyIcon = rt::make<qq::QQDailyGift>();
        EXPECT_TRUE(dailyIcon->activity && dailyIcon->openActivity && dailyIcon->activity1 && dailyIcon->openActivity1);
        auto newIcon = rt::make<qq::QQNewGift>();
        EXPECT_TRUE(newIcon->activity && newIcon->activity1);
        auto invite = rt::make<qq::QQInvite>();
        EXPECT_TRUE(invite->activity && invite->titleText && invite->title2Text);
        // The chest of the daily pack of level 3 asks the item tables, which this test has not
        // read: those lines are expected; nothing else (no missing skin) may be logged.
        for (std::size_t i = setUpLogs; i < logs().size(); ++i) {
            // A line passes only if it contains one of three known phrases about the item tables.
            // The match is by substring, so rewording one of these messages in the game has to be
            // followed here.
            const std::string& line = logs()[i];
            const bool itemTables = line.find("chestsStaticData") != std::string::npos ||
                                    line.find("the item tables are not read") != std::string::npos ||
                                    line.find("no static item for the reward CHEST") != std::string::npos;
            // Each unexpected line becomes a failure of its own and the loop goes on, so one run
            // lists them all.
            if (!itemTables) ADD_FAILURE() << line;
        }
        // This list is not reset between the rounds, so a text missing in the first round is
        // reported again in the second.
        EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
    }
}

}  // namespace

// ---- The item tips of the bundled layout ----

namespace {

TEST_F(ToolkitContentTest, ItemTipsFromTheBundledLayout) {
    using namespace game::module::gameUI;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    // The ship tips take their skins and styles by way of the shipyard layout, so this document is
    // needed although no shipyard view is opened.
    game::common::Constants::UIC_SHIPYARD() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Shipyard.xml"));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();

    const auto& panel = ItemTipPanel::getInstance();
    ASSERT_TRUE(panel->titleText && panel->levelText && panel->placeText && panel->effectsText &&
                panel->introductionText && panel->blessLVText && panel->tipLine);
    // Made by hand: an item from a row reads the static item tables, which this test has not.
    auto item = rt::make<game::vo::fleet::EquipmentRoleSimpleVO>();
    item->title = u"Gun";
    item->place = u"WEAPON";
    item->level = 2;
    // Turns the JSON array into a list of typed effects, as a server reply would be. One effect
    // with a present and a next value is enough to fill the effect lines.
    item->effects = game::vo::VOUtil::listOf<game::vo::fleet::EquipmentEffectVO>(
        testsupport::json(R"([{"effect": "EFFECT_ATTACK_ADD", "add": 5, "next_add": 1}])"));
    // The same piece is passed as both arguments, the item and the one it is set beside. The tip
    // then has its second part too, and the itemTip checked below can exist.
    panel->setData(item, item);
    EXPECT_EQ(panel->bg()->width(), 210);
    EXPECT_TRUE(panel->itemTip->placeText);

    const auto& ship = ShipInfoToolTip::getInstance();
    // The five bars are visited by address and asserted one at a time before their frames are
    // counted. A bar with other than 100 frames would show wrong shares.
    for (const auto* bar : {&ship->sailorBar, &ship->supplyBar, &ship->speedBar, &ship->attackBar, &ship->defenceBar}) {
        ASSERT_TRUE(*bar);
        EXPECT_EQ((*bar)->totalFrames(), 100);
    }
    auto vo = rt::make<game::vo::shipyard::ShipSimpleVO>();
    vo->title = u"Brig";
    // Two stars, so two children are expected in the star container below. The ship's figures come
    // from its base record, which has to be attached before setData reads it.
    vo->star = 2;
    vo->shipBase = rt::make<game::vo::shipyard::ShipBaseVO>();
    vo->shipBase->speed = 17;
    ship->setData(vo);
    EXPECT_EQ(ship->starContainer->numChildren(), 2);
    // The bar does not show the raw number: a base speed of 17 puts it on frame 50 of 100. A
    // change of the scale used for speed would move this frame.
    EXPECT_EQ(ship->speedBar->currentFrame(), 50);
    // One cell per kind of ship space. Each must end up with exactly one child, so a kind without
    // a picture, or a cell drawn twice, would be seen.
    for (const char16_t* category : {u"SAILOR", u"CARGO", u"SUPPLY", u"ARTILLERY", u"SALE"}) {
        auto cell = rt::make<ShipSpaceItem>();
        auto space = rt::make<game::vo::shipyard::ShipSpaceVO>();
        space->category = category;
        cell->setData(rt::Value(space));
        EXPECT_EQ(cell->numChildren(), 1);
    }

    // Only the call is made; the styles and texts it needs are judged by the final log check.
    ItemBlessTipPanel::getInstance()->setString(u"A blessing");
    const auto& change = BlessChangeTipPanel::getInstance();
    change->setData(testsupport::json(R"({"title": "Price", "label": "Gold", "introduction": "5", "type": "GOLD"})"));
    ASSERT_TRUE(change->titleText && change->labelText && change->introductionText);
    const auto& card = SpiritCardToolTip::getInstance();
    ASSERT_TRUE(card->titleText && card->spiritValueText && card->introductionText && card->spiritIcon);

    // The officer card: every named part, the stars of the bundled symbol, the radar in the
    // lower block.
    const auto& officerCard = game::module::partners::PatnerTipPanel::getInstance();
    ASSERT_TRUE(officerCard->titleText && officerCard->suitText && officerCard->leadershipText &&
                officerCard->knowledgeText && officerCard->insightText && officerCard->fencingText &&
                officerCard->introductionText && officerCard->skillEffectText && officerCard->tipLine &&
                officerCard->skillTipLine);
    // The officer is converted from a reply with the fields the card uses. Its rare value of 3
    // gives the three stars checked below, and the suitable part supplies the best ability and the
    // fitting post.
    officerCard->setData(game::vo::partners::PartnerSimpleVO::getInstanceByObject(testsupport::json(
        R"({"role_partner_id": "p1", "title": "Anna", "rare": 3, "job_id": 2, "magic": "Broadside",
            "introduction": "Brave.", "source": "Inn", "base": {"leadership": 30}, "attributes": {"leadership": 42},
            "suitable": {"strongest_ability": ["LEADERSHIP"], "suitable_job": [{"job_id": 2, "title": "Navigator"}]}})")));
    EXPECT_EQ(officerCard->starContainer()->numChildren(), 3);
    // The radar is made when the card is filled, not when it is built, so it can be checked only
    // after setData.
    EXPECT_TRUE(officerCard->radar());

    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

}  // namespace

namespace {

// ---- The exchange's views and the shop of the bundled layouts ----

TEST_F(ToolkitContentTest, ExchangeViewsAndTheShopFromTheBundledLayout) {
    using namespace game::module::exchange;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/ExchangeView.swf", "ExchangeView");
    defineContentLibrary("assets/swf/MainUI.swf", "MainUI");
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    game::common::Constants::UIC_EXCHANGE() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Exchange.xml"));
    setStageSize(1000, 600);
    // The goods table goes in before the log mark and before the first box, because goods given by
    // id or name are completed from it.
    testsupport::JsonResource::install()->json[u"CommoditiesStaticData"] = rt::JSON::parse(rt::String::fromUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "static/commodities.json")));
    const std::size_t setUpLogs = logs().size();

    // After the using directive, exchange:: means the inner namespace of that name,
    // game::module::exchange::exchange, and not the outer one. The panels taken from the outer
    // namespace are written without a prefix.
    const auto& tip = exchange::ExchangeTipPanel::getInstance();
    tip->setData(u"Silk", u"Cloth", u"Fine cloth", 100, 150, 50, u"UP", 40, 1000, u"silk", 0, 0, 10);
    EXPECT_TRUE(tip->titleText && tip->categoryText && tip->introductionText && tip->costText && tip->salePriceText &&
                tip->profitText && tip->trendTex && tip->tipLine && tip->iconImg);
    auto box = rt::make<exchange::GoodsBox>();
    // The item is limited by harbour scale: the kind of limit is SCALE and the scale is 4. The box
    // then has a reason to show its warning part, woringSp, which is tested below.
    box->setData(rt::Value(game::vo::exchange::SpecialItemVO::getInstanceByObject(
        testsupport::json(R"({"id": 1, "title": "Silk", "name": "silk", "limit": "SCALE", "scale": 4})"))));
    EXPECT_TRUE(box->skin() && box->woringSp && box->goodspriceout() && box->goodsTitle() && box->numtext());
    auto cargo = rt::make<exchange::ShipGoodsBox>();
    EXPECT_TRUE(cargo->skin() && cargo->goodspriceout());
    // A box made only to see that its skin is found; the temporary lives until the end of this
    // statement, long enough for the check.
    EXPECT_TRUE(rt::make<exchange::GoodsBoxSimple>()->skin());
    auto harbourRow = rt::make<HarborGoodsListItem>();
    EXPECT_TRUE(harbourRow->harborName && harbourRow->listbg1 && harbourRow->listbg2);
    auto cargoRow = rt::make<ShipGoodListItem>();
    EXPECT_TRUE(cargoRow->cargoeName && cargoRow->cargoeOut && cargoRow->goodImg);
    auto market = rt::make<MarketItem>();
    EXPECT_TRUE(market->upBg && market->downBg);
    auto rank = rt::make<PopulerRankItem>();
    EXPECT_TRUE(rank->rankText && rank->nameText && rank->quantityText);
    auto populars = rt::make<PopularsTab>();
    // The parts of the popular goods tab include its pager, scroll bar and the two goods areas.
    // They are built with the tab, before any goods are known.
    EXPECT_TRUE(populars->clearCDBtn && populars->_page && populars->scrollBar && populars->_allPurchaseBtn &&
                populars->clearToken && populars->worningTxt && populars->liaoningInfoLink && populars->_harborGoods &&
                populars->_shipsGoods);
    NewSeaExchangeRolePanel::showPanel();
    ASSERT_TRUE(NewSeaExchangeRolePanel::existing());
    EXPECT_TRUE(NewSeaExchangeRolePanel::existing()->cancelBtn);

    ShopPanel::showPanel();
    const auto shop = ShopPanel::existing();
    ASSERT_TRUE(shop);
    // The areas for the shelf, the best shelf and the log lines are empty containers at this
    // point. They must exist already, since the reply set next is drawn into them.
    EXPECT_TRUE(shop->tokenTxt && shop->cdTxt && shop->freeRefreshBtn && shop->goldRefreshBtn && shop->backUpbtn &&
                shop->clearToken && shop->shelfSp && shop->bestShelfSp && shop->logsSp);
    // The shop is open, and setting its data in the model makes it draw the rows. The reply has
    // one item for gold, one best item for coins and one log line with a link, so both currencies
    // are covered.
    game::model::MainModelLocator::getInstance()->main->shopInfoVO(game::vo::exchange::ShopInfoVO::getInstanceByObject(
        testsupport::json(R"({"refresh_golds": 20, "shelf": [{"id": 1, "resource": "SAILOR", "capacity": 5, "golds": 2,
            "discount": 0.3}], "best_shelf": [{"id": 1, "resource": "SAILOR", "capacity": 5, "coins": 9, "discount": 0.5}],
            "logs": [{"message": "<a href='event:showRole@7|Marco'>Marco</a> bought Silk"}]})")));
    // Rows are named by their position, counted from 0, so the single item of the shelf is
    // shelfItem0. The cast fails if the row is of another kind.
    const auto item = rt::as<ShopShelfItem>(shop->shelfSp->getChildByName(u"shelfItem0"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->listbg && item->btn && item->chaozhiIcon && item->tehuiIcon && item->nameTxt && item->priceTxt &&
                item->numTxt && item->goldIcon && item->coinsIcon);
    // The best item costs coins and not gold, and its coin icon is named after its position in the
    // same manner.
    EXPECT_TRUE(shop->bestShelfSp->getChildByName(u"bestCoins0"));

    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

}  // namespace

namespace {

// ---- The inn's sailors tab from the bundled inn layout ----
// Every element the tab uses is built, the count-down styles decode, the radio style and the
// texts exist, and nothing is logged.
TEST_F(ToolkitContentTest, SailorsTabFromTheBundledInnLayout) {
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    game::common::Constants::UIC_INN() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Inn.xml"));
    const std::size_t setUpLogs = logs().size();
    auto tab = rt::make<game::module::inn::SailorsTab>();
    EXPECT_TRUE(tab->sailorRaisedBtn && tab->cancelBtn && tab->clearToken && tab->clearCDBtn && tab->silorsNumText &&
                tab->leverText && tab->upText && tab->volunteerTimeText && tab->sailorTimeText && tab->volunteerTokenText &&
                tab->sailorTokenText && tab->upsilorsNumText && tab->volunteerRaido && tab->drinkingRaido);
    EXPECT_EQ(tab->volunteerRaido->label(), u"Enlist volunteers (free)");
    // A cool-down half over: 30 of its 60 seconds are left and one token is at hand. The tab is
    // already built, so it must follow the model when this record is set.
    auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
    cd->left_time = 30;
    cd->bound_time = 60;
    cd->tokens = 1;
    game::model::MainModelLocator::getInstance()->coolDown->sailor(cd);
    // The style is the tab's decision on how to show the waiting time and its buttons. It changes
    // as a direct result of the record set in the line before.
    EXPECT_EQ(tab->sailorStyle(), 2);
    // Setting the inn's coins is a second change the tab listens to. Only the log check covers it.
    game::model::InnModelLocator::getInstance()->innInfo->coins(20);
    // The count-down starts the shared timer (its one line); nothing else is logged.
    EXPECT_EQ(logs().size(), setUpLogs + 1) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

TEST_F(ToolkitContentTest, PartnerTabAndGoldRefreshPanelFromTheBundledInnLayout) {
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    game::common::Constants::UIC_INN() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Inn.xml"));
    // The partner and VIP tables have to be available before the tab is made, because it counts
    // its pages when it is built.
    auto res = testsupport::JsonResource::install();
    res->json[u"PartnersStaticData"] =
        testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "static/partners.json"));
    res->json[u"VipStaticData"] = testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "static/vip.json"));
    const std::size_t setUpLogs = logs().size();
    auto tab = rt::make<game::module::inn::PartnerTab>();
    EXPECT_TRUE(tab->refreshBtn && tab->goldRefreshBtn && tab->mustBtn && tab->cancelBtn && tab->coolDown);
    // The number of pages is known before any candidates arrive. With the six rows to a page seen
    // below, three pages stand for a catalogue of 13 to 18 partners.
    EXPECT_EQ(tab->page()->pageNum(), 3) << "the bundled catalogue";
    const auto dialog = testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/inn/partner_dialog.json"));
    auto locator = game::model::InnModelLocator::getInstance();
    // The price list is stored before the candidates are set, so that it is in place for whatever
    // is drawn from then on, including the gold refresh panel opened below.
    locator->icertain_price = rt::getProperty(dialog, u"certain_price").as<rt::Array>();
    // The locator first turns the reply's candidates into a map of records, and handing that map
    // to the setter is what makes the open tab draw its rows.
    locator->innInfo->recruitPartnerHashMap(locator->innInfo->getRecruitPartnerHashMap(rt::getProperty(dialog, u"candidates")));
    ASSERT_EQ(tab->partnerlist()->numChildren(), 6) << "a full page";
    auto row = rt::as<game::module::inn::RecruitPartnerItem>(tab->partnerlist()->getChildAt(0));
    ASSERT_TRUE(row && row->buyBtn && row->nameText && row->coinsText && row->fitText && row->abilityText && row->imgIcon);
    EXPECT_EQ(row->coinsText->text(), u"1000 coins");
    game::module::inn::GoldRefreshPartnerPanel::showPanel();
    auto panel = game::module::inn::GoldRefreshPartnerPanel::existing();
    ASSERT_TRUE(panel && panel->okBtn && panel->cancelBtn);
    // The panel offers options according to the player's VIP level. No role is set in this test,
    // so the level is 0 and one option remains.
    ASSERT_EQ(panel->goldList->numChildren(), 1) << "VIP 0";
    auto option = rt::as<game::module::inn::MustGetRaido>(panel->goldList->getChildAt(0));
    ASSERT_TRUE(option && option->coinText && option->tipText && option->goldImg);
    // The price of the option is the visible result of the tables and the dialog reply together.
    // It is read as text, just as the player sees it.
    EXPECT_EQ(option->coinText->text(), u"5");
    EXPECT_EQ(logs().size(), setUpLogs) << (logs().size() > setUpLogs ? logs().back() : "");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

}  // namespace

namespace {

// ---- The spirit tab with its cells and the conversion confirmation of the bundled layouts ----

TEST_F(ToolkitContentTest, SpiritTabAndConversionPanelFromTheBundledLayouts) {
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/FleetView.swf", "FleetView");
    game::common::Constants::UIC_FLEET() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Fleet.xml"));
    // The spirit tab's item grid lays its cells out by the item area's document.
    game::common::Constants::UIC_ITEM() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Item.xml"));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    using game::module::fleet::spirit::SpiritTab;
    auto tab = rt::make<SpiritTab>();
    EXPECT_TRUE(tab->titleText && tab->spiritValueText && tab->spiritLevelText && tab->shipSpiritValueText &&
                tab->addValueText && tab->addValueLinkText && tab->coinText && tab->normalText && tab->normalTitleText);
    EXPECT_TRUE(tab->cancelBtn && tab->freshBtn && tab->allFreshBtn && tab->divinationBtn && tab->updateBtn && tab->addBtn &&
                tab->coinImg && tab->nameTitleBg);
    // Eight warning cells are laid out from the start, before any ship is chosen.
    ASSERT_EQ(tab->warningList()->numChildren(), 8);
    EXPECT_TRUE(rt::as<game::module::fleet::spirit::SpiritItem1>(tab->warningList()->getChildAt(0))->warningText);
    auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
    ship->role_ship_id = u"rs1";
    // The spirit data comes as a reply with one enabled effect. One effect must give one cell in
    // the list further down.
    ship->spirit_info = game::vo::shipyard::ShipSpiritInfoVO::getInstanceByObject(testsupport::json(
        R"({"spirit": 10, "effects": [{"id": "a", "effect": "EFFECT_ATTACK_ADD", "add": 5, "enable": true, "rare": 2}]})"));
    // The effects are passed to the list directly, without choosing a ship in the model first.
    // This keeps the test to the cells and their layout.
    tab->spiritList()->setData(ship->spirit_info->effects);
    ASSERT_EQ(tab->spiritCells().size(), 1u);
    const auto cell = tab->spiritCells()[0];
    EXPECT_TRUE(cell->checkBox && cell->spiritText && cell->lockIcon);
    EXPECT_EQ(cell->checkBox->label(), u"Lock");

    // The panel takes a loose object with named values, as its callers pass one. Only the title is
    // given here; the other values are left out and the panel has to open all the same.
    auto v = rt::make<rt::DynObject>();
    v->set(u"title", u"Convert?");
    game::module::fleet::spirit::SpiritDecomposePanel::show(rt::Value(v));
    const auto panel = game::module::fleet::spirit::SpiritDecomposePanel::existing();
    ASSERT_TRUE(panel && panel->titleText && panel->spiritValueText && panel->okBtn && panel->cancelBtn && panel->checkBox &&
                panel->spiritIcon);
    EXPECT_EQ(panel->checkBox->label(), u"Don't ask again");
    // Reports each new line as a failure of its own instead of comparing sizes, so one run shows
    // everything that was logged.
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
    for (const auto& id : config->missingTexts) ADD_FAILURE() << "missing text " << id.toUtf8();
}

// ---- The shipyard's market tab, ship detail panel and new-ship notice of the bundled layout ----

TEST_F(ToolkitContentTest, ChurchWindowFromTheBundledLayout) {
    using namespace game::module::church;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
    defineContentLibrary("assets/swf/ShipyardView.swf", "ShipyardView");
    game::common::Constants::UIC_CHURCH() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Church.xml"));
    auto res = testsupport::JsonResource::install();
    res->json[u"ItemStaticData"] = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "static/items.json"));
    game::common::StaticData::getInstance()->initStaticData();
    // Gives the tables a moment to be read in. The log mark is taken after that, so messages of
    // the loading do not count against the window.
    advance(10);
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    auto window = Church::instance();
    const auto& bless = window->getBlessTab();
    EXPECT_TRUE(bless->allBlessBtn && bless->goldBlessBtn && bless->oneBlessBtn && bless->onePickBtn && bless->oneSellBtn &&
                bless->backBtn);
    EXPECT_EQ(bless->checkBox()->label(), u"Skip animation");
    const auto& slots = window->getAddtionTab();
    EXPECT_TRUE(slots->churchEquipGrid && slots->buyWearHouseBtn && slots->composeBtn && slots->backBtn);
    auto grid = rt::as<rt::DisplayObjectContainer>(slots->churchEquipGrid);
    ASSERT_TRUE(grid);
    // The eight slots are named with numbers counted from 1, not from 0. The code that puts a
    // blessing into a slot uses these names.
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(grid->getChildByName(u"blessGrid_" + rt::numberToString(i))) << i;
    const auto& fragments = window->getFragmentComposeTab();
    EXPECT_TRUE(fragments->haveFragmentText && fragments->backBtn);
    // The catalogue is worked out from the item table, so it exists only because the table was
    // loaded before the window was made.
    ASSERT_TRUE(fragments->catalogue());
    EXPECT_EQ(fragments->catalogue()->length(), 3);  // the bundled kinds built from fragments
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

TEST_F(ToolkitContentTest, AchievementWindowFromTheBundledLayout) {
    using namespace game::module::achievement;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/AchievementView.swf", "AchievementView");
    game::common::Constants::UIC_ACHIEVEMENT() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Achievement.xml"));
    auto res = testsupport::JsonResource::install();
    res->json[u"ItemStaticData"] = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "static/items.json"));
    // Achievements refer to items, tasks and ships, so all three tables are loaded before the
    // window exists.
    res->json[u"TaskStaticData"] = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "static/tasks.json"));
    res->json[u"ShipsStaticData"] = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "static/ships.json"));
    game::common::StaticData::getInstance()->initStaticData();
    advance(10);
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    auto window = Achievement::instance();
    // The four tabs share one row of expectations. The tab's own type is printed on failure, as
    // the loop gives no other hint.
    for (const auto& tab : {window->itemAchievementTab(), window->shipAchievementTab(), window->titleAchievementTab(),
                            window->otherAchievementTab()})
        EXPECT_TRUE(tab->backBtn && tab->rank()) << tab->type();
    // The reply of each category (its first sub-class shown).
    const rt::Value reply = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/achieves/get_achieves.json"));
    // Fetches one category's entries, found at replies, then the category, then achieves, and puts
    // them into a map of records in the order of the reply. A category that is absent gives an
    // empty map; the row counts further down would then fail by number and not through a crash.
    const auto rowsOf = [&](const char16_t* category) {
        auto rows = rt::make<game::utils::HashMap>();
        const auto entries = rt::getProperty(rt::getProperty(rt::getProperty(reply, u"replies"), category), u"achieves").as<rt::Array>();
        if (entries)
            for (const rt::Value& entry : entries->items())
                rows->add(rt::Value(game::vo::achievement::AchievementVO::getInstanceByObject(entry)));
        return rows;
    };
    auto& model = *game::model::TaskModelLocator::getInstance()->achievementManageVO;
    const auto titles = rowsOf(u"TITLE");
    ASSERT_EQ(titles->length(), 6);
    // Shows that the map keeps the order of the reply: the record at index 0 is the first one
    // sent.
    EXPECT_EQ(titles->getValueByIndex(0).as<game::vo::achievement::AchievementVO>()->target_type, u"QA_T1");
    // The window is already built, so each of these four setters must reach its own tab. The one
    // without a suffix, achievementList, belongs to the equipment tab.
    model.achievementListTitle(titles);
    model.achievementList(rowsOf(u"EQUIP"));
    model.achievementListShip(rowsOf(u"SHIP"));
    model.achievementListOther(rowsOf(u"OTHER"));
    // Six titles were set but three rows are shown, because a tab opens on its first sub-class and
    // leaves the rest out. The counts below follow from the bundled reply in the same way and
    // change with it.
    EXPECT_EQ(window->titleAchievementTab()->rows().size(), 3u);
    EXPECT_EQ(window->itemAchievementTab()->rows().size(), 3u);
    EXPECT_EQ(window->shipAchievementTab()->rows().size(), 2u);
    EXPECT_EQ(window->otherAchievementTab()->rows().size(), 1u);
    for (const auto& row : window->itemAchievementTab()->rows()) EXPECT_TRUE(row->nameText && row->tipText && row->achievementItem);
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

TEST_F(ToolkitContentTest, ShipyardViewsFromTheBundledLayout) {
    using namespace game::module::shipyard;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/ShipyardView.swf", "ShipyardView");
    defineContentLibrary("assets/swf/NewShip.swf", "NewShip");
    defineContentLibrary("assets/swf/FleetView.swf", "FleetView");
    // The loop runs over the addresses of the two shared documents. Each is recognised by
    // comparing its address with that of the shipyard document, which decides the file to read; a
    // third document would need a change in that choice.
    for (auto* doc : {&game::common::Constants::UIC_SHIPYARD(), &game::common::Constants::UIC_FLEET()})
        *doc = rt::XML::parseUtf8(testsupport::readFileBytes(
            testsupport::bundledContent() / "assets/xml/UIConfigs" /
            (doc == &game::common::Constants::UIC_SHIPYARD() ? "Shipyard.xml" : "Fleet.xml")));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();

    auto market = rt::make<shipbuilding::ShipBuildingTab>();
    // The icons are visited by address, so an unset member of the tab itself is seen.
    for (const auto* icon : {&market->skillIcon, &market->sailorIcon, &market->dockIcon, &market->speedIcon,
                             &market->artilleryIcon, &market->defendIcon, &market->coinsIcon, &market->nameTitleBg})
        EXPECT_TRUE(*icon) << icon - &market->skillIcon;
    EXPECT_TRUE(market->nameText && market->tejiText && market->priceText && market->sailorText &&
                market->supplyText && market->speedText && market->attackText && market->defendText &&
                market->buyInfoText && market->warningText);
    EXPECT_TRUE(market->buyBtn && market->cancelBtn && market->embattleBtn);

    // Opened without a ship. The parts must come from the layout alone, so they have to be there
    // even when there is nothing to show in them.
    ShipDetail::show(rt::null);
    const auto detail = ShipDetail::existing();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->sellBtn && detail->cancelBtn && detail->nameText && detail->tejiText && detail->levelText &&
                detail->sailorText && detail->supplyText && detail->speedText && detail->attackText &&
                detail->defendText && detail->infoText && detail->skillText && detail->maxSailorText &&
                detail->maxAltText && detail->maxSupplyText && detail->maxCargoText && detail->stuffText &&
                detail->spiritTitleText && detail->skillIcon && detail->sailorIcon && detail->dockIcon &&
                detail->speedIcon && detail->artilleryIcon && detail->defendIcon);

    // The skill sheet is made alone, without the panel that normally holds it, since it has a
    // layout element of its own.
    auto sheet = rt::make<ShipSkillSprite>();
    EXPECT_TRUE(sheet->magicText && sheet->sailorText && sheet->supplyText && sheet->speedText && sheet->attackText &&
                sheet->defendText);

    // The ship cell's backgrounds wear the skins of the styles the layout names (a missing one
    // is logged below).
    auto cell = rt::make<ShipItem>();
    ASSERT_TRUE(cell->bg1 && cell->bg2);
    // Both backgrounds are looked at in three states. A width of 64 is the size of a ship cell, so
    // a state without its skin, or with that of another cell, gives a different number.
    for (const auto& bg : {cell->bg1, cell->bg2})
        for (const auto& skin : {bg->upState(), bg->overState(), bg->disabledState()}) EXPECT_EQ(skin->width(), 64);

    // The log is checked here and not at the end of the test, because the ship of the notice below
    // has no picture and is built without a queue. The texts are checked again after the notice.
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());

    // The notice's card (built here without a resource queue; the ship has no picture).
    const auto& notice = ShowNewShipNotifyPanel::getInstance();
    auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
    ship->title = u"Brig";
    ship->rare = 2;
    // The ship is handed over first and the notice started afterwards. The short step of the clock
    // that follows lets the clip come up before it is examined.
    notice->showNewShipPanel(ship);
    notice->newShipNotify();
    advance(40);
    ASSERT_TRUE(notice->movie());
    EXPECT_TRUE(notice->movie()->visible());
    EXPECT_TRUE(notice->singlePanel()->parent());
    // The ship was given no cabins, so the count for the sailors' part reads x 0 instead of
    // staying blank.
    EXPECT_EQ(notice->cabinText(u"sailorMc"), u"x 0");
    EXPECT_EQ(notice->_rareTitleText->text(), u"Rarity:");
    EXPECT_EQ(notice->enhanceBtn->label(), u"Enhance");
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

TEST_F(ToolkitContentTest, ShipInheritTabFromTheBundledLayout) {
    using game::module::shipyard::inherit::ShipInheritTab;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/ShipyardView.swf", "ShipyardView");
    game::common::Constants::UIC_SHIPYARD() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Shipyard.xml"));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    auto tab = rt::make<ShipInheritTab>();
    EXPECT_TRUE(tab->inheritArrow && tab->parentTextField && tab->childTextField && tab->warningParentText &&
                tab->warningChildText && tab->inheritBtn && tab->cancelBtn);
    // The slot areas take a ship cell (64 x 64) with room to spare; the sparks and the bar have frames.
    for (const auto& area : {tab->parentShipItem, tab->childShipItem}) {
        ASSERT_TRUE(area);
        EXPECT_GT(area->width(), 64);
        EXPECT_GT(area->height(), 64);
    }
    ASSERT_TRUE(tab->sparkBoxParent && tab->sparkBoxChild);
    // The sparks are an animation, so a single frame would mean that a still picture was taken for
    // it.
    EXPECT_GT(tab->sparkBoxChild->totalFrames(), 1);
    // Parent and child use the same kind of panel, each with its own instance, so both go through
    // one list of parts.
    for (const auto& panel : {tab->parentInheritItem(), tab->childInheritItem()}) {
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->titleBG && panel->upArrow && panel->downArrow && panel->nameText && panel->levelText &&
                    panel->inheritLevelText && panel->enhanceValueText && panel->spiritText &&
                    panel->inheritSpiritText && panel->spiritTitleText && panel->arrowText && panel->rareStar);
        ASSERT_TRUE(panel->enhanceProcessBar);
        // With 100 frames the bar can be set straight from a percentage.
        EXPECT_EQ(panel->enhanceProcessBar->totalFrames(), 100);
    }
    EXPECT_EQ(tab->inheritBtn->label(), u"Inheritance");
    // The two option cells of a preview with their radio buttons' style.
    auto options = rt::make<game::utils::HashMap>();
    // The ids 1 and 2 are the two ways to pass the level on. The records hold nothing but the id,
    // which is enough for the list to make one cell for each.
    for (std::uint32_t id : {1u, 2u}) {
        auto o = rt::make<game::vo::fleet::EnhanceSimpleVO>();
        o->enhance_id = id;
        options->add(rt::Value(o));
    }
    // The options are set on the tab directly; the game does this when a preview arrives. Two
    // entries must lead to two children.
    tab->setRadioList(options);
    EXPECT_EQ(tab->inheritRadioList()->numChildren(), 2);
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

TEST_F(ToolkitContentTest, EquipInheritTabFromTheBundledLayout) {
    using game::module::item::EquipInheritTab;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/ItemView.swf", "ItemView");
    defineContentLibrary("assets/swf/FleetView.swf", "FleetView");
    game::common::Constants::UIC_ITEM() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Item.xml"));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    auto tab = rt::make<EquipInheritTab>();
    EXPECT_TRUE(tab->inheritArrow && tab->inheritArrowRight && tab->parentTextField && tab->childTextField &&
                tab->warningParentText && tab->warningChildText && tab->afterinfoText && tab->inheritBtn && tab->cancelBtn);
    // The slot frames take an equipment cell (52 x 52) and its offset of 1; the sparks have frames.
    for (const auto& area : {tab->parentEquipItem, tab->childEquipItem}) {
        ASSERT_TRUE(area);
        // The smallest fit is 1 + 52 + 1 = 54, the cell with its offset on both sides. A frame of
        // exactly that size is allowed, therefore at least and not greater than.
        EXPECT_GE(area->width(), 54);
        EXPECT_GE(area->height(), 54);
    }
    ASSERT_TRUE(tab->sparkBoxParent && tab->sparkBoxChild);
    EXPECT_GT(tab->sparkBoxChild->totalFrames(), 1);
    for (const auto& card : {tab->parentInheritObj(), tab->childInheritObj()}) {
        // Both cards are made together with the tab, before a piece is dropped on either slot.
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->titleBG && card->upArrow && card->downArrow && card->nameText && card->levelText &&
                    card->inheritLevelText && card->effectsText && card->typeText);
    }
    ASSERT_TRUE(tab->levelSearch && tab->typeSearch);
    // The list has eight entries, so index 7 in the next line is the last one. The label is
    // checked as the player reads it, which covers the pattern in the text table and the numbers
    // put into it.
    EXPECT_EQ(tab->levelSearch->length(), 8);
    EXPECT_EQ(tab->levelSearch->getItemLabelAt(7), u"Level 60-69");
    EXPECT_EQ(tab->typeSearch->length(), 5);
    EXPECT_EQ(tab->inheritBtn->label(), u"Inheritance");
    EXPECT_EQ(tab->parentTextField->text(), u"Drag the parent equipment here");
    auto options = rt::make<game::utils::HashMap>();
    for (std::uint32_t id : {1u, 2u}) {
        auto o = rt::make<game::vo::fleet::EnhanceSimpleVO>();
        o->enhance_id = id;
        options->add(rt::Value(o));
    }
    // Uses the same kind of option records as the ship tab, here with this tab's own radio list.
    tab->setRadioList(options);
    EXPECT_EQ(tab->inheritRadioList()->numChildren(), 2);
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

// ---- The partners window's post tab, its cells, the post tip and the capacity purchase ----

TEST_F(ToolkitContentTest, PostTabCellsTipAndCapacityPurchaseFromTheBundledLayouts) {
    using namespace game::module::partners;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/PartnersView.swf", "PartnersView");
    game::common::Constants::UIC_PARTNERS() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Partners.xml"));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    auto tab = rt::make<PostTab>();
    EXPECT_TRUE(tab->distributionBtn && tab->backUpBtn && tab->fireBtn && tab->addnumBtn && tab->gotoInnBtn &&
                tab->nameText && tab->maxnumText);
    // The bundled posts and partners, every post of its own place and picture.
    const auto reply = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/partners/getdata.json"));
    // The posts of the reply are converted one by one and collected before the tab sees any of
    // them, so the tab is given a complete map.
    auto jobs = rt::make<game::utils::HashMap>();
    auto list = rt::getProperty(reply, u"jobs").as<rt::Array>();
    ASSERT_TRUE(list);
    for (std::size_t i = 0; i < list->length(); ++i) jobs->add(rt::Value(game::vo::partners::JobSimpleVO::getInstanceByObject(list->get(i))));
    const auto& model = game::model::PartnersModelLocator::getInstance()->partnersVO;
    // The tab goes on the stage and is shown before the posts are set. The wait lets its opening
    // finish, so the posts are drawn by the change in the model with the tab active.
    stage()->addChild(tab);
    tab->show();
    advance(1000);
    model->jobsHashMap(jobs);
    // One cell for each of the eight posts of the reply. Asserted, because a cell of this list is
    // used again below for the tip.
    ASSERT_EQ(tab->destionArry().size(), 8u);
    for (const auto& post : tab->destionArry()) {
        EXPECT_TRUE(post->partnerBg && post->nameText && post->skillText) << post->name().toUtf8();
        // Two cells left at (0, 0) would mean that their places were not taken from the layout.
        // The boatswain is exempt, as that post may lie at the origin.
        EXPECT_TRUE(post->x() != 0 || post->y() != 0 || post->name() == u"BOATSWAIN") << post->name().toUtf8();
    }
    auto cell = rt::make<PostItem>();
    EXPECT_TRUE(cell->nameText && cell->statusText && cell->postIcon);
    auto tip = JobTipPanel::getInstance();
    EXPECT_TRUE(tip->titleText && tip->introductionText);
    // The tip is fed with the record of a real post from the tab, so it meets the same fields as
    // in the game.
    tip->setData(tab->destionArry()[0]->jobVO());
    // The panel's question is about 25 more places for 50 gold. The values travel in a loose
    // object, so their names gold and num are part of the contract with the panel.
    auto v = rt::make<rt::DynObject>();
    v->set(u"gold", 50);
    v->set(u"num", 25);
    AddPartnersNumber::show(rt::Value(v));
    const auto panel = AddPartnersNumber::existing();
    ASSERT_TRUE(panel && panel->addPartnersTip && panel->okBtn && panel->cancelBtn);
    PartnerUserWindow::show(rt::null);
    const auto other = PartnerUserWindow::existing();
    ASSERT_TRUE(other && other->nickNameText && other->backUpBtn && other->jobList());
    // The y of the list is looked at because a list that was created but not placed would stay at
    // 0.
    EXPECT_NE(other->jobList()->y(), 0) << "placed by its layout";
    // (The tab writes each post it places to the debug log.)
    for (std::size_t i = setUpLogs; i < logs().size(); ++i)
        if (logs()[i].rfind("[PostTab] post ", 0) != 0) ADD_FAILURE() << logs()[i];
    for (const auto& id : config->missingTexts) ADD_FAILURE() << "missing text " << id.toUtf8();
}

TEST_F(ToolkitContentTest, TrainingTabAndItsOptionCellFromTheBundledLayouts) {
    using namespace game::module::partners;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/PartnersView.swf", "PartnersView");
    game::common::Constants::UIC_PARTNERS() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Partners.xml"));
    // The book and potential panels' item cells lay themselves out by the item area's document.
    game::common::Constants::UIC_ITEM() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Item.xml"));
    auto res = testsupport::JsonResource::install();
    res->json[u"ItemStaticData"] =
        testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "static/items.json"));
    // The item table is needed by the item cells in the book and potential panels, and it has to
    // be complete before the training tab builds them.
    game::common::StaticData::getInstance()->initStaticData();
    advance(10);
    const std::size_t setUpLogs = logs().size();
    auto tab = rt::make<TrainingTab>();
    // The references are copied into the list, which is cheap and enough here, as only their being
    // set is tested.
    for (const auto& b : {tab->trainBtn, tab->tranSaveBtn, tab->trainCancelBtn, tab->backUpBtn, tab->gotoInnBtn, tab->clearToken})
        EXPECT_TRUE(b);
    // For each of the four abilities there are fields for the present and the trained value with
    // their differences, and one for the main value. A name in the layout that does not match its
    // member leaves that reference empty.
    for (const auto& t : {tab->titleText, tab->limitText, tab->limitValueText, tab->currentText, tab->trainText,
                          tab->magicText, tab->leadershipPText, tab->leadershipPDText, tab->leadershipNText,
                          tab->leadershipNDText, tab->knowledgePText, tab->knowledgePDText, tab->knowledgeNText,
                          tab->knowledgeNDText, tab->insightPText, tab->insightPDText, tab->insightNText,
                          tab->insightNDText, tab->fencingPText, tab->fencingPDText, tab->fencingNText,
                          tab->fencingNDText, tab->leaderMainText, tab->knowledgeMainText, tab->insightMainText,
                          tab->fencingMainText})
        EXPECT_TRUE(t);
    EXPECT_NE(tab->bgHighMovieClip()->y(), 0) << "the highlight placed by its layout";
    auto cell = rt::make<TraingRaido>();
    EXPECT_TRUE(cell->numbText && cell->coinImg && cell->goldImg);
    // The book panel and the study and potential panels, for a selected officer.
    const auto& book = tab->trainBookSprite();
    ASSERT_TRUE(book && book->magicText && book->upgradeBtn && book->item());
    EXPECT_NE(book->y(), 0) << "the book panel placed by its layout";
    // The panels below work on the officer selected in the model and not on an argument, so the
    // selection has to come first. The officer carries a limit of 30 and a next step of 5 for the
    // potential panel.
    game::model::PartnersModelLocator::getInstance()->partnersVO->seletePartner(
        game::vo::partners::PartnerSimpleVO::getInstanceByObject(testsupport::json(
            R"({"role_partner_id": "p1", "title": "Anna", "rare": 3, "magic": "Broadside", "max_attributes_add": 30,
                "potential_info": {"next_add": 5, "require": 3}})")));
    // The book is an empty record. The panel must still come up with its book cell in place.
    TrainStudyPanel::show(rt::make<game::vo::item::ItemBookVO>());
    const auto study = TrainStudyPanel::existing();
    ASSERT_TRUE(study && study->isShow() && study->okBtn && study->cancelBtn && study->titleText && study->itemList());
    EXPECT_NE(study->itemList()->x(), 0) << "the book cell placed by its layout";
    // Closed before the next panel opens, so that each is tested as the only one on screen.
    study->closePanel();
    TrainPotentialPanel::show(nullptr);
    const auto potential = TrainPotentialPanel::existing();
    ASSERT_TRUE(potential && potential->isShow() && potential->okBtn && potential->cancelBtn && potential->guildBtn &&
                potential->titleText && potential->limitText && potential->limitValueText && potential->itemTitleText &&
                potential->numText && potential->itemList());
    // The present limit and the one after the upgrade: 30, and 30 + 5 = 35. Both numbers come from
    // the selected officer, not from the panel's argument, which is null here.
    EXPECT_EQ(potential->limitValueText->text(), u"30 -> 35");
    potential->closePanel();
    // Takes the selection back, as the model is shared. This comes before the log check, so the
    // tab's reaction to losing its officer has to be silent as well.
    game::model::PartnersModelLocator::getInstance()->partnersVO->seletePartner(nullptr);
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
    for (const auto& id : config->missingTexts) ADD_FAILURE() << "missing text " << id.toUtf8();
}

// The main and daily task tabs, their rows with the rarity mark and the daily stars, and a game
// target row: every part, symbol and text is in content/.
TEST_F(ToolkitContentTest, TaskTabsFromTheBundledLayout) {
    using namespace game::module::task;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    defineContentLibrary("assets/swf/TaskView.swf", "TaskView");
    game::common::Constants::UIC_TASK() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Task.xml"));
    auto res = testsupport::JsonResource::install();
    // Pairs a table's key with its file. Only the first entry is written out as a pair; the second
    // takes its type from it.
    for (const auto& [key, file] : {std::pair{u"TaskStaticData", "static/tasks.json"}, {u"ProfessionStaticData", "static/profession.json"}})
        res->json[key] = rt::JSON::parse(rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() / file)));
    game::common::StaticData::getInstance()->initStaticData();
    advance(10);
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    auto main = rt::make<MainTaskTab>();
    EXPECT_TRUE(main->nameTitleBg && main->rewardIcon && main->submitBtn && main->acceptBtn && main->turnInBtn &&
                main->cancelBtn && main->gainBtn && main->nameText && main->woringText && main->targetText);
    auto daily = rt::make<DailyTaskTab>();
    // The daily tab has the common task buttons plus its own for refreshing, finishing by gold and
    // going to the top. Its star container exists even before a task is picked.
    EXPECT_TRUE(daily->goldBtn && daily->cancelTaskBtn && daily->frequencyText && daily->refreshBtn && daily->toTopBtn &&
                daily->rewardIcon && daily->starContainer() && daily->submitBtn && daily->acceptBtn && daily->turnInBtn);
    // The word is looked for between the two angle brackets, so it must be the content of a tag
    // and not part of an address or attribute.
    EXPECT_TRUE(daily->refreshBtn->htmlText().contains(u">Refresh<"));
    // The tab must be on the stage and shown, with its opening over, before tasks are set; only
    // then does it draw its list from the model.
    stage()->addChild(daily);
    daily->show();
    advance(1000);
    auto tasks = game::model::TaskModelLocator::getInstance();
    // Takes the long way of a server reply: the raw task is turned into a list by getShowList,
    // which completes it from the static table, and the list is then set in the model.
    tasks->daily->taskList->showList(tasks->getShowList(testsupport::json(
        R"([{"role_task_id":"a","task_id":1,"title":"A","status":"AVAILABLE","rare":3}])")));
    ASSERT_EQ(daily->list()->numChildren(), 1);
    const auto row = rt::as<TaskItem>(daily->list()->getChildAt(0));
    ASSERT_TRUE(row && row->star && row->star->startImg && row->bg1 && row->cross && row->ask);
    // The single task is picked by itself, and its rare value of 3 must appear as three stars.
    EXPECT_EQ(daily->starContainer()->numChildren(), 3);
    // Hiding takes time, so the clock is moved on before the tab is taken off the stage. The
    // parent is tested first, because hiding may have removed it already.
    daily->hide();
    advance(1000);
    if (daily->parent()) daily->parent()->removeChild(daily);
    auto target = rt::make<TaskListItems>();
    EXPECT_TRUE(target->okIcon && target->title);
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
}

// The inventory tab from the bundled layout, texts, item table and first inventory reply: every
// category, every entry picked (the details of each kind, a blessing product's glow, a
// strengthened piece's level), with no missing part, text or log.
TEST_F(ToolkitContentTest, InventoryTabFromTheBundledLayoutAndReply) {
    using game::module::item::ItemsTab;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
    game::common::Constants::UIC_ITEM() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Item.xml"));
    auto res = testsupport::JsonResource::install();
    res->json[u"ItemStaticData"] =
        testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "static/items.json"));
    game::common::StaticData::getInstance()->initStaticData();
    advance(10);
    auto& main = game::model::MainModelLocator::getInstance()->main;
    // The tab compares the items' required level with the player's, so a role has to be in the
    // model, even one with default values.
    main->role(rt::make<game::vo::main::RoleVO>());
    const std::size_t setUpLogs = logs().size();
    auto tab = rt::make<ItemsTab>();
    rt::Stage::getInstance()->addChild(tab);
    // Shows the tab and waits for the opening to end; the reply is set afterwards, as in the game,
    // where it arrives with the tab open.
    tab->show();
    advance(400);
    EXPECT_TRUE(tab->sellBtn && tab->cancelBtn && tab->openChestBtn && tab->integrateBtn && tab->toEquipBtn &&
                tab->throwBtn && tab->useBtn && tab->nameText && tab->infoText && tab->requireLevelText &&
                tab->integrateText && tab->typeText && tab->goods && tab->checkBox);
    const auto replies = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/items/getitems.json"));
    // Takes the first entry of the reply's sequence and stores it by the same route as a real
    // inventory reply. The tab is not called directly; it has to notice the change in the model.
    game::commands::item::item::ItemReplies::keepInventory(
        replies.as<rt::DynObject>()->get(u"sequence").as<rt::Array>()->get(0).as<rt::DynObject>());
    advance(10);
    // Only some entries have a glow or a strengthening level, so the two flags collect over all
    // picks. They are judged once after the loops, not per entry.
    bool glowShown = false, levelShown = false;
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        // Choosing the category redraws the list, so the short wait comes before its children are
        // counted. The children of the previous category must not be used after this.
        tab->itemRadioList()->setSelectedIndex(kind);
        advance(10);
        EXPECT_GT(tab->list()->numChildren(), 0) << "the reply holds every category";
        for (int i = 0; i < tab->list()->numChildren(); ++i) {
            // The click is sent to the cell itself and not through the input driver. Cells that
            // are scrolled out of view or covered can thus be picked as well.
            tab->list()->getChildAt(i)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
            advance(10);
            EXPECT_FALSE(tab->nameText->text().isEmpty());
            // Once true, a flag stays true: the value from before is the left side of the or. A
            // later entry without a glow cannot undo it.
            glowShown = glowShown || tab->picture().glow();
            levelShown = levelShown || tab->strengthenLevelText;
        }
    }
    EXPECT_TRUE(glowShown) << "a fragment of a blessing";
    EXPECT_TRUE(levelShown) << "a strengthened piece";
    // The tab is closed in the same way it was opened, with time for the hiding, before it leaves
    // the stage. Lines written during the closing are still part of the log check.
    tab->hide();
    advance(400);
    if (tab->parent()) tab->parent()->removeChild(tab);
    // The item pictures are served from the content root, which this test does not serve.
    for (std::size_t i = setUpLogs; i < logs().size(); ++i)
        if (logs()[i].find("Error #2035") == std::string::npos) ADD_FAILURE() << logs()[i];
    for (const auto& id : config->missingTexts) ADD_FAILURE() << "missing text " << id.toUtf8();
}

TEST_F(ToolkitContentTest, AssistantWindowFromTheBundledLayout) {
    using namespace game::module::assistent;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/AssistentView.swf", "AssistentView");
    game::common::Constants::UIC_ASSISTENT() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Assistent.xml"));
    auto res = testsupport::JsonResource::install();
    res->json[u"ItemStaticData"] = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "static/items.json"));
    // Tasks, rewards and the general dictionary each have a table of their own. The rows drawn
    // below take their titles from these, since the reply names a task only by its id.
    res->json[u"DictStaticData"] = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "static/dicts.json"));
    res->json[u"TaskStaticData"] = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "static/tasks.json"));
    game::common::StaticData::getInstance()->initStaticData();
    advance(10);
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    auto window = Assistent::instance();
    const auto& tasks = window->assistentTab();
    EXPECT_TRUE(tasks->titleText && tasks->activityText && tasks->backBtn && tasks->activityProcessBG && tasks->scrollBar);
    ASSERT_TRUE(window->giftCardTab());
    // The gift card page is built together with the window, although the window is opened on the
    // other tab.
    EXPECT_TRUE(window->giftCardTab()->okBtn && window->giftCardTab()->backBtn && window->giftCardTab()->cardTxt);
    // The bundled replies' tasks and points draw rows and chests with every part.
    const auto& locator = game::model::AssistentModelLocator::getInstance();
    const rt::Value data = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/assistant/get_data.json"));
    const rt::Value redeem = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/assistant/redeem.json"));
    // Opened through the interface manager, naming the tab, so that the tab is active when the
    // data comes. The rows are drawn by the model's changes that follow.
    ui->openWindow(window, game::common::WindowName::ASSISTENT_ASSISTENT_TAB);
    advance(1000);
    // The rewards, the tasks and the points are set one after the other. Each setter may redraw
    // part of the tab, so the counts are read only when all three are in.
    locator->assistentVO->assistentRedeemHashMap(locator->getAssistentRedeemHashMap(rt::getProperty(data, u"redeem_list")));
    locator->assistentVO->assistentTaskHashMap(locator->getAssistentTaskHashMap(rt::getProperty(data, u"missions")));
    locator->assistentVO->roleActivityVO(
        game::vo::assistent::AssistentRoleActivityVO::getInstanceByObject(rt::getProperty(redeem, u"role_activity")));
    ASSERT_TRUE(tasks->list());
    // One row for each task of the bundled reply. The loop below then goes through exactly these
    // children.
    EXPECT_EQ(tasks->list()->numChildren(), 6);
    for (int i = 0; i < tasks->list()->numChildren(); ++i) {
        auto row = rt::as<AssistentItem>(tasks->list()->getChildAt(i));
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->titleText && row->completeText && row->activityText && row->statusIcon && row->itemLine &&
                    row->redeemIcon)
            << i;
        EXPECT_FALSE(row->titleText->text().isEmpty()) << "a static task of the bundle: " << i;
    }
    // The chests come from the list of rewards, and three are drawn. Each has all three of its
    // buttons, whatever its state, as the state only decides which one is seen.
    ASSERT_EQ(tasks->chests().size(), 3u);
    for (const auto& chest : tasks->chests())
        EXPECT_TRUE(chest->activityText && chest->itemLine && chest->chestBtn && chest->openChestBtn && chest->receiveBtn);
    // The bar is a clip whose frame stands for the points reached. The points come from the second
    // reply, so 55 also shows that its role data got through to the tab.
    EXPECT_EQ(tasks->activityProcessBG->currentFrame(), 55);
    // Besides the tab's opening and the list's timing line, nothing is logged.
    for (std::size_t i = setUpLogs; i < logs().size(); ++i)
        if (logs()[i].find("use Time") == std::string::npos && logs()[i].find("[UIManager]") != 0) ADD_FAILURE() << logs()[i];
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

// ---- The corsair scene of the bundled layout ----

TEST_F(ToolkitContentTest, CorsairSceneFromTheBundledLayout) {
    using namespace game::module::corsair;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    defineContentLibrary("assets/swf/CorsairView.swf", "CorsairView");
    // The ship's picture library is defined by hand, so the ship made below finds its symbol
    // without a download.
    defineContentLibrary("assets/img/ships/M_0001.swf", "M_0001");
    // Both documents are set through one loop, and the address of the first decides which file
    // belongs to it. The game-UI document is read again here although the start-up helper has set
    // it already.
    for (auto* doc : {&game::common::Constants::UIC_CORSAIR(), &game::common::Constants::UIC_GAME_UI()})
        *doc = rt::XML::parseUtf8(testsupport::readFileBytes(
            testsupport::bundledContent() / "assets/xml/UIConfigs" /
            (doc == &game::common::Constants::UIC_CORSAIR() ? "Corsair.xml" : "GameUI.xml")));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    auto scene = Corsair::instance();
    const auto& info = scene->info();
    // The scene is made of nested parts. They are asserted from the outside inwards, as the lines
    // below go on through info to the cool-down and the wanted strip.
    ASSERT_TRUE(info && info->arrestWarrantBtn && info->titleText && info->wanted() && info->coolDown());
    const auto& cd = info->coolDown();
    EXPECT_TRUE(cd->frushCDText && cd->frushCDValue && cd->frushCDValue2 && cd->operateTimes && cd->inspireValue &&
                cd->inspireCD && cd->clearCDBtn2 && cd->inspireBtn && cd->clearToken);
    EXPECT_EQ(cd->frushCDText->text(), u"Tokens");
    EXPECT_TRUE(info->wanted()->textLink() && info->wanted()->bar());
    // A ship without data has to have its name fields and both wake clips, since these belong to
    // the layout and not to the player shown.
    auto ship = rt::make<CorsairShip>();
    EXPECT_TRUE(ship->nameText && ship->professionText && ship->rightTailing && ship->leftTailing);
    auto row = rt::make<ArrestWarrantRecordItem>();
    EXPECT_TRUE(row->arrestWarrantTitleText && row->arrestWarrantNameText && row->arrestWarrantMoneyText &&
                row->arrestWarrantAttackText);
    // The list stacks its rows by this height, so it is a fixed number and not measured from the
    // text.
    EXPECT_EQ(row->itemHeight(), 25);
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
    for (const auto& id : config->missingTexts) ADD_FAILURE() << "missing text " << id.toUtf8();
}

}  // namespace

namespace {

// The uncharted strips, harvest panel and tips from the bundled layout and texts: every named
// part is made, and nothing is logged or missing.
TEST_F(ToolkitContentTest, UnchartedViewsFromTheBundledLayout) {
    using namespace game::module::uncharted;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    defineContentLibrary("assets/swf/UnchartedView.swf", "UnchartedView");
    game::common::Constants::UIC_UNCHARTED() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Uncharted.xml"));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    auto bar = rt::make<UnchartedTopBar>();
    EXPECT_TRUE(bar->processText && bar->processTextLine && bar->processTextMax && bar->unchartedName && bar->addStepBtn);
    // The second text must start exactly where the first one ends. The check uses the measured
    // width, so it holds for any wording and font, but fails if the texts are set after the places
    // are worked out.
    EXPECT_EQ(bar->processTextLine->x(), bar->processText->x() + bar->processText->width());
    auto buttons = rt::make<UnchartedBtnScene>();
    // The strip is put on the stage before build() is called; the order is kept here as the scene
    // does it.
    stage()->addChild(buttons);
    buttons->build();
    EXPECT_TRUE(buttons->chestView && buttons->fleetGroupBtn && buttons->quitExploreBtn);
    EXPECT_EQ(buttons->quitExploreBtn->label(), u"Leave");
    // Calls the button's handler directly instead of clicking. Leaving first brings up the harvest
    // panel, and that is the panel examined next.
    buttons->QuitExploreHandle();
    const auto harvest = UnchartedHarvestPanel::existing();
    ASSERT_TRUE(harvest);
    EXPECT_EQ(harvest->title(), u"Harvest");
    EXPECT_FALSE(harvest->treasureText->text().isEmpty());
    harvest->closePanel();
    // Writes a title and a line into the tip. Nothing is compared, but an absent field or style
    // would be logged.
    UnchartedToolTip::getInstance()->setData(u"Spa", u"Warm.");
    EXPECT_TRUE(UnchartedChestToolTip::getInstance()->tipLine);
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

}  // namespace

// ---- The golden boat offer and the golden equipment sale of the bundled layout ----

#include "game/module/gameUI/worldActivity/activity/SellEquipActivity.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoat.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoatPanel.h"
#include "game/module/gameUI/worldActivity/goldenBoat/SellEquipPanel.h"

namespace {

// The two icons and the two purchase panels from the bundled GameUI.xml with the English texts:
// every part they name is made from a symbol the start-up libraries hold, the texts are there,
// and nothing is logged but the sale's items (the item tables are not read here).
TEST_F(ToolkitContentTest, GoldenBoatIconsAndPanelsFromTheBundledLayout) {
    using namespace game::module::gameUI::worldActivity;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    // The item cells' own layout.
    game::common::Constants::UIC_ITEM() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Item.xml"));
    setStageSize(1000, 600);
    const std::size_t setUpLogs = logs().size();
    // One record serves both the boat offer and the equipment sale. The gold price of 300 is the
    // value that is looked for again in the offer's text, and the VIP level of 0 puts no bar
    // before the player.
    auto record = rt::make<game::vo::main::WorldGameVO>();
    record->category = u"GAME_CATEGORY_GOLDEN_BOAT";
    record->buy_gold = 300;
    record->require_vip = 0;
    record->partner_id = u"94";
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // Both offers must be in the model before the icons and panels are made, since these read
    // their price and partner from there.
    main->goldenBoatWorldGameSimpleVO(record);
    main->goldequipWorldGameSimpleVO(record);

    auto boat = activity::ActivityIcon::make<goldenBoat::GoldenBoat>();
    EXPECT_TRUE(boat->goldenBoatMc && boat->titleText);
    auto sale = rt::make<activity::SellEquipActivity>();
    EXPECT_TRUE(sale->sellEquip && sale->titleText && sale->timeText);
    // The title is compared through the markup property, so it must hold no extra tags around the
    // words.
    EXPECT_EQ(sale->titleText->htmlText(), u"Golden equipment");

    // Opened with no argument: the offer takes its data from the model record set above.
    goldenBoat::GoldenBoatPanel::show(rt::null);
    auto offer = goldenBoat::GoldenBoatPanel::existing();
    ASSERT_TRUE(offer && offer->isShow());
    EXPECT_TRUE(offer->shipImg && offer->girlMc && offer->girlName && offer->shipName && offer->_list && offer->_shipPage);
    EXPECT_EQ(offer->okBtn->label(), u"Buy");
    // The price comes from the record's buy_gold and is small enough to be shown in full.
    EXPECT_EQ(offer->goldText1->text(), u"300");
    // Cancels without a mouse event, which the handler has to accept. The offer is closed in this
    // way before the second panel is opened.
    offer->cancelHandler(nullptr);

    goldenBoat::SellEquipPanel::show(rt::null);
    auto panel = goldenBoat::SellEquipPanel::existing();
    ASSERT_TRUE(panel && panel->isShow());
    // The four item cells must exist even though the items themselves cannot be found; the lines
    // about that are let through below.
    EXPECT_TRUE(panel->_item1 && panel->_item2 && panel->_item3 && panel->_item4);
    EXPECT_EQ(panel->title(), u"Golden equipment");
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) {
        const std::string& line = logs()[i];
        // Two phrases mark the expected lines. The first is the panel's own name, so whatever the
        // panel logs about its items is accepted; anything else counts as a failure.
        const bool itemTables = line.find("SellEquipPanel") != std::string::npos ||
                                line.find("equipmentsStaticData") != std::string::npos;
        if (!itemTables) ADD_FAILURE() << line;
    }
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

}  // namespace

// ---- The contest bracket of the bundled layout ----

namespace {

TEST_F(ToolkitContentTest, ContestBracketPanelsFromTheBundledLayout) {
    using namespace game::module::gameUI::worldActivity::interservice;
    ASSERT_NO_FATAL_FAILURE(startUpWithEnglishTexts());
    game::common::Constants::UIC_KUAFU() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Kuafu.xml"));
    setStageSize(1000, 600);
    // The contest record with its level and an empty information object goes into the model before
    // the board opens, because the board reads both while it is built.
    auto record = rt::make<game::vo::main::WorldGameVO>();
    record->level = 3;
    record->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
    game::model::MainModelLocator::getInstance()->main->interServerGameSimpleVO(record);
    const std::size_t setUpLogs = logs().size();
    // A bracket with a single player in round 0, no votes and 60 seconds left. It is the smallest
    // reply that still fills a place, the counter and the score.
    KuafuBillboardPanel::showPanel(rt::JSON::parse(R"({"match": [{"round": 0, "role": {"sid": 1, "nickname": "Ann", "server_title": "S1"}}],
        "votes": [], "left_seconds": 60, "score": 0})"));
    const auto board = KuafuBillboardPanel::existing();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->submitbtn && board->myteamBtn && board->activityTimeTxt && board->activityInfoTxt && board->lefttimetxt &&
                board->guesstip && board->scoreTxt && board->helptip && board->championbg);
    EXPECT_EQ(board->submitbtn->label(), u"Submit");
    // Guess buttons are asked for by a key of two numbers. The button is asserted first, as the
    // next line searches it for the mark of its skin.
    ASSERT_TRUE(board->guessBtn(u"0_1"));
    EXPECT_TRUE(board->guessBtn(u"0_1")->getChildByName(u"g")) << "the guess skin's mark";
    // The background of a team's place has four frames, one for each look it can take, and is read
    // from the first place of round 0.
    EXPECT_EQ(board->teamTxt(0)[0]->teamBg()->totalFrames(), 4);
    // The 60 seconds of the reply appear as hours, minutes and seconds: 00:01:00. The clock is not
    // moved in this test, so the counter must still show its first value.
    EXPECT_EQ(board->lefttimetxt->text(), u"00:01:00");
    // An empty list of matches is a valid reply: the panel has to open with nothing in it and stay
    // silent in the log.
    KuafuViewMatchPanel::showPanel(rt::JSON::parse(R"({"match": []})"));
    EXPECT_TRUE(KuafuViewMatchPanel::existing());
    for (std::size_t i = setUpLogs; i < logs().size(); ++i) ADD_FAILURE() << logs()[i];
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
}

}  // namespace
