// The exchange window: its four tabs in order, the hot-goods marker over them (its texts, its
// link toward the asking harbour, the new sea that leaves it as it was), the close notice on the
// exchange channel, and the popular goods tab button in the new sea.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/Exchange.h"
#include "game/module/exchange/ExchangeTab.h"
#include "game/module/exchange/PopularsTab.h"
#include "game/module/feature/FeatureManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Dictionary.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/OpenerRecorder.h"

using game::module::exchange::Exchange;

namespace {

// Each test starts with its own texts, window layout, static tables and a ship's harbour outside
// the new sea. The tests then change the shared models and look at what the window makes of them.
class ExchangeWindowTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // The placeholders let a test tell which values were filled in: {0} takes the title of the
        // goods and {1} the title of the harbour, so goods 101 in harbour 7 give "Port wine wanted
        // in Havana", not "Wine wanted in Havana".
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"1500131", "{0} wanted in {1}"}, {"1500134", "{0} wanted here"}, {"1500132", "Popular"},
                 {"1500100", "Trade"}, {"1500200", "Information"}, {"1500300", "Popular"}, {"1500400", "Trends"}})
            setText(id, text);
        // Parsed afresh for every test and before any test asks for the window. A test that adds
        // nodes to it therefore does not change the layout of the next one.
        game::common::Constants::UIC_EXCHANGE() = rt::XML::parse(uR"(<Exchange><npc name="npc_exchange"/>
            <hotSprit property='{"x": 600, "y": 40}'><titleTxt property='{"x": 70, "y": 12}'/>
              <inforTxt property='{"x": 70, "y": 34}'/></hotSprit><exchangeTab/></Exchange>)");
        auto res = testsupport::JsonResource::install();
        res->json[u"HarborsStaticData"] = testsupport::json(
            R"([{"harbor_id": 1, "title": "Lisbon", "region_id": 1}, {"harbor_id": 7, "title": "Havana", "region_id": 3}])");
        // Goods 101 is the sole entry, so any other id counts as unknown goods. Name and title
        // differ on purpose, to show which of the two the marker prints.
        res->json[u"CommoditiesStaticData"] = testsupport::json(R"([{"id": 101, "name": "Wine", "title": "Port wine"}])");
        // The tables have to be in the resource before this call, which loads them.
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        harbour(1, 1);
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Makes a new object for each call instead of changing the current one, so the model is given
    // a different harbour every time. Region 3 stands for the new sea in these tests, and region 1
    // for the waters outside it.
    static void harbour(std::uint32_t id, std::uint32_t region) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        h->region_id = region;
        main()->harbor(h);
    }
    // The argument is pasted unquoted into the JSON text, so it must be a complete array, "[]"
    // when there are no popular goods.
    static void hots(const std::string& list) {
        main()->exchangeInfoVO(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(
            testsupport::json(R"({"cargoes": [], "cargo_spaces": 10, "profit_multiply": 0, "hots": )" + list + "}")));
    }
};

TEST_F(ExchangeWindowTest, FourTabsInOrderAndTheCloseNoticeClosesTheWindow) {
    const auto w = Exchange::instance();
    std::vector<std::string> names;
    for (const auto& b : w->tabBtnBar()->list()) names.push_back(b->name().toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"exchangeTab", "exchangeInformationTab", "popularsTab",
                                               "exchangeMarketTab"}));
    ui->openWindow(w, u"exchangeTab");
    ASSERT_TRUE(w->parent());
    // The notice goes out on the channel and the window is not called directly, so this also
    // proves that the window listens there.
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        game::common::Constants::MN_EXCHANGE,
        rt::make<game::events::core::CloseEvent>(game::events::core::CloseEvent::CLOSE));
    // Closing is checked after time has passed; having no parent is the sign that the window is
    // off the display.
    advance(1000);
    EXPECT_FALSE(w->parent());
}

TEST_F(ExchangeWindowTest, TheHotGoodsMarker) {
    // The fields hold the harbour the player is in, the hot goods list, and what the marker must
    // then show. An empty touch list means that a click must open nothing.
    struct Case {
        const char* name;
        std::uint32_t here;
        const char* hotsList;
        bool shown;
        const char* title;
        std::vector<std::string> touch;
    };
    const Case cases[] = {
        {"no popular goods", 1, "[]", false, "", {}},
        {"wanted elsewhere", 1, R"([{"id": 101, "harbor_id": 7}, {"id": 101, "harbor_id": 1}])", true,
         "Port wine wanted in Havana", {"showNavigate:7|false|false|1|false"}},
        {"wanted here", 7, R"([{"id": 101, "harbor_id": 7}])", true, "Port wine wanted here", {}},
    };
    const auto w = Exchange::instance();
    // One window serves all cases, so state carries over. The last case thereby also checks that
    // the link to harbour 7 set by the case before it is gone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harbour(c.here, 1);
        hots(c.hotsList);
        EXPECT_EQ(w->_hotSprit->visible(), c.shown);
        if (c.shown) { EXPECT_EQ(w->titleTxt->htmlText().toUtf8(), c.title); }
        // Without this the opening recorded for the previous case would be counted again.
        ui->opened.clear();
        // The click is sent straight to the text field, so it arrives even in the case where the
        // marker is hidden.
        w->titleTxt->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(ui->opened, c.touch);
    }
    // In the new sea the marker keeps what it showed.
    harbour(1, 1);
    // Sets a known text first. Had the marker followed the next list, goods wanted in harbour 9
    // while the player is in 9 would read "Port wine wanted here".
    hots(R"([{"id": 101, "harbor_id": 7}])");
    harbour(9, 3);
    hots(R"([{"id": 101, "harbor_id": 9}])");
    EXPECT_EQ(w->titleTxt->htmlText().toUtf8(), "Port wine wanted in Havana");
    // A popular goods the static tables do not know leaves it as it was.
    harbour(1, 1);
    // The player is back in region 1, so here it is the unknown id 999 alone that keeps the text
    // from changing.
    hots(R"([{"id": 999, "harbor_id": 7}])");
    EXPECT_EQ(w->titleTxt->htmlText().toUtf8(), "Port wine wanted in Havana");
}

TEST_F(ExchangeWindowTest, ThePopularTabButtonIsHiddenInTheNewSea) {
    const auto w = Exchange::instance();
    // The region changes after the window has been built but before it opens.
    harbour(9, 3);
    ui->openWindow(w, u"exchangeTab");
    rt::Ref<game::components::TabButton> popular;
    for (const auto& b : w->tabBtnBar()->list())
        if (b->name() == u"popularsTab") popular = b;
    // The button must still be in the bar and merely be invisible; a missing button would leave
    // this null.
    ASSERT_TRUE(popular);
    EXPECT_FALSE(popular->visible());
}

TEST_F(ExchangeWindowTest, AWindowGoneLeavesNoCountDownListenerOrBindingBehind) {
    // Matches the harbor_id of the popular game below.
    role()->harbor_id = 1;
    auto games = rt::make<game::utils::HashMap>();
    for (const char* g : {R"({"id": 1, "category": "GAME_CATEGORY_POPULAR", "harbor_id": 1, "left": 100, "left_seconds": 600,
                              "me": {"quantity": 1}, "ranks": []})",
                          R"({"id": 2, "category": "GAME_CATEGORY_CARRIER", "left": 5, "left_seconds": 600, "ranks": []})"})
        games->add(rt::Value(game::vo::main::WorldGameVO::getInstanceByObject(testsupport::json(g))));
    main()->worldGameHashMap(games);
    auto trade = rt::make<game::vo::main::CoolDownSimpleVO>();
    trade->tokens = 1;
    trade->token_total = 5;
    trade->left_time = 30;
    const auto& coolDown = game::model::MainModelLocator::getInstance()->coolDown;
    coolDown->exchange(trade);
    const auto& timers = game::utils::MyTimerManager::getInstance();
    const auto& mainChannel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    const std::vector<std::u16string> keys = {u"popularCDLeft", game::module::exchange::PopularsTab::CARRIER_KEY,
                                              u"exchangeTabRefreshLeftTime"};
    // Names are returned in the order of keys, not of registration, so the expected lists below
    // follow that order too.
    auto registered = [&] {
        std::vector<std::string> on;
        for (const auto& k : keys)
            if (timers->hasEventListenerByKey(rt::String(k.c_str()))) on.push_back(rt::String(k.c_str()).toUtf8());
        return on;
    };
    // The channel is shared, so a listener left from earlier would make the later check succeed
    // without the window having added one.
    ASSERT_FALSE(mainChannel.hasEventListener(u"popularCDUpdate"));

    auto features = game::module::feature::FeatureManager::getInstance();
    // Created only when absent, so states already stored are kept.
    if (!features->stateDict) features->stateDict = rt::make<rt::Dictionary>();
    features->stateDict->set(u"popularsTab", rt::Value(game::module::feature::FeatureManager::SHOW));
    // The basic layout has no node for this tab, and it must be there before the window is built.
    game::common::Constants::UIC_EXCHANGE()->appendChild(
        rt::XML::parse(uR"(<popularsTab><text name="worningTxt" property='{"x": 20, "y": 180}'/></popularsTab>)"));
    auto w = Exchange::instance();
    // Does not keep the window alive, so it can show later whether the window was really
    // destroyed.
    const rt::Weak<Exchange> weak(w);
    ui->openWindow(w, u"popularsTab");
    advance(1000);
    ASSERT_TRUE(w->parent()) << "open";
    ASSERT_TRUE(w->panel()) << "a tab is shown";
    ASSERT_EQ(w->panel()->name().toUtf8(), "popularsTab");
    // The second name is the value of CARRIER_KEY. The trading tab's key is absent, as the window
    // was opened directly on the popular tab.
    EXPECT_EQ(registered(), (std::vector<std::string>{"popularCDLeft", "liaoningTimeManager"}));
    EXPECT_TRUE(mainChannel.hasEventListener(u"popularCDUpdate"));
    // Hidden, the remaining-time listener and the trading tab's refresh count-down stay.
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        game::common::Constants::MN_EXCHANGE,
        rt::make<game::events::core::CloseEvent>(game::events::core::CloseEvent::CLOSE));
    advance(1000);
    ASSERT_FALSE(w->parent());
    // Given while the window is closed: the trading tab still hears the model and starts its
    // count-down, whereas the two count-downs of the popular tab have ended with the closing.
    main()->refreshLeftSeconds(30);
    EXPECT_EQ(registered(), (std::vector<std::string>{"exchangeTabRefreshLeftTime"}));
    EXPECT_TRUE(mainChannel.hasEventListener(u"popularCDUpdate"));

    // This reference has to go as well as the singleton's own; if either stayed, the weak
    // reference would still find the window.
    w = nullptr;
    rt::Singletons::drop<Exchange>();
    ASSERT_FALSE(weak.lock()) << "nothing holds the window once it is dropped";
    EXPECT_TRUE(registered().empty());
    EXPECT_FALSE(mainChannel.hasEventListener(u"popularCDUpdate"));
    // The models the tabs were bound to change with no one left to hear.
    EXPECT_NO_THROW({
        main()->refreshLeftSeconds(3);
        main()->currentWorldGameSimpleVO(nullptr);
        coolDown->popular(rt::make<game::vo::main::CoolDownSimpleVO>());
        coolDown->exchange(rt::make<game::vo::main::CoolDownSimpleVO>());
        hots("[]");
        advance(4000);
    });
    // A surviving binding would have started the refresh count-down again, as the value 30 did
    // above.
    EXPECT_TRUE(registered().empty());
}

}  // namespace
