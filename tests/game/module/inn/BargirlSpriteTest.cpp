// The bar girl view on the manual clock: what show sends and shows by harbour, hearts and the
// favour tip per level, her line with a sought harbour, a discovery item or nothing, the talk's
// links (harbour, discovery, players), the ranking, the drink count-down with its styles and its
// one timer listener, the drink and gift requests, and a view dropped while counting down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/module/BuyPanelFixture.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/inn/GetBargirlEvent.h"
#include "game/events/inn/RaiseFavorEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/inn/BargirlSprite.h"
#include "game/module/inn/FavoriteRewardInfoPanel.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/IHashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/TextEvent.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::module::inn::BargirlSprite;
using game::vo::inn::BargirlVO;
using game::vo::main::CoolDownSimpleVO;
namespace FN = game::module::feature;

// Each test runs a real bar girl view against layout, texts and favour levels laid down by the
// fixture. Replies and count-downs go into the shared models through girl() and drink(), and a
// view that is shown follows them without further calls. What the view asks of the server comes
// back as short strings in sent, while sailing and discovery are read from the recorded ui calls.
// The harbour, the open features and the models have to be set before shown(), because making and
// showing the view reads them.
class BargirlSpriteTest : public BuyPanelFixture {
protected:
    // The order matters: the base fixture first, then texts, symbols and layout, then the model.
    // The views are made later by shown(), so they find all of it in place.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // The tips are put together from these pieces. For favour 40 at level 2, "Favour " is
        // followed by 40 and the second part of "Stranger_Friend_Darling" in brackets, then a new
        // line with "Rare 2!". Level 1 is expected to read "Rare 1", the text without the
        // exclamation mark.
        for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"810402", "Rank"}, {"810404", "Name"}, {"810403", "Favour"}, {"810419", "Rewards"},
                 {"810414", "Stranger_Friend_Darling"}, {"810416", "Nobody yet"}, {"810405", "Favour "},
                 {"810417", "Rare {0}!"}, {"810418", "Rare {0}"}, {"810415", "Costs {0} (kind {1})"},
                 {"810406", " coins"}, {"810407", " gold"}, {"810408", "Drink"}, {"810410", "Again in "},
                 {"810413", "Not discovered"}})
            setText(id, text);
        // The heart is 16 wide, less than the gap of 20 in the layout, so the two numbers can't be
        // confused when the hearts' positions are checked.
        defineSymbols(R"([{"name": "test.Heart", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
                          {"name": "test.ClearCD", "kind": "SimpleButton", "bounds": [0, 0, 16, 16]},
                          {"name": "test.BgTab", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}])");
        // The gap of 20 is the step from one heart's left edge to the next, so three hearts stand
        // at 0, 20 and 40, not at 0, 36 and 72. The ranking rows take their layout from the
        // separate bargirl element at the end, not from the view's own.
        Constants::UIC_INN() = rt::XML::parse(
            u"<Inn><gambleTab><bargirlSprite>"
            u"<displayObject view='test.BgTab' name='bgTab'/><displayObject view='test.ClearCD' name='clearCDBtn'/>"
            u"<girlImg property='{\"x\":10}'/><heartContainer starView='test.Heart' gap='20' property='{\"x\":100}'/>"
            u"<roleList property='{\"x\":300}'/><talkText property='{\"x\":20,\"y\":300}'/>"
            u"<text style='gameTextField' name='coinsToken'/><text style='gameTextField' name='goldToken'/>"
            u"<text style='gameTextField' name='cdText'/><text style='gameTextField' name='rankTxt'/>"
            u"<text style='gameTextField' name='manTxt'/><text style='gameTextField' name='favorTxt'/>"
            u"<text style='gameTextField' name='favor1Txt'/><text style='gameTextField' name='noManTxt'/>"
            u"<text style='gameTextField' name='rankRwordInfo'/>"
            u"<button style='button1' name='toDrinkBtn'/><button style='button1' name='toGiftBtn'/>"
            u"<button style='button1' name='toHarborBtn'/><button style='button1' name='gambleBtn'/>"
            u"</bargirlSprite></gambleTab><bargirl><roleList><text style='gameTextField' name='favorTxt'/>"
            u"</roleList></bargirl></Inn>");
        // Appended and not assigned, so what the base fixture has put into this layout stays. The
        // two text styles are the ones the drink count-down switches between.
        Constants::UIC_GAME_UI()->appendChild(
            rt::XML::parse(u"<cdList><normal style2='{\"size\":12}' style3='{\"size\":13}'/></cdList>"));
        // Records exist for levels 1 to 3 alone. The tests rely on 4 having none, to check what
        // the view does with a level it can't look up.
        auto res = testsupport::JsonResource::install();
        res->json[u"BargirlFavorsStaticData"] = testsupport::json(
            R"([{"level": 1, "miracle_rare": 1, "title": "a"}, {"level": 2, "miracle_rare": 2, "title": "b"},
                {"level": 3, "miracle_rare": 3, "title": "c"}])");
        // Opened by default so that most tests see the gamble button's normal state. A test that
        // wants it gone calls open with empty lists and makes a new view.
        open({FN::FeatureName::INN_GAMBLE}, {});
        main = game::model::MainModelLocator::getInstance()->main;
        // The harbours the player knows: 3, where he stands, and 6, to which he can sail. A link
        // to any other number, such as 12, counts as not discovered.
        main->role_harbors(testsupport::json(R"([{"harbor_id": 3}, {"harbor_id": 6}])").as<rt::Array>());
        // Has to come after main is fetched, since stand() writes to it.
        stand(3, 1);
        auto& inn = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INN);
        // The listeners capture this, so TearDown has to remove them with the same owner and key
        // before the fixture goes away.
        inn.addEventListener(game::events::inn::GetBargirlEvent::EVENT_ID, this, u"get",
                             [this](rt::Event&) { sent.push_back("girl_dialog"); });
        // The payment and the automatic flag become part of the string, so comparing with
        // "girl_bribe/coins" also proves that auto_cd was not set. The cast relies on this id
        // being sent with a RaiseFavorEvent.
        inn.addEventListener(game::events::inn::RaiseFavorEvent::EVENT_ID, this, u"raise", [this](rt::Event& e) {
            auto& ev = static_cast<game::events::inn::RaiseFavorEvent&>(e);
            sent.push_back(std::string("girl_bribe") + (ev.is_use_gold ? "/gold" : "/coins") +
                           (ev.auto_cd ? "/auto" : ""));
        });
    }
    // The listeners go first and the view is released next, while the base fixture's stage and
    // models still stand.
    void TearDown() override {
        auto& inn = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INN);
        inn.removeEventListener(game::events::inn::GetBargirlEvent::EVENT_ID, this, u"get");
        inn.removeEventListener(game::events::inn::RaiseFavorEvent::EVENT_ID, this, u"raise");
        view = nullptr;
        BuyPanelFixture::TearDown();
    }
    // Makes a new harbour record each time and hands it over through the setter, instead of
    // changing the one in use. A bargirl of 0 stands for a harbour without one.
    void stand(std::uint32_t id, std::uint32_t bargirl) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        h->bargirl_id = bargirl;
        main->harbor(h);
    }
    // Makes a new view, puts it on the stage and shows it. An earlier view is not hidden or taken
    // off the stage here, so a test that must not have it reacting calls hide() first. The result
    // refers to the member and changes with the next call.
    const rt::Ref<BargirlSprite>& shown() {
        view = rt::make<BargirlSprite>();
        stage()->addChild(view);
        view->show();
        return view;
    }
    // Plays the server's reply: the JSON becomes a record and is set on the shared inn model. The
    // test doesn't touch the view, so whatever changes there shows that the view follows the
    // model.
    static void girl(const std::string& json) {
        game::model::InnModelLocator::getInstance()->innInfo->bargirl(BargirlVO::getInstanceByObject(testsupport::json(json)));
    }
    // Sets the drink count-down the way the model receives it: left is the seconds remaining,
    // bound the limit at which the text changes style. The total is fixed at 5, so two tokens read
    // "2/5".
    static void drink(std::int32_t left, std::uint32_t bound, std::uint32_t tokens) {
        auto cd = rt::make<CoolDownSimpleVO>();
        cd->left_time = left;
        cd->bound_time = bound;
        cd->tokens = tokens;
        cd->token_total = 5;
        game::model::MainModelLocator::getInstance()->coolDown->bargirlDrink(cd);
    }
    // Sends the link event straight to the talk text. The key need not occur in the line on show,
    // which lets the tests try malformed keys and keys left over from another line.
    void link(const char* text) {
        view->talkText()->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, rt::String::fromUtf8(text)));
    }
    // The positions of all hearts in child order, so one comparison checks their number and their
    // spacing together.
    std::vector<double> heartXs() const {
        std::vector<double> xs;
        for (int i = 0; i < view->heartContainer()->numChildren(); ++i) xs.push_back(view->heartContainer()->getChildAt(i)->x());
        return xs;
    }
    // Reads the tip registered for the object, so no pointer has to hover over it.
    static std::string tip(const rt::Ref<rt::DisplayObject>& d) {
        return game::utils::ToolTipUtil::getInstance(d)->toolTip().toUtf8();
    }

    // The model's own record, not a copy, so changes made through it are what the view sees.
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<BargirlSprite> view;
    // Requests in the order they were sent. Showing a view may add one, so tests that compare the
    // whole list clear it after shown().
    std::vector<std::string> sent;
};

// Two questions with separate answers: whether show asks the server, and whether the bar girl's
// controls appear. A harbour without a bar girl still asks as long as the discovered harbours are
// unknown, but shows no controls.
TEST_F(BargirlSpriteTest, ShowByHarbour) {
    struct Case {
        const char* name;
        std::uint32_t bargirl;
        bool discovered;  // discoverHarborsVO set
        // sends means at least one request went out during show; controls covers the drink button,
        // the hearts and whether a reply's talk is accepted.
        bool sends, controls;
    };
    const Case cases[] = {
        {"her harbour", 1, true, true, true},
        {"no bar girl, discovery known", 0, true, false, false},
        {"no bar girl, discovery unknown", 0, false, true, false},
    };
    for (const Case& c : cases) {
        // Cleared before shown(), because the request under test is sent by show itself.
        sent.clear();
        stand(3, c.bargirl);
        // A null record means the discovered harbours have not been received. An empty record
        // already counts as known.
        main->discoverHarborsVO(c.discovered ? rt::make<game::vo::discover::DiscoverHarborsVO>() : nullptr);
        shown();
        EXPECT_EQ(!sent.empty(), c.sends) << c.name;
        EXPECT_EQ(view->toDrinkBtn->visible(), c.controls) << c.name;
        EXPECT_EQ(view->heartContainer()->visible(), c.controls) << c.name;
        // The same reply comes in for each case. Without a bar girl at this harbour the talk has
        // to stay empty, even in the case where show did send a request.
        girl(R"({"name": "Rosa", "favor": 5, "favor_level": 1, "talk": "Hello"})");
        EXPECT_EQ(view->talkText()->currentText().isEmpty(), !c.controls) << c.name;
        // Stops this view from following the model before the next case makes its own.
        view->hide();
    }
    // Hidden, the view follows nothing.
    girl(R"({"name": "Rosa", "favor": 5, "favor_level": 1, "talk": "Again"})");
    EXPECT_TRUE(view->talkText()->currentText().isEmpty());
    // The gamble button follows the feature and sails for the gambling harbour.
    open({}, {});
    // The feature is changed before a new view is made, so its button is judged from a fresh show
    // in both settings.
    shown();
    EXPECT_FALSE(view->gambleBtn->visible());
    open({FN::FeatureName::INN_GAMBLE}, {});
    shown();
    EXPECT_TRUE(view->gambleBtn->visible());
    view->gambleBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ASSERT_EQ(ui->calls("showNavigate").size(), 1u);
    // Tests for a beginning, not for any occurrence: the recorded call has to start with harbour 6
    // and its separator, so "16|" would fail.
    EXPECT_EQ(ui->calls("showNavigate")[0].rfind("6|", 0), 0u) << ui->calls("showNavigate")[0];
}

// The levels rise through the table so that the level 3 tip is the last one set; the later checks
// for a kept tip depend on that.
TEST_F(BargirlSpriteTest, HeartsAndFavourTip) {
    struct Case {
        std::uint32_t level;
        std::vector<double> xs;
        const char* tip;
    };
    // The tip's title comes from the level's place in the underscore list: level 3 takes the third
    // part, "Darling".
    const Case cases[] = {
        {1, {0}, "Favour 40(Stranger)\n Rare 1"},
        {2, {0, 20}, "Favour 40(Friend)\n Rare 2!"},
        {3, {0, 20, 40}, "Favour 40(Darling)\n Rare 3!"},
    };
    shown();
    for (const Case& c : cases) {
        girl(R"({"name": "Rosa", "favor": 40, "favor_level": )" + std::to_string(c.level) +
             R"(, "talk": "Hi", "drink_coins": 100, "gift_golds": 8})");
        // The whole row is compared, so hearts left from the previous level would show: going from
        // level 1 to level 2 has to give two hearts, not three.
        EXPECT_EQ(heartXs(), c.xs) << c.level;
        EXPECT_EQ(tip(view->heartContainer()), c.tip) << c.level;
    }
    // The first slot is filled with the price and its unit, 100 and " coins"; the second with the
    // kind of payment, 1 for coins here and 2 for gold below.
    EXPECT_EQ(tip(view->toDrinkBtn), "Costs 100 coins (kind 1)");
    EXPECT_EQ(tip(view->toGiftBtn), "Costs 8 gold (kind 2)");
    // The same 8 as in the gift tip, held as a number for the payment prompt.
    EXPECT_EQ(view->payPanelGold(), 8);
    // A level without its record draws the hearts and keeps the last tip.
    girl(R"({"name": "Rosa", "favor": 41, "favor_level": 4, "talk": "Hi"})");
    // The hearts depend on the level number and not on finding its record.
    EXPECT_EQ(heartXs().size(), 4u);
    // A level past the row's room, -1 (read as 4294967295) among them, fills the row.
    for (const auto& [level, hearts] : std::vector<std::pair<std::int64_t, std::size_t>>{{-1, 10}, {0, 0}, {10, 10}, {2147483648, 10}}) {
        // 2147483648 is one more than a signed 32-bit number can hold, so reading the level as
        // signed would turn it negative and draw nothing. The row is expected to stop at 10 for
        // it, as it does for 4294967295. Level 10 fills the row exactly and level 0 empties it.
        girl(R"({"name": "Rosa", "favor": 41, "favor_level": )" + std::to_string(level) + R"(, "talk": "Hi"})");
        EXPECT_EQ(heartXs().size(), hearts) << level;
    }
    // None of the levels since the table has a record, so both the title and the favour of 40 are
    // still those of level 3, although the replies said 41.
    EXPECT_EQ(tip(view->heartContainer()), "Favour 40(Darling)\n Rare 3!");
}

// A bar girl whose reply leaves out her name (or gives it as null or empty) has no portrait, the
// last one's gone; her hearts, her favour tip and her buttons' tips show as with a name.
TEST_F(BargirlSpriteTest, WithoutANameOnlyThePortraitIsMissing) {
    struct Case {
        const char* name;
        const char* member;  // the reply's "name" member with its comma, or nothing
    };
    // One view serves all three cases, since the point is what remains from the bar girl before.
    shown();
    for (const Case& c : {Case{"left out", ""}, Case{"null", R"("name": null, )"}, Case{"empty", R"("name": "", )"}}) {
        SCOPED_TRACE(c.name);
        // Rosa is set again in every round. Without that, the empty portrait of one round could
        // pass for the result of the next.
        girl(R"({"name": "Rosa", "favor": 5, "favor_level": 1, "talk": "Hi"})");
        // The picture's file name is the name in small letters: "Rosa" asks for rosa.png.
        ASSERT_NE(view->girlImgLoad()->url().indexOf(u"rosa.png"), -1) << view->girlImgLoad()->url().toUtf8();
        // The member brings its own comma and goes in right after the brace, so the case that
        // leaves it out still gives valid JSON.
        girl(std::string("{") + c.member +
             R"("favor": 40, "favor_level": 2, "talk": "Hi", "drink_coins": 100, "gift_golds": 8})");
        EXPECT_EQ(view->girlImgLoad()->url().toUtf8(), "") << "no portrait";
        // Rosa had level 1 and this reply has level 2, so two hearts prove that the rest of the
        // nameless reply was taken in.
        EXPECT_EQ(heartXs(), (std::vector<double>{0, 20}));
        EXPECT_EQ(tip(view->heartContainer()), "Favour 40(Friend)\n Rare 2!");
        EXPECT_EQ(tip(view->toDrinkBtn), "Costs 100 coins (kind 1)");
        EXPECT_EQ(tip(view->toGiftBtn), "Costs 8 gold (kind 2)");
        EXPECT_TRUE(view->heartContainer()->visible() && view->toDrinkBtn->visible());
    }
}

// A click is decided by the reply's target as well as by the link's key, so the steps change the
// target and then send keys. The recorded ui calls pile up through the test, and each expected
// count includes the earlier ones.
TEST_F(BargirlSpriteTest, TalkAndItsLinks) {
    shown();
    // Collects the short messages shown to the player from here on.
    testsupport::FeedbackLog feedback;
    // A sought harbour: one link with its id, the harbour button instead of drink and gift.
    girl(R"({"name": "Rosa", "favor_level": 1, "talk": "Seek <b>it</b><img src='x'/>",
             "target": {"harbor_id": 12, "category": "HARBOR"}})");
    // Compares the beginning alone: the link opens with the harbour's id and the bold markup
    // survives. The picture's removal is checked separately.
    EXPECT_EQ(view->talkText()->currentText().toUtf8().rfind("<a href='event:12'>Seek <b>it</b>", 0), 0u)
        << view->talkText()->currentText().toUtf8();
    EXPECT_EQ(view->talkText()->currentText().toUtf8().find("img"), std::string::npos);
    EXPECT_TRUE(view->talkText()->underline());
    EXPECT_TRUE(view->toHarborBtn->visible());
    EXPECT_FALSE(view->toDrinkBtn->visible());
    EXPECT_FALSE(view->coinsToken->visible());
    // Harbour 12 is not among the player's harbours 3 and 6, so he gets the message and no voyage
    // starts.
    link("12");
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:Not discovered|"}));
    EXPECT_EQ(ui->count("showNavigate"), 0);
    // The harbour button goes the same way.
    girl(R"({"name": "Rosa", "favor_level": 1, "talk": "Seek", "target": {"harbor_id": 6, "category": "HARBOR"}})");
    // Harbour 6 is known, so the button sails, where 12 would have given the message.
    view->toHarborBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(ui->calls("showNavigate").size(), 1u);
    // A discovered harbour sails; the current one opens discovery.
    link("6");
    // Two in all: one from the harbour button and one from this link.
    EXPECT_EQ(ui->calls("showNavigate").size(), 2u);
    EXPECT_TRUE(game::common::Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR());
    link("3");
    // The recorded argument tells the two ways into discovery apart: "false" for the current
    // harbour, "true" for a discovery item, which comes with its map.
    EXPECT_EQ(ui->calls("showDiscover"), (std::vector<std::string>{"false"}));

    // A discovery item: underlined, "#", discovery with its map and no tip.
    feedback.lines.clear();
    // The target has a category but no harbour id, so the link's key is "#" instead of a number.
    girl(R"({"name": "Rosa", "favor_level": 1, "talk": "A relic", "target": {"category": "STUFF"}})");
    EXPECT_EQ(view->talkText()->currentText().toUtf8(), "<a href='event:#'>A relic</a>");
    EXPECT_TRUE(view->talkText()->underline());
    EXPECT_TRUE(view->toDrinkBtn->visible());
    EXPECT_FALSE(view->toHarborBtn->visible());
    link("#");
    EXPECT_EQ(ui->calls("showDiscover"), (std::vector<std::string>{"false", "true"}));
    EXPECT_TRUE(feedback.lines.empty());
    // No target: no underline, a click does nothing.
    girl(R"({"name": "Rosa", "favor_level": 1, "talk": "Drink?"})");
    EXPECT_FALSE(view->talkText()->underline());
    // The same key that opened discovery a moment ago. Without a target it must do nothing, so a
    // target kept from the previous reply would show here.
    link("#");
    EXPECT_EQ(ui->calls("showDiscover").size(), 2u);
    EXPECT_TRUE(feedback.lines.empty());
}

// A player link has the form showRole@id|name. The kind must match exactly, the rest must split
// into two parts, and the id must be another real player's.
TEST_F(BargirlSpriteTest, PlayerLinks) {
    struct Case {
        const char* link;
        const char* opens;  // the user id asked for, or "" for nothing
    };
    const Case cases[] = {
        {"showRole@12|Bob", "12"},
        {"showRole@u42|Me", ""},      // the player himself
        {"showRole@0|Nobody", ""},    // no user
        {"showRole@12|Bob|x", ""},    // three parts
        {"showRole@12", ""},          // one part
        {"xshowRole@12|Bob", ""},     // another kind that contains the word
        {"showRoles@12|Bob", ""},
        {"showInformation@12|Bob", ""},
    };
    shown();
    // A line without a target keeps the links it came with, so the player link must still be found
    // whole in the text.
    girl(R"({"name": "Rosa", "favor_level": 1, "talk": "<a href='event:showRole@12|Bob'>Bob</a> was here"})");
    EXPECT_NE(view->talkText()->currentText().toUtf8().find("event:showRole@12|Bob"), std::string::npos);
    for (const Case& c : cases) {
        // A new watch for each case, so an id asked for by one link can't be counted for the next.
        testsupport::ProfileWatch profiles;
        link(c.link);
        // The first character decides: an empty string means that no profile may be asked for,
        // anything else is the one id expected.
        EXPECT_EQ(profiles.asked(), *c.opens ? std::vector<std::string>{c.opens} : std::vector<std::string>{}) << c.link;
    }
    // None of the links, good or malformed, may be taken for a harbour or a discovery key.
    EXPECT_EQ(ui->count("showNavigate") + ui->count("showDiscover"), 0);
}

// Steps from an empty ranking to a filled one and back, because the notice and the rows follow
// different rules when the ranks run out.
TEST_F(BargirlSpriteTest, Ranking) {
    shown();
    girl(R"({"name": "Rosa", "favor_level": 1, "talk": "Hi", "ranks": []})");
    EXPECT_TRUE(view->noManTxt->visible());
    EXPECT_EQ(view->noManTxt->text().toUtf8(), "Nobody yet");
    girl(R"({"name": "Rosa", "favor_level": 1, "talk": "Hi", "ranks": [
              {"rank": 1, "favor": 90, "role": {"uid": 1, "nickname": "A"}},
              {"rank": 2, "favor": 80},
              {"rank": 3, "favor": 70, "role": {"uid": 3, "nickname": "C"}}]})");
    EXPECT_FALSE(view->noManTxt->visible());
    // Stops the test here if no list was set, since the next line reads through it.
    ASSERT_TRUE(view->roleList()->data());
    EXPECT_EQ(view->roleList()->data()->length(), 2);  // the row without its player is left out
    // An empty ranking shows the notice and keeps the rows.
    girl(R"({"name": "Rosa", "favor_level": 1, "talk": "Hi", "ranks": []})");
    EXPECT_TRUE(view->noManTxt->visible());
    EXPECT_EQ(view->roleList()->data()->length(), 2);
    // The reward text opens the one reward panel.
    view->rankRwordInfo->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(game::module::inn::FavoriteRewardInfoPanel::existing());
}

// The style depends on the limit of 60 seconds: 65 left is above it and gives style 3, 59 is below
// it and gives style 2.
TEST_F(BargirlSpriteTest, DrinkCountDown) {
    shown();
    girl(R"({"name": "Rosa", "favor_level": 1, "talk": "Hi"})");
    drink(65, 60, 2);
    drink(65, 60, 2);  // a second value with time left: still one listener
    EXPECT_EQ(view->coinsToken->text().toUtf8(), "2/5");
    EXPECT_EQ(view->cdText->text(), u"Again in " + game::utils::GameFormat::getTimeStringBySecond(65));
    EXPECT_EQ(view->cdStyle(), 3);
    EXPECT_TRUE(view->clearCDBtn->visible());
    advance(6000);
    // From 65, six seconds leave 59. With a second listener each second would count twice and
    // leave 53.
    EXPECT_EQ(view->drinkTime(), 59);  // one tick a second, not two
    EXPECT_EQ(view->cdStyle(), 2);
    // The remaining 59 seconds, which makes 65 in all and brings the count exactly to its end.
    advance(59000);
    EXPECT_EQ(view->drinkTime(), 0);
    EXPECT_TRUE(view->cdText->text().isEmpty());
    EXPECT_FALSE(view->clearCDBtn->visible());
    // A value without time left stops the count-down.
    drink(0, 60, 1);
    advance(3000);
    // Still 0 after three more seconds, so nothing goes on counting below the end.
    EXPECT_EQ(view->drinkTime(), 0);
    // Looks the listener up by the key the view registers it under, which shows that it was
    // removed and is not just idle.
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(BargirlSprite::getDrinkKey()));
    // Gift tokens.
    auto gift = rt::make<CoolDownSimpleVO>();
    gift->tokens = 1;
    gift->token_total = 3;
    // The gift has a record of its own and carries no time here; its tokens go to the gold text,
    // apart from the drink's.
    game::model::MainModelLocator::getInstance()->coolDown->bargirlGift(gift);
    EXPECT_EQ(view->goldToken->text().toUtf8(), "1/3");
}

// A drink is requested at once, a gift after the player has agreed to the price.
TEST_F(BargirlSpriteTest, DrinkAndGiftRequests) {
    shown();
    // Drops the request that show sent, leaving the list to the drink and the gift.
    sent.clear();
    girl(R"({"name": "Rosa", "favor_level": 1, "talk": "Hi", "drink_coins": 100, "gift_golds": 8})");
    // With no time left the drink goes out as a plain request, without the "/auto" part.
    drink(0, 60, 2);
    view->toDrinkBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(sent, (std::vector<std::string>{"girl_bribe/coins"}));
    view->toGiftBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(sent.size(), 1u) << "the gift waits for the payment prompt";
    // The click on the gift button made the prompt, so it is fetched here and not created by the
    // test.
    const auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay);
    // Time moves by hand in these tests, so the prompt gets its second before it is read and
    // clicked.
    advance(1000);
    EXPECT_EQ(pay->infoText->htmlText().toUtf8(), "Costs 8 gold (kind 2)");
    // Goes through the input driver, unlike the events dispatched on the buttons above, so the
    // prompt's button is pressed as a pointer would press it.
    input().clickOn(*pay->okBtn);
    advance(1000);
    // The whole list is compared, so a gift sent twice or a second drink would fail.
    EXPECT_EQ(sent, (std::vector<std::string>{"girl_bribe/coins", "girl_bribe/gold"}));
}

TEST_F(BargirlSpriteTest, DroppedWhileCounting) {
    shown();
    drink(30, 60, 1);
    // Hiding, leaving the stage and clearing the member give up the view step by step, while 27 of
    // the 30 seconds would still be to come after the wait below.
    view->hide();
    stage()->removeChild(view);
    view = nullptr;
    advance(3000);
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(BargirlSprite::getDrinkKey()));
}

}  // namespace
