// The trading guide steps: the hold's gain and what is left to buy, the choice between buying,
// selling and sailing on in the city, the harbour and the exchange window, and the cleared
// exchange information after a return to the harbour.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/exchange/IExchange.h"
#include "game/module/guide/GuideExchangeManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Point.h"
#include "support/GuideWatch.h"
#include "support/UiFixture.h"

namespace guideexchangetest {

using game::common::SceneName;
using game::module::guide::GuideExchangeManager;
using game::module::guide::GuideManager;

// The exchange window: its one-click sale and purchase buttons.
class ExchangeWindow : public game::module::Module, public virtual game::module::exchange::IExchange {
    RT_CLASS(ExchangeWindow, game::module::Module)
public:
    void panelName(const rt::String& value) override { panel_ = value; }
    rt::String panelName() const override { return panel_; }
    rt::Ref<rt::Point> closeBtnPoint() const override { return nullptr; }
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String&) const override { return nullptr; }
    rt::String getIndexZeroTabName() const override { return u"exchangeTab"; }
    // Both button points are fixed and never null, so when a step shows no arrow in this window
    // the reason lies in the figures and not in a missing button.
    rt::Ref<rt::Point> getAutoSellBtnPoint() override { return rt::make<rt::Point>(400, 300); }
    rt::Ref<rt::Point> getAutoPurchaseBtnPoint() override { return rt::make<rt::Point>(410, 310); }

private:
    rt::String panel_;
};
// The window reaches the guide as a plain rt::Object inside a dynamic record, so the interface is
// also declared to the runtime class here, in addition to the C++ inheritance.
RT_DEFINE_CLASS(ExchangeWindow, "guideexchangetest.ExchangeWindow") {
    c.implements<game::module::exchange::IExchange>();
}

// Placements for the city (2), the harbour (3), the sea (5) and the exchange window.
const char* const kDocument = R"(<Guide>
    <scene name="2" arrow="3" arrowType="2" arrowX="20" arrowY="21"/>
    <scene name="3" arrow="3" arrowType="2" arrowX="30" arrowY="31"/>
    <scene name="5" arrow="3" arrowType="2" arrowX="50" arrowY="51"/>
    <window name="exchangeWindow" arrow="3" arrowType="2" arrowX="70" arrowY="71"/>
</Guide>)";

// A scenario is set up in layers: targetTab gives the guide its task, market gives the figures, at
// places the player, and step asks the question and turns the reaction into one string. The layers
// stay set until they are replaced, so a loop over cases has to set again whatever differs between
// its rows.
class GuideExchangeStepsTest : public UiFixture {
protected:
    // The base fixture comes first because the watch is built on its ui. Each test starts with the
    // exchange tab as target; a test that needs another one calls targetTab again.
    void SetUp() override {
        UiFixture::SetUp();
        watch = std::make_unique<testsupport::GuideWatch>(*ui);
        main = game::model::MainModelLocator::getInstance()->main;
        targetTab(u"exchangeTab");
    }
    // The watch was built on the base fixture's ui, so it is released before the base takes that
    // down.
    void TearDown() override {
        watch.reset();
        UiFixture::TearDown();
    }
    static rt::Ref<GuideExchangeManager> guide() { return GuideExchangeManager::getInstance(); }
    // Task 30's target: the city and that tab (the guide's own checks read the same).
    void targetTab(const rt::String& tab) {
        std::string doc = kDocument;
        // The row goes in just before the last closing tag, so it becomes the final child of the
        // root. The document is a fresh copy each time, so a second call replaces the earlier
        // guide row instead of adding another. The tab is inserted unescaped and must hold no
        // quotes or markup.
        doc.insert(doc.rfind("</Guide>"), "<guide id=\"30\" scene=\"2\" tab=\"" + tab.toUtf8() + "\"/>");
        testsupport::installGuideDocument(doc);
        // The same number 30 stands in the installed row, the current task and the target below;
        // the three have to agree.
        main->taskID(30);
        auto t = rt::make<game::vo::guide::GuideTragetVO>();
        t->id = 30;
        t->scene = u"2";
        t->tab = tab;
        GuideManager::getInstance()->currentGuideTarget(t);
    }
    // The market: a hold and specialties as the exchange reply lists them ("" for none).
    void market(const std::string& cargoes, const std::string& specialties) {
        // An empty argument leaves its key out, while "[]" writes the key with an empty list. With
        // cargoes empty and specialties "[]" the row is {"specialties":[]}, and the comma appears
        // only when cargoes came first. Two empty arguments give {}, which still counts as
        // exchange information.
        std::string row = "{";
        if (!cargoes.empty()) row += "\"cargoes\":" + cargoes;
        if (!specialties.empty()) row += std::string(cargoes.empty() ? "" : ",") + "\"specialties\":" + specialties;
        row += "}";
        // Each call hands the model a new information object, even when the figures are the same
        // as before.
        main->exchangeInfoVO(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(rt::JSON::parse(std::string_view(row))));
    }
    // The closed case resets both the window and the panel name, so nothing of an earlier open
    // window stays behind. The open case stores the tab in the record and in the model, and sets
    // the model's panel name before the window itself.
    void at(std::uint32_t scene, bool exchangeOpen) {
        main->nowScene(static_cast<std::int32_t>(scene));
        if (!exchangeOpen) {
            main->nowWindow(rt::Value());
            main->nowPanelName(u"");
            return;
        }
        auto record = rt::make<rt::DynObject>();
        record->set(u"instance", rt::Value(rt::Ref<rt::Object>(rt::make<ExchangeWindow>())));
        record->set(u"panelName", rt::Value(u"exchangeTab"));
        main->nowPanelName(u"exchangeTab");
        main->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
    }
    // What the step showed at once: "placement:label", or after the arrow's delay the arrow
    // ("text"), "hidden" when it hid the guide, "" when nothing.
    std::string step(bool expected = true) {
        // Earlier placements and calls are dropped first and the hide counter is remembered, so
        // the string describes this one question. The order of the returns gives the precedence: a
        // placement shown at once, then a delayed arrow, then a hide. A hide is therefore not
        // reported when an arrow follows it.
        watch->take();
        ui->opened.clear();
        const int hidesBefore = static_cast<int>(ui->hideGuideCalls);
        EXPECT_EQ(guide()->isGotoGuideExchangeManager(), expected);
        // Read before the clock moves, so hides made by the guide's own check during the wait are
        // not counted.
        const bool hid = static_cast<int>(ui->hideGuideCalls) > hidesBefore;
        if (const auto p = watch->take()) {
            std::string label;
            // The prefix is 10 characters long, so "showGuide:guideExchangeMainCity1" leaves
            // "guideExchangeMainCity1". With several such calls the last one wins.
            for (const auto& call : ui->opened)
                if (call.rfind("showGuide:", 0) == 0) label = call.substr(10);
            return p->name.toUtf8() + ":" + label;
        }
        // The guide's own check that the change of scene or window asked for runs meanwhile and
        // asks the same step again.
        advance(GuideManager::CHECK_DELAY_MS + GuideManager::OPERATE_DELAY_MS);
        if (const auto p = watch->take()) return p->arrowTextID.toUtf8();
        return hid ? "hidden" : "";
    }

    std::unique_ptr<testsupport::GuideWatch> watch;
    rt::Ref<game::vo::main::MainVO> main;
};

// Profit is the sum of (price - cost) * amount, and special is the sum of max_quantity - quantity.
// A profit of -1 is ambiguous: it means either no information or a real loss of one, and only
// hasExchangeInfo tells them apart.
TEST_F(GuideExchangeStepsTest, TheHoldsGainAndWhatIsLeftToBuy) {
    struct Case {
        const char* name;
        bool info;
        std::string cargoes, specialties;
        std::int32_t profit, special;
    };
    // Worked figures: (8 - 5) * 10 = 30, (4 - 5) * 10 = -10, and (5 - 2) + (3 - 0) = 6 for the
    // specialties. The last row multiplies 3000000000 by 4, which is 12000000000, and expects the
    // largest 32-bit value rather than a wrapped one.
    const Case cases[] = {
        {"no exchange information", false, "", "", -1, -1},
        {"a gain", true, R"([{"goods_id":1,"price":8,"cost":5,"amount":10}])", "", 30, 0},
        {"a loss", true, R"([{"goods_id":1,"price":4,"cost":5,"amount":10}])", "", -10, 0},
        {"a loss of exactly one", true, R"([{"goods_id":1,"price":4,"cost":5,"amount":1}])", "", -1, 0},
        {"an empty hold", true, "[]", "[]", 0, 0},
        {"specialties", true, "", R"([{"quantity":2,"max_quantity":5},{"quantity":0,"max_quantity":3}])", 0, 6},
        {"specialties sold out", true, "", R"([{"quantity":5,"max_quantity":5}])", 0, 0},
        {"a hold beyond 32 bits", true, R"([{"goods_id":1,"price":3000000000,"cost":0,"amount":4}])", "", 2147483647,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.info) market(c.cargoes, c.specialties);
        else main->exchangeInfoVO(nullptr);
        EXPECT_EQ(guide()->hasExchangeInfo(), c.info);
        EXPECT_EQ(guide()->exchangeProfit(), c.profit);
        EXPECT_EQ(guide()->exchangeSpecial(), c.special);
    }
}

// In the case names S is what is left to buy and P is the hold's gain. A gain leads to a sale
// first, even with specialties left. Without gain or loss, specialties lead to a purchase. A loss,
// or nothing to do, leads out of the exchange and on to the sea.
TEST_F(GuideExchangeStepsTest, BuySellOrSailOn) {
    const std::string gain = R"([{"goods_id":1,"price":8,"cost":5,"amount":10}])";
    const std::string loss = R"([{"goods_id":1,"price":4,"cost":5,"amount":10}])";
    const std::string lossOfOne = R"([{"goods_id":1,"price":4,"cost":5,"amount":1}])";
    const std::string specials = R"([{"quantity":2,"max_quantity":5},{"quantity":0,"max_quantity":3}])";
    struct Case {
        const char* name;
        std::uint32_t scene;
        bool window;
        std::string cargoes, specialties;
        std::string shown;
    };
    // The "real loss of one" rows have a profit of -1, the same number as missing information.
    // They must still follow the loss path, so the city shows guideExchangeMainCity2 and not the
    // unnumbered label used when the figures are cleared.
    const Case cases[] = {
        {"exchange: S 6, P 0 -> purchase", SceneName::MAIN_CITY, true, "[]", specials, "040244"},
        {"exchange: S 6, P 30 -> sale", SceneName::MAIN_CITY, true, gain, specials, "040245"},
        {"exchange: S 0, P 30 -> sale", SceneName::MAIN_CITY, true, gain, "[]", "040245"},
        {"exchange: S 6, P -10 -> close", SceneName::MAIN_CITY, true, loss, specials, "hidden"},
        {"exchange: S 0, P 0 -> close", SceneName::MAIN_CITY, true, "[]", "[]", "hidden"},
        {"exchange: a real loss of one -> close", SceneName::MAIN_CITY, true, lossOfOne, specials, "hidden"},
        {"city: S 6, P 30", SceneName::MAIN_CITY, false, gain, specials, "exchangeWindow:guideExchangeMainCity1"},
        {"city: S 6, P -10", SceneName::MAIN_CITY, false, loss, specials, "3:guideExchangeMainCity2"},
        {"city: a real loss of one", SceneName::MAIN_CITY, false, lossOfOne, specials, "3:guideExchangeMainCity2"},
        {"city: S 0, P 0", SceneName::MAIN_CITY, false, "[]", "[]", "3:guideExchangeMainCity3"},
        {"city: S 0, P 30", SceneName::MAIN_CITY, false, gain, "[]", "exchangeWindow:guideExchangeMainCity4"},
        {"harbour: S 6, P 0", SceneName::MAIN_HARBOR, false, "[]", specials, "2:guideExchangeMainHarbor2"},
        {"harbour: S 6, P -10", SceneName::MAIN_HARBOR, false, loss, specials, "5:guideExchangeMainHarbor3"},
        {"harbour: S 0, P 0", SceneName::MAIN_HARBOR, false, "[]", "[]", "5:guideExchangeMainHarbor4"},
        {"harbour: S 0, P 30", SceneName::MAIN_HARBOR, false, gain, "[]", "2:guideExchangeMainHarbor5"},
        {"harbour with a window -> close", SceneName::MAIN_HARBOR, true, gain, "[]", "hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        market(c.cargoes, c.specialties);
        at(c.scene, c.window);
        // Every row expects the answer true, also those that only hide the guide: the trading step
        // has dealt with the question even when it points at nothing.
        EXPECT_EQ(step(), c.shown);
    }
}

TEST_F(GuideExchangeStepsTest, AfterTheReturnToTheHarbourTheCityLeadsToTheExchange) {
    // A loss of 10 with nothing left to buy would normally point from the harbour to the sea,
    // placement 5. The return below must point to the city instead, so the old figures cannot be
    // what decides.
    market(R"([{"goods_id":1,"price":4,"cost":5,"amount":10}])", "[]");
    at(SceneName::MAIN_HARBOR, false);
    ui->opened.clear();
    guide()->sailExchangeScene();
    EXPECT_TRUE(main->exchangeInfoVO()) << "the model keeps it";
    // The guide disregards the information although the model still holds it, so code that wants
    // to know whether figures are usable has to ask the guide and not test the model's field.
    EXPECT_FALSE(guide()->hasExchangeInfo());
    EXPECT_EQ(guide()->exchangeProfit(), -1);
    EXPECT_EQ(watch->take()->name, u"2");
    at(SceneName::MAIN_CITY, false);
    EXPECT_EQ(step(), "exchangeWindow:guideExchangeMainCity");
    // Asking does not use up the cleared state; the second question gets the same answer as the
    // first.
    EXPECT_EQ(step(), "exchangeWindow:guideExchangeMainCity") << "until new exchange information";
    at(SceneName::MAIN_CITY, true);
    EXPECT_EQ(step(), "") << "no figures: no arrow in the exchange";
    market(R"([{"goods_id":1,"price":8,"cost":5,"amount":10}])", "[]");  // the next information
    at(SceneName::MAIN_CITY, false);
    // New information ends the cleared state. Its gain of 30 with no specialties selects the
    // numbered label again.
    EXPECT_EQ(step(), "exchangeWindow:guideExchangeMainCity4");
}

// With the exchange tab as target, the same empty market would show a placement in the city and
// hide the guide in the exchange window. Here all six combinations of scene and window must answer
// false and leave the guide untouched, so that another step can take the question.
TEST_F(GuideExchangeStepsTest, AnotherTargetTabIsNotTheTradingStep) {
    targetTab(u"strengthenTab");
    market("[]", "[]");
    for (std::uint32_t scene : {SceneName::MAIN_CITY, SceneName::MAIN_HARBOR, SceneName::NAVIGATE}) {
        for (bool window : {false, true}) {
            SCOPED_TRACE(std::to_string(scene) + (window ? " with a window" : ""));
            at(scene, window);
            EXPECT_EQ(step(false), "");
        }
    }
}

}  // namespace guideexchangetest
