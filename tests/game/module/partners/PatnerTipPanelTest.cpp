// The officer card and its radar chart: the title with the post, the stars, the attribute lines
// with the trained bonus and the strongest abilities, the skill block, the description and
// source, the widths of both layouts, the battle form, the tap form, the chat's binding to the
// selected officer, officers without their attribute sets, and a card destroyed with its layout
// pass pending. The radar: values to radii, its centre, and what it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/Radar.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"
#include "support/SeenViews.h"

using game::module::partners::PatnerTipPanel;
using game::module::partners::Radar;
using game::vo::inn::RecruitPartnerSimpleVO;
using game::vo::partners::PartnerAttributesVO;
using game::vo::partners::PartnerSimpleVO;

// Fills one officer card from small JSON records and reads back its text, colours, positions and
// visibility. The fixture installs symbols, styles, texts, the layout and the captain feature;
// each test then calls make() and passes records to the card. An officer given to setData has its
// text at once and its widths and heights on the next turn, so those checks come after advance(1),
// while a kind given to setBaseData is laid out within the call. The card's radar is reached
// through the card in one test, and the last two tests build Radar directly, without the fixture.
// The assertion here is settled at compile time.
static_assert(ClosedSingleton<PatnerTipPanel>);

namespace {

// The text boxes that take part in the width checks have autoSize "none" and set widths, so the
// expected numbers do not hang on font metrics. The skill text and its line carry no y because the
// card places them. The description sits inside bitIcon, so it moves and hides together with the
// attribute lines.
const char16_t* kLayout = uR"(<GameUI><partnerTipPanel>
    <displayObject view="Line" name="tipLine" property='{"x": 5, "y": 60, "height": 2}'/>
    <displayObject view="Line" name="skillTipLine" property='{"x": 5, "height": 2}'/>
    <text name="titleText" property='{"x": 10, "y": 10, "autoSize": "none", "width": 100, "height": 20}'/>
    <text name="suitText" property='{"x": 10, "y": 34, "autoSize": "none", "width": 120, "height": 20}'/>
    <text name="skillEffectText" property='{"x": 10, "multiline": true, "autoSize": "none", "width": 200, "height": 40}'/>
    <bitIcon initY="70" property='{"x": 0, "y": 0}'>
      <text name="leadershipText" property='{"x": 60, "y": 90}'/>
      <text name="knowledgeText" property='{"x": 60, "y": 110}'/>
      <text name="insightText" property='{"x": 60, "y": 130}'/>
      <text name="fencingText" property='{"x": 60, "y": 150}'/>
      <text name="introductionText" property='{"x": 10, "y": 260, "autoSize": "none", "width": 200, "height": 30}'/>
    </bitIcon>
    <starContainer starView="Star" property='{"x": 70, "y": 36}'/>
  </partnerTipPanel></GameUI>)";

class PatnerTipPanelTest : public UiFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the build form, stage and symbols below are put
        // on top of it.
        UiFixture::SetUp();
        web();
        setStageSize(1000, 600);
        defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]},
                          {"name": "Line", "kind": "MovieClip", "bounds": [0, 0, 100, 2]},
                          {"name": "Star", "kind": "MovieClip", "bounds": [0, 0, 20, 20]},
                          {"name": "CloseSkin", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]}])");
        setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
        setStyle("appSingleWindow", R"({"closeBtn": {"view": "CloseSkin"}})");
        // Two families of attribute names are kept apart on purpose: "Leadership" and its like are
        // matched against the strongest abilities, while "Lead", "Know", "Sight" and "Fence" are
        // used in requirement lines. Different words let a test tell which family the card used.
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"610051", "Gunner"}, {"610023", "Drive"}, {"610024", "Leadership"}, {"610025", "Knowledge"},
                 {"610026", "Insight"}, {"610027", "Fencing"}, {"610028", "Arithmetic"}, {"610039", "Suits: {0}"},
                 {"380001", "Skill:"}, {"610088", " (asleep)"}, {"610092", ""}, {"710123", "Found at "},
                 {"610087", "{0} {1}"}, {"610014", "Lead"}, {"610015", "Know"}, {"610016", "Sight"},
                 {"610017", "Fence"}, {"610108", "Total"}})
            setText(id, text);
        // The layout has to be in place before a test calls make().
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(kLayout);
        captain(true);
    }
    // Kept out of SetUp so that a test can change the environment first, as the tap form test does
    // by calling app() before it.
    void make() { card = PatnerTipPanel::getInstance(); }
    // Replaces the whole list of shown features, so passing false leaves it empty rather than
    // removing one entry. A test that hides the feature calls it again with true to go on with the
    // skill block available.
    static void captain(bool shown) {
        auto shows = rt::make<rt::Array>();
        if (shown) shows->push(rt::Value(game::module::feature::FeatureName::FLEET_CAPTAIN));
        game::model::FeatureModelLocator::getInstance()->shows = shows;
    }
    // The extra fields are pasted in after the defaults, so a key given twice must resolve to its
    // last value. An added "job_id":3 thus overrides the 0 above, and an added "base" replaces the
    // whole object, not just the attributes it names. The default leadership of 30 trained to 42
    // gives the bonus of 12 that the attribute test expects.
    static rt::Ref<PartnerSimpleVO> officer(const std::string& more = "") {
        return PartnerSimpleVO::getInstanceByObject(testsupport::json(
            R"({"role_partner_id":"p1","title":"Anna","rare":3,"header":"h1","job_id":0,
                "base":{"leadership":30,"knowledge":20,"insight":10,"fencing":5},
                "attributes":{"leadership":42,"knowledge":20,"insight":10,"fencing":5})" +
            more + "}"));
    }
    // A kind carries base values but no trained set, so no bonus can appear on its lines. Extra
    // fields override the defaults in the same way as for an officer.
    static rt::Ref<RecruitPartnerSimpleVO> kind(const std::string& more = "") {
        return RecruitPartnerSimpleVO::getInstanceByObject(testsupport::json(
            R"({"candidate_id":"c1","title":"Bo","rare":2,"header":"h2","base":{"leadership":30,"knowledge":20,"insight":10,"fencing":5})" +
            more + "}"));
    }
    // Returns the markup rather than the plain text, so colours inside a line and escaped
    // characters can be compared.
    std::string html(const rt::Ref<game::display::GameTextField>& f) const { return f->htmlText().toUtf8(); }

    // A strong reference: the test that destroys the card has to release this one as well as the
    // singleton's.
    rt::Ref<PatnerTipPanel> card;
};

TEST_F(PatnerTipPanelTest, TheTitleCarriesThePostAndTheQualityColour) {
    make();
    struct Case {
        std::uint32_t job;
        const char* title;
    };
    // Post 0 means no post and 9 has no title here; both must leave the bare name, without empty
    // brackets. Post 3 comes first, so its title also has to disappear again.
    for (const Case& c : {Case{3, "Anna(Gunner)"}, Case{0, "Anna"}, Case{9, "Anna"}}) {
        SCOPED_TRACE(c.job);
        card->setData(officer(R"(,"job_id":)" + std::to_string(c.job)));
        EXPECT_EQ(html(card->titleText), c.title);
    }
    // The item quality colours: quality 1 is white here.
    card->setData(officer(R"(,"rare":1)"));
    EXPECT_EQ(card->titleText->textColor(), 0xFFFFFFu);
    card->setData(officer(R"(,"rare":4)"));
    EXPECT_EQ(card->titleText->textColor(), 0xCD91FFu);
    // A name is text, not markup.
    card->setData(officer(R"(,"title":"<b>A&B</b>")"));
    EXPECT_EQ(html(card->titleText), "&lt;b&gt;A&amp;B&lt;/b&gt;");
}

TEST_F(PatnerTipPanelTest, OneStarPerQualityStep) {
    make();
    struct Case {
        std::uint32_t rare;
        std::vector<double> xs;
    };
    // Each star is 20 wide with a gap of 5, hence the step of 25. The order matters: going from 5
    // to 2 shows that the stars of the previous officer are removed. The huge value fits an
    // unsigned 32-bit number but not a signed one, and must stop at ten stars, the last at 9 * 25
    // = 225.
    for (const Case& c : {Case{0, {}}, Case{5, {0, 25, 50, 75, 100}}, Case{2, {0, 25}},
                          Case{4000000000u, {0, 25, 50, 75, 100, 125, 150, 175, 200, 225}}}) {
        SCOPED_TRACE(c.rare);
        card->setData(officer(R"(,"rare":)" + std::to_string(c.rare)));
        std::vector<double> xs;
        for (int i = 0; i < card->starContainer()->numChildren(); ++i) xs.push_back(card->starContainer()->getChildAt(i)->x());
        EXPECT_EQ(xs, c.xs);
    }
}

TEST_F(PatnerTipPanelTest, AttributeLinesShowTheTrainedBonusAndTheStrongestInRed) {
    make();
    // 42 trained minus 30 base gives 12. The leading space belongs to the bonus, so it remains
    // even where no base value stands before it.
    const std::string bonus = " <font color='#0cffe5'>+ 12</font>";
    struct Case {
        const char* name;
        std::string more;
        std::string leadership;
        std::string knowledge;
    };
    // A bonus appears only when the trained value is above the base: 42 over 30 gives 12, while 30
    // and 25 give nothing. An ability counts as strongest through either its display text or its
    // upper-case key. The number 7 in the list checks that an entry that is not a string is passed
    // over. With a base of 0 the red markup is left out too, so no empty font tag is produced.
    const Case cases[] = {
        {"plain", "", "30" + bonus, "20"},
        {"no gain", R"(,"attributes":{"leadership":30,"knowledge":20})", "30", "20"},
        {"a lowered value shows no bonus", R"(,"attributes":{"leadership":25,"knowledge":20})", "30", "20"},
        {"leadership by its text", R"(,"suitable":{"strongest_ability":["Leadership"]})",
         "<font color='#ff1e00'>30</font>" + bonus, "20"},
        {"leadership by its key, knowledge by its text",
         R"(,"suitable":{"strongest_ability":["LEADERSHIP","Knowledge"]})", "<font color='#ff1e00'>30</font>" + bonus,
         "<font color='#ff1e00'>20</font>"},
        {"the texts that mark nothing", R"(,"suitable":{"strongest_ability":["Drive","Arithmetic",7]})", "30" + bonus,
         "20"},
        {"a base of 0 shows only the bonus",
         R"(,"base":{"leadership":0},"attributes":{"leadership":12},"suitable":{"strongest_ability":["Leadership"]})",
         bonus, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card->setData(officer(c.more));
        EXPECT_EQ(html(card->leadershipText), c.leadership);
        // That row replaces both attribute sets with ones that hold leadership alone, so its
        // knowledge line is not compared.
        if (std::string(c.name) != "a base of 0 shows only the bonus") {
            EXPECT_EQ(html(card->knowledgeText), c.knowledge);
        }
    }
    // A kind: its base values, and a strongest ability turns its whole line red.
    card->setBaseData(kind(R"(,"suitable":{"strongest_ability":["Insight"]})"));
    EXPECT_EQ(card->insightText->text(), u"10");
    // For a kind the red is the colour of the field itself, not markup inside the text as for an
    // officer. It therefore outlives a change of text and has to be reset for the next kind.
    EXPECT_EQ(card->insightText->textColor(), 0xFF1E00u);
    EXPECT_NE(card->leadershipText->textColor(), 0xFF1E00u);
    card->setBaseData(kind());
    EXPECT_NE(card->insightText->textColor(), 0xFF1E00u) << "the next kind starts plain";
}

TEST_F(PatnerTipPanelTest, TheSkillBlockNeedsASkillAndTheCaptainFeature) {
    make();
    // The same colour tag appears twice so that the expected text can show that only its first
    // occurrence is changed, from #0b7200 to #00fe00.
    const std::string effects =
        R"(,"magic":"Broadside","magic_intro":"Twice.","effects":[{"title":"<font color='#0b7200'>+5</font> <font color='#0b7200'>x</font>"}])";
    card->setData(officer(effects));
    ASSERT_TRUE(card->skillEffectText->visible());
    EXPECT_TRUE(card->skillTipLine->visible());
    EXPECT_EQ(html(card->skillEffectText),
              "Skill: <font color='#708499'><b>Broadside</b></font> (asleep)\nTwice.\n"
              "<font color='#00fe00'>+5</font> <font color='#0b7200'>x</font>");
    // The lower block is pushed down by exactly the height of the skill text, which makes room for
    // it above the attribute lines.
    EXPECT_EQ(card->bitIcon()->y(), card->skillEffectText->height());
    // 70 is the initY given on bitIcon in the layout; the line is placed 5 from there, at 75.
    EXPECT_EQ(card->skillEffectText->y(), 70);
    EXPECT_EQ(card->skillTipLine->y(), 75);
    // A superman: the gold name, no sleep text, no requirements.
    card->setData(officer(effects + R"(,"is_superman":true,"superman_requires":{"sum":3})"));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this string. What follows "Twice." is not compared.
    EXPECT_EQ(html(card->skillEffectText).rfind("Skill: <font color='#d2ba6b'><b>Broadside</b></font>\nTwice.", 0), 0u);
    // The requirements of one not yet passed.
    card->setData(officer(R"(,"magic":"M","superman_requires":{"fencing":2})"));
    // The requirement line combines the short attribute name, the officer's own fencing of 5 and
    // the required 2. With no magic_intro or effects in the record, it comes straight after the
    // heading, with no blank lines between.
    EXPECT_EQ(html(card->skillEffectText), "Skill: <font color='#708499'><b>M</b></font> (asleep)\nFence 5 + 2");

    for (const auto& [name, more, shown] : std::vector<std::tuple<const char*, std::string, bool>>{
             {"no magic", R"(,"magic":"")", true}, {"magic absent", "", true}, {"captain feature hidden", effects, false}}) {
        SCOPED_TRACE(name);
        // Set before setData, because the card decides on the skill block while it is being
        // filled. Only the last row hides the feature, and it has a full skill, so the feature
        // alone accounts for the missing block.
        captain(shown);
        card->setData(officer(more));
        EXPECT_FALSE(card->skillEffectText->visible());
        EXPECT_FALSE(card->skillTipLine->visible());
        // Without a skill block the lower block has to go back to the top, not stay where the last
        // skilled officer left it.
        EXPECT_EQ(card->bitIcon()->y(), 0);
        captain(true);
    }
}

TEST_F(PatnerTipPanelTest, DescriptionAndSourceAndTheSuitablePosts) {
    make();
    struct Case {
        const char* more;
        const char* text;
    };
    // The line break belongs to the pair: it is written only when both description and source have
    // text, so a lone source does not start with an empty line. The description is escaped like
    // the name, whereas the source line is wrapped in the card's own colour tag.
    const Case cases[] = {
        {R"(,"introduction":"Brave.","source":"Inn")", "Brave.\n<font color='#dfcc94'>Found at Inn</font>"},
        {R"(,"introduction":"","source":"Inn")", "<font color='#dfcc94'>Found at Inn</font>"},
        {R"(,"introduction":"Brave.")", "Brave."},
        {R"(,"introduction":"a<b")", "a&lt;b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.more);
        card->setData(officer(c.more));
        EXPECT_EQ(html(card->introductionText), c.text);
    }
    card->setData(officer(R"(,"suitable":{"suitable_job":[{"title":"Helm"},{"title":"Guns"}]})"));
    EXPECT_EQ(card->suitText->text(), u"Suits: Helm | Guns");
    card->setData(officer());
    EXPECT_EQ(card->suitText->text(), u"") << "the previous officer's posts go";
}

TEST_F(PatnerTipPanelTest, TheWidthsFollowTheWidestTextAndTheBattleFormDropsTheLowerBlock) {
    make();
    card->setData(officer());
    // Runs the layout pass that setData left for the next turn; the sizes below are not settled
    // before it.
    advance(1);
    // The background is 20 wider than the text area: 260 + 20 = 280. The divider is 10 narrower
    // than the background, and the portrait stands at 215.
    EXPECT_EQ(card->bg()->width(), 280);
    EXPECT_EQ(card->introductionText->width(), 260);
    EXPECT_EQ(card->tipLine->width(), 270);
    EXPECT_EQ(card->header()->x(), 215);
    const double normalHeight = card->bg()->height();
    // 260 is the description's y in the layout, and bitIcon is at 0 because this officer has no
    // skill. The last 10 is the bottom margin, and the sum is cut to a whole number.
    EXPECT_EQ(normalHeight, std::trunc(260 + card->introductionText->height() + 10));

    // A title of 300 is now wider than the 260 used before, so it decides the width: 300 + 20 =
    // 320. Calling the handler directly runs the layout without waiting for a turn.
    card->titleText->setWidth(300);
    card->initFightHandler();
    EXPECT_EQ(card->bg()->width(), 320);
    EXPECT_EQ(card->introductionText->width(), 300);

    // The battle form: laid out at once for a kind, the lower block and the description hidden.
    card->titleText->setWidth(100);
    // The flag is raised only around the call. For a kind that is enough, since its layout runs
    // inside setBaseData and reads the flag there.
    card->isFight = true;
    card->setBaseData(kind(R"(,"magic":"Broadside")"));
    card->isFight = false;
    EXPECT_FALSE(card->bitIcon()->visible());
    EXPECT_FALSE(card->introductionText->visible());
    // With the lower block hidden, the card ends 10 below the skill text instead of below the
    // description.
    EXPECT_EQ(card->bg()->height(), std::trunc(card->skillEffectText->y() + card->skillEffectText->height() + 10));
    // An officer's pass comes on the next turn, when the battle screen is done: the normal layout.
    card->isFight = true;
    // The same raised flag has no effect on an officer: the pass runs a turn later, when the flag
    // is already down, so the hidden block comes back in the normal layout.
    card->setData(officer());
    card->isFight = false;
    EXPECT_FALSE(card->bitIcon()->visible()) << "until the pass";
    advance(1);
    EXPECT_TRUE(card->bitIcon()->visible());
    EXPECT_TRUE(card->introductionText->visible());
}

TEST_F(PatnerTipPanelTest, WithoutItsAttributeSetsAnOfficerShowsNoRadarAndNoLines) {
    make();
    card->setData(officer());
    ASSERT_TRUE(card->radar());
    // Holding the shape keeps it alive after the card drops its radar, so its parent can still be
    // asked for below.
    auto first = card->radar()->shape();
    // Index 0 draws first, which keeps the attribute texts on top of the chart.
    EXPECT_EQ(card->bitIcon()->getChildAt(0), first) << "the radar at the bottom of the lower block";
    for (const char* more : {R"(,"attributes":null)", R"(,"base":null)"}) {
        SCOPED_TRACE(more);
        // Built without the officer() defaults: each row gives one attribute set as null and
        // leaves the other out, so both the null and the absent form are covered.
        auto o = PartnerSimpleVO::getInstanceByObject(testsupport::json(R"({"role_partner_id":"p2","title":"Cy")" +
                                                                        std::string(more) + "}"));
        card->setData(o);
        EXPECT_FALSE(card->radar());
        EXPECT_EQ(html(card->leadershipText), "");
        EXPECT_FALSE(first->parent()) << "the previous chart goes";
    }
    // A default-made kind has no base set to draw from; it must not fail or keep an earlier chart.
    card->setBaseData(rt::make<RecruitPartnerSimpleVO>());
    EXPECT_FALSE(card->radar());
    // Nothing for none: the officer shown stays.
    card->setData(officer());
    const auto before = testsupport::officerCard();
    ASSERT_TRUE(before.shown);
    // All three ways of showing an officer or a kind ignore null. They neither hide the card nor
    // clear it, and the tap entry does not bring up its close button either.
    card->setData(nullptr);
    card->selectChangeApp(nullptr);
    card->selectBaseChange(nullptr);
    const auto after = testsupport::officerCard();
    EXPECT_TRUE(after.shown);
    EXPECT_EQ(after.title, before.title);
    EXPECT_EQ(after.portrait, before.portrait);
    EXPECT_FALSE(after.closeButton);
}

TEST_F(PatnerTipPanelTest, TheChatBindingFollowsTheSelectionOnlyWhileOn) {
    make();
    auto model = game::model::PartnersModelLocator::getInstance()->partnersVO;
    auto a = officer();
    // This selection is made before the chat binds, so the card must not take it up.
    model->seletePartner(a);
    EXPECT_FALSE(card->currentPartner()) << "paused at first";
    card->chatDisplayInfoBind();
    auto b = officer(R"(,"title":"Bea")");
    model->seletePartner(b);
    EXPECT_EQ(card->currentPartner(), b);
    EXPECT_TRUE(card->isShow());
    EXPECT_EQ(card->titleText->text(), u"Bea");
    // While bound, selecting nobody also counts as a change and clears the card's officer.
    model->seletePartner(nullptr);
    EXPECT_FALSE(card->currentPartner());
    // An officer is selected again first; otherwise currentPartner() would already be null and the
    // check after clearBind() would prove nothing.
    model->seletePartner(a);
    card->clearBind();
    EXPECT_FALSE(card->currentPartner());
    EXPECT_FALSE(card->isShow());
    model->seletePartner(b);
    EXPECT_FALSE(card->currentPartner());
    // Leaves the shared model with no officer selected when the test ends.
    model->seletePartner(nullptr);
}

TEST_F(PatnerTipPanelTest, TheTapFormIsCentredWithTheCloseButton) {
    // The app form has to be chosen before make(), so that the card is created for it.
    app();
    make();
    ASSERT_TRUE(card->closeBtn());
    EXPECT_FALSE(card->closeBtn()->visible());
    card->selectChangeApp(officer());
    EXPECT_TRUE(card->closeBtn()->visible());
    // The button's left edge meets the background's right edge, rounded down to a whole number.
    EXPECT_EQ(card->closeBtn()->x(), std::trunc(card->bg()->width()));
    EXPECT_EQ(card->closeBtn()->y(), 0);
    EXPECT_EQ(card->parent().get(), ui->topLayer.get());
    // Closing fades the card to alpha 0 and leaves its scale at 1, so the next showing starts from
    // full size. The button goes with it and is brought back by the next tap show.
    input().clickOn(*card->closeBtn());
    EXPECT_FALSE(card->closeBtn()->visible());
    EXPECT_EQ(card->alpha(), 0);
    EXPECT_EQ(card->scaleX(), 1);
    card->selectBaseChangeApp(kind());
    EXPECT_TRUE(card->closeBtn()->visible());
    card->setBaseData(kind());
    EXPECT_FALSE(card->closeBtn()->visible()) << "a hover show hides it";
    // In the app build the selection shows the tap form.
    card->selectChange(officer());
    EXPECT_TRUE(card->closeBtn()->visible());
    card->clearBind();
}

TEST_F(PatnerTipPanelTest, ACardDestroyedWithItsPassPendingIsHarmless) {
    make();
    card->setData(officer());
    card->chatDisplayInfoBind();
    // A weak reference does not keep the card alive, so it can tell whether the queued pass or the
    // model's binding still holds it.
    rt::Weak<PatnerTipPanel> gone = card;
    // The display layer, this test and the singleton store each hold the card, and all three have
    // to let go before it can be destroyed.
    if (auto layer = card->parent()) layer->removeChild(card);
    card.reset();
    rt::Singletons::drop<PatnerTipPanel>();
    // Lets the turn of the queued layout pass go by after the card has been released. The
    // selection that follows then fires the event the card was bound to, and the longer wait gives
    // anything later its chance to run.
    advance(10);
    game::model::PartnersModelLocator::getInstance()->partnersVO->seletePartner(officer());
    advance(400);
    EXPECT_TRUE(gone.expired());
}

// ---- the radar --------------------------------------------------------------------------------

rt::Ref<PartnerAttributesVO> attributes(double leadership, double insight, double fencing, double knowledge) {
    // The parameters follow the order in which the radar goes round its corners: leadership,
    // insight, fencing, knowledge. The casts drop any fraction, and the values must not be
    // negative.
    auto a = rt::make<PartnerAttributesVO>();
    a->leadership = static_cast<std::uint32_t>(leadership);
    a->insight = static_cast<std::uint32_t>(insight);
    a->fencing = static_cast<std::uint32_t>(fencing);
    a->knowledge = static_cast<std::uint32_t>(knowledge);
    return a;
}

TEST(RadarTest, ValuesBecomeRadiiCappedAtTheRate) {
    struct Case {
        std::array<double, 4> values;  // leadership, insight, fencing, knowledge
        std::array<double, 4> radii;
    };
    // A radius is value * 70 / 150, rounded to the nearest whole number and capped at 70. So 75
    // gives 35, 1 gives 0.47 and becomes 0, 2 gives 0.93 and becomes 1, 149 gives 69.5 and becomes
    // 70, while 151 and 300 hit the cap.
    const Case cases[] = {
        {{300, 150, 75, 0}, {70, 70, 35, 0}},
        {{1, 2, 149, 151}, {0, 1, 70, 70}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Radar radar(*attributes(c.values[0], c.values[1], c.values[2], c.values[3]));
        radar.checkParam();
        EXPECT_EQ(radar.param().feature, c.radii);
    }
    // A second scaling scales the radii again.
    Radar twice(*attributes(300, 0, 0, 0));
    twice.checkParam();
    // checkParam() overwrites the values with the radii, so it is meant to run once per radar. The
    // second call takes 70 as a value: 70 * 70 / 150 = 32.7, rounded to 33.
    twice.checkParam();
    EXPECT_EQ(twice.param().feature[0], 33);
}

TEST(RadarTest, TheFrameAndThePolygonAreDrawnInOneShapeAtTheCentre) {
    Radar radar(*attributes(300, 150, 75, 0));
    auto shape = radar.main();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->x(), 142);
    EXPECT_EQ(shape->y(), 175);
    // The half turn reverses both axes. The leadership corner, drawn at 0,70 and so downwards in
    // the shape's own coordinates, points up on screen, and insight, drawn to the left, appears on
    // the right.
    EXPECT_EQ(shape->rotation(), 180);
    using Op = rt::Graphics::Op;
    std::vector<std::string> drawn;
    for (const auto& cmd : shape->graphicsRef().commands()) {
        // Rounding removes the tiny remainders that corner calculations can leave in place of 0.
        // The lambda reads the arguments only when called, so commands without coordinates never
        // touch them.
        auto xy = [&] {
            return std::to_string(static_cast<int>(std::lround(cmd.args[0]))) + "," +
                   std::to_string(static_cast<int>(std::lround(cmd.args[1])));
        };
        switch (cmd.op) {
            case Op::LineStyle: drawn.push_back("line " + std::to_string(cmd.color)); break;
            case Op::BeginFill: drawn.push_back("fill " + std::to_string(cmd.color)); break;
            case Op::EndFill: drawn.push_back("end"); break;
            case Op::MoveTo: drawn.push_back("M" + xy()); break;
            case Op::LineTo: drawn.push_back("L" + xy()); break;
            // An unexpected drawing command becomes a mark that matches nothing in the list, so it
            // fails the comparison instead of being skipped.
            default: drawn.push_back("?"); break;
        }
    }
    const std::string frame = std::to_string(0xE8B426u), fill = std::to_string(0xC97016u);
    // Every corner follows one pattern: a line to the next corner, a line back to the centre, then
    // a move to that corner, which yields both the outline and the spokes. A value of 0 puts its
    // corner on the centre, which explains the repeated "L0,0". The fill opens before the first
    // value line and closes after the last.
    EXPECT_EQ(drawn, (std::vector<std::string>{
                         // the frame: the spoke down, then each corner from 180 degrees on
                         "line " + frame, "M0,0", "L0,70", "L-70,0", "L0,0", "M-70,0", "L0,-70", "L0,0", "M0,-70",
                         "L70,0", "L0,0", "M70,0", "L0,70", "L0,0", "M0,70",
                         // the values: leadership 70 down, insight 70 left, fencing 35 up, knowledge 0
                         "fill " + fill, "line " + frame, "M0,70", "L-70,0", "L0,0", "M-70,0", "L0,-35", "L0,0",
                         "M0,-35", "L0,0", "L0,0", "M0,0", "L0,70", "L0,0", "end"}));
    // The shape stays in the caller's hands; clear() empties its drawing only.
    radar.clear();
    EXPECT_TRUE(shape->graphicsRef().commands().empty());
}

}  // namespace
