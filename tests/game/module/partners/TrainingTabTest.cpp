// The partners window's training tab: the officers' pages, the shown officer's abilities and
// post marks, the three states of a training (ready, a result pending with save only or save
// and cancel, the gain colours), the options with their placeholder and the chosen option kept
// across officers, the preview request (coins at once, gold asked unless the setting says not
// to) and save and cancel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/partners/CancelCultivateEvent.h"
#include "game/events/partners/GetCultivateConfirmEvent.h"
#include "game/events/partners/GetCultivateEvent.h"
#include "game/events/partners/GetCultivateReviewEvent.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/BuyPanelFixture.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/partners/Partners.h"
#include "game/module/partners/PostItem.h"
#include "game/module/partners/TraingRaido.h"
#include "game/module/partners/TrainingTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/partners/CultivateSimpleVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/InputDriver.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/SourceDir.h"

namespace {

using game::module::partners::Partners;
using game::module::partners::PostItem;
using game::module::partners::TraingRaido;
using game::module::partners::TrainingTab;
using game::utils::HashMap;
using game::vo::partners::CultivateSimpleVO;
using game::vo::partners::PartnerAttributesVO;
using game::vo::partners::PartnerSimpleVO;
namespace ev = game::events::partners;

struct Abilities {
    std::uint32_t leadership = 0, knowledge = 0, insight = 0, fencing = 0;
};

struct Option {
    const char* name;
    std::uint32_t coins = 0, golds = 0;
};

class TrainingTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        using game::module::feature::FeatureName;
        open({FeatureName::PARTNER_JOB, FeatureName::PARTNER_ENHANCE}, {});
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"610036", "No officer"}, {"610037", "No option"}, {"610048", "Limit"}, {"610084", "(1)"},
                 {"610085", "(2)"}, {"610086", "Spend on {0}?"}, {"040167", "Pay"}})
            setText(id, text);
        game::common::Constants::UIC_PARTNERS() =
            rt::XML::parse(rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() /
                                                                            "assets/xml/UIConfigs/Partners.xml")));
        testsupport::defineSymbols(R"([
            {"name": "partner.bg.Iconbg", "kind": "MovieClip", "bounds": [0, 0, 60, 60]},
            {"name": "skin.button.CoinsIcon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
            {"name": "skin.button.GoldIcon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]}])",
                                   "trainingTest");
        record(ev::GetCultivateEvent::EVENT_ID, [](rt::Event&) { return std::string("enhance"); });
        record(ev::GetCultivateReviewEvent::EVENT_ID, [](rt::Event& e) {
            auto& r = static_cast<ev::GetCultivateReviewEvent&>(e);
            return "preview " + r.role_partner_id.toUtf8() + " " + r.enhance_name.toUtf8();
        });
        record(ev::GetCultivateConfirmEvent::EVENT_ID, [](rt::Event& e) {
            return "save " + static_cast<ev::GetCultivateConfirmEvent&>(e).role_partner_id.toUtf8();
        });
        record(ev::CancelCultivateEvent::EVENT_ID, [](rt::Event& e) {
            return "cancel " + static_cast<ev::CancelCultivateEvent&>(e).role_partner_id.toUtf8();
        });
        TrainingTab::selectTrain() = nullptr;
        window = Partners::instance();
        ui->openWindow(window, game::common::WindowName::PARTNERS_TRAINING_TAB);
        advance(1000);
        tab = window->trainingTab();
        feedback = std::make_unique<testsupport::FeedbackLog>();
    }
    void TearDown() override {
        for (const auto& id : recorded) channelOf().removeEventListener(id, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    static rt::EventDispatcher& channelOf() {
        return *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_PARTNERS);
    }
    void record(const char16_t* id, std::function<std::string(rt::Event&)> line) {
        recorded.push_back(id);
        channelOf().addEventListener(id, this, u"sent", [this, line](rt::Event& e) {
            sent.push_back(line(e));
            e.stopImmediatePropagation();
        });
    }
    static rt::Ref<game::vo::partners::PartnersVO> model() {
        return game::model::PartnersModelLocator::getInstance()->partnersVO;
    }
    static rt::Ref<PartnerAttributesVO> values(const Abilities& a) {
        auto v = rt::make<PartnerAttributesVO>();
        v->leadership = a.leadership;
        v->knowledge = a.knowledge;
        v->insight = a.insight;
        v->fencing = a.fencing;
        return v;
    }
    static rt::Ref<PartnerSimpleVO> officer(const std::string& id, std::uint32_t job = 0,
                                            const std::vector<Option>& options = {{"PE01", 1000, 0}}) {
        auto p = rt::make<PartnerSimpleVO>();
        p->role_partner_id = rt::String::fromUtf8(id);
        p->title = p->role_partner_id;
        p->job_id = job;
        p->max_attributes_add = 20;
        p->base = values({10, 10, 10, 10});
        p->attributes = values({15, 12, 30, 10});
        p->cultivateArray = rt::make<HashMap>();
        for (const Option& o : options) {
            auto c = rt::make<CultivateSimpleVO>();
            c->name = rt::String::fromUtf8(o.name);
            c->title = u"T" + c->name;
            c->coins = o.coins;
            c->golds = o.golds;
            p->cultivateArray->add(rt::Value(c));
        }
        return p;
    }
    static void officers(const std::vector<rt::Ref<PartnerSimpleVO>>& rows) {
        auto map = rt::make<HashMap>();
        for (const auto& p : rows) map->add(rt::Value(p));
        model()->partnersHashMap(map);
    }
    std::string listed() const {
        std::string out;
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto cell = rt::as<PostItem>(tab->list()->getChildAt(i)))
                out += (out.empty() ? "" : " ") + cell->data().as<PartnerSimpleVO>()->role_partner_id.toUtf8();
        return out;
    }
    std::vector<rt::Ref<TraingRaido>> cells() const {
        std::vector<rt::Ref<TraingRaido>> out;
        for (int i = 0; i < tab->trainRaidoList()->numChildren(); ++i)
            if (auto cell = rt::as<TraingRaido>(tab->trainRaidoList()->getChildAt(i))) out.push_back(cell);
        return out;
    }
    // The names of the option cells whose radio button is on.
    std::string chosenCells() const {
        std::string out;
        for (const auto& c : cells())
            if (c->radio() && c->radio()->selected()) out += c->data().as<CultivateSimpleVO>()->name.toUtf8();
        return out;
    }
    std::vector<std::string> messages() {
        advance(2000);
        std::vector<std::string> out;
        for (const auto& line : feedback->lines) out.push_back(line.substr(9, line.size() - 10));
        feedback->lines.clear();
        return out;
    }
    template <class T>
    void click(const rt::Ref<T>& d) {
        ASSERT_TRUE(d);
        input().clickOn(*d);
        advance(1000);
    }
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : "none"; }
    static std::uint32_t hex(const char* key) {
        auto config = rt::XML::parse(rt::String::fromUtf8(testsupport::readFileBytes(
            testsupport::bundledContent() / "assets/xml/UIConfigs/Partners.xml")));
        const auto v = game::ui::Layout(config).entry(u"trainingTab/config").key(rt::String::fromUtf8(key));
        return static_cast<std::uint32_t>(std::stoul(v.toUtf8(), nullptr, 16));
    }

    rt::Ref<Partners> window;
    rt::Ref<TrainingTab> tab;
    std::vector<std::string> sent;
    std::vector<const char16_t*> recorded;
    std::unique_ptr<testsupport::FeedbackLog> feedback;
};

TEST_F(TrainingTabTest, OfficersInPagesAndTheFirstShown) {
    EXPECT_EQ(sent, std::vector<std::string>{"enhance"}) << "asked at every opening";
    std::vector<rt::Ref<PartnerSimpleVO>> seven;
    for (int i = 0; i < 7; ++i) seven.push_back(officer("o" + std::to_string(i)));
    officers(seven);
    EXPECT_EQ(tab->page()->pageNum(), 2);
    EXPECT_EQ(listed(), "o0 o1 o2 o3 o4 o5");
    ASSERT_TRUE(tab->selectPartner());
    EXPECT_EQ(text(tab->titleText), "o0");

    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    EXPECT_EQ(listed(), "o6");
    EXPECT_EQ(text(tab->titleText), "o6") << "the page's first officer is selected";

    // An empty list empties the cells and keeps the officer shown.
    model()->partnersHashMap(rt::make<HashMap>());
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(text(tab->titleText), "o6");
}

TEST_F(TrainingTabTest, PostMarksByJob) {
    using game::vo::item::ItemBasicVO;
    const std::string first = ItemBasicVO::getColor(u"(1)", u"ff1e00").toUtf8();
    const std::string second = ItemBasicVO::getColor(u"(2)", u"00fe00").toUtf8();
    struct Row {
        std::uint32_t job;
        std::vector<std::string> marks;  // leadership, knowledge, insight, fencing
    };
    const std::vector<Row> rows = {
        {0, {"", "", "", ""}},
        {1, {"", second, "", first}},
        {4, {"", first, "", second}},
        {8, {second, "", first, ""}},
        {9, {"", "", "", ""}},
    };
    for (const Row& r : rows) {
        officers({officer("a", r.job)});
        model()->seletePartner(officer("a", r.job));
        EXPECT_EQ((std::vector<std::string>{text(tab->leaderMainText), text(tab->knowledgeMainText),
                                            text(tab->insightMainText), text(tab->fencingMainText)}),
                  r.marks)
            << "job " << r.job;
    }
}

TEST_F(TrainingTabTest, ReadyAndPendingStates) {
    const auto config = game::ui::Layout::of(game::common::Constants::UIC_PARTNERS(), u"trainingTab/buttonConfig");
    const double centre = config.integer(u"centerX"), left = config.integer(u"leftX");
    struct Row {
        const char* what;
        bool pending;
        Abilities train;
        bool train_, save, cancel;
        double saveX;
        std::string nd;           // leadership's preview gain
        std::uint32_t ndColour;   // and its colour
    };
    // Current gains: leadership 5, knowledge 2, insight 20 (the limit), fencing 0.
    const std::vector<Row> rows = {
        {"ready", false, {}, true, false, false, 0, "", 0},
        {"every gain kept or raised", true, {6, 2, 20, 1}, false, true, false, centre, "+6", hex("upColor")},
        {"a gain lowered", true, {4, 2, 20, 1}, false, true, true, left, "+4", hex("downColor")},
        {"the limit reached while lowering", true, {20, 0, 0, 0}, false, true, true, left, "+20", hex("maxColor")},
    };
    for (const Row& r : rows) {
        auto p = officer("a");
        if (r.pending) p->train = values(r.train);
        model()->seletePartner(p);
        EXPECT_EQ(tab->trainBtn->visible(), r.train_) << r.what;
        EXPECT_EQ(tab->tranSaveBtn->visible(), r.save) << r.what;
        EXPECT_EQ(tab->trainCancelBtn->visible(), r.cancel) << r.what;
        if (r.train_) { EXPECT_EQ(tab->trainBtn->x(), centre) << r.what; }
        if (r.save) { EXPECT_EQ(tab->tranSaveBtn->x(), r.saveX) << r.what; }
        EXPECT_EQ(text(tab->leadershipNDText), r.nd) << r.what;
        if (r.pending) { EXPECT_EQ(tab->leadershipNDText->textColor(), r.ndColour) << r.what; }
        // The current column: base and gain, the gain at the limit in maxColor.
        EXPECT_EQ(text(tab->leadershipPText), "10") << r.what;
        EXPECT_EQ(text(tab->leadershipPDText), "+5") << r.what;
        EXPECT_EQ(tab->insightPDText->textColor(), hex("maxColor")) << r.what;
        EXPECT_EQ(tab->leadershipPDText->textColor(), hex("leftColor")) << r.what;
        EXPECT_EQ(text(tab->currentText), "+27") << r.what;
        for (const auto& c : cells())
            if (c->radio()) {
                EXPECT_EQ(c->radio()->enabled(), !r.pending) << r.what;
            }
    }
    // Save and cancel go out as they are, for the shown officer.
    click(tab->tranSaveBtn);
    click(tab->trainCancelBtn);
    EXPECT_EQ(sent, (std::vector<std::string>{"enhance", "save a", "cancel a"}));
}

TEST_F(TrainingTabTest, OptionsWithThePlaceholderAndTheirPrices) {
    model()->seletePartner(officer("a", 0, {{"PE01", 15000, 0}, {"PE02", 0, 20}, {"PE03", 0, 30}, {"PE04", 0, 40}, {"PE05", 0, 0}}));
    const auto c = cells();
    ASSERT_EQ(c.size(), 6u) << "a placeholder and five options fill the grid";
    EXPECT_FALSE(c[0]->visible());
    EXPECT_FALSE(c[0]->radio());
    EXPECT_TRUE(c[1]->coinImg->visible());
    EXPECT_FALSE(c[1]->goldImg->visible());
    EXPECT_TRUE(c[2]->goldImg->visible());
    EXPECT_EQ(c[2]->numbText->text().toUtf8(), "20");
    EXPECT_TRUE(c[5]->goldImg->visible()) << "a free option shows the gold icon";
    EXPECT_EQ(c[5]->numbText->text().toUtf8(), "0");
    EXPECT_EQ(chosenCells(), "PE01") << "the first is chosen by default";
    ASSERT_TRUE(TrainingTab::selectTrain());
    EXPECT_EQ(TrainingTab::selectTrain()->name, u"PE01");
}

TEST_F(TrainingTabTest, PreviewRequests) {
    using game::module::PayPanel;
    using game::module::gameUI::setting::AutoBuySettingManager;
    auto a = officer("a", 0, {{"PE01", 1000, 0}, {"PE02", 0, 20}});
    officers({a});
    model()->seletePartner(a);
    sent.clear();

    click(tab->trainBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"preview a PE01"}) << "a coin option goes at once";

    // A gold option asks first.
    sent.clear();
    click(cells()[2]);
    EXPECT_EQ(chosenCells(), "PE02");
    click(tab->trainBtn);
    EXPECT_TRUE(sent.empty());
    auto pay = PayPanel::existing();
    ASSERT_TRUE(pay && pay->isShow());
    EXPECT_EQ(pay->infoText->text().toUtf8(), "Spend on TPE02?");
    click(pay->cancelBtn);
    EXPECT_TRUE(sent.empty()) << "not confirmed: nothing sent";

    // Unless the player chose not to be asked.
    AutoBuySettingManager::getInstance()->setAutoSetting(AutoBuySettingManager::PARTNER_TRAINING,
                                                         AutoBuySettingManager::FUNCTION, true);
    click(tab->trainBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"preview a PE02"});
    AutoBuySettingManager::getInstance()->removeAutoSetting(AutoBuySettingManager::PARTNER_TRAINING,
                                                            AutoBuySettingManager::FUNCTION);
}

TEST_F(TrainingTabTest, TheChosenOptionFollowsItsNameAcrossOfficers) {
    auto a = officer("a", 0, {{"PE01", 1000, 0}, {"PE02", 2000, 0}});
    auto b = officer("b", 0, {{"PE01", 1000, 0}, {"PE02", 2000, 0}});
    auto c = officer("c", 0, {{"PE07", 1000, 0}});
    officers({a, b, c});
    model()->seletePartner(a);
    click(cells()[2]);
    sent.clear();

    model()->seletePartner(b);
    EXPECT_EQ(chosenCells(), "PE02") << "kept by its name";
    click(tab->trainBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"preview b PE02"});

    // An officer without an option of that name shows none chosen and refuses the preview
    // rather than sending another officer's option.
    sent.clear();
    model()->seletePartner(c);
    EXPECT_EQ(chosenCells(), "");
    click(tab->trainBtn);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(messages(), std::vector<std::string>{"No option"});
    EXPECT_EQ(TrainingTab::selectTrain()->name, u"PE02") << "the chosen option stays";

    // It survives the tab's hiding.
    window->click_closeBtn(nullptr);
    advance(1000);
    EXPECT_EQ(TrainingTab::selectTrain()->name, u"PE02");
    EXPECT_FALSE(model()->seletePartner());
}

}  // namespace
