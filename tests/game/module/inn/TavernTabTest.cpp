// The tavern tab by the player's harbour (bar girl, gambling hall or pointer view), the pointer
// view's lists (bar girl harbours in table order, one or two pointers, one pointer list for
// many showings), their links' sailing and refusals, and the close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/inn/BargirlSprite.h"
#include "game/module/inn/ChangeGambleSprite.h"
#include "game/module/inn/GambleSprite.h"
#include "game/module/inn/GambleTab.h"
#include "game/module/inn/GoldMovie.h"
#include "game/module/inn/HarborItem.h"
#include "game/module/inn/InnHarborItem.h"
#include "game/module/inn/OtherSprite.h"
#include "game/utils/IHashMap.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/TapPoint.h"

namespace {

using game::module::inn::GambleTab;
using game::module::inn::HarborItem;
using game::module::inn::InnHarborItem;
namespace FN = game::module::feature;

// Each test sets the open features with open() and the player's harbour with stand(), and only
// then calls shown(), because the view and its lists are checked against the state at the moment
// of showing. views(), ids() and rows() read the result back from the display tree. The tab is
// reached through GambleTab::instance(), so nothing here builds one.
class TavernTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"810412", "No girl here"}, {"810413", "Not discovered"}, {"810445", "Her tavern"},
                 {"810446", "The dice"}})
            setText(id, text);
        defineSymbols(R"([{"name": "test.Item", "kind": "MovieClip", "bounds": [0, 0, 100, 60]}])");
        game::common::Constants::UIC_INN() = rt::XML::parse(
            u"<Inn><gambleTab><button style='button1' name='cancelBtn'/>"
            u"<gambleSprite property='{\"x\":0}'/><bargirlSprite property='{\"x\":0}'/><otherSprite property='{\"x\":0}'>"
            u"<text style='gameTextField' name='noGirlTxt'/><harborList property='{\"x\":10}'/><list property='{\"x\":200}'>"
            u"<item><displayObject view='test.Item' name='item'/><displayObject view='test.Item' name='girl'/>"
            u"<displayObject view='test.Item' name='innGirl'/><text style='gameTextField' name='introductionText' property='{\"width\":100,\"height\":60}'/>"
            u"<nicknameTxt property='{\"y\":40}'/><config width='100' height='60'/></item></list></otherSprite>"
            u"</gambleTab><bargirl><harborList><nicknameTxt property='{\"x\":0}'/></harborList></bargirl></Inn>");
        auto res = testsupport::JsonResource::install();
        // The bargirl_id decides the view the tests expect: 1 gives the bar girl, 2 the gambling
        // hall and 0 the pointers. The ids run 1, 6, 4, 3, so a list kept in table order shows 6
        // before 3 and can be told apart from one sorted by id.
        res->json[u"HarborsStaticData"] = testsupport::json(R"([
            {"harbor_id": 1, "name": "Lisbon", "title": "Port of Lisbon", "introduction": "Home", "bargirl_id": 0},
            {"harbor_id": 6, "name": "Tortuga", "title": "Port of Tortuga", "bargirl_id": 2},
            {"harbor_id": 4, "name": "Genoa", "title": "Port of Genoa", "bargirl_id": 0},
            {"harbor_id": 3, "name": "Seville", "title": "Port of Seville", "bargirl_id": 1}])");
        main = game::model::MainModelLocator::getInstance()->main;
        // Harbour 1 is the only one the player has here, so pointers to 3 and 6 are refused until
        // a test replaces this list.
        main->role_harbors(testsupport::json(R"([{"harbor_id": 1}])").as<rt::Array>());
        // With gambling open and the player in harbour 1, which has bargirl_id 0, a bare shown()
        // gives the pointer view with both pointers. Tests that need another view call open() and
        // stand() again.
        open({FN::FeatureName::INN_GAMBLE}, {});
        stand(1);
    }
    // Moves the player by putting a fresh harbour with nothing but its id into the main model. Id
    // 0 stands for being in no harbour and stores null instead.
    void stand(std::uint32_t id) {
        if (id == 0) {
            main->harbor(nullptr);
            return;
        }
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        main->harbor(h);
    }
    // Adds the tab to the stage only when it has no parent, so repeated calls in one test reuse
    // the same attached tab. The clock then runs 1000 ms before the caller looks at anything. The
    // tab field is set here, so hidden() and views() need an earlier shown().
    const rt::Ref<GambleTab>& shown() {
        tab = GambleTab::instance();
        if (!tab->parent()) stage()->addChild(tab);
        tab->show();
        advance(1000);
        return tab;
    }
    void hidden() {
        tab->hide();
        advance(1000);
    }
    // Lists every visible view with a trailing space, in a fixed order. If two views were left on
    // together the result would be, for example, "bargirl pointers ", which matches no expected
    // value, so one comparison checks both what is shown and what is not.
    std::string views() const {
        std::string out;
        if (tab->bargirlSprite()->visible()) out += "bargirl ";
        if (tab->gambleSprite()->visible()) out += "hall ";
        if (tab->otherSprite()->visible()) out += "pointers ";
        return out;
    }
    // The harbour ids a list shows, in order.
    static std::vector<std::uint32_t> ids(const rt::Ref<game::components::velmarComponents::List>& list) {
        std::vector<std::uint32_t> out;
        // A list that is missing or was never filled reads as empty, so a comparison fails with a
        // readable message instead of a crash.
        if (!list || !list->data() || !list->data()->arr()) return out;
        for (const rt::Value& v : list->data()->arr()->items())
            out.push_back(v.as<game::vo::harbor::HarborSimpleVO>()->harbor_id);
        return out;
    }
    // Collects the T rows below a list by walking the tree with an explicit stack. Rows under one
    // parent come out in child order, which the tests rely on when they index the result;
    // containers waiting on the stack are taken last in, first out. The list must not be null,
    // since it is pushed unchecked.
    template <class T>
    static std::vector<rt::Ref<T>> rows(const rt::Ref<game::components::velmarComponents::List>& list) {
        std::vector<rt::Ref<T>> out;
        std::vector<rt::Ref<rt::DisplayObjectContainer>> todo{list};
        while (!todo.empty()) {
            auto c = todo.back();
            todo.pop_back();
            for (int i = 0; i < c->numChildren(); ++i) {
                auto child = c->getChildAt(i);
                // A match is not searched further, so a T nested inside another T would not be
                // collected.
                if (auto r = rt::as<T>(child)) out.push_back(r);
                else if (auto inner = rt::as<rt::DisplayObjectContainer>(child)) todo.push_back(inner);
            }
        }
        return out;
    }
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<GambleTab> tab;
};

TEST_F(TavernTabTest, ViewByHarbour) {
    // An empty pointers field means that the pointer view is not expected, and the list checks are
    // skipped for that case.
    struct Case {
        const char* name;
        std::uint32_t harbour;
        bool gambling;
        const char* views;
        std::vector<std::uint32_t> pointers;
    };
    // Harbour 6 appears twice to show that its hall depends on the feature: with gambling open it
    // gives "hall ", with gambling hidden it falls back to pointers, and the list shrinks from {3,
    // 6} to {3}. The bar girl's pointer comes first although the table has 6 before 3.
    const Case cases[] = {
        {"the bar girl's harbour", 3, true, "bargirl ", {}},
        {"the gambling harbour", 6, true, "hall ", {}},
        {"the gambling harbour, gambling hidden", 6, false, "pointers ", {3}},
        {"another harbour", 1, true, "pointers ", {3, 6}},
        {"another harbour, gambling hidden", 4, false, "pointers ", {3}},
        {"no harbour", 0, true, "pointers ", {3, 6}},
    };
    for (const Case& c : cases) {
        open(c.gambling ? std::vector<int>{FN::FeatureName::INN_GAMBLE} : std::vector<int>{}, {});
        stand(c.harbour);
        shown();
        EXPECT_EQ(views(), c.views) << c.name;
        if (!c.pointers.empty()) {
            EXPECT_EQ(ids(tab->otherSprite()->list()), c.pointers) << c.name;
            // The harbour list stays {6, 3} in each pointer case, including those with gambling
            // hidden; the feature affects the pointers alone.
            EXPECT_EQ(ids(tab->otherSprite()->harborList()), (std::vector<std::uint32_t>{6, 3})) << c.name;
        }
        hidden();
        // Hiding must switch all three views off, or the next case would start with the last one's
        // view still showing.
        EXPECT_EQ(views(), "") << c.name;
    }
}

TEST_F(TavernTabTest, PointerViewAndItsLinks) {
    shown();
    const auto& other = tab->otherSprite();
    EXPECT_EQ(other->noGirlTxt->text().toUtf8(), "No girl here");
    // This copies the reference to the first list, so after four more showings the comparison is
    // with the original object and not with whatever the view holds by then.
    const auto list = other->list();
    for (int i = 0; i < 4; ++i) {
        hidden();
        shown();
    }
    EXPECT_EQ(other->list(), list) << "one pointer list for many showings";
    int lists = 0;
    for (int i = 0; i < other->numChildren(); ++i)
        if (rt::as<game::components::velmarComponents::List>(other->getChildAt(i))) ++lists;
    // The two are the harbour list and the pointer list. A replaced list left attached would raise
    // the count even if list() returned the right one.
    EXPECT_EQ(lists, 2);

    const auto pointers = rows<InnHarborItem>(list);
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0]->nicknameTxt->currentText().toUtf8(), "<a href='event:#'>Port of Seville</a>");
    EXPECT_EQ(pointers[0]->introductionText->text().toUtf8(), "Her tavern");
    EXPECT_TRUE(pointers[0]->innGirl->visible());
    EXPECT_EQ(pointers[1]->introductionText->text().toUtf8(), "The dice");
    pointers[0]->item->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_EQ(pointers[0]->item->filters()->length(), 1);
    pointers[0]->item->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    EXPECT_EQ(pointers[0]->item->filters()->length(), 0);

    testsupport::FeedbackLog feedback;
    // A pointer to an undiscovered harbour refuses; with an empty harbour list it sails unchecked.
    pointers[0]->nicknameTxt->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:Not discovered|"}));
    // The refusal must come instead of sailing, not alongside it.
    EXPECT_EQ(ui->count("showNavigate"), 0);
    main->role_harbors(rt::make<rt::Array>());
    // The tap lands on the item through the introduction and the pictures over it.
    testsupport::tapAt(input(), *pointers[0]->item);
    ASSERT_EQ(ui->calls("showNavigate").size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the recorded call
    // begins with harbour id 3. The bar in the pattern keeps an id such as 31 from passing.
    EXPECT_EQ(ui->calls("showNavigate")[0].rfind("3|", 0), 0u) << ui->calls("showNavigate")[0];

    // A harbour link reads the harbour's title and sails when a discovered harbour has its
    // system name, else refuses.
    const auto names = rows<HarborItem>(other->harborList());
    ASSERT_EQ(names.size(), 2u);
    // Row 0 is Tortuga because the harbour list follows the table, whereas row 0 of the pointers
    // was Seville.
    EXPECT_EQ(names[0]->nicknameTxt->currentText().toUtf8(), "<a href='event:#'>Port of Tortuga</a>");
    feedback.lines.clear();
    advance(10000);  // the first tip has gone
    names[0]->nicknameTxt->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // The player's own harbour list is still empty here, which let the pointer sail, yet the
    // harbour link refuses. The two kinds of link go by different data.
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:Not discovered|"}));
    auto discovered = rt::make<game::vo::discover::DiscoverHarborsVO>();
    // The names match the table's "name" column, not the "title" the link displays: "Tortuga" is
    // found although the row reads "Port of Tortuga".
    discovered->harbors = testsupport::json(R"([{"harbor_id": 3, "name": "Seville"}, {"harbor_id": 6, "name": "Tortuga"}])")
                              .as<rt::Array>();
    main->discoverHarborsVO(discovered);
    names[0]->nicknameTxt->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // Recorded calls add up over the test, so the first is the pointer's trip to 3 and the second
    // this one to 6.
    ASSERT_EQ(ui->calls("showNavigate").size(), 2u);
    EXPECT_EQ(ui->calls("showNavigate")[1].rfind("6|", 0), 0u) << ui->calls("showNavigate")[1];
}

TEST_F(TavernTabTest, CloseButtonClosesEveryWindow) {
    // A plain sprite plays an unrelated open window, so the check at the end covers more than the
    // tab itself.
    auto other = rt::make<rt::Sprite>();
    ui->openWindow(other);
    shown();
    ASSERT_FALSE(ui->openWindows.empty());
    tab->cancelBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    advance(1000);
    EXPECT_TRUE(ui->openWindows.empty());
}

// The replies' handlers as the hall shows them, its throw panel opened as the player's tap on the
// throwing spot opens it.
TEST_F(TavernTabTest, HandlersReachTheHall) {
    shown();
    const auto& hall = tab->gambleSprite();
    const auto& panel = hall->changeGambleSprite();
    // A reference to the model's own slot: the assignment below replaces the state the hall reads,
    // and later edits through it reach the tab without another setter.
    auto& stored = game::model::InnModelLocator::getInstance()->innGambleVO;
    stored = game::vo::inn::InnGambleVO::getInstance(
        testsupport::json(R"({"quantity": 1, "talk": "west", "stages": [{"quantity": 0}, {"quantity": 1}, {"quantity": 2}]})"));
    tab->setGambleVO();
    EXPECT_EQ(hall->talkText()->currentText(), u"<a href='event:#'>west</a>");
    panel->startup();
    tab->flipHandler(game::vo::inn::InnGambleVO::getInstance(testsupport::json(R"({"quantity": 2})")));
    EXPECT_TRUE(panel->goldMovieItem->bgShape->visible()) << "the coin spins";
    // The closed face must be hidden before changeHandler() runs, otherwise finding it visible
    // afterwards would prove nothing.
    ASSERT_FALSE(panel->goldMovieItem->closeGold()->visible());
    tab->changeHandler();
    EXPECT_TRUE(panel->goldMovieItem->closeGold()->visible()) << "the coin turns over";
    // The accepted stage closes the throw panel, which draws the hall again through the tab.
    stored->talk = u"north";
    tab->acceptHandler();
    EXPECT_FALSE(panel->stage());
    EXPECT_EQ(hall->talkText()->currentText(), u"<a href='event:#'>north</a>");
}

}  // namespace
