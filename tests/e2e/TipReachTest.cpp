// Every tip on the stage and within a player's reach, in the application build and in the web
// build: on the bundled content each tip class of the client is shown as a player meets it (the
// pointer over the thing that shows it and the clock past the show delay, or the tap that opens
// an option tip), or, where no bundled road leads to it, by its content setter with bundled data
// (a static table's first record, the signed-in role and its ships), the row saying why. A hover
// tip placed beside the pointer is shown with the pointer in the stage's middle and at its
// bottom-right corner. Each shown tip must lie inside the stage, and every visible,
// mouse-enabled control in it (an application build's close button, an option menu's entries)
// must take a player's tap (reach::check). Failures read "tip | state | name path | why".
//
// The labels of list rows that show the tip of a cut title keep the mouse: hovered, a cut title
// shows its whole text in the tool tip, and a tap on it is the row's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "e2e/Reach.h"
#include "game/common/AppConfig.h"
#include "game/common/Config.h"
#include "game/common/UIManager.h"
#include "game/common/StaticData.h"
#include "game/module/achievement/Achievement.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/assistent/AssistentItem.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/skills/Skills.h"
#include "game/module/skills/SkillsItem.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/module/story/StoryItem.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/module/storyWindow/StoryWindowOpener.h"
#include "game/components/ToolTip.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TabWindow.h"
#include "game/module/achievement/AchievementOpener.h"
#include "game/module/achievement/finding/FindingItem.h"
#include "game/module/achievement/finding/FindingToolTip.h"
#include "game/module/assistent/ActivityGameItem.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/assistent/AssistentRedeemToolTip.h"
#include "game/module/exchange/exchange/ExchangeTipPanel.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/fleet/spirit/SpiritTab.h"
#include "game/module/gameUI/BlessChangeTipPanel.h"
#include "game/module/gameUI/FCMToolTip.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/HarborInforToolTip.h"
#include "game/module/gameUI/InfoOneLineTipPanel.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/MagicTipPanel.h"
#include "game/module/gameUI/MouseTipPanel.h"
#include "game/module/gameUI/OnLineGiftToolTip.h"
#include "game/module/gameUI/RewardTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/ShipTipPanel.h"
#include "game/module/gameUI/SkillToolTip.h"
#include "game/module/gameUI/SpiritCardToolTip.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/module/gameUI/ToolTipPanel.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/navigate/BossHarborToolTip.h"
#include "game/module/navigate/GuildFortToolTip.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/module/navigate/RoleInfoToolTip.h"
#include "game/module/partners/JobTipPanel.h"
#include "game/module/partners/Partners.h"
#include "game/module/partners/PartnersOpener.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/PostItem.h"
#include "game/module/skills/SkillIconTip.h"
#include "game/module/story/ChestToolTip.h"
#include "game/module/story/StoryToolTip.h"
#include "game/module/task/ActivityItem.h"
#include "game/module/task/MainTaskTab.h"
#include "game/module/task/Task.h"
#include "game/module/task/TaskItem.h"
#include "game/module/task/TaskOpener.h"
#include "game/module/uncharted/UnchartedChestToolTip.h"
#include "game/module/uncharted/UnchartedToolTip.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentRedeemVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/main/FCMVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/skills/SkillVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/LocalServer.h"

namespace tip_reach {

using testsupport::LocalServer;
using namespace game::module;
namespace vo = game::vo;

using testsupport::Build;

// The first record of a table that is a T; null when none.
template <class T>
rt::Ref<T> firstIn(const rt::Ref<game::utils::HashMap>& rows) {
    for (int i = 0; rows && i < rows->length(); ++i)
        if (auto r = rows->getValueByIndex(i).as<T>()) return r;
    return nullptr;
}

// The first record of a bundled static table that is a T; null when none.
template <class T>
rt::Ref<T> firstOf(const char16_t* table) {
    return firstIn<T>(vo::main::StaticTables::table(table));
}

// The signed-in role's first ship.
rt::Ref<vo::shipyard::ShipSimpleVO> firstShip() {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const auto ships = main ? main->ships() : nullptr;
    return ships && ships->length() > 0 ? ships->getValueByIndex(0).as<vo::shipyard::ShipSimpleVO>() : nullptr;
}

// The first visible T under d (of that name when one is given), depth first (a tab's rows,
// not a hidden tab's).
template <class T>
rt::Ref<T> shownIn(rt::DisplayObject& d, const rt::String& name = u"") {
    if (!d.visible()) return nullptr;
    if (auto t = rt::as<T>(d.self<rt::DisplayObject>()); t && (name.isEmpty() || d.name() == name)) return t;
    if (auto* c = d.asContainer())
        for (const auto& child : c->children())
            if (auto t = shownIn<T>(*child, name)) return t;
    return nullptr;
}

const rt::String kLongTitle =
    u"A title far longer than any row of the list has room for, so that it is cut with its marker";

class TipReachTest : public BundledClientFixture, public ::testing::WithParamInterface<Build> {
public:
    using Show = std::function<rt::Ref<rt::DisplayObject>(TipReachTest&)>;
    struct TipRow {
        const char* tip;  // the class
        const char* road;  // how it is shown; for a setter, why no bundled road is taken
        Show show;         // shows it; null when it cannot be shown (the failure recorded)
        bool besidePointer = true;  // a hover tip placed by the pointer: shown at two points
    };

    bool app() const { return GetParam() == Build::App; }

    // The clock past a tip's show delay and its fade-in, frame by frame as the tweens run.
    // (The tool tip's delay is the launcher's, ToolTip::SHOW_DELAY().)
    void pastShowDelay() {
        const double ms = 1000 * std::max(game::components::ToolTip::SHOW_DELAY(), gameUI::ToolTipInfo::SHOW_TIME) + 1000;
        for (double t = 0; t < ms; t += 100) advance(100);
    }

    // The client at rest: every request answered, no veil, the tweens of the last tap done.
    void quiet() {
        for (int i = 0; i < 2; ++i) {
            settle([] { return testsupport::playerMayTap() && rt::Http::activeTransfers() == 0; });
            advance(500);
        }
    }

    // Opens the window (a W) by its opener and shows the first of its tabs that holds a T; null
    // when none does.
    template <class T, class W>
    rt::Ref<T> rowIn(const std::function<void()>& open) {
        rt::Ref<TabWindow> window;
        const auto shown = [&] {
            window = rt::as<TabWindow>(game::common::UIManager::getInstance()->nowWindow());
            return window && rt::as<W>(window) && window->stage() && window->panel();
        };
        // A window that opens by itself meanwhile (the assistant after the first arrival) takes
        // the place of the one opened: it is closed and the window opened again.
        for (int i = 0; i < 3; ++i) {
            open();
            if (!settle(shown)) return nullptr;
            quiet();
            if (shown()) break;
            closeWindows();
        }
        if (!shown()) return nullptr;
        if (auto r = shownIn<T>(*window)) return r;
        for (const auto& button : window->tabBtnBar()->list()) {
            window->panelName(button->name());
            quiet();
            if (auto r = shownIn<T>(*window)) return r;
        }
        return nullptr;
    }
    void closeWindows() {
        game::common::UIManager::getInstance()->closeAllWindow();
        quiet();
    }

    // A row of the task window's main list. The bundled role's list is empty until its first
    // task is handed in, which a player does with the main tab's submit button.
    rt::Ref<task::TaskItem> taskRow() {
        if (auto r = rowIn<task::TaskItem, task::Task>([] { task::showTask(); })) return r;
        const auto window = task::Task::existing();
        if (!window || !window->stage()) return nullptr;
        window->panelName(u"mainTaskTab");
        quiet();
        const auto tab = window->getMainTaskTab();
        if (!tab || !tab->submitBtn) return nullptr;
        player().clickOn(*tab->submitBtn);
        settle([&] { return shownIn<task::TaskItem>(*window) != nullptr; });
        quiet();
        return shownIn<task::TaskItem>(*window);
    }

    // The task window's first row with a title cut by its marker, hovered (pressed in the app
    // build): the tool tip.
    rt::Ref<rt::DisplayObject> hoverCutTaskTitle() {
        const auto item = taskRow();
        if (!item) return nullptr;
        item->nameText->setText(kLongTitle);
        if (app()) player().pressOn(testsupport::namePath(*item->nameText));
        else player().moveOn(testsupport::namePath(*item->nameText));
        return game::components::ToolTip::existing();
    }
    // The pointer on the object (the web build), the finger pressing it (the app build).
    void pointAt(rt::DisplayObject& d) {
        const rt::String path = testsupport::namePath(d);
        if (app()) player().pressOn(path);
        else player().moveOn(path);
    }
    // A part of the first cell (a Cell) of the window's tabs, pointed at; false when none shows.
    template <class Cell, class W>
    bool pointAtCell(const std::function<void()>& open, const std::function<rt::Ref<rt::DisplayObject>(Cell&)>& part) {
        const auto cell = rowIn<Cell, W>(open);
        const auto d = cell ? part(*cell) : nullptr;
        if (!d) return false;
        pointAt(*d);
        return true;
    }

    // The chat's send-channel chooser, opened by its button.
    rt::Ref<rt::DisplayObject> tapSendChannel() {
        const auto chat = gameUI::chatnew::ChatNew::getInstance();
        if (app()) {
            player().clickOn(testsupport::namePath(*hudView()) + u"._chatNew.appChatBar.appChatShowBtn");
            quiet();
            player().clickOn(testsupport::namePath(*chat->appChatBody()) + u".appChannelBtn");
        } else {
            const auto selector = testsupport::findIn<rt::TextField>(chat, u"sendChannel");
            if (!selector) return nullptr;
            player().clickOn(*selector);
        }
        quiet();
        return gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    }

    static const std::vector<TipRow>& tips() {
        using R = TipReachTest;
        using namespace gameUI;
        static const std::vector<TipRow> rows = {
            {"ToolTip", "a task row's cut title hovered", [](R& t) { return t.hoverCutTaskTitle(); }, false},
            {"ChatUserOptionTipPanel", "the chat's send-channel button tapped",
             [](R& t) { return t.tapSendChannel(); }, false},
            // The rest are each shown by their content setter, with the bundled records; the
            // roads to them run through scenes, fights and replies the bundled servers do not
            // script (a sea chart harbour, a ship in a fight, an uncharted chest, a found
            // miracle) or through a hover whose owner is itself shown by such a road.
            {"ToolTipPanel", "setter: a free text",
             [](R&) {
                 ToolTipPanel::getInstance()->setText(u"<b>Harbour tax</b><br>Every sale pays 5 % to the harbour.");
                 return ToolTipPanel::getInstance();
             }},
            {"InfoOneLineTipPanel", "setter: the guild notice board's title and text",
             [](R& t) {
                 const auto tip = InfoOneLineTipPanel::getInstance();
                 if (t.app()) tip->initAppString(u"Guild notice", u"Gather at the capital's harbour at nine.");
                 else tip->setString(u"Guild notice", u"Gather at the capital's harbour at nine.");
                 return tip;
             }},
            {"MouseTipPanel", "setter: a guild battle hint",
             [](R&) {
                 MouseTipPanel::getInstance()->setString(u"Tap a fort to send your fleet there.");
                 return MouseTipPanel::getInstance();
             }},
            {"SkillIconTip", "setter: a skill's text and title",
             [](R&) {
                 skills::SkillIconTip::getInstance()->setData(u"Raises the fleet's speed by 10 %.", u"Swift sails");
                 return skills::SkillIconTip::getInstance();
             }},
            {"UnchartedToolTip", "setter: an uncharted place's title and text",
             [](R&) {
                 uncharted::UnchartedToolTip::getInstance()->setData(u"Fog bank", u"Nobody has charted these waters.");
                 return uncharted::UnchartedToolTip::getInstance();
             }},
            {"OnLineGiftToolTip", "setter: the online gift's title and text",
             [](R&) {
                 OnLineGiftToolTip::getInstance()->setData(u"Online gift", u"Stay online ten minutes for a chest.");
                 return OnLineGiftToolTip::getInstance();
             }},
            {"ItemBlessTipPanel", "setter: a blessing's line",
             [](R&) {
                 ItemBlessTipPanel::getInstance()->setString(u"Blessing of the tide: attack +5");
                 return ItemBlessTipPanel::getInstance();
             }},
            {"BlessChangeTipPanel", "setter: the inn's gamble button's tip",
             [](R&) {
                 auto tip = rt::make<rt::DynObject>();
                 tip->set(u"title", rt::String(u"Change"));
                 tip->set(u"label", rt::String(u"Costs"));
                 tip->set(u"introduction", rt::String(u"Gold: 10"));
                 tip->set(u"type", rt::String(u"gold"));
                 BlessChangeTipPanel::getInstance()->setData(rt::Value(tip));
                 return BlessChangeTipPanel::getInstance();
             }},
            {"ExchangeTipPanel", "setter: a good's market line",
             [](R&) {
                 exchange::exchange::ExchangeTipPanel::getInstance()->setData(u"Spices", u"Goods", u"From the east.", 120,
                                                                             150, 30, u"up", 40, 1);
                 return exchange::exchange::ExchangeTipPanel::getInstance();
             }},
            {"ItemTipPanel", "setter: the first bundled stuff",
             [](R&) -> rt::Ref<rt::DisplayObject> {
                 const auto item = firstOf<vo::item::ItemBasicVO>(u"stuffsStaticData");
                 if (!item) return nullptr;
                 ItemTipPanel::getInstance()->setItemData(item, u"", false);
                 return ItemTipPanel::getInstance();
             }},
            {"ShipTipPanel", "setter: the role's first ship",
             [](R&) -> rt::Ref<rt::DisplayObject> {
                 if (!firstShip()) return nullptr;
                 ShipTipPanel::getInstance()->setData(firstShip());
                 return ShipTipPanel::getInstance();
             }},
            {"ShipInfoToolTip", "setter: the role's first ship",
             [](R& t) -> rt::Ref<rt::DisplayObject> {
                 if (!firstShip()) return nullptr;
                 if (t.app()) ShipInfoToolTip::getInstance()->selectChangeApp(firstShip());
                 else ShipInfoToolTip::getInstance()->setData(firstShip());
                 return ShipInfoToolTip::getInstance();
             }},
            {"MagicTipPanel", "setter: the role's first ship",
             [](R& t) -> rt::Ref<rt::DisplayObject> {
                 if (!firstShip()) return nullptr;
                 t.magic_ = rt::make<MagicTipPanel>();
                 t.magic_->setData(firstShip());
                 return t.magic_;
             }},
            {"FCMToolTip", "setter: a fresh play-time record",
             [](R& t) {
                 t.fcm_ = rt::make<FCMToolTip>();
                 t.fcm_->setData(rt::make<vo::main::FCMVO>());
                 return t.fcm_;
             }},
            {"RoleInfoToolTip", "setter: the signed-in role",
             [](R&) -> rt::Ref<rt::DisplayObject> {
                 const auto& main = game::model::MainModelLocator::getInstance()->main;
                 if (!main || !main->role()) return nullptr;
                 navigate::RoleInfoToolTip::getInstance()->setData(main->role());
                 return navigate::RoleInfoToolTip::getInstance();
             }},
            {"HarborToolTip", "setter: the first bundled harbour",
             [](R& t) -> rt::Ref<rt::DisplayObject> {
                 const auto h = firstOf<vo::harbor::HarborSimpleVO>(u"harborsStaticData");
                 if (!h) return nullptr;
                 if (t.app()) navigate::HarborToolTip::getInstance()->setDataApp(h);
                 else navigate::HarborToolTip::getInstance()->setData(h);
                 return navigate::HarborToolTip::getInstance();
             }},
            // The chart shows this tip over the running boss's harbour alone.
            {"BossHarborToolTip", "setter: the running boss's harbour",
             [](R& t) -> rt::Ref<rt::DisplayObject> {
                 const auto& battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
                 const auto boss = battle ? battle->bossVO() : nullptr;
                 const auto harbours = vo::main::StaticTables::table(u"harborsStaticData");
                 const auto h = boss && harbours ? harbours->getValueByKey(rt::Value(boss->harbor_id)).as<vo::harbor::HarborSimpleVO>()
                                                 : nullptr;
                 if (!h) return nullptr;
                 if (t.app()) navigate::BossHarborToolTip::getInstance()->setDataApp(h);
                 else navigate::BossHarborToolTip::getInstance()->setData(h);
                 // The login's boss, read before the static boss table, names its boss all the same.
                 EXPECT_EQ(navigate::BossHarborToolTip::getInstance()->titleText->text(), u"Kraken");
                 return navigate::BossHarborToolTip::getInstance();
             }},
            // The harbour's notice board shows this tip over the role's harbour, its prosperity
            // as the login sends it.
            {"HarborInforToolTip", "setter: the role's harbour",
             [](R&) -> rt::Ref<rt::DisplayObject> {
                 const auto& main = game::model::MainModelLocator::getInstance()->main;
                 const auto h = main ? main->harbor() : nullptr;
                 if (!h) return nullptr;
                 HarborInforToolTip::getInstance()->setData(h);
                 return HarborInforToolTip::getInstance();
             }},
            {"StoryToolTip", "the story window's first story picture pointed at",
             [](R& t) -> rt::Ref<rt::DisplayObject> {
                 if (!t.pointAtCell<story::StoryItem, storyWindow::StoryWindow>(
                         [] { storyWindow::showStoryWindow(); }, [](story::StoryItem& c) { return c.storyImage; }))
                     return nullptr;
                 return story::StoryToolTip::getInstance();
             }, false},
            {"RewardTipPanel", "the story window's first story chest pointed at",
             [](R& t) -> rt::Ref<rt::DisplayObject> {
                 if (!t.pointAtCell<story::StoryItem, storyWindow::StoryWindow>(
                         [] { storyWindow::showStoryWindow(); }, [](story::StoryItem& c) { return c.chestbox(); }))
                     return nullptr;
                 return RewardTipPanel::getInstance();
             }, false},
            {"ChestToolTip", "setter: the first bundled chest (its road is a story map's target)",
             [](R&) -> rt::Ref<rt::DisplayObject> {
                 const auto c = firstIn<vo::item::ItemChestVO>(game::common::StaticData::getInstance()->chestsStaticData());
                 if (!c) return nullptr;
                 story::ChestToolTip::getInstance()->setData(c);
                 return story::ChestToolTip::getInstance();
             }},
            // The app build shows no skill tip on a press: its row there is the setter's.
            {"SkillToolTip", "the skills window's first skill pointed at (the app build: its setter)",
             [](R& t) -> rt::Ref<rt::DisplayObject> {
                 rt::Ref<vo::skills::SkillVO> skill;
                 if (!t.pointAtCell<skills::SkillsItem, skills::Skills>([] { skills::showSkills(); },
                                                                      [&](skills::SkillsItem& c) {
                                                                          skill = c.skillVO();
                                                                          return c.self<rt::DisplayObject>();
                                                                      }))
                     return nullptr;
                 if (t.app()) SkillToolTip::getInstance()->setData(skill);
                 return SkillToolTip::getInstance();
             }, false},
            {"PatnerTipPanel", "setter: the first bundled recruit (the app build: tapped)",
             [](R& t) -> rt::Ref<rt::DisplayObject> {
                 const auto tip = partners::PatnerTipPanel::getInstance();
                 const auto p = firstOf<vo::inn::RecruitPartnerSimpleVO>(u"partnersStaticData");
                 if (!p) return nullptr;
                 if (t.app()) tip->selectChangeBaseApp(p);
                 else tip->setBaseData(p);
                 return tip;
             }},
            {"PatnerTipPanel", "an officer of the officers window's roster (the app build: tapped, selectChangeApp)",
             [](R& t) -> rt::Ref<rt::DisplayObject> {
                 const auto cell = t.rowIn<partners::PostItem, partners::Partners>([] { partners::showPartners(); });
                 const auto officer = cell ? cell->data().as<vo::partners::PartnerSimpleVO>() : nullptr;
                 if (!officer) return nullptr;
                 const auto tip = partners::PatnerTipPanel::getInstance();
                 if (t.app()) tip->selectChangeApp(officer);
                 else tip->setData(officer);
                 return tip;
             }},
            {"JobTipPanel", "setter: a fresh post record",
             [](R&) {
                 partners::JobTipPanel::getInstance()->setData(rt::make<vo::partners::JobSimpleVO>());
                 return partners::JobTipPanel::getInstance();
             }},
            {"FindingToolTip", "setter: the first bundled miracle",
             [](R& t) -> rt::Ref<rt::DisplayObject> {
                 const auto f = firstIn<vo::information::finding::FindingSimpleVO>(
                     game::common::StaticData::getInstance()->miraclesStaticData());
                 if (!f) return nullptr;
                 if (t.app()) achievement::finding::FindingToolTip::getInstance()->selectChangeApp(f);
                 else achievement::finding::FindingToolTip::getInstance()->setData(f);
                 return achievement::finding::FindingToolTip::getInstance();
             }},
            {"AssistentRedeemToolTip", "setter: an offer of 500 coins (no bundled task row has a gold offer)",
             [](R&) {
                 auto offer = rt::make<vo::assistent::AssistentRedeemVO>();
                 offer->rewards = rt::make<rt::DynObject>();
                 offer->rewards->set(u"coins", 500);
                 assistent::AssistentRedeemToolTip::getInstance()->setData(offer);
                 return assistent::AssistentRedeemToolTip::getInstance();
             }},
            {"SpiritCardToolTip", "setter: a fresh spirit card",
             [](R&) {
                 SpiritCardToolTip::getInstance()->setData(rt::make<vo::shipyard::SpiritCardVO>());
                 return SpiritCardToolTip::getInstance();
             }},
            {"UnchartedChestToolTip", "setter: an empty chest result",
             [](R&) {
                 uncharted::UnchartedChestToolTip::getInstance()->setData(rt::make<vo::common::ResultVO>());
                 return uncharted::UnchartedChestToolTip::getInstance();
             }},
            {"ResultItemNotifyTipPanel", "setter: the first bundled stuff found (its roads are fights' and quick attacks' finds)",
             [](R&) -> rt::Ref<rt::DisplayObject> {
                 const auto item = firstOf<vo::item::ItemBasicVO>(u"stuffsStaticData");
                 if (!item) return nullptr;
                 result::ResultItemNotifyTipPanel::getInstance()->setData(rt::Value(item));
                 return result::ResultItemNotifyTipPanel::getInstance();
             }, false},
            {"ResultItemMiracleNotifyTipPanel", "setter: a miracle found (its road is an uncharted find)",
             [](R&) {
                 auto miracle = rt::make<rt::DynObject>();
                 miracle->set(u"title", rt::String(u"The sunken bell"));
                 result::ResultItemMiracleNotifyTipPanel::getInstance()->setData(rt::Value(miracle));
                 return result::ResultItemMiracleNotifyTipPanel::getInstance();
             }, false},
            {"GuildFortToolTip", "setter: a fort with its boss (its road is the guild battle's map)",
             [](R&) {
                 auto fort = rt::make<vo::corps::CorpsFortVO>();
                 fort->title = u"North fort";
                 fort->boss = rt::make<vo::corps::CorpsBossInfoVO>();
                 fort->boss->level = 12;
                 fort->boss->rank = 2;
                 fort->boss->life = 4000;
                 fort->boss->total_life = 10000;
                 navigate::GuildFortToolTip::getInstance()->setData(fort);
                 return navigate::GuildFortToolTip::getInstance();
             }},
        };
        return rows;
    }

    // Every shown text under d that wraps does so in a box a word fits in.
    static void readable(rt::DisplayObject& d, const rt::DisplayObject& tip, const char* what, const std::string& state) {
        if (!d.visible()) return;
        if (auto* f = dynamic_cast<rt::TextField*>(&d)) {
            if (f->wordWrap() && f->numLines() > 1 && f->width() < kNarrowestWrap)
                ADD_FAILURE() << what << " | " << state << " | " << reach::pathOf(*f) << " | its text wraps in a "
                              << f->width() << "-px box into " << f->numLines() << " lines";
            return;
        }
        if (auto* c = d.asContainer())
            for (const auto& child : c->children()) readable(*child, tip, what, state);
    }
    static constexpr double kNarrowestWrap = 40;

    // Shows the row's tip with the pointer at (x, y) and checks it: on the stage, every control
    // in it within reach.
    void checkTip(const TipRow& row, const std::string& state, double x, double y) {
        SCOPED_TRACE(std::string(row.tip) + " | " + state);
        if (row.besidePointer) player().move(x, y);
        rt::Ref<rt::DisplayObject> tip;
        try {
            tip = row.show(*this);
        } catch (const rt::Error& e) {
            ADD_FAILURE() << row.tip << " | " << state << " | " << row.road << " | " << e.what();
        }
        if (!tip) {
            ADD_FAILURE() << row.tip << " | " << state << " | " << row.road << " | it cannot be shown";
            closeWindows();
            return;
        }
        // A tip is shown by its own timers and tweens, nothing to wait for.
        pastShowDelay();
        if (!tip->stage() || !tip->visible() || tip->alpha() <= 0.99) {
            ADD_FAILURE() << row.tip << " | " << state << " | " << row.road << " | it does not show";
        } else {
            const auto stage = rt::Stage::getInstance();
            const rt::Rectangle b = tip->getBounds(stage.get());
            const double w = stage->stageWidth(), h = stage->stageHeight();
            if (b.x < -1 || b.y < -1 || b.x + b.width > w + 1 || b.y + b.height > h + 1) {
                std::ostringstream at;
                at << "(" << b.x << ", " << b.y << ") " << b.width << " x " << b.height << " on " << w << " x " << h;
                ADD_FAILURE() << row.tip << " | " << state << " | " << reach::pathOf(*tip)
                              << " | it lies off the stage at " << at.str();
            }
            checked_ += reach::check(*tip, row.tip, state);
            look::check(*tip, row.tip, state, look::stageFrame());
            readable(*tip, *tip, row.tip, state);
        }
        // Closed by its close button where it shows one (the app build's, with the modal layer
        // under the tip), else put away at once, so the next tip shows alone.
        if (const auto close = tip->stage() ? shownIn<rt::InteractiveObject>(*tip, u"closeBtn") : nullptr) {
            try {
                player().clickOn(*close);
            } catch (const rt::Error&) {
            }
            advance(500);
        }
        if (auto t = rt::as<gameUI::ToolTipInfo>(tip)) t->removeChatUserOptionEvent();
        if (auto t = rt::as<game::components::ToolTip>(tip)) t->hide();
        // The app build's finger that pressed for a tip lifts.
        auto& in = rt::Stage::getInstance()->input();
        if (in.buttonDown()) in.release(rt::Stage::getInstance()->mouseX(), rt::Stage::getInstance()->mouseY());
        // The app build's full chat (the send-channel road opens it) goes back to its bar.
        const auto chat = gameUI::chatnew::ChatNew::getInstance();
        if (app() && chat->appChatLayer() && chat->appChatLayer()->visible())
            player().clickOn(testsupport::namePath(*chat->appChatBody()) + u".appChatBack");
        closeWindows();
    }

    rt::Ref<gameUI::MagicTipPanel> magic_;
    rt::Ref<gameUI::FCMToolTip> fcm_;
    std::size_t checked_ = 0;
};

// The tip classes of the table. Not in it: the bases StoryItemTip, NavigateTip, AppTipPanel and
// ResultNoticeTip (shown only as the classes above), and ForceInfo, the fight's ship tip, whose
// row is on the fight's road in SceneReachTest.cpp (FightTipReachTest).
const reach::Covers covered{"ToolTip",
                            "ChatUserOptionTipPanel",
                            "ToolTipPanel",
                            "InfoOneLineTipPanel",
                            "MouseTipPanel",
                            "SkillIconTip",
                            "UnchartedToolTip",
                            "OnLineGiftToolTip",
                            "ItemBlessTipPanel",
                            "BlessChangeTipPanel",
                            "ExchangeTipPanel",
                            "ItemTipPanel",
                            "ShipTipPanel",
                            "ShipInfoToolTip",
                            "MagicTipPanel",
                            "FCMToolTip",
                            "RoleInfoToolTip",
                            "HarborToolTip",
                            "BossHarborToolTip",
                            "HarborInforToolTip",
                            "StoryToolTip",
                            "ChestToolTip",
                            "RewardTipPanel",
                            "SkillToolTip",
                            "PatnerTipPanel",
                            "JobTipPanel",
                            "FindingToolTip",
                            "AssistentRedeemToolTip",
                            "SpiritCardToolTip",
                            "UnchartedChestToolTip",
                            "GuildFortToolTip",
                            "ResultItemNotifyTipPanel",
                            "ResultItemMiracleNotifyTipPanel"};

TEST_P(TipReachTest, EveryTipLiesOnTheStageWithItsControlsWithinReach) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), app());
    closeWindows();
    const auto stage = rt::Stage::getInstance();
    const double w = stage->stageWidth(), h = stage->stageHeight();
    for (const auto& row : tips()) {
        if (!row.besidePointer) {
            checkTip(row, row.road, 0, 0);
            continue;
        }
        checkTip(row, std::string(row.road) + ", pointer in the middle", w / 2, h / 2);
        checkTip(row, std::string(row.road) + ", pointer at the bottom right", w - 8, h - 8);
    }
    EXPECT_GT(checked_, 0u);
}

// A row's title cut by its marker keeps the mouse: the pointer over it shows the whole title in
// the tool tip, and a tap on it is the row's (its click reaches the row, which is what the list
// or the plate listens to).
TEST_P(TipReachTest, ACutRowTitleShowsItsTipAndATapOnItIsTheRows) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    closeWindows();
    struct Row {
        const char* what;
        // The row and its title, its window open; nulls when the window shows none.
        std::function<std::pair<rt::Ref<rt::DisplayObject>, rt::Ref<game::display::GameTextField>>(TipReachTest&)> find;
    };
    using Found = std::pair<rt::Ref<rt::DisplayObject>, rt::Ref<game::display::GameTextField>>;
    const Row rows[] = {
        {"task row",
         [](TipReachTest& t) {
             const auto r = t.taskRow();
             return r ? Found{r, r->nameText} : Found{};
         }},
        {"profession task row",
         [](TipReachTest& t) {
             const auto r = t.rowIn<task::ActivityItem, task::Task>([] { task::showTask(); });
             return r ? Found{r, r->nameText} : Found{};
         }},
        {"finding row",
         [](TipReachTest& t) {
             const auto r = t.rowIn<achievement::finding::FindingItem, achievement::Achievement>([] { achievement::showAchievement(); });
             return r ? Found{r, r->nameText} : Found{};
         }},
        {"assistant activity row",
         [](TipReachTest& t) {
             const auto r = t.rowIn<assistent::ActivityGameItem, assistent::Assistent>([] { assistent::showAssistent(); });
             return r ? Found{r, r->nameText} : Found{};
         }},
        {"fleet spirit tab's ship name on its plate",
         [](TipReachTest& t) {
             const auto r = t.rowIn<fleet::spirit::SpiritTab, fleet::Fleet>([] { fleet::showFleet(); });
             return r ? Found{r->nameTitleBg, r->titleText} : Found{};
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto [owner, title] = row.find(*this);
        if (!owner || !title) {
            ADD_FAILURE() << row.what << ": its window shows none";
            closeWindows();
            continue;
        }
        title->setText(kLongTitle);
        EXPECT_NE(title->showText(), kLongTitle) << "the title is cut";
        EXPECT_FALSE(title->toolTip().isEmpty()) << "a cut title has its tip";
        try {
            EXPECT_EQ(rt::Stage::getInstance()->input().whyOutOfReach(*owner).toUtf8(), "") << "the row takes a tap";
            // The web build's pointer rests on the title; the app build's finger presses it (the
            // tip goes with the lift).
            const rt::String path = testsupport::namePath(*title);
            if (app()) player().pressOn(path);
            else player().moveOn(path);
            pastShowDelay();
            const auto tip = game::components::ToolTip::existing();
            EXPECT_TRUE(tip && tip->stage() && tip->visible() && tip->alpha() > 0.99) << "the tip shows";
            if (tip) {
                EXPECT_NE(tip->label()->text().toUtf8().find("so that it is cut"), std::string::npos)
                    << "the tip shows the whole title: " << tip->label()->text().toUtf8();
            }
            int clicks = 0;
            const auto id = owner->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
            if (app()) player().releaseOn(path);
            else player().clickOn(*title);
            owner->removeEventListener(rt::MouseEvent::CLICK, id);
            EXPECT_EQ(clicks, 1) << "the tap on the title is the row's";
        } catch (const rt::Error& e) {
            ADD_FAILURE() << row.what << ": " << e.what();
        }
        if (const auto tip = game::components::ToolTip::existing()) tip->hide();
        closeWindows();
    }
}

// A tip's value stands on the line of the caption that says what it counts, just left of it, in
// both builds: a caption left out of the layout, or one on another line, leaves a bare number.
TEST_P(TipReachTest, EachValueOfATipStandsRightOfItsCaption) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    closeWindows();
    struct Caption {
        const char* tip;    // the row of the tips' table that shows it
        const char* value;  // the value's text field
        const char* text;   // the caption's text id
    };
    const Caption captions[] = {
        {"ShipTipPanel", "loadText", "209940"},         {"ShipTipPanel", "speedText", "209941"},
        {"RoleInfoToolTip", "forceText", "209942"},     {"RoleInfoToolTip", "tagText", "209943"},
        {"GuildFortToolTip", "rankText", "3000102"},    {"GuildFortToolTip", "lifeText", "209945"},
        {"HarborInforToolTip", "nowNumText", "209946"}, {"ShipInfoToolTip", "sailorText", "1400320"},
        {"ShipInfoToolTip", "defendText", "1400323"},   {"ShipInfoToolTip", "cargoNumText", "380210"},
        {"HarborToolTip", "specialtyText", "200111"},
    };
    const auto config = game::common::Config::getInstance();
    for (const auto& c : captions) {
        SCOPED_TRACE(std::string(c.tip) + " | " + c.value);
        const auto row = std::find_if(tips().begin(), tips().end(), [&](const TipRow& r) { return std::string(r.tip) == c.tip; });
        ASSERT_NE(row, tips().end());
        const auto tip = row->show(*this);
        ASSERT_TRUE(tip);
        pastShowDelay();
        const auto value = shownIn<rt::TextField>(*tip, rt::String::fromUtf8(c.value));
        ASSERT_TRUE(value);
        EXPECT_FALSE(value->text().isEmpty()) << "the bundled state gives the value";
        const rt::String words = config->getLanguage(rt::String::fromUtf8(c.text));
        rt::Ref<rt::TextField> caption;
        for (const auto& child : tip->asContainer()->children())
            if (auto f = rt::as<rt::TextField>(child); f && f->visible() && f->text() == words) caption = f;
        ASSERT_TRUE(caption) << "no caption \"" << words.toUtf8() << "\"";
        EXPECT_NEAR(caption->y(), value->y(), 4) << "the caption stands on another line";
        EXPECT_LE(caption->x() + caption->textWidth(), value->x()) << "the caption runs into its value";
        EXPECT_LT(caption->x(), value->x());
        if (auto t = rt::as<gameUI::ToolTipInfo>(tip)) t->removeEvent();
        closeWindows();
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, TipReachTest, ::testing::Values(Build::App, Build::Web), testsupport::buildName);

}  // namespace tip_reach
