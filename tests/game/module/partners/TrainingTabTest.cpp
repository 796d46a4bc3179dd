// The partners window's training tab: the officers' pages, the shown officer's abilities and
// post marks, the three states of a training (ready, a result pending with save only or save
// and cancel, the gain colours), the options with their placeholder and the chosen option kept
// across officers, the preview request (coins at once, gold asked unless the setting says not
// to) and save and cancel.
#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/RadioButton.h"
#include "game/components/ToolTip.h"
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
#include "game/module/partners/TrainBookSprite.h"
#include "game/module/partners/TrainPotentialPanel.h"
#include "game/module/partners/TrainStudyPanel.h"
#include "game/module/partners/TrainingTab.h"
#include "game/common/StaticData.h"
#include "game/events/partners/PartnersPotentialIncreaseEvent.h"
#include "game/events/partners/PartnersSupermanEvent.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/item/ItemList.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/item/ItemPotentialVO.h"
#include "game/vo/partners/PartnerPotentialInfoVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "game/common/CommonNew.h"
#include "support/GuideWatch.h"
#include "support/Json.h"
#include "support/JsonResource.h"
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
#include "support/MarkupTexts.h"
#include "support/OpenerRecorder.h"
#include "support/SourceDir.h"
#include "support/SeenViews.h"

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

// The same four numbers serve two meanings. In base and attributes they are full abilities, while
// in train they are gains over the base: attributes of 15 over a base of 10 show as +5, but a
// train value of 6 shows directly as +6.
struct Abilities {
    std::uint32_t leadership = 0, knowledge = 0, insight = 0, fencing = 0;
};

// One training option as a test writes it down. The name is the key sent in the preview request,
// and officer() builds the shown label from it, so PE02 is sent but TPE02 is read on screen. A row
// with both prices at 0 is a free option.
struct Option {
    const char* name;
    std::uint32_t coins = 0, golds = 0;
};

class TrainingTabTest : public BuyPanelFixture {
protected:
    // The order matters. Features, texts, layouts and symbols must stand before the window is
    // opened, as the tab is built from them, and the recorders must be listening by then too,
    // since opening the tab already sends a request that the first test looks for.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        using game::module::feature::FeatureName;
        // Setting the features comes before the window opens, so that the tab is allowed and drawn
        // with the post and training features on. TrainPanelsTest calls this again with a longer
        // list.
        open({FeatureName::PARTNER_JOB, FeatureName::PARTNER_ENHANCE}, {});
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"610036", "No officer"}, {"610037", "No option"}, {"610048", "Limit"}, {"610084", "(1)"},
                 {"610085", "(2)"}, {"610086", "Spend on {0}?"}, {"040167", "Pay"}})
            setText(id, text);
        // The real layout document is parsed instead of a made-up one, so positions and colours
        // under test are those of the bundled file. hex() and the button positions read from the
        // same document.
        game::common::Constants::UIC_PARTNERS() =
            rt::XML::parse(rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() /
                                                                            "assets/xml/UIConfigs/Partners.xml")));
        // The panels' item cells lay themselves out by the item area's document.
        game::common::Constants::UIC_ITEM() = testsupport::bundledUiConfig("Item.xml");
        // Small stand-alone symbols for the icon background and the two price icons. Only their
        // names and bounds are given, which is enough for the cells to build and place them.
        testsupport::defineSymbols(R"([
            {"name": "partner.bg.Iconbg", "kind": "MovieClip", "bounds": [0, 0, 60, 60]},
            {"name": "skin.button.CoinsIcon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
            {"name": "skin.button.GoldIcon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]}])",
                                   "trainingTest");
        // This request is reduced to a fixed word because the tests care just that it was sent.
        // The recorders below add the officer's id, and the preview also adds the option's name.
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
        record(ev::PartnersSupermanEvent::EVENT_ID, [](rt::Event& e) {
            return "superman " + static_cast<ev::PartnersSupermanEvent&>(e).role_partner_id.toUtf8();
        });
        record(ev::PartnersPotentialIncreaseEvent::EVENT_ID, [](rt::Event& e) {
            return "potential " + static_cast<ev::PartnersPotentialIncreaseEvent&>(e).role_partner_id.toUtf8();
        });
        // The chosen option is static and outlives a tab, so a choice made in an earlier test
        // would be carried into this one. Cleared before the window opens, it lets the first
        // option become the default.
        TrainingTab::selectTrain() = nullptr;
        window = Partners::instance();
        ui->openWindow(window, game::common::WindowName::PARTNERS_TRAINING_TAB);
        // Time is driven by hand in these tests. The second given here lets the opening finish
        // before the tab is fetched and used.
        advance(1000);
        tab = window->trainingTab();
        feedback = std::make_unique<testsupport::FeedbackLog>();
    }
    // The dispatcher is shared and lives on after the test, while the recorders hold a pointer to
    // this fixture. They are removed first, by the same id, owner and key they were added with, or
    // a later event would write into a destroyed object.
    void TearDown() override {
        for (const auto& id : recorded) channelOf().removeEventListener(id, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    static rt::EventDispatcher& channelOf() {
        return *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_PARTNERS);
    }
    // Turns one kind of outgoing event into a line of text in sent. The id is kept as a bare
    // pointer for TearDown, so it must point at a constant that lives as long as the fixture, as
    // the EVENT_ID members do.
    void record(const char16_t* id, std::function<std::string(rt::Event&)> line) {
        recorded.push_back(id);
        channelOf().addEventListener(id, this, u"sent", [this, line](rt::Event& e) {
            sent.push_back(line(e));
            // Stopping the event here keeps listeners after this one from handling it, so a
            // request ends in the log and brings no reply. The tests then put the server's answer
            // into the model themselves.
            e.stopImmediatePropagation();
        });
    }
    // The tab under test watches this shared model. Setting the officers or the selected officer
    // on it is how the tests make the tab redraw, with no call to the tab itself.
    static rt::Ref<game::vo::partners::PartnersVO> model() {
        return game::model::PartnersModelLocator::getInstance()->partnersVO;
    }
    // Builds a new object on each call, so two officers made from the same numbers share nothing.
    // The sum field is not filled in here; a test that needs it sets it afterwards.
    static rt::Ref<PartnerAttributesVO> values(const Abilities& a) {
        auto v = rt::make<PartnerAttributesVO>();
        v->leadership = a.leadership;
        v->knowledge = a.knowledge;
        v->insight = a.insight;
        v->fencing = a.fencing;
        return v;
    }
    // A standard officer whose numbers the expectations rest on. Base is 10 everywhere and
    // attributes are 15, 12, 30 and 10, so the gains are 5, 2, 20 and 0, together 27. With a limit
    // of 20 on a gain, insight stands exactly at the limit. No train values are set, which means
    // no result is pending.
    static rt::Ref<PartnerSimpleVO> officer(const std::string& id, std::uint32_t job = 0,
                                            const std::vector<Option>& options = {{"PE01", 1000, 0}}) {
        auto p = rt::make<PartnerSimpleVO>();
        p->role_partner_id = rt::String::fromUtf8(id);
        // The title equals the id unless a test changes it, so a check of the title text also
        // tells which officer is shown.
        p->title = p->role_partner_id;
        p->job_id = job;
        p->max_attributes_add = 20;
        p->base = values({10, 10, 10, 10});
        p->attributes = values({15, 12, 30, 10});
        p->cultivateArray = rt::make<HashMap>();
        for (const Option& o : options) {
            auto c = rt::make<CultivateSimpleVO>();
            c->name = rt::String::fromUtf8(o.name);
            // The label differs from the name on purpose: a test can then tell whether the tab
            // used the name, as in the request, or the label, as in the gold question.
            c->title = u"T" + c->name;
            c->coins = o.coins;
            c->golds = o.golds;
            p->cultivateArray->add(rt::Value(c));
        }
        return p;
    }
    // Replaces the whole map, in the order given, and the setter makes the tab list the officers
    // anew at once. The order counts, since the first officer of a page is the one selected.
    static void officers(const std::vector<rt::Ref<PartnerSimpleVO>>& rows) {
        auto map = rt::make<HashMap>();
        for (const auto& p : rows) map->add(rt::Value(p));
        model()->partnersHashMap(map);
    }
    // Joins the ids of the officers on the current page with spaces, in display order. Children of
    // another type are passed over, and an empty list gives an empty string.
    std::string listed() const {
        std::string out;
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto cell = rt::as<PostItem>(tab->list()->getChildAt(i)))
                out += (out.empty() ? "" : " ") + cell->data().as<PartnerSimpleVO>()->role_partner_id.toUtf8();
        return out;
    }
    // The cells in grid order, with the hidden placeholder at index 0. The options therefore start
    // at 1, and cells()[2] is the officer's second option.
    std::vector<rt::Ref<TraingRaido>> cells() const {
        std::vector<rt::Ref<TraingRaido>> out;
        for (int i = 0; i < tab->trainRaidoList()->numChildren(); ++i)
            if (auto cell = rt::as<TraingRaido>(tab->trainRaidoList()->getChildAt(i))) out.push_back(cell);
        return out;
    }
    // The names of the option cells whose radio button is on.
    std::string chosenCells() const {
        // Names are joined without a separator, so two radio buttons on at once would read
        // PE01PE02 and fail a comparison with one name. The placeholder has no radio button, hence
        // the check before it is asked.
        std::string out;
        for (const auto& c : cells())
            if (c->radio() && c->radio()->selected()) out += c->data().as<CultivateSimpleVO>()->name.toUtf8();
        return out;
    }
    // Returns the messages shown since the last call and empties the log, so that the next call
    // starts afresh. Time is moved on first to let waiting messages come out.
    std::vector<std::string> messages() {
        advance(2000);
        std::vector<std::string> out;
        // Strips the wrapping of a log line: 9 characters in front and 1 at the end. A line of 20
        // characters keeps the 10 from index 9 to 18. A line shorter than 9 characters would
        // throw.
        for (const auto& line : feedback->lines) out.push_back(line.substr(9, line.size() - 10));
        feedback->lines.clear();
        return out;
    }
    template <class T>
    void click(const rt::Ref<T>& d) {
        // A failed assertion in a helper leaves just the helper, not the test. It keeps a null
        // target from being dereferenced below, while the calling test goes on to its next line.
        ASSERT_TRUE(d);
        input().clickOn(*d);
        advance(1000);
    }
    // Returns the marked-up text, so colours can be compared along with the words. A missing field
    // gives "none", which keeps it apart from a field that is there but empty.
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : "none"; }
    // Reads a colour of the tab from a fresh parse of the bundled document, so the expected value
    // does not come from the config object the tab uses. The key must exist and hold hexadecimal
    // digits, as stoul throws on an empty string.
    static std::uint32_t hex(const char* key) {
        auto config = rt::XML::parse(rt::String::fromUtf8(testsupport::readFileBytes(
            testsupport::bundledContent() / "assets/xml/UIConfigs/Partners.xml")));
        const auto v = game::ui::Layout(config).entry(u"trainingTab/config").key(rt::String::fromUtf8(key));
        return static_cast<std::uint32_t>(std::stoul(v.toUtf8(), nullptr, 16));
    }

    rt::Ref<Partners> window;
    rt::Ref<TrainingTab> tab;
    // Requests in the order they went out. The first entry is the one sent on opening, so tests
    // either expect it in front or clear the list before their own steps.
    std::vector<std::string> sent;
    std::vector<const char16_t*> recorded;
    std::unique_ptr<testsupport::FeedbackLog> feedback;
};

// Seven officers over pages of six give two pages, the second holding a single officer. No officer
// is selected by the test, so the title shown comes from the tab's own choice.
TEST_F(TrainingTabTest, OfficersInPagesAndTheFirstShown) {
    EXPECT_EQ(sent, std::vector<std::string>{"enhance"}) << "asked at every opening";
    std::vector<rt::Ref<PartnerSimpleVO>> seven;
    for (int i = 0; i < 7; ++i) seven.push_back(officer("o" + std::to_string(i)));
    officers(seven);
    EXPECT_EQ(tab->page()->pageNum(), 2);
    EXPECT_EQ(listed(), "o0 o1 o2 o3 o4 o5");
    ASSERT_TRUE(tab->selectPartner());
    EXPECT_EQ(text(tab->titleText), "o0");

    // The flip is sent as an event from the page control, the way the control tells the tab of a
    // new page, with 2 as the page asked for.
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    EXPECT_EQ(listed(), "o6");
    EXPECT_EQ(text(tab->titleText), "o6") << "the page's first officer is selected";

    // An empty list empties the cells and keeps the officer shown.
    model()->partnersHashMap(rt::make<HashMap>());
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(text(tab->titleText), "o6");
}

// The mark texts are wrapped in colour markup, so the expected strings are built with the same
// helper and the comparison covers both the mark and its colour. Jobs 0 and 9 lie on either side
// of the range with marks and must leave all four fields empty.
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
        // The selected officer is a separate object with the same id and job. Selecting it redraws
        // the marks, which must also clear those left by the row before.
        model()->seletePartner(officer("a", r.job));
        EXPECT_EQ((std::vector<std::string>{text(tab->leaderMainText), text(tab->knowledgeMainText),
                                            text(tab->insightMainText), text(tab->fencingMainText)}),
                  r.marks)
            << "job " << r.job;
    }
}

// The state follows from the pending gains compared with the current 5, 2, 20 and 0. With 6, 2,
// 20, 1 none is lower, so saving is the sole offer. With 4 in front, leadership drops from 5, and
// cancel appears as well.
TEST_F(TrainingTabTest, ReadyAndPendingStates) {
    // Save stands in the centre when alone and moves to the left when cancel is beside it. Both
    // positions are read from the layout, so a change there needs no change here.
    const auto config = game::ui::Layout::of(game::common::Constants::UIC_PARTNERS(), u"trainingTab/buttonConfig");
    const double centre = config.integer(u"centerX"), left = config.integer(u"leftX");
    // In the last row leadership rises from 5 to 20, yet knowledge falls from 2 to 0, so cancel is
    // offered. Its gain equals the limit of 20, and the limit's colour wins over the one for a
    // raise. saveX and ndColour are checked only in rows where the button or the gain is shown.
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
        // The presence of train values is what marks a result as pending. Left null, the officer
        // is ready for a new training.
        if (r.pending) p->train = values(r.train);
        model()->seletePartner(p);
        EXPECT_EQ(tab->trainBtn->visible(), r.train_) << r.what;
        EXPECT_EQ(tab->tranSaveBtn->visible(), r.save) << r.what;
        EXPECT_EQ(tab->trainCancelBtn->visible(), r.cancel) << r.what;
        // A hidden button's position is of no interest, so positions are compared only for buttons
        // the row expects to see.
        if (r.train_) { EXPECT_EQ(tab->trainBtn->x(), centre) << r.what; }
        if (r.save) { EXPECT_EQ(tab->tranSaveBtn->x(), r.saveX) << r.what; }
        EXPECT_EQ(text(tab->leadershipNDText), r.nd) << r.what;
        if (r.pending) { EXPECT_EQ(tab->leadershipNDText->textColor(), r.ndColour) << r.what; }
        // The current column: base and gain, the gain at the limit in maxColor.
        EXPECT_EQ(text(tab->leadershipPText), "10") << r.what;
        // The current column is the same in every row, since a pending result must not touch it.
        // Leadership is 15 - 10 = 5, and insight 30 - 10 = 20 meets the limit and takes its
        // colour.
        EXPECT_EQ(text(tab->leadershipPDText), "+5") << r.what;
        EXPECT_EQ(tab->insightPDText->textColor(), hex("maxColor")) << r.what;
        EXPECT_EQ(tab->leadershipPDText->textColor(), hex("leftColor")) << r.what;
        // The sum of the current gains, 5 + 2 + 20 + 0, without the pending ones.
        EXPECT_EQ(text(tab->currentText), "+27") << r.what;
        for (const auto& c : cells())
            if (c->radio()) {
                // While a result waits for an answer the option cannot be changed, so the radio
                // buttons are off. The placeholder cell is skipped, having none.
                EXPECT_EQ(c->radio()->enabled(), !r.pending) << r.what;
            }
    }
    // Save and cancel go out as they are, for the shown officer.
    click(tab->tranSaveBtn);
    // Cancel can still be clicked after save because the recorder swallowed the save request: no
    // reply came, and the last row's pending state, with both buttons shown, stands unchanged.
    click(tab->trainCancelBtn);
    EXPECT_EQ(sent, (std::vector<std::string>{"enhance", "save a", "cancel a"}));
}

TEST_F(TrainingTabTest, OptionsWithThePlaceholderAndTheirPrices) {
    // One option priced in coins, three in gold and one free, to reach each way a price is drawn.
    // Five is also the number that fills the grid together with the placeholder.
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
    // SetUp cleared the static choice, so nothing was chosen when this officer was drawn and the
    // tab took the first option, both in the cells and in selectTrain().
    EXPECT_EQ(chosenCells(), "PE01") << "the first is chosen by default";
    ASSERT_TRUE(TrainingTab::selectTrain());
    EXPECT_EQ(TrainingTab::selectTrain()->name, u"PE01");
}

// Names from the server show as written: the officer's title, each option's label (also after
// the pointer passed over it), the tip naming the option before and the gold question.
TEST_F(TrainingTabTest, NamesFromTheServerShowAsWritten) {
    using game::module::PayPanel;
    setText("610080", "After {0}");
    // The tip needs its style and its background symbol before it can be drawn. Both are given
    // here because this test is the one that hovers over an option.
    setStyle("toolTip1", R"({"paddingLeft": 4, "paddingTop": 3, "paddingRight": 5, "paddingBottom": 6,
        "background": "TipSkin", "x": 4, "y": 4, "right": 4, "bottom": 4, "bgWidth": 16, "bgHeight": 16})");
    testsupport::defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [16, 16]}])", "trainingTips");
    // Calls the base class's text() by its full name to get the characters as displayed, unlike
    // text() of the fixture, which returns the markup. A missing field again reads as "none".
    auto visible = [](const auto& field) { return field ? field->rt::TextField::text().toUtf8() : "none"; };
    for (const char* raw : testsupport::kMarkupTexts) {
        SCOPED_TRACE(raw);
        const rt::String name = rt::String::fromUtf8(raw);
        // Two options are needed, as the second one's tip names the first. Both cost gold, so the
        // train button leads to the question whichever of them is chosen. Their names stay plain,
        // and just the labels are replaced below.
        auto a = officer("a", 0, {{"PE01", 0, 20}, {"PE02", 0, 30}});
        a->title = name;
        for (int i = 0; i < a->cultivateArray->length(); ++i)
            a->cultivateArray->getValueByIndex(i).as<CultivateSimpleVO>()->title = name;
        officers({a});
        model()->seletePartner(a);
        EXPECT_EQ(visible(tab->titleText), raw);
        const auto c = cells();
        ASSERT_EQ(c.size(), 3u);
        ASSERT_TRUE(c[2]->radio());
        EXPECT_EQ(visible(c[1]->radio()->textField()), raw);
        const auto& label = *c[2]->radio()->textField();
        // The middle of the label in stage coordinates, as the pointer is moved on the stage. The
        // label may be redrawn when the pointer comes over it, which is why its text is read again
        // afterwards.
        const rt::Point over = label.localToGlobal(rt::Point(label.width() / 2, label.height() / 2));
        input().move(over.x, over.y);
        advance(1000);
        EXPECT_EQ(visible(c[2]->radio()->textField()), raw) << "under the pointer";
        ASSERT_TRUE(game::components::ToolTip::isShow());
        EXPECT_EQ(visible(game::components::ToolTip::getInstance()->label()), "After " + std::string(raw));
        // The pointer leaves the option so that the next text starts without a hover or a tip left
        // from this one.
        input().move(0, 0);
        advance(1000);

        click(tab->trainBtn);
        auto pay = PayPanel::existing();
        ASSERT_TRUE(pay && pay->isShow());
        EXPECT_EQ(visible(pay->infoText), "Spend on " + std::string(raw) + "?");
        // Closing the question without paying leaves the chosen option as it was and no panel open
        // over the tab for the next round.
        click(pay->cancelBtn);
    }
}

// Follows one officer through three ways of asking for a preview. The chosen option is carried
// from step to step, so the order of the steps matters: the last one relies on PE02 having been
// picked in the second.
TEST_F(TrainingTabTest, PreviewRequests) {
    using game::module::PayPanel;
    using game::module::gameUI::setting::AutoBuySettingManager;
    auto a = officer("a", 0, {{"PE01", 1000, 0}, {"PE02", 0, 20}});
    officers({a});
    model()->seletePartner(a);
    // Drops the request sent on opening, so that the list below holds just what the train button
    // sends.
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
    // The question uses the option's label, TPE02, while the request carries its name, PE02.
    EXPECT_EQ(pay->infoText->text().toUtf8(), "Spend on TPE02?");
    click(pay->cancelBtn);
    EXPECT_TRUE(sent.empty()) << "not confirmed: nothing sent";

    // Unless the player chose not to be asked.
    AutoBuySettingManager::getInstance()->setAutoSetting(AutoBuySettingManager::PARTNER_TRAINING,
                                                         AutoBuySettingManager::FUNCTION, true);
    click(tab->trainBtn);
    // The request went out on the click itself, with no confirmation in between, for the option
    // picked before.
    EXPECT_EQ(sent, std::vector<std::string>{"preview a PE02"});
    // The setting belongs to a shared manager and would outlast this test, and later tests that
    // expect the gold question would then send at once.
    AutoBuySettingManager::getInstance()->removeAutoSetting(AutoBuySettingManager::PARTNER_TRAINING,
                                                            AutoBuySettingManager::FUNCTION);
}

// The gold question of the bundled tables names the option it pays for.
TEST_F(TrainingTabTest, TheGoldQuestionNamesTheOptionInBothLanguages) {
    using game::module::PayPanel;
    // A single gold option, which becomes the chosen one by default, so the train button leads
    // straight to the question.
    auto a = officer("a", 0, {{"PE02", 0, 20}});
    officers({a});
    model()->seletePartner(a);
    for (const auto& [language, question] : {std::pair{"en", "Spend gold on TPE02?"}, std::pair{"zh_cn", "是否花费金币进行TPE02？"}}) {
        SCOPED_TRACE(language);
        // Replacing the text is enough, as the question is put together when the button is
        // clicked. The same tab therefore asks in the second language in the next round.
        setText("610086", testsupport::bundledText(language, "610086"));
        sent.clear();
        click(tab->trainBtn);
        auto pay = PayPanel::existing();
        ASSERT_TRUE(pay && pay->isShow());
        EXPECT_EQ(pay->infoText->text().toUtf8(), question);
        // Confirming sends the request and ends the question, so the next language starts with no
        // panel open. The sent list is cleared in each round, which shows that one click gives one
        // request.
        click(pay->okBtn);
        EXPECT_EQ(sent, std::vector<std::string>{"preview a PE02"});
    }
}

// The training tab in the bundled tables and layout, in each language: every label of its own
// (the post marks, the sums, the limit, the option prices) shows its whole text, the last
// option's tip says how it opens rather than naming a button, and the inn button reads so.
TEST_F(TrainingTabTest, TheBundledLabelsShowWholeAndSayWhatTheyMeanInBothLanguages) {
    // The last option's tip and the inn button's label, as each language's table should give them.
    struct Case {
        const char *language, *lastTip, *inn;
    };
    for (const auto& [language, lastTip, inn] :
         {Case{"en", "Unlocked at a VIP level", "Go to the inn"}, Case{"zh_cn", "达到VIP等级后开启", "前往酒馆"}}) {
        SCOPED_TRACE(language);
        loadContentTexts(language);
        // Every post marks two abilities; the options cost coins and gold.
        for (std::uint32_t job = 1; job <= 8; ++job) {
            SCOPED_TRACE(job);
            // The prices range from one digit to six, so the widest number is checked for fit
            // along with the short ones. The five options also make the last cell the one whose
            // tip is examined after the loop.
            auto a = officer("a", job, {{"PE01", 1000, 0}, {"PE02", 20000, 0}, {"PE03", 0, 2}, {"PE04", 150000, 0}, {"PE05", 0, 10}});
            // Pending gains put the second column on screen too. As 1 is below the current 5, both
            // save and cancel are shown, so their labels are walked as well.
            a->train = values({1, 2, 3, 4});
            officers({a});
            model()->seletePartner(a);
            std::vector<rt::Ref<game::display::GameTextField>> fields;
            // Collects the text fields in view by going down the display tree. It is a
            // std::function because it calls itself. A hidden node ends its branch, so labels
            // inside hidden parts are not judged.
            std::function<void(const rt::Ref<rt::DisplayObject>&)> walk = [&](const rt::Ref<rt::DisplayObject>& d) {
                // The officer cells are the post tab's too: a long status is cut there and
                // shown whole in its tip.
                if (!d || !d->visible() || rt::as<PostItem>(d)) return;
                if (auto f = rt::as<game::display::GameTextField>(d)) fields.push_back(f);
                if (auto container = rt::as<rt::DisplayObjectContainer>(d))
                    for (int i = 0; i < container->numChildren(); ++i) walk(container->getChildAt(i));
            };
            walk(tab);
            ASSERT_FALSE(fields.empty());
            // Counted to make sure the walk really met the post marks: jobs 1 to 8 must each mark
            // exactly two abilities.
            int marks = 0;
            for (const auto& f : fields) {
                const std::string shown = f->rt::TextField::text().toUtf8();
                // A label too long for its field is cut and ends in three dots, so finding none
                // means the whole text is shown.
                EXPECT_EQ(shown.find("..."), std::string::npos) << f->name().toUtf8() << ": " << shown;
                if (f->htmlText() != u"" && (f == tab->leaderMainText || f == tab->knowledgeMainText ||
                                             f == tab->insightMainText || f == tab->fencingMainText))
                    ++marks;
            }
            EXPECT_EQ(marks, 2);
        }
        // Taken after the loop, these are the cells of job 8's officer, drawn with the present
        // language's texts. Index 5 is the fifth and last option, after the placeholder.
        const auto c = cells();
        ASSERT_EQ(c.size(), 6u);
        ASSERT_TRUE(c[5]->radio());
        // The tip the last option's radio button shows on hover.
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(c[5]->radio())->toolTip().toUtf8(), lastTip);
        // The inn button takes its label when the tab is made.
        auto fresh = rt::make<TrainingTab>();
        // The window's own tab was built before this language was loaded, so its button would
        // still carry the older label. The new tab is used for nothing else.
        const auto button = rt::as<game::components::Button>(fresh->gotoInnBtn);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->label().toUtf8(), inn);
    }
}

// The choice is held by option name and not by position or object: b's PE02 is another object than
// a's, and is still shown as chosen.
TEST_F(TrainingTabTest, TheChosenOptionFollowsItsNameAcrossOfficers) {
    auto a = officer("a", 0, {{"PE01", 1000, 0}, {"PE02", 2000, 0}});
    auto b = officer("b", 0, {{"PE01", 1000, 0}, {"PE02", 2000, 0}});
    auto c = officer("c", 0, {{"PE07", 1000, 0}});
    officers({a, b, c});
    model()->seletePartner(a);
    // The second option is picked, not the default first, so a tab that fell back to the first for
    // each new officer would fail.
    click(cells()[2]);
    sent.clear();

    model()->seletePartner(b);
    EXPECT_EQ(chosenCells(), "PE02") << "kept by its name";
    click(tab->trainBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"preview b PE02"});

    // An officer without an option of that name shows none chosen and refuses the preview
    // rather than sending another officer's option.
    sent.clear();
    // The chosen name is PE02 and this officer has just PE07. Choosing PE07 on the player's behalf
    // would be wrong here, so no radio button is on.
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
    // Closing the window lets go of the selected officer, while the static choice of option stays
    // for the next opening.
    EXPECT_FALSE(model()->seletePartner());
}

}  // namespace

namespace {

using game::module::item::ItemList;
using game::module::partners::TrainBookSprite;
using game::module::partners::TrainPotentialPanel;
using game::module::partners::TrainStudyPanel;
using game::vo::item::ItemBookVO;
using game::vo::item::ItemPotentialVO;

// The book panel, the study and potential panels, the guide's places and the second tap, with a
// static item table of a book per rarity 1 and 3 and one potential item.
class TrainPanelsTest : public TrainingTabTest {
protected:
    // The base opens the window first; the wider features, extra texts and item table are added to
    // a running tab. They take effect when a test selects an officer or opens a panel.
    void SetUp() override {
        TrainingTabTest::SetUp();
        using game::module::feature::FeatureName;
        // The two features of the base are named again because the list given stands for the whole
        // set. Tests below switch a feature off by leaving it out.
        open({FeatureName::PARTNER_JOB, FeatureName::PARTNER_ENHANCE, FeatureName::FLEET_CAPTAIN,
              FeatureName::PARTNER_POTENTIAL},
             {});
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"050408", "Skill: {0}"}, {"610109", "Not ready"}, {"610110", "No book"}, {"040234", "Train here"}})
            setText(id, text);
        auto res = testsupport::JsonResource::install();
        // Ids in the 9000s come from this table, while the tests give owned books ids in the
        // 7000s. The id in a cell thus tells whether an owned item or the static one was drawn. No
        // book has rarity 2.
        res->json[u"ItemStaticData"] = testsupport::json(R"({
            "books": [{"item_id": 9101, "title": "Manual", "rare": 1}, {"item_id": 9103, "title": "Atlas", "rare": 3}],
            "potentials": [{"item_id": 9201, "title": "Potential stone", "rare": 2}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // Lines logged while the table was being installed are dropped, so messages() returns just
        // what the test itself causes.
        feedback->lines.clear();
    }
    // An officer of rarity 3 with a magic, ready to awaken unless told otherwise.
    static rt::Ref<PartnerSimpleVO> captain(const std::string& id, bool ready = true, bool awakened = false) {
        auto p = officer(id);
        p->rare = 3;
        p->magic = u"Broadside";
        p->is_superman = awakened;
        // Zero in every requirement makes the officer ready at once. For one who is not ready, the
        // needed sum alone is raised to 100.
        p->superman_requires = values({});
        if (!ready) p->superman_requires->sum = 100;
        return p;
    }
    // An owned book with just the two fields the choice rests on: the rarity to match and the id
    // to recognise it by.
    static rt::Ref<ItemBookVO> book(std::uint32_t id, std::int32_t rare) {
        auto b = rt::make<ItemBookVO>();
        b->item_id = id;
        b->rare = rare;
        return b;
    }
    // Takes loose values and not typed items, so that a test can also put null or objects of the
    // wrong type into the map.
    static rt::Ref<HashMap> mapOf(const std::vector<rt::Value>& rows) {
        auto map = rt::make<HashMap>();
        for (const auto& r : rows) map->add(r);
        return map;
    }
    // An item is greyed out by a filter, so having at least one filter counts as grey. No filter
    // list and an empty one both mean normal colours.
    static bool grey(const rt::DisplayObject& d) { return d.filters() && d.filters()->length() > 0; }
    // Gives 0 for a cell without an item, so an empty cell can be compared like any other and
    // never looks like one of the ids used here.
    static std::uint32_t itemId(const ItemList& cell) {
        auto item = cell.data().as<game::vo::item::ItemBasicVO>();
        return item ? item->item_id : 0;
    }
};

// Each row sets features, books and officer, then reads the panel and, where the button is
// enabled, follows its click. The static book is a picture of what is needed, not something to
// study, hence grey with the button still answering "No book".
TEST_F(TrainPanelsTest, TheBookPanelOffersTheBookOfTheOfficersRarity) {
    using game::module::feature::FeatureName;
    const auto& panel = tab->trainBookSprite();
    ASSERT_TRUE(panel && panel->magicText && panel->upgradeBtn && panel->item());
    using game::vo::item::ItemBasicVO;
    // Columns further right count only if those before them allow: a hidden panel ends the row,
    // then a hidden cell, then a disabled button. Values behind such a stop are fillers.
    struct Row {
        const char* what;
        rt::Ref<PartnerSimpleVO> partner;
        std::vector<rt::Value> books;
        bool captainFeature;
        bool shown;
        std::string magic;
        std::uint32_t item;  // 0: no cell shown
        bool greyItem, enabled;
        std::string tip, study;  // the button's tip; the study's answer: "panel <book>" or the message
    };
    // The magic's name is coloured until the officer is awakened; the last row therefore expects
    // the same words without markup.
    const std::string coloured = "Skill: " + ItemBasicVO::getColor(u"Broadside", u"708499").toUtf8();
    auto noMagic = captain("m");
    noMagic->magic = u"";
    const std::vector<Row> rows = {
        {"no magic: hidden", noMagic, {}, true, false, "", 0, false, false, "", ""},
        {"the captain feature off: hidden", captain("f"), {}, false, false, "", 0, false, false, "", ""},
        {"books of another rarity only: the static book in grey", captain("a"), {rt::Value(book(7001, 1))}, true, true,
         coloured, 9103, true, true, "", "No book"},
        {"two of its rarity: the first", captain("b"), {rt::Value(book(7001, 1)), rt::Value(book(7003, 3)), rt::Value(book(7004, 3))},
         true, true, coloured, 7003, false, true, "", "panel 7003"},
        {"not ready: the button disabled with its tip", captain("c", false), {rt::Value(book(7003, 3))}, true, true, coloured,
         7003, false, false, "Not ready", ""},
        {"awakened: no book nor button, the magic uncoloured", captain("d", true, true), {rt::Value(book(7003, 3))}, true, true,
         "Skill: Broadside", 0, false, true, "", ""},
    };
    for (const Row& r : rows) {
        // Features and books are set before the officer is selected, since the selection draws the
        // panel from them. Each row replaces both, so nothing carries over.
        open(r.captainFeature ? std::vector<int>{FeatureName::PARTNER_JOB, FeatureName::PARTNER_ENHANCE, FeatureName::FLEET_CAPTAIN}
                              : std::vector<int>{FeatureName::PARTNER_JOB, FeatureName::PARTNER_ENHANCE},
             {});
        tab->setBooksData(mapOf(r.books));
        officers({r.partner});
        model()->seletePartner(r.partner);
        EXPECT_EQ(panel->visible(), r.shown) << r.what;
        if (!r.shown) continue;
        EXPECT_EQ(text(panel->magicText), r.magic) << r.what;
        const bool cell = r.item != 0;
        EXPECT_EQ(panel->item()->visible(), cell) << r.what;
        EXPECT_EQ(panel->upgradeBtn->visible(), cell) << r.what;
        if (!cell) continue;
        // For the officer of rarity 3, a lone book 7001 of rarity 1 does not match, so 9103 from
        // the table is drawn. With 7001, 7003 and 7004 the first is skipped and 7003 wins over the
        // equal 7004.
        EXPECT_EQ(itemId(*panel->item()), r.item) << r.what;
        EXPECT_EQ(grey(*panel->item()), r.greyItem) << r.what;
        EXPECT_EQ(panel->upgradeBtn->enabled(), r.enabled) << r.what;
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(panel->upgradeBtn)->toolTip().toUtf8(), r.tip) << r.what;
        if (!r.enabled) continue;
        click(panel->upgradeBtn);
        auto study = TrainStudyPanel::existing();
        const bool opened = study && study->isShow();
        // Messages are read only if no study panel opened. If neither a panel nor a message came,
        // at(0) throws and the test fails there.
        EXPECT_EQ(opened ? "panel " + std::to_string(itemId(*study->itemList())) : messages().at(0), r.study) << r.what;
        // Closed before the next row, so that a panel found showing then was opened by that row's
        // click.
        if (opened) study->closePanel();
        advance(1000);
    }
}

// One panel object is reused by every call of show(), so the pointer taken after the first,
// refused opening stays good for the later ones.
TEST_F(TrainPanelsTest, TheStudyPanelTeachesTheSelectedOfficer) {
    // Without a selected officer it does not open.
    model()->seletePartner(nullptr);
    TrainStudyPanel::show(book(7003, 3));
    auto panel = TrainStudyPanel::existing();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isShow());

    auto a = captain("a");
    officers({a});
    model()->seletePartner(a);
    sent.clear();
    TrainStudyPanel::show(book(7003, 3));
    advance(1000);
    ASSERT_TRUE(panel->isShow());
    EXPECT_EQ(itemId(*panel->itemList()), 7003u);
    // The cell carries no amount, as one book is used.
    EXPECT_EQ(text(panel->itemList()->numText), "");
    // The title is the officer's magic, taken from the selected officer and not from the book, in
    // a colour of its own.
    EXPECT_EQ(text(panel->titleText), game::vo::item::ItemBasicVO::getColor(u"Broadside", u"0b7200").toUtf8());
    click(panel->cancelBtn);
    EXPECT_FALSE(panel->isShow());
    EXPECT_TRUE(sent.empty()) << "cancel sends nothing";
    EXPECT_EQ(text(panel->titleText), "") << "emptied on closing";

    TrainStudyPanel::show(book(7003, 3));
    advance(1000);
    click(panel->okBtn);
    // The request names the officer alone; the book shown is not part of the line recorded.
    // Confirming closes the panel without waiting for a reply.
    EXPECT_EQ(sent, std::vector<std::string>{"superman a"});
    EXPECT_FALSE(panel->isShow());
}

// The limit goes from 30 to 30 + 5 = 35 and the raise costs 3 items. The panel shows the owned
// amount in its own text and the needed amount on the cell, and greys the icon while the first is
// below the second.
TEST_F(TrainPanelsTest, ThePotentialPanelShowsTheRaiseAndTheItemNeeded) {
    auto a = officer("a");
    a->max_attributes_add = 30;
    a->partnerPotentialInfoVO = rt::make<game::vo::partners::PartnerPotentialInfoVO>();
    a->partnerPotentialInfoVO->next_add = 5;
    a->partnerPotentialInfoVO->require = 3;
    officers({a});
    model()->seletePartner(a);
    // Builds a map with one stack of the item. It has no title, so the title shown must come from
    // the static table.
    auto owned = [](std::uint32_t amount) {
        auto item = rt::make<ItemPotentialVO>();
        item->item_id = 9201;
        item->amount = amount;
        return mapOf({rt::Value(item)});
    };
    struct Row {
        const char* what;
        rt::Ref<HashMap> items;
        std::string owned;
        bool grey;
    };
    // The last two rows sit on either side of the boundary: 2 of 3 is still grey, 3 of 3 is not. A
    // null map and an empty one must both read as owning 0.
    const std::vector<Row> rows = {
        {"none owned", nullptr, "0", true},
        {"an empty map", rt::make<HashMap>(), "0", true},
        {"one short", owned(2), "2", true},
        {"exactly the number needed", owned(3), "3", false},
    };
    for (const Row& r : rows) {
        // Through the tab's potential button, with the items of the last training reply.
        tab->setPotentialsData(r.items);
        ASSERT_TRUE(tab->clearToken->visible()) << r.what;
        click(tab->clearToken);
        auto panel = TrainPotentialPanel::existing();
        ASSERT_TRUE(panel && panel->isShow()) << r.what;
        EXPECT_EQ(text(panel->numText), r.owned) << r.what;
        EXPECT_EQ(grey(*panel->itemList()->icon), r.grey) << r.what;
        EXPECT_EQ(text(panel->itemList()->numText), "3") << r.what;
        EXPECT_EQ(itemId(*panel->itemList()), 9201u) << r.what;
        EXPECT_EQ(text(panel->itemTitleText), "Potential stone") << r.what;
        EXPECT_EQ(text(panel->titleText), "a") << r.what;
        EXPECT_EQ(text(panel->limitValueText), "30 -> 35") << r.what;
        // The value is placed by the measured width of its label plus a gap of 5, so it follows
        // the label's text in any language.
        EXPECT_EQ(panel->limitValueText->x(), panel->limitText->x() + panel->limitText->textWidth() + 5) << r.what;
        panel->closePanel();
        advance(1000);
    }
    // Sent even when short: the server decides; the guild button opens the exchange tab.
    auto& opened = testsupport::openerCalls();
    // The record of openers is shared between tests, so it is emptied before the guild button is
    // used.
    opened.clear();
    sent.clear();
    tab->setPotentialsData(owned(1));
    click(tab->clearToken);
    auto panel = TrainPotentialPanel::existing();
    click(panel->okBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"potential a"});
    EXPECT_FALSE(panel->isShow());
    click(tab->clearToken);
    click(panel->guildBtn);
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(opened, std::vector<std::string>{"showGuild:guildExchangeTab|0"});
    // The list still holds the single request from the confirm button: going to the guild sends
    // none.
    EXPECT_EQ(sent, std::vector<std::string>{"potential a"});

    // Without a selected officer the panel opens unfilled.
    model()->seletePartner(nullptr);
    TrainPotentialPanel::show(owned(3));
    EXPECT_TRUE(panel->isShow());
    EXPECT_EQ(text(panel->titleText), "");
}

// The button needs three things together: the feature, a raise above 0 and a needed amount above
// 0. Each later row takes away just one of them, so a failure names the condition that was lost.
TEST_F(TrainPanelsTest, ThePotentialButtonWantsTheFeatureAndARaise) {
    using game::module::feature::FeatureName;
    struct Row {
        const char* what;
        bool feature;
        std::uint32_t nextAdd, require;
        bool shown;
    };
    const std::vector<Row> rows = {
        {"a raise", true, 5, 3, true},
        {"the feature off", false, 5, 3, false},
        {"no raise left", true, 0, 3, false},
        {"nothing needed", true, 5, 0, false},
    };
    for (const Row& r : rows) {
        open(r.feature ? std::vector<int>{FeatureName::PARTNER_ENHANCE, FeatureName::PARTNER_POTENTIAL}
                       : std::vector<int>{FeatureName::PARTNER_ENHANCE},
             {});
        auto a = officer("a");
        a->partnerPotentialInfoVO = rt::make<game::vo::partners::PartnerPotentialInfoVO>();
        a->partnerPotentialInfoVO->next_add = r.nextAdd;
        a->partnerPotentialInfoVO->require = r.require;
        model()->seletePartner(a);
        EXPECT_EQ(tab->clearToken->visible(), r.shown) << r.what;
        if (r.shown) {
            // The button follows the limit's text at a gap of 5, so it moves when the number grows
            // wider.
            EXPECT_EQ(tab->clearToken->x(), tab->limitValueText->x() + tab->limitValueText->textWidth() + 5) << r.what;
            ASSERT_TRUE(tab->getPotentialBtnPoint()) << r.what;
            // The guide's point lies a third of the button's width from its left edge and 5 above
            // its top, in stage coordinates. With the button hidden there is no point at all.
            const rt::Point at = tab->localToGlobal(
                rt::Point(tab->clearToken->x() + tab->clearToken->width() / 3, tab->clearToken->y() - 5));
            EXPECT_EQ(tab->getPotentialBtnPoint()->x, at.x) << r.what;
            EXPECT_EQ(tab->getPotentialBtnPoint()->y, at.y) << r.what;
        } else {
            EXPECT_FALSE(tab->getPotentialBtnPoint()) << r.what;
        }
    }
}

// getTrainBtnPoint() acts in two ways. When ready it returns nothing and has the guide point at
// the train button after a delay; with a result pending it returns a point and starts no arrow.
TEST_F(TrainPanelsTest, TheGuidePointsAtTrainThenAtSave) {
    using game::module::guide::GuideManager;
    testsupport::GuideWatch guide(*ui);
    auto a = officer("a");
    officers({a});
    // Lets the check caused by the new officers run out. With none pending, the check seen after
    // the selection must come from the redraw.
    advance(GuideManager::CHECK_DELAY_MS);
    ASSERT_FALSE(GuideManager::getInstance()->checkPending());
    model()->seletePartner(a);
    EXPECT_TRUE(GuideManager::getInstance()->checkPending()) << "a redraw re-checks the guide";

    // Ready: the guide itself points at the train button, 10 below its top.
    const int before = guide.operations();
    // The count is taken just before this call, as the call itself starts the delayed arrow. It
    // must then rise by exactly one.
    EXPECT_FALSE(tab->getTrainBtnPoint());
    advance(GuideManager::OPERATE_DELAY_MS);
    ASSERT_EQ(guide.operations(), before + 1);
    const rt::Point train = tab->localToGlobal(rt::Point(tab->trainBtn->x(), tab->trainBtn->y() + 10));
    // The guide passes whole coordinates, cut and not rounded, so the expected ones are truncated
    // as well.
    EXPECT_EQ(guide.operated(), "guideOperate:" + rt::numberToString(std::trunc(train.x)).toUtf8() + "," +
                                    rt::numberToString(std::trunc(train.y)).toUtf8() + "|040234|4|1");

    // A result pending: the save button's middle, 4 to the left.
    auto pending = officer("a");
    pending->train = values({6, 2, 20, 1});
    model()->seletePartner(pending);
    const int calls = guide.operations();
    auto point = tab->getTrainBtnPoint();
    ASSERT_TRUE(point);
    // The same delay is waited out as in the ready case; otherwise an arrow still on its way would
    // go unnoticed.
    advance(GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(guide.operations(), calls) << "no arrow of its own";
    const rt::Point save =
        tab->localToGlobal(rt::Point(tab->tranSaveBtn->x() + tab->tranSaveBtn->width() / 2 - 4, tab->tranSaveBtn->y()));
    EXPECT_EQ(point->x, save.x);
    EXPECT_EQ(point->y, save.y);
}

// The rows are one sequence and lean on each other: whether a tap selects or opens the options
// depends on the officer selected by the tap before.
TEST_F(TrainPanelsTest, TheSecondTapOpensThePartnerOptionsBesideTheCell) {
    auto& options = *game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    auto a = officer("a"), b = officer("b");
    officers({a, b});
    // The list selects its first officer by itself. Without clearing that, the first tap would
    // already count as the second one on the same officer.
    model()->seletePartner(nullptr);
    // Looks the cell up at each use, so that a list redrawn by a tap does not leave a stale cell
    // in hand.
    auto cell = [&](int i) { return rt::as<PostItem>(tab->list()->getChildAt(i)); };
    // The player taps an officer's picture, near the cell's top: the options opened beside the
    // first cell lie over the middle of the next one.
    auto tapPicture = [&](const rt::Ref<PostItem>& c) {
        const rt::Point p = c->localToGlobal(rt::Point(c->width() / 2, 15));
        // A click at a point goes to whatever lies on top there, as for the player, so an options
        // panel covering the next officer would show up as a failure.
        input().click(p.x, p.y);
        advance(1000);
    };
    struct Row {
        const char* what;
        int cell;
        bool open;
    };
    const std::vector<Row> rows = {
        {"a first tap selects", 0, false},
        {"the same again: the options", 0, true},
        {"another officer: closed", 1, false},
        {"that one again: open", 1, true},
    };
    for (const Row& r : rows) {
        tapPicture(cell(r.cell));
        // Holds for all four taps: a second tap opens the options and must leave the selection as
        // it is.
        EXPECT_EQ(model()->seletePartner()->role_partner_id, cell(r.cell)->data().as<PartnerSimpleVO>()->role_partner_id)
            << r.what;
        EXPECT_EQ(options.isShow(), r.open) << r.what;
    }
    // Beside the cell: 50 right and 40 below it, in the game area's coordinates.
    const auto& list = tab->list();
    // The list's and the cell's positions are added because the cell lies inside the list, and the
    // sum is then taken from the tab to the stage. Cell 1 is the one tapped last.
    const rt::Point at = tab->localToGlobal(rt::Point(list->x() + cell(1)->x() + 50, list->y() + cell(1)->y() + 40));
    // The stage position is cut to a whole number before the game area's offset is taken off, the
    // same order in which the panel is placed.
    EXPECT_EQ(options.x(), static_cast<std::int32_t>(at.x) - game::common::CommonNew::gameStageX());
    EXPECT_EQ(options.y(), static_cast<std::int32_t>(at.y) - game::common::CommonNew::gameStageY());
    EXPECT_EQ(testsupport::actionMenuLine(), "setDisplayPartner_0") << "share only: no dismissal here";
    // A stage click outside the officers closes it.
    input().clickOn(*tab->titleText);
    EXPECT_FALSE(options.isShow());
}

}  // namespace

namespace {

TEST_F(TrainPanelsTest, TheBookPanelsMagicLineShowsTheMagicTip) {
    auto a = captain("a");
    a->magic_intro = u"Fires twice.";
    officers({a});
    model()->seletePartner(a);
    // The tip panel is built from the game's UI document, so its entry is added before the hover.
    // It needs a title field to hold the text.
    game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(
        uR"(<itemBlessTipPanel><text name="titleText" property='{"width": 200, "height": 60, "multiline": true}'/></itemBlessTipPanel>)"));
    const auto& panel = tab->trainBookSprite();
    // The event is sent to the line directly, with no pointer moved, so the test depends on the
    // handler and not on where the line lies.
    panel->magicText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    auto tip = game::module::gameUI::ItemBlessTipPanel::existing();
    ASSERT_TRUE(tip && tip->titleText);
    // The first check ties the tip to the shared text builder; the second makes sure that text
    // really contains the officer's own description.
    EXPECT_EQ(tip->titleText->htmlText(), TrainingTab::magicTip(a));
    EXPECT_NE(tip->titleText->htmlText().indexOf(u"Fires twice."), -1);
    panel->magicText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
}

// Wrong or missing data must cost just the part that depends on it. The books are passed over one
// by one, the officer's missing values disable the button, and the rest is still drawn.
TEST_F(TrainPanelsTest, BadItemsAndOfficersAreDrawnWithoutTheirMissingParts) {
    // Books and potential items of another type, a null entry, an officer without its values.
    auto a = captain("a");
    a->attributes = nullptr;
    a->base = nullptr;
    a->superman_requires = nullptr;
    officers({a});
    // Three entries that are no books: null, an item of another kind and a plain string. None may
    // be taken for an owned book or stop the search.
    tab->setBooksData(mapOf({rt::null, rt::Value(rt::make<ItemPotentialVO>()), rt::Value(u"book")}));
    model()->seletePartner(a);
    const auto& panel = tab->trainBookSprite();
    EXPECT_EQ(itemId(*panel->item()), 9103u) << "no owned book: the static one";
    EXPECT_FALSE(panel->upgradeBtn->enabled()) << "without its values it cannot awaken";

    TrainPotentialPanel::show(mapOf({rt::Value(u"stone")}));
    auto potential = TrainPotentialPanel::existing();
    ASSERT_TRUE(potential && potential->isShow());
    EXPECT_EQ(text(potential->numText), "0");
    // The limit of 20 is the one officer() sets. Without potential information the raise counts as
    // 0, so both sides show the same number.
    EXPECT_EQ(text(potential->limitValueText), "20 -> 20") << "no raise known";
    potential->closePanel();
    TrainStudyPanel::show(nullptr);
    // The officer decides whether this panel opens, not the book: with no officer selected it
    // stays closed even when a book is given. Here the officer has a magic, yet without a book the
    // title is left empty.
    ASSERT_TRUE(TrainStudyPanel::existing()->isShow()) << "opened for the officer, without a book";
    EXPECT_EQ(text(TrainStudyPanel::existing()->titleText), "");
    TrainStudyPanel::existing()->closePanel();
}

}  // namespace
