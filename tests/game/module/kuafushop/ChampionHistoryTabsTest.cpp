// The champion window's glory and guess history tabs and their rows: the requests of a showing and
// of a choice, the chooser filled from the contests (the last one selected, the glory tab's title
// and contest following it), the link to the shown contest's matches, the featured entry, and the
// rows of both modes (placing labels or numbers, escaped names and server titles, 16 at most,
// alternating backgrounds).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KuafuSkins.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/GameLoader.h"
#include "game/components/MyComboBox.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/kuafu/KuafuGetHistoryEvent.h"
#include "game/events/kuafu/KuafuGloryHistoryEvent.h"
#include "game/events/kuafu/KuafuVoteHistoryEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/kuafushop/ChampionGuessTab.h"
#include "game/module/kuafushop/ChampionListTab.h"
#include "game/module/kuafushop/KuafuRankItem.h"
#include "game/module/kuafushop/KuafuShop.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::kuafushop::ChampionGuessTab;
using game::module::kuafushop::ChampionHistoryTab;
using game::module::kuafushop::ChampionListTab;
using game::module::kuafushop::KuafuRankItem;
using game::module::kuafushop::KuafuShop;
namespace kuafu_events = game::events::kuafu;

// A ranking reply's "glory": entries of the given ranks, named N<rank> on server "S<rank>:Port".
std::string glory(const std::vector<int>& ranks) {
    // The entries keep the order of the ranks given, and the comma goes in front of an entry once
    // something has been written. Rank 2 becomes force 1002, nickname N2, header h2, server
    // S2:Port and user_id u2. No ranks give "[]", an empty ranking. One test searches this text
    // for the header part, so its spacing matters.
    std::string out;
    for (int r : ranks)
        out += (out.empty() ? "" : ",") + std::string(R"({"rank": )") + std::to_string(r) + R"(, "force": )" +
               std::to_string(1000 + r) + R"(, "nickname": "N)" + std::to_string(r) + R"(", "header": "h)" +
               std::to_string(r) + R"(", "server": "S)" + std::to_string(r) + R"(:Port", "user_id": "u)" + std::to_string(r) +
               "\"}";
    return "[" + out + "]";
}

// Counts from 1, so 17 gives the ranks 1 to 17. A value below 1 gives an empty vector.
std::vector<int> upTo(int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) out.push_back(i);
    return out;
}

// Sets up the layout and texts the two history tabs read, and records the requests they dispatch.
// Tests write replies straight into the main model and then read the tabs, so no server takes
// part.
class ChampionHistoryTabsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineSymbols(testsupport::kuafuSymbols());
        testsupport::installKuafuLayout();
        // One text holds five labels split by bars. The rows test expects ranks 1 and 2 to take
        // the first two, 3 and 4 the third, 5 to 8 the fourth and 9 to 16 the fifth.
        setText("3400032", "First|Second|Third|Fourth|Fifth");
        setText("3400040", "Matches");
        setText("200208", "force");
        setText("3400025", "server");
        // The history tabs open with the main tasks.
        open({game::module::feature::FeatureName::TASK_MAIN}, {});
        // The two history requests travel on the shop's channel, while the request for matches
        // goes over the main channel, so the fixture has to listen on both.
        auto shop = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_KUAFUSHOP);
        // The owner and the key "sent" given here are what TearDown uses to remove the listener,
        // so they must stay the same in both places. The suffix " new" marks a request whose isxin
        // is set.
        shop->addEventListener(kuafu_events::KuafuGloryHistoryEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& h = static_cast<kuafu_events::KuafuGloryHistoryEvent&>(e);
            sent.push_back("glory " + std::to_string(h.gid) + (h.isxin ? " new" : ""));
        });
        shop->addEventListener(kuafu_events::KuafuVoteHistoryEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& h = static_cast<kuafu_events::KuafuVoteHistoryEvent&>(e);
            sent.push_back("vote " + std::to_string(h.gid) + (h.isxin ? " new" : ""));
        });
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)
            ->addEventListener(kuafu_events::KuafuGetHistoryEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                sent.push_back("matches " + std::to_string(static_cast<kuafu_events::KuafuGetHistoryEvent&>(e).gid));
            });
    }
    // The listeners capture this fixture, which gtest destroys after each test. Left in place,
    // they would write into a dead object when a later test sends one of these events.
    void TearDown() override {
        auto shop = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_KUAFUSHOP);
        for (const char16_t* id : {kuafu_events::KuafuGloryHistoryEvent::EVENT_ID, kuafu_events::KuafuVoteHistoryEvent::EVENT_ID})
            shop->removeEventListener(id, this, u"sent");
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)
            ->removeEventListener(kuafu_events::KuafuGetHistoryEvent::EVENT_ID, this, u"sent");
        WindowFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // The replies as their commands store them.
    static void gloryReply(const std::string& entries) { main()->kuafuRankHashMap(main()->getkuafuRankHashMap(testsupport::json(entries))); }
    // The getter turns the parsed entries into a map and the setter stores it on the main model.
    // That store is what the guess tab reacts to, even while it is hidden.
    static void voteReply(const std::string& entries) { main()->kuafuVoteHashMap(main()->getkuafuVoteHashMap(testsupport::json(entries))); }
    static rt::Ref<rt::Array> contests(const std::string& list) { return testsupport::json(list).as<rt::Array>(); }
    // Opens the shared shop window on the named tab and lets 1000 ms of test time pass before
    // reading the panel. The result is null if the panel is not of the requested type, so Tab and
    // name must belong together.
    template <class Tab>
    rt::Ref<Tab> shown(const char16_t* name) {
        auto w = KuafuShop::instance();
        ui->openWindow(w, name);
        advance(1000);
        return rt::as<Tab>(w->panel());
    }
    // Walks the list from the top and skips children that are not ranking rows. The result holds
    // references, so rows collected from one tab can still be read after another tab is opened.
    static std::vector<rt::Ref<KuafuRankItem>> rows(const ChampionHistoryTab& tab) {
        std::vector<rt::Ref<KuafuRankItem>> out;
        for (int i = 0; i < tab.list()->numChildren(); ++i)
            if (auto r = rt::as<KuafuRankItem>(tab.list()->getChildAt(i))) out.push_back(r);
        return out;
    }
    // Sets the index first and then sends CHANGE by hand, so that the tab's handler finds the new
    // choice in the chooser when it runs.
    static void choose(const ChampionHistoryTab& tab, int index) {
        tab.historyBox()->setSelectedIndex(index);
        tab.historyBox()->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    }
    // Requests of the three kinds share one list, so a test can check their order across kinds as
    // well as their content. It starts empty for each test, as gtest builds a new fixture.
    std::vector<std::string> sent;
};

TEST_F(ChampionHistoryTabsTest, AShowingAsksForTheDefaultHistoryAndAChoiceForThatContestAlone) {
    auto list = shown<ChampionListTab>(WindowName::KUAFU_CHAMPIONLIST_TAB);
    // Filling the chooser selects Summer, the last entry, yet sends nothing: the expected requests
    // hold no "glory 9". A request comes from a showing or from a CHANGE.
    main()->historyKempList(contests(R"([{"gid": 7, "title": "Spring"}, {"gid": 9, "title": "Summer"}])"));
    choose(*list, 0);
    auto guess = shown<ChampionGuessTab>(WindowName::KUAFU_GUESSLIST_TAB);
    main()->historyVoteList(contests(R"([{"gid": 4, "title": "Old"}, {"gid": 5, "title": "Older"}])"));
    choose(*guess, 0);
    // The hidden glory tab no longer listens to its chooser.
    choose(*list, 1);
    // Opening asks for contest 0 with isxin set, and a choice sends the contest's own gid without
    // it. The final choice on the glory tab would have added "glory 9" if that tab were still
    // listening.
    EXPECT_EQ(sent, (std::vector<std::string>{"glory 0 new", "glory 7", "vote 0 new", "vote 4"}));
    EXPECT_EQ(list->historyBox()->length(), 2) << "a choice keeps the entries";
}

TEST_F(ChampionHistoryTabsTest, TheGloryChooserSelectsTheLastContestAndTheLinkOpensTheContestShown) {
    auto list = shown<ChampionListTab>(WindowName::KUAFU_CHAMPIONLIST_TAB);
    EXPECT_EQ(list->matchlink->rt::TextField::text(), u"Matches");
    // Before any history the link asks for contest 0.
    sent.clear();
    // No contest has been chosen yet, so this click is recorded as "matches 0". It also shows that
    // the link works before a history list has arrived.
    list->matchlink->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // With three contests the last index is 2, which makes gid 9 the shown contest and Autumn the
    // title without a choice by the user.
    main()->historyKempList(contests(R"([{"gid": 7, "title": "Spring"}, {"gid": 8, "title": "Summer"}, {"gid": 9, "title": "Autumn"}])"));
    EXPECT_EQ(list->historyBox()->selectedIndex(), 2);
    EXPECT_EQ(list->historyBox()->selectedLabel(), u"Autumn");
    EXPECT_EQ(main()->historyTitle, u"Autumn");
    list->matchlink->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    choose(*list, 0);
    EXPECT_EQ(main()->historyTitle, u"Spring");
    list->matchlink->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // The first click gives 0 and the second 9, from the automatic selection. Choosing index 0
    // then asks for glory 7, and the third click follows it with matches 7. The opening request is
    // absent because the list was cleared before the first click.
    EXPECT_EQ(sent, (std::vector<std::string>{"matches 0", "matches 9", "glory 7", "matches 7"}));
    // An empty list empties the chooser; the contest and its title stay.
    main()->historyKempList(contests("[]"));
    EXPECT_EQ(list->historyBox()->length(), 0);
    EXPECT_EQ(list->historyBox()->selectedIndex(), -1);
    EXPECT_EQ(list->selectUid(), 7);
    EXPECT_EQ(main()->historyTitle, u"Spring");
    // The guess tab's chooser follows its own list and writes no title.
    main()->historyVoteList(contests(R"([{"gid": 3, "title": "Guesses"}])"));
    // This test never opens the guess tab, so a filled chooser here shows that the tab follows
    // historyVoteList while hidden.
    const auto& guessBox = KuafuShop::instance()->championGuessTab()->historyBox();
    EXPECT_EQ(guessBox->selectedLabel(), u"Guesses");
    EXPECT_EQ(main()->historyTitle, u"Spring");
}

TEST_F(ChampionHistoryTabsTest, RowsShowPlacingLabelsInTheGloryHistoryAndNumbersInTheGuessHistory) {
    struct Case {
        int rank;
        const char16_t *label, *number;
    };
    // The ranks sit at the edges of the label groups: 3 and 4, 5 and 8, 9 and 16. Rank 17 lies
    // past the last group and gets an empty label, while the guess history still prints its
    // number.
    const std::vector<Case> cases{{1, u"First", u"1"},   {2, u"Second", u"2"}, {3, u"Third", u"3"},
                                  {4, u"Third", u"4"},   {5, u"Fourth", u"5"}, {8, u"Fourth", u"8"},
                                  {9, u"Fifth", u"9"},   {16, u"Fifth", u"16"}, {17, u"", u"17"}};
    // Nine cases stay under the limit of 16 rows, so each case gets a row and the index of a case
    // is also the index of its row.
    std::vector<int> ranks;
    for (const Case& c : cases) ranks.push_back(c.rank);
    auto list = shown<ChampionListTab>(WindowName::KUAFU_CHAMPIONLIST_TAB);
    gloryReply(glory(ranks));
    auto gloryRows = rows(*list);
    auto guess = shown<ChampionGuessTab>(WindowName::KUAFU_GUESSLIST_TAB);
    voteReply(glory(ranks));
    auto guessRows = rows(*guess);
    // These two checks end the test on a mismatch, because the loop below indexes both vectors by
    // the number of cases.
    ASSERT_EQ(gloryRows.size(), cases.size());
    ASSERT_EQ(guessRows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].rank);
        const std::string n = std::to_string(cases[i].rank);
        EXPECT_EQ(gloryRows[i]->rankNumText->text(), cases[i].label);
        // In the glory history the servername field carries the force: rank 3 shows 1003. The
        // server moves into the name, cut at the colon, as N3[S3].
        EXPECT_EQ(gloryRows[i]->servername->text(), rt::String::fromUtf8(std::to_string(1000 + cases[i].rank)));
        EXPECT_EQ(gloryRows[i]->userName->rt::TextField::text(), rt::String::fromUtf8("N" + n + "[S" + n + "]"));
        EXPECT_EQ(guessRows[i]->rankNumText->text(), cases[i].number);
        // The guess history keeps the fields apart: the whole server with its part after the
        // colon, such as S3:Port, and the bare nickname N3.
        EXPECT_EQ(guessRows[i]->servername->text(), rt::String::fromUtf8("S" + n + ":Port"));
        EXPECT_EQ(guessRows[i]->userName->rt::TextField::text(), rt::String::fromUtf8("N" + n));
        // Rows alternate bg2, bg1, ... from the top.
        const bool odd = i % 2 == 1;
        EXPECT_EQ(gloryRows[i]->bg1->visible(), odd);
        EXPECT_EQ(gloryRows[i]->bg2->visible(), !odd);
    }
}

TEST_F(ChampionHistoryTabsTest, NamesAndServerTitlesAreEscapedAndATitleWithoutAColonShowsWhole) {
    auto list = shown<ChampionListTab>(WindowName::KUAFU_CHAMPIONLIST_TAB);
    // The first entry carries a link in its nickname and a bold tag in its server, both of which
    // would act as markup if put into an html field unescaped. The second has a server without a
    // colon, so nothing is cut from it.
    gloryReply(R"([{"rank": 1, "force": 5, "nickname": "<a href='event:showRole'>x</a>", "server": "<b>Local</b>"},
                   {"rank": 2, "force": 6, "nickname": "Ann", "server": "Lisbon"}])");
    const auto r = rows(*list);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->userName->rt::TextField::text(), u"<a href='event:showRole'>x</a>[<b>Local</b>]") << "shown as text, no markup";
    // The visible text alone can't show how the markup was built, so the html is searched as well.
    // The tag's raw ending would still be there if the nickname had gone in unescaped.
    EXPECT_EQ(r[0]->userName->htmlText().toUtf8().find("showRole'>"), std::string::npos);
    EXPECT_EQ(r[1]->userName->rt::TextField::text(), u"Ann[Lisbon]");
    EXPECT_EQ(list->pname->text(), u"<a href='event:showRole'>x</a>[<b>Local</b>]");
    // The cut is made at the first colon: a cut at the last one would give S1:Lisbon.
    EXPECT_EQ(KuafuRankItem::serverTitle(u"S1:Lisbon:2"), u"S1");
}

TEST_F(ChampionHistoryTabsTest, TheFirstEntryIsFeaturedAndAtMostSixteenRowsAreBuilt) {
    auto list = shown<ChampionListTab>(WindowName::KUAFU_CHAMPIONLIST_TAB);
    gloryReply(glory(upTo(17)));
    // Seventeen entries go in and sixteen rows come out, so the last entry is dropped.
    EXPECT_EQ(rows(*list).size(), 16u);
    EXPECT_EQ(list->pname->text(), u"N1[S1]");
    EXPECT_EQ(list->servername->text(), u"1001");
    EXPECT_EQ(list->forcetitle->text(), u"force");
    ASSERT_EQ(list->roleHead->numChildren(), 1);
    const auto portrait = rt::as<game::components::GameLoader>(list->roleHead->getChildAt(0));
    ASSERT_TRUE(portrait);
    // The portrait is placed at (150, 35) and mirrored by a horizontal scale of -1, which makes it
    // extend to the left of its x.
    EXPECT_EQ(portrait->x(), 150);
    EXPECT_EQ(portrait->y(), 35);
    EXPECT_EQ(portrait->scaleX(), -1);
    // A new ranking replaces the portrait; a missing or empty one leaves the tab as it was.
    gloryReply(glory({2, 3}));
    // Still one child after a second ranking: the old portrait is taken out before the new one
    // goes in, so portraits don't pile up.
    EXPECT_EQ(list->roleHead->numChildren(), 1);
    EXPECT_EQ(list->pname->text(), u"N2[S2]");
    gloryReply("[]");
    main()->kuafuRankHashMap(nullptr);
    // The two rows come from the ranks 2 and 3. Neither the empty ranking nor the null map has
    // cleared them.
    EXPECT_EQ(rows(*list).size(), 2u);
    EXPECT_EQ(list->pname->text(), u"N2[S2]");
    // A first entry whose portrait's name the reply leaves out, or gives as null or empty, is featured
    // without a portrait.
    for (const char* header : {"", R"("header": null, )", R"("header": "", )"}) {
        SCOPED_TRACE(header);
        std::string entries = glory({5, 6});
        // Swaps the first entry's header for the case under test and leaves the second entry's
        // alone. The searched text must match what glory writes, spaces included, or replace
        // throws because find returned npos.
        entries.replace(entries.find(R"("header": "h5", )"), std::string(R"("header": "h5", )").size(), header);
        gloryReply(entries);
        EXPECT_EQ(rows(*list).size(), 2u);
        EXPECT_EQ(list->pname->text(), u"N5[S5]");
        // A loader is still added when there is no portrait, but with an empty url, so the child
        // count stays at one in these cases too.
        ASSERT_EQ(list->roleHead->numChildren(), 1);
        const auto none = rt::as<game::components::GameLoader>(list->roleHead->getChildAt(0));
        ASSERT_TRUE(none);
        EXPECT_TRUE(none->url().isEmpty()) << "no portrait is asked for: " << none->url().toUtf8();
        // Puts back a ranking with a portrait before the next case. Otherwise the name N5[S5]
        // would already be there and the next round could pass without any update.
        gloryReply(glory({2, 3}));
    }
    // The guess tab features the bare name and the whole server, filled while hidden too.
    voteReply(glory({4}));
    // The glory tab is the one on show, so these fields were filled by the model change alone.
    const auto& guess = KuafuShop::instance()->championGuessTab();
    EXPECT_EQ(guess->pname->text(), u"N4");
    EXPECT_EQ(guess->servername->text(), u"S4:Port");
    EXPECT_EQ(guess->forcetitle->text(), u"server");
}

}  // namespace
