// The activity calendar tabs of the assistant window on the manual clock: the pages and the
// preselection by category, the weekly tab's reward entries on its own copy of the list, the
// picture's tip and click, a re-shown tab; the detail's days, time and reward strip (codes to
// pictures, resource tips, partner boxes, blessing glows and their restart); the online and
// invite rows' states, strips, take requests and invite link; and the bad data they meet.
#include <gtest/gtest.h>

#include "game/ui/Layout.h"

#include <cmath>
#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/OpenerCall.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/events/assistent/AssistentTakeInviteRewardsEvent.h"
#include "game/events/assistent/AssistentTakeOnLineRewardsEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/assistent/ActivityDetail.h"
#include "game/module/assistent/ActivityGameItem.h"
#include "game/module/assistent/ActivityInviteItem.h"
#include "game/module/assistent/ActivityOnlineItem.h"
#include "game/module/assistent/ActivityTab.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/Pic50.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentInviteRewardSimpleVO.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "rt/Array.h"
#include "rt/ExternalInterface.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Navigate.h"
#include "rt/SimpleButton.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/PageRecorder.h"
#include "support/LoadedPictures.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::model::AssistentModelLocator;
using game::vo::assistent::AssistentGameSimpleVO;
using namespace game::module::assistent;
namespace ev = game::events::assistent;

// The tests open the assistant window, then put lists into the shared AssistentVO and read what
// the tabs, their detail and their rows made of them. A game list set while a tab is shown is
// bound at once: it fills the page, picks an entry and draws that entry's picture and detail.
// Reward maps are set before the game list, because the weekly tab adds its reward entries when
// the game list arrives. Requests are caught on the MN_ASSISTENT dispatcher and kept as short
// strings in sent. The row tests skip the window and hand a record straight to a single row.
class ActivityTabTest : public BuyPanelFixture {
protected:
    // The order matters: symbols, layout and texts come first, then the static data that turns
    // codes into pictures and names, and last the listeners, so they are ready before a test opens
    // a window and the first request goes out.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        using game::module::feature::FeatureName;
        open({FeatureName::ASSISTANT, FeatureName::ASSISTANT_GAMES}, {});
        // The name with braces covers both church.WhiteView and church.PurpleView, the two class
        // names the blessing test searches for.
        defineSymbols(R"([{"name": "t.Icon", "kind": "MovieClip", "bounds": [0, 0, 20, 20]},
            {"name": "skin.bg.Bg50X50_2", "kind": "MovieClip", "bounds": [0, 0, 52, 52]},
            {"name": "church.itemBackView", "kind": "MovieClip", "bounds": [0, 0, 50, 50]},
            {"name": "church.{White,Purple}View", "kind": "MovieClip", "bounds": [0, 0, 50, 50],
             "children": [{"name": "mc1", "type": "MovieClip", "bounds": [0, 0, 50, 50]}]}])");
        // Several checks count with numbers from this layout. The height of 4 in onlineIcon is the
        // gap between online rows, the row icon's x of 200 and width of 20 give the shifted strip
        // position, and the y of 30 in activityDetail is the base for the intro text. Changing one
        // of them means changing the expected values too.
        Constants::UIC_ASSISTENT() = rt::XML::parse(uR"(<Assistent><npc name="npc_a"/><activityTab>
            <button style="buyButton" name="backBtn" property='{"x": 600, "y": 400}'/>
            <list property='{"x": 0, "y": 40}'/><page property='{"x": 40, "y": 360}'/>
            <icon property='{"x": 200, "y": 40}'/>
            <scrollBar scrollHeight="200" property='{"x": 620, "y": 130}'/>
            <onlineIcon property='{"x": 200, "y": 40}'><height>4</height>
              <label><text name="timeText" property='{"x": 0, "y": 300, "width": 200, "height": 20}'/></label>
              <inviteLabel><button style="buyButton" name="inviteBtn" property='{"x": 0, "y": 320}'/>
                <button style="buyButton" name="friendBtn" property='{"x": 80, "y": 320}'/>
                <scrollBar height="200" property='{"x": 380, "y": 0}'/></inviteLabel>
              <activityOnlineItem><displayObject view="t.Icon" name="itemBG"/><displayObject view="t.Icon" name="chest"/>
                <button style="buyButton" name="rewardBtn" property='{"x": 300, "y": 4}'/>
                <text name="rewardText" property='{"x": 300, "y": 4, "width": 60, "height": 20}'/>
                <text name="timeText" property='{"x": 30, "y": 4, "width": 100, "height": 20}'/>
                <icon width="20" property='{"x": 200, "y": 0}'/><numtxt property='{"y": 34}'/></activityOnlineItem>
              <activityInviteItem><displayObject view="t.Icon" name="itemBG"/><displayObject view="t.Icon" name="chest"/>
                <button style="buyButton" name="rewardBtn" property='{"x": 300, "y": 4}'/>
                <text name="rewardText" property='{"x": 300, "y": 4, "width": 60, "height": 20}'/>
                <text name="timeText" property='{"x": 30, "y": 4, "width": 160, "height": 20}'/>
                <text name="amountText" property='{"x": 200, "y": 4, "width": 40, "height": 20}'/>
                <icon width="20" property='{"x": 240, "y": 0}'/><numtxt property='{"y": 34}'/></activityInviteItem>
            </onlineIcon>
            <activityItem><button style="buyButton" name="bg1"/><button style="buyButton" name="bg2"/>
              <text name="nameText" property='{"x": 0, "y": 2, "width": 120, "height": 20}'/>
              <text name="timeText" property='{"x": 120, "y": 2, "width": 60, "height": 20}'/>
            </activityItem>
            <activityDetail property='{"x": 200, "y": 130}'><text name="activityTimeText" property='{"x": 0, "y": 0, "width": 300, "height": 20}'/>
              <text name="activityRewardText" property='{"x": 0, "y": 30, "width": 300, "height": 14}'/>
              <text name="activityIntroText" property='{"x": 0, "y": 60, "width": 300, "height": 20}'/>
              <text name="activityTimeTitle" property='{"x": 0, "y": 60, "width": 60, "height": 20}'/>
              <rewardIcon property='{"x": 0, "y": 30}'/></activityDetail>
            </activityTab></Assistent>)");
        // {0} is filled in by the code under test: "Reached {0}" with chest 2 reads "Reached 2",
        // and "Partner box {0}" with PARTNER_3 reads "Partner box 3".
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"2700011", "About"}, {"2700016", "Open the page"}, {"2700017", "Days "}, {"2700026", "Online"},
                 {"2700027", "Taken"}, {"2700029", "Reached {0}"}, {"2700031", "Every day"}, {"2700032", "Invite"},
                 {"2700034", "invite now"}, {"2700041", "Come back tomorrow"}, {"610111", "Partner box {0}"},
                 {"810407", "Gold"}, {"810406", "Coins"}, {"3000071", "Score"}, {"1400320", "Sailors"}})
            setText(id, text);
        // The resource must be installed and filled before initStaticData, which builds the lookup
        // tables from it.
        auto res = testsupport::JsonResource::install();
        res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": 7, "name": "S_0007"}])");
        res->json[u"PartnersStaticData"] = testsupport::json(R"([{"candidate_id": 5, "header": "partner/P5", "title": "Ann"}])");
        // The ids match the codes used below: EQUIPMENT3, BLESSING40 and BLESSING70 are found
        // here, while BLESSING1 is not, since item 1 is a chest. The rarities 4 and 7 lead to the
        // two different glows.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"chests": [{"item_id": 1, "name": "c1", "title": "Chest one",
              "introduction": "Opens one"}, {"item_id": 2, "name": "c2", "title": "Chest two", "introduction": "Opens two"}],
            "equipments": [{"item_id": 3, "name": "gun", "title": "Gun"}],
            "blessings": [{"item_id": 40, "name": "b40", "title": "Luck", "rare": 4}, {"item_id": 70, "name": "b70", "rare": 7}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // All three listeners note the request and then stop it, so that listeners added later on
        // this dispatcher do not act on it. The tests bring the replies themselves through games()
        // and rewards().
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ASSISTENT),
                      ev::AssistentGetGameListEvent::EVENT_ID, [this](rt::Event& e) {
                          sent.push_back(std::string("games:") + (static_cast<ev::AssistentGetGameListEvent&>(e).isWeek ? "week" : "day"));
                          e.stopImmediatePropagation();
                      });
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ASSISTENT),
                      ev::AssistentTakeOnLineRewardsEvent::EVENT_ID, [this](rt::Event& e) {
                          sent.push_back("online:" + std::to_string(static_cast<ev::AssistentTakeOnLineRewardsEvent&>(e).chest_id));
                          e.stopImmediatePropagation();
                      });
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ASSISTENT),
                      ev::AssistentTakeInviteRewardsEvent::EVENT_ID, [this](rt::Event& e) {
                          sent.push_back("invite:" + std::to_string(static_cast<ev::AssistentTakeInviteRewardsEvent&>(e).level));
                          e.stopImmediatePropagation();
                      });
        // This is the locator's own object and not a copy, so what a test sets here is what the
        // tabs see.
        vo = AssistentModelLocator::getInstance()->assistentVO;
        // The flag is static and outlives a test; the weekly test switches it off for one case, so
        // each test starts from true.
        game::common::CommonNew::isInvite() = true;
    }
    void TearDown() override {
        // The lambdas capture this, so they are disconnected before the base fixture takes the
        // rest down.
        listeners.clear();
        BuyPanelFixture::TearDown();
    }
    // Opens the window on the named tab and lets a second pass on the manual clock, so that the
    // tab is shown before a list is set. A name other than ASSISTENT_ACTIVITY_TAB returns the
    // weekly tab.
    rt::Ref<ActivityTab> openedOn(const rt::String& tab) {
        auto w = Assistent::instance();
        ui->openWindow(w, tab);
        advance(1000);
        return tab == WindowName::ASSISTENT_ACTIVITY_TAB ? w->activityTab() : w->activityWeekTab();
    }
    // n entries G0.. of categories C0.., with more keys for entry i given.
    static std::string entries(int n, const std::string& more = "") {
        // The extra text is pasted into the second entry only, right after its title, so it has to
        // start with its own comma. A key given again wins over the first one: with a second
        // "name" of "C5", entry 1 is called C5 but keeps the category C1.
        std::string rows;
        for (int i = 0; i < n; ++i)
            rows += std::string(i ? "," : "") + R"({"name": "G)" + std::to_string(i) + R"(", "category": "C)" +
                    std::to_string(i) + R"(", "title": "T)" + std::to_string(i) + "\"" + (i == 1 ? more : "") + "}";
        return "[" + rows + "]";
    }
    // Setting the map on the model is the trigger; a shown tab binds it at once, with no call on
    // the tab.
    void games(const std::string& rows) {
        vo->assistentGameList(AssistentModelLocator::getInstance()->getAssistentGameListHashMap(testsupport::json(rows)));
    }
    // A null pointer leaves the model without a map, while "[]" gives it an empty one. The weekly
    // test uses both forms, and either way the reward entry must be missing.
    void rewards(const char* online, const char* invite) {
        auto& locator = *AssistentModelLocator::getInstance();
        vo->onlineRewards(online ? locator.getAssistentOnlineListHashMap(testsupport::json(online)) : nullptr);
        vo->inviteRewards(invite ? locator.getAssistentInviteListHashMap(testsupport::json(invite)) : nullptr);
    }
    // Gives "-" when nothing is selected or the selected value is no game entry, so a failed check
    // prints something readable.
    static std::string selected(const rt::Ref<ActivityTab>& tab) {
        const auto e = tab->list()->selectedItem().as<AssistentGameSimpleVO>();
        return e ? e->name.toUtf8() : "-";
    }
    // A null map gives an empty vector, and values of another type are passed over, so a stray
    // value shows up as a missing name.
    static std::vector<std::string> names(const rt::Ref<game::utils::HashMap>& map) {
        std::vector<std::string> out;
        for (int i = 0; map && i < map->length(); ++i)
            if (const auto e = map->getValueByIndex(i).as<AssistentGameSimpleVO>()) out.push_back(e->name.toUtf8());
        return out;
    }
    // The holder can contain texts and buttons beside the rows, so children of another type are
    // skipped. The rows come back in display order, and a null holder gives none.
    template <class Row>
    static std::vector<rt::Ref<Row>> rowsIn(const rt::Ref<rt::Sprite>& holder) {
        std::vector<rt::Ref<Row>> out;
        for (int i = 0; holder && i < holder->numChildren(); ++i)
            if (auto r = rt::as<Row>(holder->getChildAt(i))) out.push_back(r);
        return out;
    }
    // Each part of a reward strip: its name and x.
    static std::vector<std::string> strip(const rt::Ref<rt::Sprite>& icons) {
        // The x is cut to a whole number, so a picture at 60 reads "pic50@60". A resource takes
        // two parts at the same x, its background "rewardBg" and its number "numtxt".
        std::vector<std::string> out;
        for (int i = 0; i < icons->numChildren(); ++i)
            out.push_back(icons->getChildAt(i)->name().toUtf8() + "@" + std::to_string(int(icons->getChildAt(i)->x())));
        return out;
    }

    rt::Ref<game::vo::assistent::AssistentVO> vo;
    rt::Connections listeners;
    // Entries look like "games:day", "online:2" or "invite:1". Opening a tab adds its list request
    // here too, so the row tests clear it before they compare the whole vector.
    std::vector<std::string> sent;
};

TEST_F(ActivityTabTest, PagesOfEightAndTheCategorysEntryOnItsPage) {
    struct Case {
        const char* name;
        int entries;
        const char16_t* category;
        int page, pages, rows;
        const char* selected;
    };
    // A page holds eight entries, so 16 still fit on two pages and 17 need a third. The entry with
    // category C8 has index 8, which puts it on page 2 as the only row there. A name matches as
    // well as a category, and the earlier entry wins: for C5 the second entry, by its name, comes
    // before the sixth, by its category.
    const Case cases[] = {
        {"eight: one page", 8, u"", 1, 1, 8, "G0"},
        {"nine: two pages", 9, u"", 1, 2, 8, "G0"},
        {"the ninth by category", 9, u"C8", 2, 2, 1, "G8"},
        {"unknown category", 9, u"ZZ", 1, 2, 8, "G0"},
        {"by name", 9, u"G3", 1, 2, 8, "G3"},
        {"the first match wins", 9, u"C5", 1, 2, 8, "C5"},  // the second entry is named C5
        {"sixteen", 16, u"", 1, 2, 8, "G0"},
        {"seventeen", 17, u"", 1, 3, 8, "G0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tab = openedOn(WindowName::ASSISTENT_ACTIVITY_TAB);
        // The category is set after the window is open and before the list arrives. Hiding the tab
        // clears it, and the list's arrival is the moment it is used.
        Assistent::instance()->category(c.category);
        // Every case gets the entry named C5, but only the C5 case depends on it; the others
        // expect G0, G3 or G8.
        games(entries(c.entries, R"(, "name": "C5")"));
        EXPECT_EQ(tab->page()->currentPage(), c.page);
        EXPECT_EQ(tab->page()->pageNum(), c.pages);
        EXPECT_EQ(tab->list()->data()->length(), c.rows);
        EXPECT_EQ(selected(tab), c.selected);
        EXPECT_TRUE(tab->detail()->visible()) << "the selection shows its detail";
        // Closing the window between cases gives the next one a tab shown anew, on page 1 and
        // without the last category.
        ui->closeWindow(Assistent::instance());
        advance(1000);
    }
    EXPECT_EQ(sent.front(), "games:day");

    // The flip to page 2 selects the ninth entry; its row is "row0" of the page.
    auto tab = openedOn(WindowName::ASSISTENT_ACTIVITY_TAB);
    games(entries(9));
    ASSERT_TRUE(tab->page()->nextBtn());
    input().clickOn(*tab->page()->nextBtn());
    EXPECT_EQ(tab->page()->currentPage(), 2);
    EXPECT_EQ(selected(tab), "G8");
    // Rows are named by their place on the page and not in the whole list, so the ninth entry is
    // row0 here and shows T8.
    ASSERT_TRUE(tab->list()->getChildByName(u"row0"));
    EXPECT_EQ(rt::as<ActivityGameItem>(tab->list()->getChildByName(u"row0"))->nameText->htmlText(), u"<a href='event:#'>T8</a>");

    // Hidden and shown again: page 1, the category forgotten.
    Assistent::instance()->category(u"C8");
    // Opening another tab of the same window hides this one without closing the window, which is
    // how a tab is left in normal use.
    ui->openWindow(Assistent::instance(), WindowName::ASSISTENT_ASSISTENT_TAB);
    advance(1000);
    EXPECT_EQ(tab->category(), u"");
    EXPECT_FALSE(tab->list()->data());
    // The list is set while the tab is hidden and must not reach it. The same call after the
    // re-open binds it, again on page 1 and with G0 selected although C8 was asked for before.
    games(entries(9));
    EXPECT_FALSE(tab->list()->data()) << "hidden: not bound";
    ui->openWindow(Assistent::instance(), WindowName::ASSISTENT_ACTIVITY_TAB);
    advance(1000);
    games(entries(9));
    EXPECT_EQ(tab->page()->currentPage(), 1);
    EXPECT_EQ(selected(tab), "G0");

    // An empty list selects nothing.
    games("[]");
    // With no entries the list's data is null rather than an empty map, and the detail shown for
    // the last selection has to go as well.
    EXPECT_FALSE(tab->list()->data());
    EXPECT_FALSE(tab->detail()->visible());

    // Back closes every window.
    games(entries(2));
    ASSERT_TRUE(tab->backBtn);
    input().clickOn(*tab->backBtn);
    advance(1000);
    EXPECT_FALSE(Assistent::instance()->parent());
}

TEST_F(ActivityTabTest, OnlyTheWeeklyTabEndsWithTheRewardEntriesOnItsOwnCopy) {
    const char* online = R"([{"chest_id": 1, "is_taken": true}, {"chest_id": 2, "is_allow_take": true}, {"chest_id": 3}])";
    const char* invite = R"([{"chest_id": 1, "level": 0, "limit": 5}, {"chest_id": 2, "level": 1, "current": 3, "amount": 5}])";
    struct Case {
        const char* name;
        bool week, isInvite;
        const char *online, *invite;
        std::vector<std::string> tail;
    };
    // The tail holds everything after the first entry, which is G0 in every case. The reward
    // entries follow the activities, online before invite, and each one appears only when its own
    // map has entries; the invite entry also needs isInvite to be true.
    const Case cases[] = {
        {"weekly", true, true, online, invite, {"G1", "A_ON_LINE", "A_INVITE"}},
        {"invitations off", true, false, online, invite, {"G1", "A_ON_LINE"}},
        {"no invite rewards", true, true, online, "[]", {"G1", "A_ON_LINE"}},
        {"no online rewards", true, true, nullptr, invite, {"G1", "A_INVITE"}},
        {"daily", false, true, online, invite, {"G1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag and the reward maps are set before the tab opens and the list arrives, as the
        // tab reads them while it puts its own list together.
        game::common::CommonNew::isInvite() = c.isInvite;
        rewards(c.online, c.invite);
        auto tab = openedOn(c.week ? WindowName::ASSISTENT_ACTIVITY_WEEK_TAB : WindowName::ASSISTENT_ACTIVITY_TAB);
        games(entries(2));
        auto all = names(tab->activityData());
        EXPECT_EQ(std::vector<std::string>(all.begin() + 1, all.end()), c.tail);
        // The tab adds its two entries to a copy. Added to the model's map, they would show up in
        // the daily tab too, and once more with each new list.
        EXPECT_EQ(names(vo->assistentGameList()), (std::vector<std::string>{"G0", "G1"})) << "the model's list stays";
        // The same map again, or its copy: one of each.
        vo->assistentGameList(rt::as<game::utils::HashMap>(vo->assistentGameList()->clone()));
        // Were the entries added to a list that already had them, the tail would now hold
        // A_ON_LINE and A_INVITE twice.
        all = names(tab->activityData());
        EXPECT_EQ(std::vector<std::string>(all.begin() + 1, all.end()), c.tail);
        ui->closeWindow(Assistent::instance());
        advance(1000);
    }
}

TEST_F(ActivityTabTest, TheOnlineSectionNamesTheLastChestReachedAndTheInviteSectionItsButtons) {
    // Chest 1 is taken, chest 2 can be taken and chest 3 is neither, so chest 2 is the last one
    // reached and the text reads "Reached 2".
    rewards(R"([{"chest_id": 1, "is_taken": true}, {"chest_id": 2, "is_allow_take": true}, {"chest_id": 3}])",
            R"([{"chest_id": 1, "level": 0, "limit": 5}, {"chest_id": 2, "level": 1, "current": 3, "amount": 5}])");
    auto tab = openedOn(WindowName::ASSISTENT_ACTIVITY_WEEK_TAB);
    // The weekly tab is asked for its online entry before the list arrives, so the selection falls
    // on A_ON_LINE and not on G0.
    Assistent::instance()->initCategory(AssistentGameSimpleVO::ACTIVITY_ON_LINE);
    games(entries(2));
    EXPECT_EQ(selected(tab), "A_ON_LINE");
    ASSERT_TRUE(tab->onlineIcon()->visible());
    // The online and invite entries use the onlineIcon section in place of the picture, so only
    // one of the two holders is visible.
    EXPECT_FALSE(tab->icon()->visible());
    const auto rows = rowsIn<ActivityOnlineItem>(tab->onlineIcon());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->name(), u"online1");
    // Rows are stacked by hand: the next one starts at the y of the one before, plus the layout's
    // gap of 4, plus a row's height, rounded down to a whole pixel.
    EXPECT_EQ(rows[1]->y(), std::floor(rows[0]->y() + 4 + rows[1]->height()));
    ASSERT_TRUE(tab->timeText);
    EXPECT_EQ(tab->timeText->text(), u"Reached 2");
    // The online entry's row in the list names it.
    EXPECT_EQ(rt::as<ActivityGameItem>(tab->list()->getChildByName(u"row2"))->nameText->text(), u"Online");

    // None reached: the layout's text stays.
    rewards(R"([{"chest_id": 3}])", R"([{"chest_id": 1, "level": 0, "limit": 5}])");
    // The new reward maps are only read when the list is set again, so games() has to follow
    // rewards().
    games(entries(2));
    EXPECT_EQ(tab->timeText->text(), u"");

    // The invite entry: its rows in the scrolled holder, the invite button calls the page.
    input().clickOn(*tab->list()->getChildByName(u"row3"));
    EXPECT_EQ(selected(tab), "A_INVITE");
    ASSERT_TRUE(tab->inviteBtn && tab->friendBtn && tab->listSprite());
    // The map set just above has a single invite tier, hence one row, although two were set at the
    // start of the test.
    EXPECT_EQ(rowsIn<ActivityInviteItem>(tab->listSprite()).size(), 1u);
    EXPECT_TRUE(!tab->timeText || game::ui::Layout::isStandIn(tab->timeText)) << "the online section's text went";
    // The recorded page calls are shared between tests, so they are cleared to let the size count
    // this click alone.
    testsupport::pageCalls().clear();
    input().clickOn(*tab->inviteBtn);
    ASSERT_EQ(testsupport::pageCalls().size(), 1u);
    EXPECT_EQ(testsupport::pageCalls()[0].functionName, u"invite");
    // Friends opens the mailbox's friends tab.
    std::vector<std::string> opened;
    // The recorder takes the place of really opening the other window. It holds a reference to the
    // local vector, so it must be set back to null before the test ends.
    game::common::opener::recorder() = [&](const std::string& call) { opened.push_back(call); };
    input().clickOn(*tab->friendBtn);
    game::common::opener::recorder() = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{"showInformation:friendTab|"});
    // Back to an activity: the section goes.
    input().clickOn(*tab->list()->getChildByName(u"row0"));
    EXPECT_FALSE(tab->onlineIcon()->visible());
    // The section is emptied and not just hidden; its texts and buttons are made anew for the next
    // online or invite entry.
    EXPECT_EQ(tab->onlineIcon()->numChildren(), 0);
}

TEST_F(ActivityTabTest, ThePictureTipsAndOpensOnlyAnEntryUrlAndOnlyForASafeName) {
    auto tab = openedOn(WindowName::ASSISTENT_ACTIVITY_TAB);
    // The four entries differ in what they lack: the first has a name and a url, the second no
    // url, the third a name with path parts, the fourth neither name nor url.
    games(R"([{"name": "A_POP", "title": "Pop", "url": "https://example.org/a"}, {"name": "NO_URL", "title": "No"},
              {"name": "../x", "title": "Bad", "url": "https://example.org/b"}, {"title": "Nameless"}])");
    // The first entry is selected by itself when the list arrives, so its picture is there without
    // a click.
    ASSERT_EQ(tab->icon()->numChildren(), 1);
    EXPECT_TRUE(rt::as<game::components::GameLoader>(tab->icon()->getChildAt(0))->url().contains(u"/img/ad/A_POP.jpg"));
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(tab->icon())->toolTip(), u"Open the page");
    // The records are kept globally; clearing them makes the count of one belong to the click
    // below.
    rt::Navigation::clearRecords();
    testsupport::showPictures(*tab->icon());  // the picture is in
    input().clickOn(*tab->icon()->getChildAt(0));
    ASSERT_EQ(rt::Navigation::records().size(), 1u);
    EXPECT_EQ(rt::Navigation::records()[0].url, u"https://example.org/a");
    EXPECT_EQ(rt::Navigation::records()[0].window, u"_blank");

    input().clickOn(*tab->list()->getChildByName(u"row1"));
    EXPECT_TRUE(game::utils::ToolTipUtil::getInstance(tab->icon())->toolTip().isEmpty());
    // The click goes straight to the icon holder, so it arrives whatever lies under the pointer.
    // The tip and the page both depend on the url: without it the tip is empty and the count stays
    // at one.
    tab->icon()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(rt::Navigation::records().size(), 1u) << "no url: no page";

    // The picture's address is built from the name, as A_POP becomes /img/ad/A_POP.jpg, so "../x"
    // would point out of that folder. Only the picture is left out; the entry can still be
    // selected and shows its detail.
    input().clickOn(*tab->list()->getChildByName(u"row2"));
    EXPECT_EQ(tab->icon()->numChildren(), 0) << "a name that is no safe name shows no picture";
    EXPECT_TRUE(tab->detail()->visible());
    input().clickOn(*tab->list()->getChildByName(u"row3"));
    EXPECT_EQ(tab->icon()->numChildren(), 0) << "nor does an entry without a name";
    // No reward strip is drawn here, so the intro text sits at 30 + 20 rather than 30 + 50.
    EXPECT_EQ(tab->detail()->activityIntroText->y(), 30 + 20);
}

TEST_F(ActivityTabTest, TheDetailsDaysAndTimeFromTheEntryAsSent) {
    struct Case {
        const char* name;
        const char* keys;
        const char* detailTime;
    };
    // The days are sorted for display and 0 is read as 7, so [5,1,3] gives 1/3/5 and [0,1] gives
    // 1/7; all seven become "Every day". When the days are empty, not a list or hold something
    // other than a number, the whole line stays empty, the time included.
    const Case cases[] = {
        {"seven days", R"("weekly": [1,2,3,4,5,6,7], "time": "10:00")", "Every day 10:00"},
        {"three days", R"("weekly": [5,1,3], "time": "10:00")", "Days 1/3/5 10:00"},
        {"Sunday as 0", R"("weekly": [0,1], "time": "10:00")", "Days 1/7 10:00"},
        {"no days", R"("weekly": [], "time": "10:00")", ""},
        {"days not numbers", R"("weekly": ["x", 1], "time": "10:00")", ""},
        {"weekly not a list", R"("weekly": "1,2", "time": "10:00")", ""},
        {"eight 0: no time", R"("weekly": [5,1,3], "time": "00:00-00:00")", "Days 1/3/5"},
        {"eight 0 and no days", R"("time": "00000000")", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tab = openedOn(WindowName::ASSISTENT_ACTIVITY_TAB);
        games(std::string(R"([{"name": "G0", "title": "T0", )") + c.keys + "}]");
        EXPECT_EQ(tab->detail()->activityTimeText->text().toUtf8(), c.detailTime);
        const auto entry = vo->assistentGameList()->getValueByIndex(0).as<AssistentGameSimpleVO>();
        // This check finds its case by name, so renaming the case would switch the check off
        // without a failure.
        if (std::string(c.name) == "three days") {
            // The sent order 5, 1, 3 has to survive the sorting, which shows that the detail sorts
            // its own copy of the days.
            EXPECT_EQ(rt::toNumber(entry->weekly->items()[0]), 5) << "the model's days stay as sent";
        }
        ui->closeWindow(Assistent::instance());
        advance(1000);
    }
}

TEST_F(ActivityTabTest, RewardCodesDrawPicturesSixtyApartAndTheRestAsText) {
    struct Case {
        const char* name;
        const char* rewords;
        std::vector<std::string> strip;
        const char* text;
        int introY;
    };
    // The x goes up by 60 for each picture drawn and not for each code, so SCORE lands at 0 after
    // the unknown codes before it. A single word counts as a code only if it is GOLD; COINS alone
    // stays text. With a "|" the text is read as a list of codes, even when nothing follows the
    // bar.
    const Case cases[] = {
        {"free text", "Lots of gold", {}, "Lots of gold", 30 + 20},
        {"lone GOLD", "GOLD", {"rewardBg@0", "numtxt@0"}, "", 30 + 50},
        {"lone COINS stays text", "COINS", {}, "COINS", 30 + 20},
        {"three codes", "EQUIPMENT3|GOLD|SHIP7", {"pic50@0", "rewardBg@60", "numtxt@60", "pic50@120"}, "", 30 + 50},
        {"random partner box", "PARTNER_3|", {"pic50@0"}, "", 30 + 50},
        {"a partner", "PARTNER5|", {"pic50@0"}, "", 30 + 50},
        {"unknown ids and kinds", "EQUIPMENT99|SHIP|PARTNER_|PARTNER_x|BLESSING1|NOTHING||SCORE", {"rewardBg@0", "numtxt@0"}, "", 30 + 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tab = openedOn(WindowName::ASSISTENT_ACTIVITY_TAB);
        games(std::string(R"([{"name": "G0", "title": "T0", "rewords": ")") + c.rewords + R"("}])");
        const auto& d = tab->detail();
        EXPECT_EQ(strip(d->rewardIcon()), c.strip);
        EXPECT_EQ(d->activityRewardText->text().toUtf8(), c.text);
        // The intro and its title move together: 50 below text, 80 below a strip of pictures. The
        // layout's own value of 60 for both is replaced.
        EXPECT_EQ(d->activityIntroText->y(), c.introY);
        EXPECT_EQ(d->activityTimeTitle->y(), c.introY);
        EXPECT_EQ(d->activityTimeTitle->text(), u"About");
        const auto entry = vo->assistentGameList()->getValueByIndex(0).as<AssistentGameSimpleVO>();
        // Splitting the codes must not change the model's entry, since the same entry is read
        // again on the next selection.
        EXPECT_EQ(entry->rewords.toUtf8(), c.rewords) << "the entry stays as sent";
        ui->closeWindow(Assistent::instance());
        advance(1000);
    }

    auto tab = openedOn(WindowName::ASSISTENT_ACTIVITY_TAB);
    games(R"([{"name": "G0", "rewords": "GOLD"}, {"name": "G1", "rewords": "PARTNER_3|SCORE|REPUTATION"}])");
    const auto& icons = tab->detail()->rewardIcon();
    auto bg = rt::as<rt::DisplayObjectContainer>(icons->getChildByName(u"rewardBg"));
    // The background holds one child, the picture's loader, and that loader carries the tip.
    ASSERT_TRUE(bg && bg->numChildren() == 1);
    const auto gold = rt::as<game::components::GameLoader>(bg->getChildAt(0));
    EXPECT_TRUE(gold->url().contains(u"GOLD_BIG.png"));
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(gold)->toolTip(), u"Gold");
    input().clickOn(*tab->list()->getChildByName(u"row1"));
    // PARTNER_ followed by a number means a random box, whose picture and tip use that number;
    // PARTNER5 without the underscore is the partner with id 5.
    const auto box = rt::as<game::module::gameUI::Pic50>(icons->getChildAt(0));
    ASSERT_TRUE(box && box->loader);
    EXPECT_TRUE(box->loader->url().contains(u"ibox_partner_rand3"));
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(box)->toolTip(), u"Partner box 3");
    // SCORE and REPUTATION share the score tip.
    for (int i : {1, 3}) {
        const auto back = rt::as<rt::DisplayObjectContainer>(icons->getChildAt(i));
        ASSERT_TRUE(back && back->numChildren() == 1) << i;
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(back->getChildAt(0))->toolTip(), u"Score");
    }
}

TEST_F(ActivityTabTest, BlessingsGlowByRarityAndTheirRestartGoesWithTheDetail) {
    // The flag is static, so it is set here rather than relied on; the glows and their restart are
    // checked for the setting outside the app.
    game::common::AppConfig::isApp() = false;
    auto tab = openedOn(WindowName::ASSISTENT_ACTIVITY_TAB);
    games(R"([{"name": "G0", "rewords": "BLESSING40|BLESSING70"}, {"name": "G1", "rewords": "Text"}])");
    const auto& icons = tab->detail()->rewardIcon();
    ASSERT_EQ(icons->numChildren(), 2);
    std::vector<std::string> glows;
    // The glow is a child of the picture and is found by its class name. Rarity 4 gives the purple
    // one and rarity 7 the white one, each exactly once.
    for (int i = 0; i < 2; ++i) {
        const auto pic = rt::as<rt::DisplayObjectContainer>(icons->getChildAt(i));
        for (const char16_t* name : {u"church.PurpleView", u"church.WhiteView"})
            for (int k = 0; k < pic->numChildren(); ++k)
                if (pic->getChildAt(k)->classInfo().name() == rt::String(name)) glows.push_back(rt::String(name).toUtf8());
    }
    EXPECT_EQ(glows, (std::vector<std::string>{"church.PurpleView", "church.WhiteView"}));
    EXPECT_TRUE(tab->detail()->restartPending());
    // A redraw cancels the restart.
    input().clickOn(*tab->list()->getChildByName(u"row1"));
    // Selecting the entry with plain text redraws the strip without glows, so the restart set for
    // the old ones has to be cancelled.
    EXPECT_FALSE(tab->detail()->restartPending());
    input().clickOn(*tab->list()->getChildByName(u"row0"));
    EXPECT_TRUE(tab->detail()->restartPending());
    // 700 milliseconds on the manual clock are enough for the restart to run, after which none is
    // pending.
    advance(700);
    EXPECT_FALSE(tab->detail()->restartPending()) << "restarted";

    // The window going mid-restart leaves no timeout and no binding behind.
    input().clickOn(*tab->list()->getChildByName(u"row1"));
    // Row 1 and then row 0 draw the blessings again, so a new restart is pending at the moment the
    // window goes.
    input().clickOn(*tab->list()->getChildByName(u"row0"));
    // The weak reference tells whether the tab really dies. For that the test drops its own
    // reference, closes the window and drops the singleton, since each of them could keep the tab
    // alive.
    rt::Weak<ActivityTab> weak(tab);
    tab = nullptr;
    ui->closeWindow(Assistent::instance());
    rt::Singletons::drop<Assistent>();
    advance(1000);
    EXPECT_FALSE(weak.lock());
    // Setting a list with the tab gone would reach any binding it had left on the model.
    games(entries(2));
}

TEST_F(ActivityTabTest, OnlineRowsShowTheirStateAndTakeOnlyATakableChest) {
    struct Case {
        const char* row;
        bool text, button, glow, flag;
        const char* click;
    };
    // A taken chest shows the text, a takable one the button, and both have the glow and the flag.
    // A chest that is neither shows none of them. An empty click string means that no request is
    // expected.
    const Case cases[] = {
        {R"({"chest_id": 1, "is_taken": true})", true, false, true, true, ""},
        {R"({"chest_id": 2, "is_allow_take": true})", false, true, true, true, "online:2"},
        {R"({"chest_id": 3})", false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        sent.clear();
        auto row = rt::make<ActivityOnlineItem>();
        stage()->addChild(row);
        row->setData(rt::Value(game::vo::assistent::AssistentOnlineRewardSimpleVO::getInstanceByObject(testsupport::json(c.row))));
        EXPECT_EQ(row->rewardText->visible(), c.text);
        if (c.text) {
            EXPECT_EQ(row->rewardText->text(), u"Taken");
        }
        EXPECT_EQ(row->rewardBtn->visible(), c.button);
        // The glow is a single filter on itemBG, so a length of one stands for lit.
        EXPECT_EQ(row->itemBG->filters()->length() == 1, c.glow);
        EXPECT_EQ(row->flag, c.flag);
        // The click is dispatched directly, so it also reaches a hidden button. The row itself has
        // to refuse a chest that cannot be taken, not just hide its button.
        row->rewardBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(sent, c.click[0] ? std::vector<std::string>{c.click} : std::vector<std::string>{});
        stage()->removeChild(row);
    }
    // A known chest names the row and tips the chest; an unknown one leaves both.
    auto row = rt::make<ActivityOnlineItem>();
    row->setData(rt::Value(game::vo::assistent::AssistentOnlineRewardSimpleVO::getInstanceByObject(
        testsupport::json(R"({"chest_id": 1, "rewards": {"changes": [{"type": "GOLD", "amount": 5, "title": "Gold"},
          {"type": "EQUIPMENT", "id": 3, "amount": 1}, {"type": "COINS", "amount": 12345, "title": "Coins"}]}})"))));
    // The record has no title, so the name and the tip come from the chest with id 1 in the static
    // data.
    EXPECT_EQ(row->timeText->text(), u"Chest one");
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(row->chest)->toolTip(), u"Opens one");
    // The equipment between the two resources draws nothing and takes no place, so the coins
    // follow the gold at 37 and not at 74.
    EXPECT_EQ(strip(row->rewardIcon()), (std::vector<std::string>{"rewardBg@0", "numtxt@0", "rewardBg@37", "numtxt@37"}));
    // The shift counts the changes and not the pictures: three changes move the strip by 3 - 1 = 2
    // widths of 20, from 200 to 160, although only two pictures are drawn.
    EXPECT_EQ(row->rewardIcon()->x(), 200 - 2 * 20) << "three changes: two widths left";
    const auto coins = rt::as<rt::DisplayObjectContainer>(row->rewardIcon()->getChildAt(2));
    // The tip joins title and full amount with a full-width colon, while the number on the picture
    // is shortened by getMyriadNumber2.
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(coins->getChildAt(0))->toolTip(), u"Coins\uFF1A12345");
    EXPECT_EQ(rt::as<game::display::GameTextField>(row->rewardIcon()->getChildAt(3))->text(),
              game::utils::GameFormat::getMyriadNumber2(12345));
    auto unknown = rt::make<ActivityOnlineItem>();
    unknown->setData(rt::Value(game::vo::assistent::AssistentOnlineRewardSimpleVO::getInstanceByObject(
        testsupport::json(R"({"chest_id": 99, "rewards": {"changes": [{"type": "GOLD", "amount": 5},
          {"type": "EQUIPMENT", "id": 3, "amount": 1}]}})"))));
    EXPECT_EQ(unknown->timeText->text(), u"");
    // One resource makes two parts, background and number. The two changes still shift the strip
    // once, to 180, because the undrawn item is counted.
    EXPECT_EQ(strip(unknown->rewardIcon()).size(), 2u) << "gold + item: one picture";
    EXPECT_EQ(unknown->rewardIcon()->x(), 200 - 20) << "and one shift";
}

TEST_F(ActivityTabTest, InviteRowsCountTheirInvitationsAndLinkTheDaysTier) {
    struct Case {
        const char* row;
        const char* amount;
        bool button;
        const char* text;
        bool link;
        const char* click;
    };
    // The count is "current / amount", and missing keys read as 0, hence "0 / 0" for the day's
    // tier. Level 0 gets the invite link and never the button here; a limit of 5 adds "Come back
    // tomorrow" and 4 does not. In the level 1 case the button shows at 3 of 5, so the count alone
    // does not hide it.
    const Case cases[] = {
        {R"({"chest_id": 2, "level": 1, "current": 3, "amount": 5, "title": "Three"})", "3 / 5", true, "", false, "invite:1"},
        {R"({"chest_id": 1, "level": 0, "limit": 5, "title": "Today"})", "0 / 0", false, "Come back tomorrow", true, ""},
        {R"({"chest_id": 1, "level": 0, "limit": 4, "title": "Today"})", "0 / 0", false, "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        sent.clear();
        auto row = rt::make<ActivityInviteItem>();
        row->setData(rt::Value(game::vo::assistent::AssistentInviteRewardSimpleVO::getInstanceByObject(testsupport::json(c.row))));
        EXPECT_EQ(row->amountText->text().toUtf8(), c.amount);
        EXPECT_EQ(row->rewardBtn->visible(), c.button);
        EXPECT_EQ(row->rewardText->text().toUtf8(), c.text);
        EXPECT_EQ(row->timeText->htmlText().contains(u"<a href='event:INVITE'>"), c.link);
        if (c.link) {
            // The whole markup is compared, with the two spaces that part the link from the title
            // before it. The event name INVITE in the href is the key the click handler looks for.
            EXPECT_TRUE(row->timeText->htmlText().contains(u"  <a href='event:INVITE'><font color='#0b7200'><u>invite now</u></font></a>"))
                << row->timeText->htmlText().toUtf8();
        }
        // The level 0 rows get this click on a hidden button and must send nothing, while the
        // level 1 row sends its level and not its chest id.
        row->rewardBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(sent, c.click[0] ? std::vector<std::string>{c.click} : std::vector<std::string>{});
        // Only the invite key calls the page.
        testsupport::pageCalls().clear();
        // A link event carries the part of the href after "event:", so "other" stands for some
        // different link in the same text.
        row->timeText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"other"));
        EXPECT_TRUE(testsupport::pageCalls().empty());
        // The event is dispatched by hand, so it works for the first row too, whose text has no
        // link.
        row->timeText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"INVITE"));
        EXPECT_EQ(testsupport::pageCalls().size(), 1u);
    }
}

}  // namespace
