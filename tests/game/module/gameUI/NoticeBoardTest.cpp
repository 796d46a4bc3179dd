// The harbour notice board: the holder by sea (investor, discoverer, guild), its label and
// tips, the level beside the title, the harbour tip on hover, and an absent harbour.
#include <gtest/gtest.h>

#include <string>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/HarborInforToolTip.h"
#include "game/module/gameUI/NoticeBoard.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/UiFixture.h"

using game::module::gameUI::HarborInforToolTip;
using game::module::gameUI::NoticeBoard;
using game::vo::harbor::HarborSimpleVO;

namespace {

// Puts texts and a small layout in place, builds a board on the stage, and then drives it through
// the model: arrive() sets the harbour on the main model and the tests read what the board's
// fields show. No test hands a harbour to the board itself, so the redraws also cover the binding
// between the two.
class NoticeBoardTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"9100002", "Investor:"}, {"9100006", "Who stands for it"}, {"9100007", "Share {0}%"},
                 {"9100008", "Guild:"}, {"9100009", "Discoverer:"}, {"050207", "Lv.{0}"}})
            setText(id, text);
        // As the bundled layout: the harbour's title sized to its text, the level just after it.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><noticeBoard property='{"x": 10}'>
            <text name="harborNameText" property='{"x": 8, "y": 5, "height": 20, "autoSize": "left"}'/>
            <text name="lvText" property='{"x": 100, "y": 5, "width": 40, "height": 20}'/>
            <text name="vipLabeText" property='{"x": 8, "y": 28, "width": 80, "height": 20}'/>
            <text name="vipUserText" property='{"x": 90, "y": 28, "width": 100, "height": 20}'/>
            <down><text name="harborNameText"/><text name="harborInfoText"/><text name="lvText"/><text name="nowNumText"/></down>
            </noticeBoard></GameUI>)");
        // Made after the layout is assigned, because the board dresses itself from it: x is
        // already 10 before any harbour arrives. A changed layout needs a new board.
        board = rt::make<NoticeBoard>();
        stage()->addChild(board);
    }
    static rt::Ref<HarborSimpleVO> harbour(const std::string& json) {
        return HarborSimpleVO::getInstanceByObject(testsupport::json(json));
    }
    static void arrive(const rt::Ref<HarborSimpleVO>& h) { game::model::MainModelLocator::getInstance()->main->harbor(h); }
    // Joins label[tip] name[tip] so that one comparison covers four values. An empty part stays
    // visible as a gap: "Discoverer:[] [Share 0%]" has no label tip and no name.
    std::string holder() const {
        return board->vipLabeText->text().toUtf8() + "[" + board->vipLabeText->toolTip().toUtf8() + "] " +
               board->vipUserText->text().toUtf8() + "[" + board->vipUserText->toolTip().toUtf8() + "]";
    }
    // A strong reference; the last test has to clear it, besides taking the board off the stage,
    // before the board can be destroyed.
    rt::Ref<NoticeBoard> board;
};

TEST_F(NoticeBoardTest, TheHolderBySea) {
    EXPECT_EQ(board->x(), 10) << "its layout property";
    EXPECT_EQ(holder(), "Investor:[Who stands for it] []") << "before the first harbour";
    struct Case {
        const char* json;
        const char* holder;
    };
    // region_id 1 shows the investor, or the discoverer when top_user_id is 0; region_id 2 shows
    // the guild whatever top_user_id says. top_equity is in hundredths of a percent: 2345 gives
    // 23.45 and 100 gives 1.
    const Case cases[] = {
        {R"({"harbor_id": 1, "region_id": 1, "title": "Lisbon", "scale": "3", "top_user_id": "9",
             "top_user_nickname": "Ana", "top_equity": 2345})",
         "Investor:[Who stands for it] Ana[Share 23.45%]"},
        // Nobody invested: the discoverer, and no tip on the label.
        {R"({"harbor_id": 2, "region_id": 1, "title": "Porto", "scale": "1", "top_user_id": "0",
             "discoverer": {"nickname": "Rui"}})",
         "Discoverer:[] Rui[Share 0%]"},
        {R"({"harbor_id": 3, "region_id": 1, "title": "Faro", "scale": "1", "top_user_id": "0"})", "Discoverer:[] [Share 0%]"},
        // A new sea: the guild that holds it; none shows no name.
        {R"({"harbor_id": 4, "region_id": 2, "title": "Aden", "scale": "2", "top_user_id": "9",
             "top_user_nickname": "Ana", "top_equity": 100, "guild": {"title": "Tide"}})",
         "Guild:[Who stands for it] Tide[Share 1%]"},
        {R"({"harbor_id": 5, "region_id": 2, "title": "Goa", "scale": "2", "top_user_id": "0"})", "Guild:[Who stands for it] [Share 0%]"},
    };
    // One board goes through the cases in order, so they also show that the former harbour's
    // values are gone: Faro, after Porto, must not keep the name Rui.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        arrive(harbour(c.json));
        EXPECT_EQ(holder(), c.holder);
        // The name is placed from the label, not from its own layout x: with the label at 8 and 80
        // wide it starts at 8 + 80 - 3 = 85, where the layout says 90.
        EXPECT_EQ(board->vipUserText->x(), board->vipLabeText->x() + board->vipLabeText->width() - 3);
        // The level follows the drawn width of the title, so it shifts with the harbour's name
        // instead of staying at its layout x of 100.
        EXPECT_EQ(board->lvText->x(), board->harborNameText->x() + board->harborNameText->textWidth() + 5);
    }
    EXPECT_EQ(board->harborNameText->text(), u"Goa");
    EXPECT_EQ(board->lvText->text(), u"Lv.2");
}

TEST_F(NoticeBoardTest, ANewSeaRightAlignsTheGuildAndPutsTheLabelBeforeIt) {
    // A board 300 wide (its background); the holder's name 100 wide, its label 80.
    defineSymbols(R"([{"name": "test.BoardBg", "kind": "MovieClip", "bounds": [0, 0, 300, 50]}])");
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><noticeBoard>
        <displayObject view="test.BoardBg" name="bgimg"/>
        <text name="harborNameText" property='{"x": 8, "y": 5, "width": 90, "height": 20}'/>
        <text name="lvText" property='{"x": 100, "y": 5, "width": 40, "height": 20}'/>
        <text name="vipLabeText" property='{"x": 8, "y": 28, "width": 80, "height": 20}'/>
        <text name="vipUserText" property='{"x": 90, "y": 28, "width": 100, "height": 20}'/>
        </noticeBoard></GameUI>)");
    // The board from SetUp was dressed by the earlier layout, which has no background, so it is
    // replaced by one built from this layout.
    stage()->removeChild(board);
    board = rt::make<NoticeBoard>();
    stage()->addChild(board);
    ASSERT_TRUE(board->bgimg);
    game::common::Common::game_ui_scale() = 1.5;
    arrive(harbour(R"({"harbor_id": 1, "region_id": 1, "title": "Lisbon", "top_user_id": "9", "top_user_nickname": "Ana"})"));
    const double labelX = board->vipLabeText->x();
    arrive(harbour(R"({"harbor_id": 4, "region_id": 2, "title": "Aden", "top_user_id": "9", "guild": {"title": "Tide"}})"));
    // The name's right edge 10 inside the scaled board: 300 x 1.5 - (100 + 10) x 1.5 = 285; the
    // label 80 before it, 5 over: 210; the name then follows the label (3 over).
    EXPECT_NE(board->vipLabeText->x(), labelX);
    EXPECT_DOUBLE_EQ(board->vipLabeText->x(), 210);
    // 210 + 80 - 3. The name lands at 287 and not at the 285 first reckoned, because the two small
    // overlaps, 5 and 3, differ by 2.
    EXPECT_DOUBLE_EQ(board->vipUserText->x(), 287);
    EXPECT_EQ(board->vipLabeText->text(), u"Guild:");
    EXPECT_EQ(board->vipUserText->text(), u"Tide");
}

TEST_F(NoticeBoardTest, HoverShowsTheHarbourTipOnlyOnceAHarbourIsDrawn) {
    const auto& tip = HarborInforToolTip::getInstance();
    input().moveOn(u"noticeBoard.harborNameText");
    advance(700);
    EXPECT_FALSE(tip->isShow()) << "no harbour yet";
    input().move(1000, 600);
    arrive(harbour(R"({"harbor_id": 7, "region_id": 1, "title": "Lisbon", "scale": "3", "top_user_id": "0"})"));
    for (const char16_t* path : {u"noticeBoard.harborNameText", u"noticeBoard.lvText"}) {
        SCOPED_TRACE(rt::String(path).toUtf8());
        input().moveOn(path);
        advance(700);
        EXPECT_TRUE(tip->isShow());
        EXPECT_EQ(tip->alpha(), 1);
        EXPECT_EQ(tip->harborNameText->text(), u"Lisbon");
        input().move(1000, 600);
        // Closing has two steps: the shown state drops at once, while the tip leaves its parent
        // within the next 700 ms.
        EXPECT_FALSE(tip->isShow()) << "closed when the pointer leaves";
        advance(700);
        EXPECT_FALSE(tip->parent());
    }
    // An absent harbour leaves the board as it is.
    arrive(nullptr);
    EXPECT_EQ(board->harborNameText->text(), u"Lisbon");
    // The board keeps the last real harbour; the null from the model does not replace it.
    EXPECT_EQ(board->harbor()->harbor_id, 7u);
}

TEST_F(NoticeBoardTest, OffTheStageItWaitsAndGoneItLeavesNoBinding) {
    stage()->removeChild(board);
    // Off the stage the board does not draw, so the title stays empty; coming back, it draws the
    // harbour the model holds by then.
    arrive(harbour(R"({"harbor_id": 7, "region_id": 1, "title": "Lisbon", "top_user_id": "0"})"));
    EXPECT_EQ(board->harborNameText->text(), u"");
    stage()->addChild(board);
    EXPECT_EQ(board->harborNameText->text(), u"Lisbon") << "drawn on its return";
    arrive(harbour(R"({"harbor_id": 8, "region_id": 1, "title": "Porto", "top_user_id": "0"})"));
    EXPECT_EQ(board->harborNameText->text(), u"Porto");
    // Weak, so that the test does not keep the board alive. Expiry after the removal and the reset
    // shows that the model's binding holds no owning reference.
    std::weak_ptr<NoticeBoard> gone = board.shared();
    stage()->removeChild(board);
    board = nullptr;
    EXPECT_TRUE(gone.expired());
    // Nothing is compared here: the change must simply pass with the board gone.
    arrive(harbour(R"({"harbor_id": 9, "region_id": 1, "title": "Faro", "top_user_id": "0"})"));
}

}  // namespace
