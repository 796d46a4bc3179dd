// The spirit card divination board on the manual clock: the count-down and the costs, the phases
// from the deck view through the shuffle to the choice and the requests they send, the draw's
// movie timeline, the taken list's paging and flights, the result and the group check, the
// card change panel's spirit value and exchange turn, and the board's lifetime.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/spirit/SpiritChangeCardEvent.h"
#include "game/events/fleet/spirit/SpiritDivineInfoEvent.h"
#include "game/events/fleet/spirit/SpiritSelectCardEvent.h"
#include "game/events/fleet/spirit/SpiritStartDivineEvent.h"
#include "game/events/fleet/spirit/SpiritTakeCardEvent.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/spirit/CardMovieItem.h"
#include "game/module/fleet/spirit/ChangeCardSprite.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/fleet/spirit/DivinationRulePanel.h"
#include "game/module/fleet/spirit/OpenCardMovie.h"
#include "game/module/fleet/spirit/SpiritCardItem.h"
#include "game/module/fleet/spirit/SpiritComposeItem.h"
#include "game/module/fleet/spirit/SpiritRecommendSprite.h"
#include "game/module/fleet/spirit/SpiritResult.h"
#include "game/module/fleet/spirit/SpiritTimeItem.h"
#include "game/module/fleet/spirit/TempSprite.h"
#include "game/module/gameUI/PurchaseDialogFixture.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/SpiritDivinationPerfectVO.h"
#include "game/vo/fleet/SpiritSelectCardVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/shipyard/SpiritGroupVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::module::fleet::spirit::ChangeCardSprite;
using game::module::fleet::spirit::DivinationPanel;
using game::module::fleet::spirit::SpiritCardItem;
using game::vo::main::CoolDownSimpleVO;
using game::vo::shipyard::SpiritCardVO;
namespace ev = game::events::fleet::spirit;
using Lines = std::vector<std::string>;

// flyMovie F = 0.5 s and delayFlyMovie D = 0.3 s; the gathering and the spreading take 0.2 s.
constexpr double F = 0.5, D = 0.3;

// Runs each test on a small made-up window layout and card table. Requests sent on the fleet
// channel are written down as text instead of being acted on, and a test plays the server's part
// by setting fields on the board and calling its methods. Time moves only when a test advances the
// clock, so the expected moments are sums of the movie times configured below.
class DivinationPanelTest : public PurchaseDialogFixture {
protected:
    void SetUp() override {
        PurchaseDialogFixture::SetUp();
        defineSymbols(R"([{"name": "test.Card", "kind": "MovieClip", "bounds": [0, 0, 80, 110]},
            {"name": "test.Shuffle", "kind": "MovieClip", "frames": 4, "bounds": [0, 0, 100, 100]}])");
        // The layout's numbers are what the tests compare with. The places stand at x 60 to 460 in
        // steps of 100; inside openCardMovie, itself at x 60, the backs stand at 0 to 400, so both
        // rows cover each other on screen. The gathering point centerX 200 equals the third back's
        // own x, which is why that back stays still. The taken list starts at x 197, y 75.
        game::common::Constants::UIC_FLEET() = rt::XML::parse(uR"(<Fleet>
          <divinationPanel width="620" height="470" flyMovie="0.5" flyX="270" flyY="120" delayFlyMovie="0.3"
                           changeCardX="470" changeCardY="200">
            <displayObject view="test.Card" name="card1" property='{"x": 60, "y": 215}'/>
            <displayObject view="test.Card" name="card2" property='{"x": 160, "y": 215}'/>
            <displayObject view="test.Card" name="card3" property='{"x": 260, "y": 215}'/>
            <displayObject view="test.Card" name="card4" property='{"x": 360, "y": 215}'/>
            <displayObject view="test.Card" name="card5" property='{"x": 460, "y": 215}'/>
            <displayObject view="test.Card" name="goldIcon"/><displayObject view="test.Card" name="militaryIcon"/>
            <displayObject view="test.Card" name="clearCDBtn"/>
            <text name="spiritTimeTitleText"/><text name="spiritTimeText"/><text name="spiritValueText"/>
            <text name="cdText" property='{"x": 200, "width": 100, "height": 20}'/>
            <text name="ruleText"/><text name="militaryText"/><text name="goldTitleText"/><text name="goldText"/>
            <text name="resultText" property='{"width": 300, "height": 20}'/>
            <button style="buyButton" name="divinationBtn"/><button style="buyButton" name="cancelBtn"/>
            <titleBg width="600" height="170"/>
            <recommend><recommendTitleBg width="160" height="110"/><recommendCard alpha="1"/>
              <text name="recommendCardTitleText" property='{"width": 90, "height": 20}'/>
              <text name="recommendCardSpiritText" property='{"width": 40, "height": 20}'/></recommend>
            <list width="0" height="20" property='{"x": 197, "y": 75}'/><cardList property='{"x": 60, "y": 215}'/>
            <openCardMovie property='{"x": 60, "y": 215}'>
              <card2 property='{"x": 100}'/><card3 property='{"x": 200}'/><card4 property='{"x": 300}'/><card5 property='{"x": 400}'/>
              <cardMovie view="test.Shuffle" property='{"visible": false}'/>
              <tempSprite property='{"visible": false}'><config time="0.2" centerX="200"/>
                <displayObject view="test.Card" name="card1"/><displayObject view="test.Card" name="card2" property='{"x": 100}'/>
                <displayObject view="test.Card" name="card3" property='{"x": 200}'/><displayObject view="test.Card" name="card4" property='{"x": 300}'/>
                <displayObject view="test.Card" name="card5" property='{"x": 400}'/></tempSprite>
              <cardMovieItem><openCard/><closeCard view="test.Card"/></cardMovieItem>
            </openCardMovie>
            <cardMovieItem property='{"visible": false}'/>
            <spiritResult><spiritResult1><text name="combinationText"/><text name="cardText"/></spiritResult1>
              <spiritResult2><text name="cardText"/></spiritResult2></spiritResult>
            <flyCard property='{"x": 270, "y": 120}'/>
            <spiritCardItem><config width="80" height="110"/><text name="cardtext"/></spiritCardItem>
            <spiritTimeItem><text name="titleText" property='{"width": 100, "height": 25}'/></spiritTimeItem>
          </divinationPanel>
          <changeCardSprite><config bgAlpha="0.6"/><icon property='{"x": 460, "y": 200}'/>
            <button style="buyButton" name="okBtn" property='{"x": 420}'/><button style="buyButton" name="goldBtn"/>
            <text name="spiritTitleText"/><text name="spiritValueText" property='{"width": 200, "height": 20}'/></changeCardSprite>
          </Fleet>)");
        // Each text reads as its own id in brackets, so an expected line shows which text was
        // picked and not just that some text appeared.
        for (const char* id : {"1400356", "71001901", "1400361", "1400376", "1400377", "1400381", "1400393", "1400399", "1400402",
                               "1400404", "1400405", "1400407", "1400408", "1400409", "1400414", "1400415", "1400391"})
            setText(id, std::string("[") + id + "]");
        // These two keep placeholders, so the values filled in show up in the result as well.
        setText("1400406", "[1400406 {0}]");
        setText("1400410", "[1400410 {0} {1}]");
        auto res = testsupport::JsonResource::install();
        // Groups 1 and 4 hold the same cards 1 and 5 with spirits 60 and 65, and group 3 is the
        // tail of group 2, so the group tests also settle which of several matching groups wins.
        // Cards 1 and 5 carry a white font tag in their title; the others are plain text.
        res->json[u"SpiritsStaticData"] = testsupport::json(R"({"cards": [
            {"id": "1", "card_id": 1, "name": "CARD_001", "title": "<font color='#ffffff'>Gull</font>", "spirit": 10},
            {"id": "2", "card_id": 2, "name": "CARD_002", "title": "Whale", "spirit": 20},
            {"id": "3", "card_id": 3, "name": "CARD_003", "title": "Kraken", "spirit": 30},
            {"id": "4", "card_id": 4, "name": "CARD_004", "title": "Siren", "spirit": 40},
            {"id": "5", "card_id": 5, "name": "CARD_005", "title": "<font color='#ffffff'>Albatross</font>", "spirit": 50},
            {"id": "6", "card_id": 6, "name": "CARD_006", "title": "Dolphin", "spirit": 60}],
          "groups": [{"id": 1, "cards": [1, 5], "spirit": 60}, {"id": 2, "cards": [2, 3, 4], "spirit": 150},
                     {"id": 3, "cards": [3, 4], "spirit": 70}, {"id": 4, "cards": [1, 5], "spirit": 65},
                     {"id": 5, "cards": [1, 6], "spirit": 75}]})");
        // The tables are built from the JSON just put in place, so this call has to follow it. A
        // test that swaps the JSON later must call it again.
        game::common::StaticData::getInstance()->initStaticData();
        const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
        // Adds one recording listener for a request type. The listener outlives this call, so it
        // takes its own copy of the text function; a reference would dangle once SetUp returns.
        const auto record = [this](const char16_t* type, std::function<std::string(rt::Event&)> text) {
            game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET)
                ->addEventListener(type, this, u"sent", [this, text](rt::Event& e) {
                    requests.push_back(text(e));
                    // Keeps the request from listeners that come after this one, so the test alone
                    // decides what reply follows.
                    e.stopImmediatePropagation();
                });
        };
        (void)channel;
        record(ev::SpiritDivineInfoEvent::EVENT_ID, [](rt::Event&) { return std::string("divineinfo"); });
        // The text keeps the autoCD flag, so a start with it set and one without it are told apart
        // in the recorded lines.
        record(ev::SpiritStartDivineEvent::EVENT_ID, [](rt::Event& e) {
            return std::string("start ") + (static_cast<ev::SpiritStartDivineEvent&>(e).autoCD ? "auto" : "plain");
        });
        record(ev::SpiritTakeCardEvent::EVENT_ID,
               [](rt::Event& e) { return "take " + std::to_string(static_cast<ev::SpiritTakeCardEvent&>(e).lattice); });
        record(ev::SpiritSelectCardEvent::EVENT_ID,
               [](rt::Event& e) { return "select " + std::to_string(static_cast<ev::SpiritSelectCardEvent&>(e).lattice); });
        record(ev::SpiritChangeCardEvent::EVENT_ID, [](rt::Event&) { return std::string("change"); });
        // The baseline of the spirit sums: a draw that ends at 1005 is a gain of 5, one that ends
        // at 1110 a gain of 110.
        role(1000);
        // The count-down is static and outlives a board, so a value left by an earlier test would
        // otherwise carry over.
        DivinationPanel::DIVINE_TIME() = 0;
    }
    void TearDown() override {
        // The language is global and some tests switch it to Japanese; without this the tests that
        // run later would see the Japanese layout rules.
        game::common::CommonNew::setLanguage(u"en");
        PurchaseDialogFixture::TearDown();
    }
    // Hands the model a new role object instead of changing the spirit of the current one, so the
    // change passes through the role setter.
    static void role(std::uint32_t spirit) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->spirit = spirit;
        game::model::MainModelLocator::getInstance()->main->role(r);
    }
    // Builds a complete divination record and only then hands it to the model, so whatever reacts
    // to the setter sees all fields filled. The token total is fixed at 3, which is where the "/3"
    // of the token text comes from.
    static rt::Ref<CoolDownSimpleVO> coolDown(std::int32_t left, std::uint32_t bound, std::uint32_t tokens,
                                              std::uint32_t price = 0) {
        auto cd = rt::make<CoolDownSimpleVO>();
        cd->left_time = left;
        cd->bound_time = bound;
        cd->tokens = tokens;
        cd->token_total = 3;
        cd->token_price = price;
        game::model::MainModelLocator::getInstance()->coolDown->divine(cd);
        return cd;
    }
    // Shows the board and lets one second pass for the opening before fetching the instance. That
    // second counts for a running count-down too. The result can be null, so the tests assert on
    // it before use.
    rt::Ref<DivinationPanel> open() {
        DivinationPanel::show();
        advance(1000);
        board = DivinationPanel::instance();
        return board;
    }
    // The divination information reply as its command hands it over: the deck view or the choice.
    void info(bool allowTake) {
        // The flag has to be set before startOpenPanel, which opens the view the flag stands for.
        board->is_allow_take_card(allowTake);
        board->startOpenPanel();
    }
    // Looks the card up in the static table; cards() checks the result for null, so an id with no
    // row is allowed there.
    static rt::Ref<SpiritCardVO> card(std::uint32_t id) {
        return game::common::StaticData::getInstance()->spiritCardsStaticData()->getValueByKey(rt::Value(id)).as<SpiritCardVO>();
    }
    // Builds fresh card objects instead of sharing the table's own, with list ids such as "t6" for
    // card 6. The order of the ids is the order of taking, which the group rules depend on. An id
    // the table lacks gives an empty name and a spirit of 0.
    static rt::Ref<game::utils::HashMap> cards(std::initializer_list<std::uint32_t> ids) {
        auto map = rt::make<game::utils::HashMap>();
        for (auto id : ids) {
            auto c = rt::make<SpiritCardVO>();
            auto known = card(id);
            c->id = u"t" + rt::numberToString(id);
            c->card_id = id;
            c->name = known ? known->name : rt::String::empty();
            c->spirit = known ? known->spirit : 0;
            map->add(rt::Value(c));
        }
        return map;
    }
    // The event goes straight to the target with no pointer position involved, so the tests need
    // no hit area for the element.
    void click(const rt::Ref<rt::DisplayObject>& target) {
        target->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    void seconds(double s) { advance(s * 1000); }
    // Joins the names of the cells now in the list, left to right, as "CARD_002,CARD_003". A child
    // of another type or a cell without data becomes "?", so it fails the comparison instead of
    // crashing the test.
    std::string cellNames() const {
        std::string out;
        const auto& list = board->list();
        for (std::int32_t i = 0; i < list->numChildren(); ++i) {
            auto item = rt::as<SpiritCardItem>(list->getChildAt(i));
            out += (i ? "," : "") + (item && item->vo ? item->vo->name.toUtf8() : std::string("?"));
        }
        return out;
    }
    static bool visible(const rt::Ref<rt::DisplayObject>& d) { return d && d->visible(); }
    // A draw: the place of lattice clicked, the take reply's cards and role, the movie run out.
    void take(std::uint32_t lattice, const rt::Ref<game::utils::HashMap>& taken, std::uint32_t spirit) {
        // Lattices count from 1 and the array from 0. The click also makes the board remember the
        // lattice, which the movie needs to start from the right place. This helper only starts
        // the movie and leaves the clock alone, so each test advances it to the moment it wants to
        // look at.
        click(board->cardArr()[lattice - 1]);
        auto r = rt::make<game::vo::main::RoleVO>();
        r->spirit = spirit;
        // The new role goes to the board and not to the model, because the board itself passes it
        // on when the card lands. Setting it in the model here would hide whether that happens too
        // early.
        board->role = r;
        // The list after the draw. The board compares it with the cards it already holds to find
        // the one that was drawn, so it must contain the old cards plus the new one.
        board->newCardData = taken;
        board->is_allow_take_card(false);
        board->showTakeCardMovie(taken);
    }

    rt::Ref<DivinationPanel> board;
    // One line for each recorded request in the order sent. Tests clear it between stages, so that
    // a comparison covers only the stage at hand.
    Lines requests;
};

// Each row publishes its record on the open deck view, lets the given number of seconds pass and
// checks the texts and visibilities. It then deals the cards and publishes the same record again,
// because the button's visibility depends on both the record and the phase.
TEST_F(DivinationPanelTest, TheCountDownAndTheCostsFollowTheDivinationRecord) {
    struct Row {
        const char* name;
        std::int32_t left;
        std::uint32_t bound, tokens, price;
        const char* language;
        int ticks;
        const char* cdText;
        bool clearShown, ticking, gold, tokensShown, button;
    };
    // With 60 seconds left the text stays empty until the first tick, which lowers the count to 59
    // and writes "00:59" behind the caption. With 1 left that same tick reaches 0, so the text is
    // empty again and the ticking is over. A record without tokens or price leaves the price and
    // token texts as the record before it set them.
    const Row rows[] = {
        {"one second left: the first tick ends it", 1, 0, 1, 0, "en", 1, "", false, false, false, true, true},
        {"nothing left: no tick, empty at once", 0, 0, 1, 0, "en", 0, "", false, false, false, true, true},
        {"sixty: nothing before the first tick", 60, 0, 1, 0, "en", 0, "", true, true, false, true, true},
        {"sixty: the first tick shows 59", 60, 0, 1, 0, "en", 1, "[1400377]00:59", true, true, false, true, true},
        {"no tokens, no price: visibility kept", 0, 0, 0, 0, "en", 0, "", false, false, false, true, true},
        {"no tokens, a price", 0, 0, 0, 20, "en", 0, "", false, false, true, false, true},
        {"no tokens, a price, Japanese: all hidden", 0, 0, 0, 20, "jp", 0, "", false, false, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        game::common::CommonNew::setLanguage(rt::String::fromUtf8(r.language));
        // Gives every row the same start: one token and no waiting time. The row that expects the
        // visibility to be kept relies on it, as the shown token text comes from this record.
        coolDown(0, 0, 1);
        open();
        ASSERT_TRUE(board && board->cdText && board->clearCDBtn && board->goldText && board->spiritTimeText);
        info(false);
        coolDown(r.left, r.bound, r.tokens, r.price);
        for (int i = 0; i < r.ticks; ++i) seconds(1);
        EXPECT_EQ(board->cdText->text().toUtf8(), r.cdText);
        EXPECT_EQ(board->clearCDBtn->visible(), r.clearShown);
        EXPECT_EQ(DivinationPanel::ticking(), r.ticking);
        EXPECT_EQ(board->goldText->visible(), r.gold);
        EXPECT_EQ(board->spiritTimeText->visible(), r.tokensShown);
        EXPECT_EQ(board->spiritTimeText->text().toUtf8(), std::to_string(r.tokens) + "/3");
        info(false);
        EXPECT_EQ(board->divinationBtn->visible(), r.button) << "the deck view";
        board->startMovie();
        // Longer than the whole shuffle: 1.2 s of turns, 0.2 s of gathering, then the clip and the
        // spreading, so the cards are dealt when the checks run.
        seconds(5);
        EXPECT_TRUE(visible(board->card3)) << "dealt";
        EXPECT_FALSE(board->divinationBtn->visible()) << "hidden while dealt";
        // The same record once more, now with the cards dealt. Tokens alone bring the button back;
        // a price without tokens does not.
        coolDown(r.left, r.bound, r.tokens, r.price);
        EXPECT_EQ(board->divinationBtn->visible(), r.tokens != 0) << "a record with tokens shows it also while dealt";
        board->closePanel();
        advance(1000);
        // Closing the board does not stop the count-down, so a record with no time left ends the
        // one a 60-second row leaves running.
        coolDown(0, 0, 1);
    }
}

TEST_F(DivinationPanelTest, TheCountDownStyleTurnsAtTheLimitAndStopsAtZero) {
    coolDown(0, 0, 1);
    open();
    ASSERT_TRUE(board);
    game::common::Constants::UIC_GAME_UI()->appendChild(
        rt::XML::parse(uR"(<cdList><normal style2='{"color": "0x00ff00"}' style3='{"color": "0xff0000"}'/></cdList>)"));
    // With 12 seconds and a limit of 10, the count passes the limit on its way down: one tick
    // gives 11, and eleven more give 0.
    coolDown(12, 10, 1);  // the styles were read when the board was made: none
    seconds(1);
    EXPECT_EQ(DivinationPanel::DIVINE_TIME(), 11);
    for (int i = 0; i < 11; ++i) seconds(1);
    EXPECT_EQ(DivinationPanel::DIVINE_TIME(), 0);
    EXPECT_FALSE(DivinationPanel::ticking()) << "the tick removes itself at 0";
    seconds(3);
    EXPECT_EQ(DivinationPanel::DIVINE_TIME(), 0) << "it does not run below 0";
    coolDown(5, 0, 1);
    EXPECT_TRUE(DivinationPanel::ticking()) << "a record with time left starts it again";
    // From 5, the second spent on closing takes the count to 4, and the two after it to 2, the
    // value expected at the end.
    board->closePanel();
    advance(1000);
    seconds(2);
    EXPECT_EQ(DivinationPanel::DIVINE_TIME(), 2) << "it keeps ticking while the board is closed";
}

TEST_F(DivinationPanelTest, TheBoardGoesFromTheDeckThroughTheShuffleToTheChoice) {
    coolDown(0, 0, 1);
    open();
    ASSERT_TRUE(board && board->divinationBtn && board->card3);
    EXPECT_EQ(requests, Lines{"divineinfo"}) << "every opening asks the server";
    info(false);
    EXPECT_TRUE(board->cardList()->visible());
    EXPECT_EQ(board->cardList()->numChildren(), 5) << "the five deck faces";
    EXPECT_FALSE(board->card3->visible());
    // Drops the request sent by the opening, so the check below covers the click alone.
    requests.clear();
    click(board->card3);
    EXPECT_TRUE(requests.empty()) << "the places take no clicks in the deck view";

    click(board->divinationBtn);
    // The start request comes out of a check that runs before it, so the clock gets a moment to
    // move before the request is looked for.
    advance(100);
    ASSERT_EQ(requests, Lines{"start plain"}) << "a token left: the check lets it go";
    requests.clear();

    // The start reply: the shuffle.
    board->is_allow_take_card(true);
    board->startMovie();
    const auto movie = board->openCardMovie();
    const auto backs = movie->tempSprite;
    // Read before the movie starts, as the reference for the back that must not move. It is 200,
    // the same as the gathering point.
    const double card3x = backs->card3->x();
    int spreads = 0;
    EXPECT_FALSE(board->divinationBtn->visible());
    EXPECT_FALSE(board->card3->visible());
    // Lands just after the gathering: 1.2 s of turns and 0.2 s of moving together, with 0.05 s to
    // spare.
    seconds(1.2 + 0.2 + 0.05);  // the turns and the gathering
    EXPECT_EQ(backs->card1->x(), 200) << "gathered";
    EXPECT_FALSE(board->card3->visible()) << "the gathering hands over to the clip, not to the board";
    // Steps in 50 ms, for at most 3 s, until the board shows its own cards. Small steps let the
    // third back be checked all along the way and not just at the end; the limit keeps a movie
    // that never ends from hanging the test.
    for (int i = 0; i < 60 && !board->card3->visible(); ++i) {
        advance(50);
        EXPECT_EQ(backs->card3->x(), card3x);
        // Counts the samples in which the fifth back stands at its own place 400 again. It was at
        // 200 after the gathering, so one such sample shows that the spreading ran to its end.
        if (backs->card5->x() == 400) ++spreads;
    }
    EXPECT_TRUE(board->card3->visible()) << "dealt after the spreading";
    EXPECT_GE(spreads, 1);
    EXPECT_EQ(backs->card3->x(), card3x) << "the middle back never moves";
    EXPECT_FALSE(movie->card1->visible());
    EXPECT_FALSE(board->cardList()->visible());
    EXPECT_FALSE(board->divinationBtn->visible());
    EXPECT_TRUE(board->timeList()->visible());

    click(board->card3);
    EXPECT_EQ(requests, Lines{"take 3"});
    EXPECT_EQ(board->lattice(), 3u);
    EXPECT_TRUE(board->is_allow_take_card()) << "a failed take leaves the choice open";
    click(board->card1);
    // With this flag set, the same click on a place sends a selection in place of a take.
    board->is_allow_change_card = true;
    click(board->card5);
    EXPECT_EQ(requests, (Lines{"take 3", "take 1", "select 5"}));
}

TEST_F(DivinationPanelTest, ADrawTurnsFliesLandsAndAppliesTheRoleOnlyAtTheEnd) {
    coolDown(0, 0, 1);
    open();
    ASSERT_TRUE(board);
    info(true);
    const auto item = board->cardMovieItem;
    // Card 6 has a spirit of 60 but the role gains only 5, so the draw ends on the plain result
    // line. The times below count from here.
    take(3, cards({6}), 1000 + 5);
    EXPECT_FALSE(board->card3->visible());
    EXPECT_TRUE(item->visible());
    EXPECT_TRUE(item->closeCard->visible()) << "the back first";
    EXPECT_EQ(item->x(), board->card3->x());
    EXPECT_EQ(item->open_card_name.toUtf8(), "CARD_006");
    // Stops at 0.49 s and then at 0.51 s, one check on each side of the change from back to face
    // at 0.5 s.
    seconds(0.49);
    EXPECT_TRUE(item->closeCard->visible());
    seconds(0.02);
    EXPECT_TRUE(item->openCard->visible()) << "the face at 0.5 s";
    EXPECT_FALSE(item->closeCard->visible());
    seconds(0.3);
    EXPECT_GT(item->scaleX(), 0.4) << "the second half-turn drives the turn (the first one would stand at 0.1)";
    // Brings the clock from 0.81 s to 1.98 s. The turns end at 1.2 s, the wait D makes it 1.5 s
    // and the flight F to the show point 2.0 s, so the card is 0.02 s short of arriving.
    seconds(1.2 - 0.81 + D + F - 0.02);
    EXPECT_NEAR(item->y(), 120, 10) << "at the show point after D + F";
    EXPECT_EQ(board->list()->numChildren(), 0);
    // At 2.02 s the second flight has begun: the turning card is hidden and a separate picture
    // named flyCard carries on to the list.
    seconds(0.04);
    EXPECT_FALSE(item->visible()) << "the flying picture took over";
    EXPECT_TRUE(board->getChildByName(u"flyCard"));
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->main->role()->spirit, 1000u) << "not yet";
    // At 2.52 s, just past the landing at 2.5 s. The list, the result line and the role all change
    // there, which is why the role was still 1000 one check earlier.
    seconds(F);
    EXPECT_FALSE(board->getChildByName(u"flyCard")) << "landed at 1.2 + D + 2F";
    EXPECT_EQ(cellNames(), "CARD_006");
    EXPECT_EQ(board->resultText->text().toUtf8(), "[1400405] 60");
    EXPECT_TRUE(board->spiritResult()->spiritResult2->visible());
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->main->role()->spirit, 1005u) << "applied with the result";
    EXPECT_EQ(board->spiritValueText->text().toUtf8(), "1005");
    EXPECT_TRUE(board->divinationBtn->visible()) << "back to the deck view";
    EXPECT_FALSE(board->is_allow_take_card());
}

// Each row sets the cards held, draws one more and follows the second flight to the cell it aims
// at. A page holds three cells 100 apart, so the targets are 197, 297 and 397; on a full page the
// card still aims at 397 while the list shifts left to make room.
TEST_F(DivinationPanelTest, TheTakenListFliesToItsNextCellAndShiftsAFullPage) {
    coolDown(0, 0, 1);
    open();
    ASSERT_TRUE(board);
    const auto& list = board->list();
    struct Row {
        const char* name;
        std::initializer_list<std::uint32_t> before, after;
        double targetX;
        const char* shown;
    };
    const Row rows[] = {
        {"first draw: the list's own place", {}, {2}, 197, "CARD_002"},
        {"one held: the next cell", {2}, {2, 3}, 197 + 100, "CARD_002,CARD_003"},
        {"a full page: where the last cell stands", {2, 3, 4}, {2, 3, 4, 6}, 197 + 200, "CARD_002,CARD_003,CARD_004"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        board->setCardList(cards(r.before));
        info(true);
        take(1, cards(r.after), 1000 + 5);
        // Stops 0.05 s before the second flight is due and then moves in 10 ms steps until flyCard
        // exists. The later half-way and landing checks are timed from that step, so it has to be
        // found closely.
        seconds(1.2 + D + F - 0.05);
        for (int i = 0; i < 20 && !board->getChildByName(u"flyCard"); ++i) advance(10);  // the frame the flight ends on
        const auto fly = board->getChildByName(u"flyCard");
        ASSERT_TRUE(fly);
        seconds(F / 2);
        if (r.before.size() >= 3) {
            EXPECT_LT(list->getChildAt(0)->alpha(), 1) << "the first cell fades";
            EXPECT_LT(list->x(), 197) << "the page moves left";
        } else {
            EXPECT_EQ(list->x(), 197);
        }
        // 0.04 s before the landing, so the picture is still there to be measured; the tolerance
        // of 15 covers the way left to go.
        seconds(F / 2 - 0.04);
        EXPECT_NEAR(fly->x(), r.targetX, 15);
        // Past the landing. The shift and the fade must be undone by now, as the list and its
        // first cell are used again for the next draw.
        seconds(0.1);
        EXPECT_EQ(list->x(), 197);
        EXPECT_EQ(list->y(), 75);
        if (list->numChildren() > 0) { EXPECT_EQ(list->getChildAt(0)->alpha(), 1); }
        EXPECT_EQ(cellNames(), r.shown) << "the first page of the new list";
        // The landing applied a role of 1005. Without going back to 1000 the next row's draw would
        // be a gain of 0 and not 5.
        role(1000);
    }
    // All cards held before: the first held card's name.
    board->cardData = cards({4, 2});
    // Both lists hold the same cards, so none counts as drawn and the name falls back to the first
    // one held, card 4.
    board->newCardData = cards({2, 4});
    EXPECT_EQ(board->getOpenCardId().toUtf8(), "CARD_004");
    board->newCardData = nullptr;
    EXPECT_EQ(board->getOpenCardId().toUtf8(), "");
    // No list: empty, the pager kept.
    board->setCardList(cards({1, 2, 3, 4}));
    const auto pages = board->page()->pageNum();
    // A null list empties the cells but must leave the pager at the value read just before.
    board->setCardList(nullptr);
    EXPECT_EQ(list->numChildren(), 0);
    EXPECT_EQ(board->page()->pageNum(), pages);
}

// The board works out the group from the role's gain: the gain less the drawn card's spirit is
// looked up as a group's spirit. A gain of 110 with card 4 leaves 70, which is group 3. A gain of
// 93 with card 6 leaves 33, which no group has, so only the card's own line appears.
TEST_F(DivinationPanelTest, TheResultNamesTheGroupTheGainStandsFor) {
    coolDown(0, 0, 1);
    open();
    ASSERT_TRUE(board);
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    struct Row {
        const char* name;
        std::initializer_list<std::uint32_t> held;
        std::uint32_t drawn, gain;
        const char* line;
        bool doubleResult;
    };
    // In the last row the gain leaves 60, the spirit of group 1, but the list holds cards 2 and 6
    // and neither belongs to that group. A matching number alone is therefore not enough for the
    // double result.
    const Row rows[] = {
        {"a gain of exactly 5: the plain line", {}, 6, 5, "[1400405] 60", false},
        {"a gain of the card + 5: no group of 5, the plain line", {}, 6, 60 + 5, "[1400405] 60", false},
        {"a two-card group in cells 1 and 2", {2, 3}, 4, 70 + 40, "[1400404] 70    [1400405] 40", true},
        {"a group of an earlier cell and the drawn card", {1}, 5, 60 + 50, "[1400404] 60    [1400405] 50", true},
        {"a gain that names no group: the card's own line", {}, 6, 60 + 33, "[1400405] 60", false},
        {"a group none of whose cards is listed", {2}, 6, 60 + 60, "[1400405] 60", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        role(1000);
        board->setCardList(cards(r.held));
        // A second map, separate from the one given to the board. Adding the drawn card to the
        // board's own map would make it count as already held, and no card would be found as new.
        auto all = cards(r.held);
        all->add(cards({r.drawn})->getValueByIndex(0));
        info(true);
        take(2, all, 1000 + r.gain);
        seconds(1.2 + D + 2 * F + 0.05);
        // The result views pulse after the landing, and the deck view and the lines are checked
        // once that is over.
        seconds(2.5);  // the pulses
        EXPECT_EQ(board->resultText->text().toUtf8(), r.line);
        EXPECT_EQ(board->spiritResult()->spiritResult1->visible(), r.doubleResult);
        EXPECT_EQ(main->role()->spirit, 1000 + r.gain) << "the role is applied on every path";
        EXPECT_TRUE(board->cardList()->visible()) << "the deck view returns";
        // A new shuffle must clear the result line and both result views left by this row.
        board->startMovie();
        seconds(5);
        EXPECT_EQ(board->resultText->text().toUtf8(), "");
        EXPECT_FALSE(board->spiritResult()->spiritResult1->visible());
        EXPECT_FALSE(board->spiritResult()->spiritResult2->visible());
    }
}

TEST_F(DivinationPanelTest, TheTargetCardAndTheTimeCounters) {
    coolDown(0, 0, 1);
    open();
    ASSERT_TRUE(board && board->recommend());
    const auto& fleet = game::model::FleetModelLocator::getInstance();
    struct Row {
        const char* name;
        const char* perfect;
        // The expected x of each counter from left to right: a lattice n stands at (n - 1) * 100.
        // The reply lists 5, 1 and 3, yet the counters must come out as 0, 200 and 400, so they
        // are placed in lattice order and not in reply order.
        std::vector<double> xs;
        bool recommended;
        // The text of the leftmost counter, built from the times and the card's title. For card 1
        // the white of the title turns into black; card 6 has no font tag and stays as it is.
        const char* firstLine;
    };
    const Row rows[] = {
        {"lattices 1, 3 and 5", R"({"card_id": 1, "group_id": 1, "lattice_info": [{"lattice": 5, "times": 2}, {"lattice": 1, "times": 0}, {"lattice": 3, "times": 7}]})",
         {0, 200, 400}, true, "[1400410 <font color='#0b7200'>0</font> <font color='#000000'>Gull</font>]"},
        {"a card above 1 keeps its title", R"({"card_id": 6, "group_id": 5, "lattice_info": [{"lattice": 2, "times": 1}]})",
         {100}, true, "[1400410 <font color='#0b7200'>1</font> Dolphin]"},
        {"no lattice_info: no counters", R"({"card_id": 6, "group_id": 5})", {}, true, ""},
        {"no group: no recommendation", R"({"card_id": 6, "group_id": 0, "lattice_info": []})", {}, false, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fleet->spiritDivinationPerfectVO = game::vo::fleet::SpiritDivinationPerfectVO::getInstanceByObject(testsupport::json(r.perfect));
        // Called once for each row on the same board, so the exact counts below also show that the
        // counters of the row before are gone.
        board->initPerfect();
        const auto& times = board->timeList();
        ASSERT_EQ(times->numChildren(), static_cast<std::int32_t>(r.xs.size()));
        for (std::size_t i = 0; i < r.xs.size(); ++i) EXPECT_EQ(times->getChildAt(static_cast<std::int32_t>(i))->x(), r.xs[i]);
        if (!r.xs.empty()) {
            auto cell = rt::as<game::module::fleet::spirit::SpiritTimeItem>(times->getChildAt(0));
            ASSERT_TRUE(cell && cell->titleText);
            EXPECT_EQ(cell->titleText->htmlText().toUtf8(), r.firstLine);
        }
        EXPECT_EQ(board->recommend()->visible(), r.recommended);
    }
    // The recommendation keeps one picture.
    board->recommend()->setData(1, 1);
    // The second card replaces the first one's picture instead of being laid over it. The spirit
    // shown is that of group 5, 75, and not the card's own 60.
    board->recommend()->setData(6, 5);
    EXPECT_EQ(board->recommend()->recommendCard->numChildren(), 1);
    EXPECT_EQ(board->recommend()->recommendCardSpiritText->text().toUtf8(), "75");
}

// The value is the shown card's own spirit plus that of a group it completes together with the
// last one or two cards taken, in the group's order. After cards 2 and 3, card 4 completes both
// the pair worth 70 and the triple worth 150; the triple counts, giving 150 + 40 = 190.
TEST_F(DivinationPanelTest, TheChangePanelCountsTheGroupTheCardWouldComplete) {
    coolDown(0, 0, 1);
    open();
    ASSERT_TRUE(board);
    const auto& panel = board->changeCard();
    struct Row {
        const char* name;
        std::initializer_list<std::uint32_t> held;
        std::uint32_t shown, value;
    };
    const Row rows[] = {
        {"nothing taken: its own spirit", {}, 5, 50},
        {"the pair in order (1 taken last, 5 shown)", {1}, 5, 60 + 50},
        {"the pair the other way round does not count", {5}, 1, 10},
        {"a pair and a triple: the triple's bonus", {2, 3}, 4, 150 + 40},
        {"only the last two count", {3, 1}, 5, 60 + 50},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        board->cardData = cards(r.held);
        panel->setCard(card(r.shown));
        EXPECT_EQ(panel->getSpiritValue(), r.value);
    }
    // setValue opens for the setCard card; the value line and the glow of the target card.
    game::model::FleetModelLocator::getInstance()->spiritDivinationPerfectVO =
        game::vo::fleet::SpiritDivinationPerfectVO::getInstanceByObject(testsupport::json(R"({"card_id": 5, "group_id": 1})"));
    board->cardData = cards({1});
    panel->setCard(card(5));
    // A different card from the one set before, so the value tells them apart: card 5 after card 1
    // makes 60 + 50 = 110, while card 2 would show 20.
    panel->setValue(card(2));
    seconds(0.1);
    ASSERT_TRUE(panel->visible());
    EXPECT_EQ(panel->spiritValueText->htmlText().toUtf8(), "<font color='#ffff00'>110</font>    [1400415]");
    EXPECT_EQ(board->cardMovieItem->open_card_name.toUtf8(), "CARD_005");
    // 0.75 s after the opening, in the middle of the glow; the next check, at 2.25 s, lies after
    // its end.
    seconds(0.65);
    EXPECT_FALSE(panel->cardIcon->filterList().empty()) << "the target card glows";
    seconds(1.5);
    EXPECT_TRUE(panel->cardIcon->filterList().empty()) << "and ends without a filter";
    panel->setCard(card(6));
    panel->setValue(card(6));
    seconds(3);
    EXPECT_TRUE(panel->cardIcon->filterList().empty()) << "no glow for another card";
}

TEST_F(DivinationPanelTest, TheExchangeTurnTakesFourHalfTurnsWithTheButtonsHidden) {
    coolDown(0, 0, 1);
    open();
    ASSERT_TRUE(board);
    const auto& panel = board->changeCard();
    panel->setCard(card(2));
    panel->setValue(card(2));
    seconds(0.1);
    // Put in place after the panel has opened, so the hover can show 12 only by reading the model
    // again at that moment.
    auto selection = rt::make<game::vo::fleet::SpiritSelectCardVO>();
    selection->change_card_gold = 12;
    game::model::FleetModelLocator::getInstance()->spiritSelectCardVO = selection;
    panel->goldBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_EQ(panel->refresh_need_gold, 12u) << "the price is read again on every hover";
    panel->goldBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    requests.clear();
    click(panel->goldBtn);
    EXPECT_EQ(requests, Lines{"change"});
    EXPECT_EQ(panel->beforeCardName.toUtf8(), "CARD_002");
    // Stands for the exchange reply. The old card's name was kept by the click on the button, as
    // the turn has to begin with the old face although the panel already has the new card.
    panel->changeCard(card(3));
    const auto item = panel->cardMovieItem;
    struct Step {
        double at;
        bool face;
        const char* name;
    };
    // One sample in each half-turn: the old face, the back still under the old name, the back
    // under the new name, the new face. The name changes while the back is up, so the swap is
    // never seen.
    const Step steps[] = {{0.05, true, "CARD_002"}, {0.35, false, "CARD_002"}, {0.65, false, "CARD_003"}, {0.95, true, "CARD_003"}};
    double now = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        // The times in the table count from the start of the turn, so only the difference from the
        // previous sample is advanced: 0.05 and then 0.3 each time.
        seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(item->openCard->visible(), s.face);
        EXPECT_EQ(item->open_card_name.toUtf8(), s.name);
        EXPECT_FALSE(panel->goldBtn->visible()) << "no second exchange during the turn";
        EXPECT_FALSE(panel->okBtn->visible());
    }
    seconds(0.5);
    EXPECT_TRUE(panel->goldBtn->visible()) << "shown again at about 1.4 s";
    EXPECT_FALSE(item->visible());
    panel->changeCard(nullptr);
    EXPECT_FALSE(panel->getCard());
    EXPECT_TRUE(panel->goldBtn->visible()) << "no card: nothing on screen changes";

    // Japanese: no exchange offered, OK at 454.
    game::common::CommonNew::setLanguage(u"jp");
    // The panel is set up again after the language change, because the buttons are arranged when
    // it opens.
    panel->setCard(card(2));
    panel->setValue(card(2));
    seconds(0.1);
    EXPECT_FALSE(panel->goldBtn->visible());
    EXPECT_EQ(panel->okBtn->x(), 454);
    // OK keeps the offered card: it sends a take for the lattice the board remembers.
    click(panel->okBtn);
    EXPECT_EQ(requests.back(), "take " + std::to_string(board->lattice()));
}

TEST_F(DivinationPanelTest, TheOtherOpenersAndTheRuleText) {
    coolDown(0, 0, 1);
    game::module::task::TaskGuideManager::getInstance()->showDiHandler();
    advance(1000);
    board = DivinationPanel::instance();
    ASSERT_TRUE(board && board->parent()) << "the task guide opens the board";
    // The count of openings is static, so the checks compare with its value here and not with 0.
    const int rules = game::module::fleet::spirit::DivinationRulePanel::shown();
    game::common::CommonNew::debug() = false;
    click(board->ruleText);
    EXPECT_EQ(game::module::fleet::spirit::DivinationRulePanel::shown(), rules) << "not without debug";
    game::common::CommonNew::debug() = true;
    click(board->ruleText);
    EXPECT_EQ(game::module::fleet::spirit::DivinationRulePanel::shown(), rules + 1);
    // The debug switch is global; left on, it would open the rule panel in later tests too.
    game::common::CommonNew::debug() = false;
}

TEST_F(DivinationPanelTest, TheCardCellGlowsUnderThePointerAndTheResultShowsOneView) {
    auto cell = rt::make<SpiritCardItem>();
    // The cell gets data twice, as when a list uses it again, and must end up with the second
    // card.
    cell->setData(rt::Value(card(2)));
    cell->setData(rt::Value(card(3)));
    ASSERT_TRUE(cell->cardtext && cell->icon);
    EXPECT_EQ(cell->cardtext->text().toUtf8(), "") << "no caption";
    EXPECT_EQ(cell->vo->name.toUtf8(), "CARD_003");
    for (const auto& [type, alpha] : {std::pair{rt::MouseEvent::MOUSE_OVER, 1.0}, std::pair{rt::MouseEvent::MOUSE_OUT, 0.0}}) {
        SCOPED_TRACE(rt::String(type).toUtf8());
        // Sent to the picture as a bubbling event. The filter has to sit on the picture itself,
        // and leaving does not remove it but sets its alpha to 0, so one filter is expected in
        // both cases.
        cell->icon->dispatchEvent(rt::make<rt::MouseEvent>(type, true));
        advance(50);
        const auto filters = cell->icon->filters();
        ASSERT_TRUE(filters && filters->length() == 1) << "the glow on the element under the pointer";
        EXPECT_EQ(rt::toNumber(rt::getProperty(filters->get(0), u"alpha")), alpha);
        EXPECT_TRUE(cell->filterList().empty()) << "not on the cell itself";
    }

    const auto result = rt::make<game::module::fleet::spirit::SpiritResult>();
    result->setDoubleResult(70, 40);
    EXPECT_TRUE(result->spiritResult1->visible());
    EXPECT_EQ(result->spiritResult1->combinationText->text().toUtf8(), "70");
    // A value of 0 is a result like any other: the view opens and shows "0" instead of staying
    // blank.
    result->setResult(0);
    EXPECT_FALSE(result->spiritResult1->visible()) << "one view at a time";
    EXPECT_TRUE(result->spiritResult2->visible());
    EXPECT_EQ(result->spiritResult2->cardText->text().toUtf8(), "0");
    // Hides the inner views only. The container stays visible, so the next result needs to switch
    // on nothing but its own view.
    result->hide();
    EXPECT_FALSE(result->spiritResult2->visible());
    EXPECT_TRUE(result->visible());
}

// A card is written as its title, followed by " * n" only when its amount is above 1, so 0 and 1
// both give the bare title. Cards are joined by a plus sign, and the group's spirit and id close
// the line.
TEST_F(DivinationPanelTest, TheRulesListTheGroupsLineByLine) {
    using game::module::fleet::spirit::SpiritComposeItem;
    struct Card {
        const char* title;
        std::uint32_t amount;
    };
    struct Row {
        const char* name;
        std::vector<Card> cards;
        // Tells a missing list from an empty one; both must give an empty line, without the
        // closing spirit and id.
        bool withCards;
        const char* line;
    };
    const Row rows[] = {
        {"no card list", {}, false, ""},
        {"an empty card list", {}, true, ""},
        {"amounts 1 and 3", {{"A", 1}, {"B", 3}}, true,
         "A<font color='#00fe00'> + </font>B * <font color='#00fe00'>3</font><font color='#00fe00'> = </font>"
         "<font color='#ff1e00'>120</font>(id: <font color='#00fe00'>7</font>)"},
        {"amount 2 shows, 0 does not", {{"A", 2}, {"C", 0}}, true,
         "A * <font color='#00fe00'>2</font><font color='#00fe00'> + </font>C<font color='#00fe00'> = </font>"
         "<font color='#ff1e00'>120</font>(id: <font color='#00fe00'>7</font>)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto group = rt::make<game::vo::shipyard::SpiritGroupVO>();
        group->id = 7;
        group->spirit = 120;
        if (r.withCards) {
            group->cards = rt::make<game::utils::HashMap>();
            for (const auto& c : r.cards) {
                auto vo = rt::make<SpiritCardVO>();
                // The title doubles as the id, which keeps the cards of one row apart in the map.
                vo->id = rt::String::fromUtf8(c.title);
                vo->title = rt::String::fromUtf8(c.title);
                vo->amount = c.amount;
                group->cards->add(rt::Value(vo));
            }
        } else {
            group->cards = nullptr;
        }
        auto cell = rt::make<SpiritComposeItem>();
        cell->setData(rt::Value(group));
        EXPECT_EQ(cell->getCardString().toUtf8(), r.line);
    }
    // 21 groups: the first 20 shown.
    std::string groups;
    // One group more than a page holds, so the count of 20 below comes from the paging and not
    // from the data running out.
    for (int id = 1; id <= 21; ++id) groups += (id > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "cards": [1], "spirit": 5})";
    testsupport::JsonResource::install()->json[u"SpiritsStaticData"] = testsupport::json(
        R"({"cards": [{"id": "1", "card_id": 1, "name": "CARD_001", "title": "Gull", "spirit": 10}], "groups": [)" + groups + "]}");
    game::common::StaticData::getInstance()->initStaticData();
    game::module::fleet::spirit::DivinationRulePanel::show();
    advance(1000);
    const auto rules = game::module::fleet::spirit::DivinationRulePanel::existing();
    ASSERT_TRUE(rules && rules->parent());
    EXPECT_EQ(rules->list()->numChildren(), 20);
    rules->closePanel();
    advance(1000);
    EXPECT_FALSE(rules->parent());
}

// Stops each kind of movie part-way, lets go of the board and checks that it is really destroyed.
// A tween, timer or listener that still held it would keep it alive, and one that merely pointed
// at it would fire on a dead object.
TEST_F(DivinationPanelTest, ABoardDestroyedMidMovieLeavesNothingBehind) {
    for (const char* phase : {"shuffle", "draw", "exchange"}) {
        SCOPED_TRACE(phase);
        // 30 seconds keep the count-down running through the phase, so its end below comes from
        // the board's destruction and not from reaching 0.
        coolDown(30, 0, 1);
        open();
        ASSERT_TRUE(board);
        info(true);
        if (std::string(phase) == "shuffle") board->startMovie();
        if (std::string(phase) == "draw") take(2, cards({3}), 1100);
        if (std::string(phase) == "exchange") {
            board->changeCard()->setCard(card(2));
            board->changeCard()->setValue(card(2));
            seconds(0.1);
            board->changeCard()->changeCard(card(3));
        }
        // Short of the end of all three movies, so their tweens and timers are still pending.
        seconds(0.3);
        EXPECT_TRUE(DivinationPanel::ticking());
        if (std::string(phase) == "draw") {
            board->closePanel();  // the movie runs on on the hidden board
            advance(200);
        } else {  // dropped while shown: the bindings still bound
            game::model::MainModelLocator::getInstance()->main->nowWindow(rt::null);
        }
        // Taken before the references are released one by one: the parent's, the test's own and
        // the singleton's. Once those are gone the weak reference must be empty; a reference still
        // held by a movie step or a binding would show here.
        rt::Weak<DivinationPanel> weak = board;
        if (board->parent()) board->parent()->removeChild(board);
        board = nullptr;
        rt::Singletons::drop<DivinationPanel>();
        EXPECT_FALSE(weak.lock()) << "something still holds the board";
        EXPECT_FALSE(DivinationPanel::ticking());
        // Long enough for any step of the broken-off movie that is still scheduled to come due.
        seconds(10);
        // Changes the cool-down and the role with no board alive. A binding that had stayed
        // registered would run now, and the next phase would start with it in place.
        coolDown(20, 0, 1);
        role(1200);
    }
}

}  // namespace
