// The partners window's post tab: the roster pages and the capacity line from the model, the VIP
// gate, dragging partners onto the posts and off them with the refusals, clicks and the option
// panel, the buttons with their refusals, the capacity purchase, bad data and the window closed
// mid-drag; and the two cells and the post tip.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/partners/AutoSetPartnersEvent.h"
#include "game/events/partners/FirePartnersEvent.h"
#include "game/events/partners/GetOtherRolePartnersEvent.h"
#include "game/events/partners/GetPartnersEvent.h"
#include "game/events/partners/PartnersCapacityIncreaseEvent.h"
#include "game/events/partners/SetJobEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/TipBg.h"
#include "game/module/WindowFixture.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/partners/AddPartnersNumber.h"
#include "game/module/partners/JobTipPanel.h"
#include "game/module/partners/JobsItem.h"
#include "game/module/partners/PartnerUserWindow.h"
#include "game/module/partners/Partners.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/PostItem.h"
#include "game/module/partners/PostTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/net/ResultString.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/DynObject.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/MarkupTexts.h"
#include "support/SeenViews.h"

namespace {

using game::module::partners::JobsItem;
using game::module::partners::Partners;
using game::module::partners::PostItem;
using game::module::partners::PostTab;
using game::utils::HashMap;
using game::vo::partners::JobSimpleVO;
using game::vo::partners::PartnerSimpleVO;
namespace ev = game::events::partners;
using Options = game::module::gameUI::chatnew::ChatUserOptionTipPanel;

// The posts in their order, as the bundled layout places them.
const std::vector<const char*> kPosts = {"BOATSWAIN", "NAVIGATOR", "GUNNER",  "PURSER",
                                         "CLERK",     "LOOKOUT",   "SURGEON", "QUARTERMASTER"};

// One row of test data. The defaults describe a free partner: job 0 is no post, route 0 is no
// route and ship "0" is no ship. Rows fill the fields in this order, so {"r", 0, 7, "s1", 1} is
// partner r on route 7 with ship s1 and rarity 1, and {"a"} is simply free.
struct Mate {
    std::string id;
    std::uint32_t job = 0;
    std::uint32_t route = 0;
    const char* ship = "0";  // role_ship_id
    std::uint32_t rare = 2;
};

// Drives the real window through the shared model: a test sets partners, posts or the role, acts
// with the pointer on the manual clock, then compares the drawn cells, the requests in sent and
// the tips in feedback. No reply ever arrives unless a test sets the model itself.
class PostTabTest : public WindowFixture {
protected:
    // The order matters. Texts, layout and symbols are in place before the window is asked for,
    // and the recorders are listening before it opens, because opening already sends the "get 0"
    // that the first test expects.
    void SetUp() override {
        WindowFixture::SetUp();
        using game::module::feature::FeatureName;
        open({FeatureName::PARTNER_JOB, FeatureName::PARTNER_ENHANCE}, {});
        // Short, distinct texts let an assertion tell which message was raised, and {0} keeps its
        // place for the inserted name or number: "Officers {0}" becomes "Officers" followed by the
        // coloured "13 / 10".
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"610034", "Dismiss {0}?"}, {"610035", "{0} on a route"}, {"610094", "{0} on a ship"},
                 {"610042", "Choose one"}, {"610043", "On a post"}, {"610044", "On a route"},
                 {"610047", "Nobody free"}, {"610115", "Officers {0}"}, {"610116", "Room for {0}"},
                 {"610093", "Captain"}, {"710068", "Route"}, {"610084", "(1)"}, {"610085", "(2)"},
                 {"610014", "LEA"}, {"610015", "KNO"}, {"610016", "INS"}, {"610017", "FEN"}})
            setText(id, text);
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        setStyle("tipPanel", R"({"background": {"data": "tip.Skin", "x": 10, "y": 5, "w": 20, "h": 15}})");
        // The bundled layout itself is parsed here, so the places of the posts, the roster and the
        // buttons are those of the content and the pointer tests work out their coordinates from
        // the live objects.
        game::common::Constants::UIC_PARTNERS() =
            rt::XML::parse(rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() /
                                                                            "assets/xml/UIConfigs/Partners.xml")));
        // Backgrounds are defined for posts 1 to 8. PostCellsAndThePostTip leans on that range: a
        // post with id 4 is expected to have its background and one with id 9 to have none.
        testsupport::defineSymbols(R"([
            {"name": "partner.bg.p{1..8}", "kind": "MovieClip", "bounds": [0, 0, 60, 60]},
            {"name": "partner.bg.Iconbg", "kind": "MovieClip", "bounds": [0, 0, 60, 60]},
            {"name": "tip.Skin", "kind": "BitmapData", "size": [40, 30]}])",
                                   "partnersTest");
        // The requests are only recorded (and go no further): these tests set the models.
        record(ev::GetPartnersEvent::EVENT_ID, [](rt::Event& e) {
            return "get " + std::to_string(static_cast<ev::GetPartnersEvent&>(e).typeFlag);
        });
        // Written as "job <partner> <post id>". The id counts from 1, so a drop on the post at
        // index 4 reads "job b 5", and id 0 takes the partner off the posts.
        record(ev::SetJobEvent::EVENT_ID, [](rt::Event& e) {
            auto& s = static_cast<ev::SetJobEvent&>(e);
            return "job " + s.partner_id.toUtf8() + " " + std::to_string(s.job_id);
        });
        record(ev::AutoSetPartnersEvent::EVENT_ID, [](rt::Event&) { return std::string("auto"); });
        record(ev::FirePartnersEvent::EVENT_ID, [](rt::Event& e) {
            return "fire " + static_cast<ev::FirePartnersEvent&>(e).role_partner_id.toUtf8();
        });
        record(ev::PartnersCapacityIncreaseEvent::EVENT_ID, [](rt::Event&) { return std::string("capacity"); });
        // Capacity 10 and VIP level 0 are the ground state. The "/ 10" in the expected capacity
        // lines comes from here until a test calls role again.
        role(10, 0);
        window = Partners::instance();
        ui->openWindow(window, game::common::WindowName::PARTNERS_POST_TAB);
        // The clock is manual, so nothing timed moves unless a test advances it. This second lets
        // the opening finish before the tab is taken and used.
        advance(1000);
        tab = window->postTab();
        // Created last, so tips raised while the window was opening are not counted as a test's
        // own.
        feedback = std::make_unique<testsupport::FeedbackLog>();
    }
    // The dispatcher is reached through getInstance and is not owned by the fixture, so a listener
    // left on it would call into a destroyed object. The owner and the "sent" tag must match those
    // given in record.
    void TearDown() override {
        for (const auto& id : recorded) channelOf().removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    static rt::EventDispatcher& channelOf() {
        return *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_PARTNERS);
    }
    // Turns a request into one line of text in sent. The id is kept as a bare pointer until
    // TearDown, so it has to be a constant that outlives the fixture, as the EVENT_ID values are.
    // The formatter is copied into the listener and runs at the moment of the event.
    void record(const char16_t* id, std::function<std::string(rt::Event&)> line) {
        recorded.push_back(id);
        channelOf().addEventListener(id, this, u"sent", [this, line](rt::Event& e) {
            sent.push_back(line(e));
            e.stopImmediatePropagation();
        });
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<game::vo::partners::PartnersVO> model() {
        return game::model::PartnersModelLocator::getInstance()->partnersVO;
    }
    // Puts in a whole new RoleVO instead of changing the present one, since setting the role is
    // what makes the tab refresh: after role(20, 0) the capacity line reads "/ 20" without a new
    // partner list.
    static void role(std::int32_t max, std::uint32_t vip) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->max_partners = max;
        r->vip = vip;
        main()->role(r);
    }
    // The id doubles as the title and ends the picture path, so an expected text can be read
    // straight off the row: partner x is dismissed as "x" and refused as "x".
    static rt::Ref<PartnerSimpleVO> partner(const Mate& m) {
        auto p = rt::make<PartnerSimpleVO>();
        p->role_partner_id = rt::String::fromUtf8(m.id);
        p->title = p->role_partner_id;
        p->header = u"portraits/55/" + p->role_partner_id;
        p->role_ship_id = rt::String::fromUtf8(m.ship);
        p->job_id = m.job;
        p->route_id = m.route;
        p->rare = m.rare;
        return p;
    }
    // The partner list, and the posts with the posted partners of the list put on theirs.
    static void partners(const std::vector<Mate>& rows) {
        // Eight posts are always made, with ids 1 to 8 at indexes 0 to 7, even when nobody serves.
        // Tests speak of posts by index when they ask the tab and by id in a Mate or a request.
        auto map = rt::make<HashMap>();
        auto jobs = rt::make<HashMap>();
        for (std::size_t i = 0; i < kPosts.size(); ++i) {
            auto j = rt::make<JobSimpleVO>();
            j->job_id = static_cast<std::uint32_t>(i + 1);
            j->name = rt::String::fromUtf8(kPosts[i]);
            j->title = j->name;
            j->introduction = u"Post " + j->name;
            jobs->add(rt::Value(j));
        }
        for (const Mate& m : rows) {
            auto p = partner(m);
            map->add(rt::Value(p));
            // The range check keeps job 0 from wrapping around in the unsigned subtraction. A job
            // of 2 lands at index 1. The same object goes into both lists, so a change made to it
            // through one is seen through the other.
            if (m.job >= 1 && m.job <= 8) jobs->getValueByIndex(static_cast<int>(m.job - 1)).as<JobSimpleVO>()->partner = p;
        }
        model()->partnersHashMap(map);
        model()->jobsHashMap(jobs);
    }
    // Ids run from p0 to p(n-1), so free(13) ends with p12 and the ids a page shows tell which
    // part of the list it holds.
    static std::vector<Mate> free(int n) {
        std::vector<Mate> rows;
        for (int i = 0; i < n; ++i) rows.push_back({"p" + std::to_string(i)});
        return rows;
    }
    // The ids of the roster cells on the current page, parted by spaces, or "" for an empty page.
    // Partners on posts have cells of their own and do not appear: with a free and b posted it
    // gives "a".
    std::string listed() const {
        std::string out;
        for (const auto& cell : tab->dragArry())
            out += (out.empty() ? "" : " ") + cell->data().as<PartnerSimpleVO>()->role_partner_id.toUtf8();
        return out;
    }
    // The tips raised since the last call, in order (the manual clock runs on until they show).
    std::vector<std::string> messages() {
        advance(2000);
        std::vector<std::string> out;
        // The prefix has 9 characters and the closing bar is one more, hence 9 and size - 10:
        // "feedback:Nobody free|" has 21 characters and yields the 11 of "Nobody free".
        for (const auto& line : feedback->lines) out.push_back(line.substr(9, line.size() - 10));  // "feedback:<text>|"
        // Emptying the log is why a bare call to messages() at the top of a loop serves as a reset
        // between rows. Such a call also moves the clock on by two seconds.
        feedback->lines.clear();
        return out;
    }
    // A point inside an object as fractions of its size, in stage coordinates as the input driver
    // takes them. The default is the centre; 0.9, 0.9 is near the lower right corner.
    static rt::Point at(const rt::DisplayObject& d, double fx = 0.5, double fy = 0.5) {
        return d.localToGlobal(rt::Point(d.width() * fx, d.height() * fy));
    }
    rt::Point post(std::size_t i, double fx = 0.5, double fy = 0.5) const { return at(*tab->destionArry()[i], fx, fy); }
    // Presses, moves in two steps and holds before letting go. The hold decides the meaning: a
    // press of up to 250 ms counts as a click, so the default 400 ms makes this a drag.
    void dragTo(const rt::Point& from, const rt::Point& to, double ms = 400) {
        input().press(from.x, from.y);
        input().move((from.x + to.x) / 2, (from.y + to.y) / 2);
        input().move(to.x, to.y);
        advance(ms);
        input().release(to.x, to.y);
    }
    // Presses and releases on the same spot with no move between, so only the duration separates a
    // click from a drag. The clicks test uses it on both sides of the limit, with 250 and 251 ms.
    void clickFor(const rt::DisplayObject& d, double ms) {
        const rt::Point p = at(d);
        input().press(p.x, p.y);
        advance(ms);
        input().release(p.x, p.y);
    }
    // Returns -1 when there is no filter or the first one is no glow. That keeps an object without
    // a glow apart from one whose glow is present but turned down to 0, which is what the tests
    // expect of an unlit post.
    static double glowAlpha(const rt::DisplayObject& d) {
        auto f = d.filters();
        auto g = f && f->length() > 0 ? rt::as<rt::GlowFilter>(f->get(0).as<rt::Object>()) : nullptr;
        return g ? g->alpha : -1;
    }
    // Searches from the top of the layer downwards, so with several alerts open the frontmost is
    // found. Null means that none is up, which the refusal tests rely on.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }

    rt::Ref<Partners> window;
    // A reference of its own, so a test can go on asking the tab for its stage or its cells after
    // the window has closed.
    rt::Ref<PostTab> tab;
    std::vector<std::string> sent;
    std::vector<const char16_t*> recorded;
    std::unique_ptr<testsupport::FeedbackLog> feedback;
};

TEST_F(PostTabTest, TheWindowOpensOnThePostTabAndAsksForThePartners) {
    ASSERT_TRUE(tab && tab->stage());
    // The whole list is compared, so a second request sent while opening would fail here as well
    // as a wrong one.
    EXPECT_EQ(sent, std::vector<std::string>{"get 0"});
    EXPECT_EQ(Partners::instance(), window) << "one window for the run";
    EXPECT_TRUE(window->trainingTab());
    // The back button closes the whole window.
    ASSERT_TRUE(tab->backUpBtn);
    input().clickOn(*tab->backUpBtn);
    // Closing takes time on the manual clock too. Only after this does the missing stage show that
    // the tab has really gone.
    advance(1000);
    EXPECT_FALSE(tab->stage());
}

// A page holds six cells: 13 free partners make three pages, 12 make two and 7 make two with p6
// alone on the last. Posted partners take no cell but do count in the line, so 5 free and 4 posted
// show one page of five and "9 / 10".
TEST_F(PostTabTest, RosterPagesAndTheCapacityLine) {
    struct Row {
        const char* what;
        // A function instead of data, so that it runs in the loop just before its row is checked
        // and can take several steps, such as turning to page 3 and then shortening the list.
        std::function<void()> set;
        int pages, current;
        std::string page;
        std::string capacity;
    };
    // Posted partners take the posts from id 1 upwards, so j0 serves on post 1 and j3 on post 4.
    // With more than eight the later ones would have no post to stand on.
    auto withPosts = [](int freeCount, int posted) {
        auto rows = free(freeCount);
        for (int i = 0; i < posted; ++i) rows.push_back({"j" + std::to_string(i), static_cast<std::uint32_t>(i + 1)});
        return rows;
    };
    const std::vector<Row> rows = {
        {"thirteen free", [&] { partners(free(13)); }, 3, 1, "p0 p1 p2 p3 p4 p5", "13 / 10"},
        {"twelve", [&] { partners(free(12)); }, 2, 1, "p0 p1 p2 p3 p4 p5", "12 / 10"},
        {"all on posts", [&] { partners(withPosts(0, 3)); }, 1, 1, "", "3 / 10"},
        {"page 3 of 13, then 7: the last page", [&] {
             partners(free(13));
             tab->page()->setCurrentPage(3);
             // The current page, 3, no longer exists once seven partners are left. The pager is
             // expected to step back to page 2, the new last one, and not to page 1 or to an empty
             // page.
             partners(free(7));
         },
         2, 2, "p6", "7 / 10"},
        // Partners on posts count towards the capacity.
        {"nine of ten, four posted", [&] { partners(withPosts(5, 4)); }, 1, 1, "p0 p1 p2 p3 p4", "9 / 10"},
        // An empty list empties the cells and keeps the pager and the line.
        {"an empty list after nine", [&] {
             partners(withPosts(5, 4));
             model()->partnersHashMap(rt::make<HashMap>());
         },
         1, 1, "", "9 / 10"},
    };
    for (const Row& r : rows) {
        // Back to page 1 first, so that a page left by the row before does not leak into this one;
        // the row that shortens the list ends on page 2.
        tab->page()->setCurrentPage(1);
        r.set();
        EXPECT_EQ(tab->page()->pageNum(), r.pages) << r.what;
        EXPECT_EQ(tab->page()->currentPage(), r.current) << r.what;
        EXPECT_EQ(listed(), r.page) << r.what;
        EXPECT_EQ(tab->maxnumText->htmlText().toUtf8(), "Officers <font color='#fa222c'>" + r.capacity + "</font>") << r.what;
    }
    // A new capacity rewrites the line with the last count.
    role(20, 0);
    // The empty list in the last row did not reset the count, so the 9 of the list before it is
    // still the one written beside the new capacity.
    EXPECT_EQ(tab->maxnumText->htmlText().toUtf8(), "Officers <font color='#fa222c'>9 / 20</font>");
}

// The button shows when the VIP level reaches the required one. Equality is enough: 3 of 3 and 0
// of 0 show it, while 2 of 3 hides it.
TEST_F(PostTabTest, TheCapacityButtonWaitsForTheVipLevel) {
    struct Row {
        std::uint32_t vip;
        std::int32_t required;
        bool shown;
    };
    for (const Row& r : {Row{2, 3, false}, Row{3, 3, true}, Row{4, 3, true}, Row{0, 0, true}}) {
        role(10, r.vip);
        // Three rows require the same level, 3. Passing through -1 makes the next call a change of
        // value for each row, whatever the row before left in the model.
        model()->capacity_vip_requried(-1);
        model()->capacity_vip_requried(r.required);
        EXPECT_EQ(tab->addnumBtn->visible(), r.shown) << r.vip << " of " << r.required;
    }
}

TEST_F(PostTabTest, PostsAndPostedCells) {
    // Jobs 2 and 6 are post ids, so b is expected at index 1 and c at index 5.
    partners({{"a"}, {"b", 2}, {"c", 6}});
    ASSERT_EQ(tab->destionArry().size(), 8u);
    for (std::size_t i = 0; i < kPosts.size(); ++i) EXPECT_EQ(tab->destionArry()[i]->name().toUtf8(), kPosts[i]);
    EXPECT_FALSE(tab->posted(0));
    auto b = tab->posted(1), c = tab->posted(5);
    ASSERT_TRUE(b && c);
    // The number in the name is the post's index, not its id. The drag table uses the same
    // "tempJ1" to pick out the partner on post 2.
    EXPECT_EQ(b->name(), u"tempJ1");
    EXPECT_EQ(b->data().as<PartnerSimpleVO>()->role_partner_id, u"b");
    // A posted cell is a child of the tab while the posts are children of the job list. That is
    // why its place is the post's own position plus the list's offset, and why clearing the list
    // does not take the cell away.
    EXPECT_EQ(b->parent().get(), static_cast<rt::DisplayObjectContainer*>(tab.get()));
    EXPECT_EQ(b->x(), tab->destionArry()[1]->x() + tab->jobList()->x()) << "over its post";
    EXPECT_EQ(b->y(), tab->destionArry()[1]->y() + tab->jobList()->y());
    EXPECT_FALSE(b->nameText->visible());
    EXPECT_EQ(listed(), "a");
    // A new posts list replaces the posted cells; an empty one keeps them.
    partners({{"a", 3}, {"b"}});
    EXPECT_FALSE(tab->posted(1));
    ASSERT_TRUE(tab->posted(2));
    EXPECT_EQ(tab->posted(2)->data().as<PartnerSimpleVO>()->role_partner_id, u"a");
    // The local reference keeps the old cell alive, so a missing parent shows that it was taken
    // off the display and not merely forgotten by the tab.
    EXPECT_FALSE(b->parent());
    // An empty posts list clears the posts themselves, yet the posted cells stay. The empty
    // partner list is different: there the roster cells do go.
    model()->jobsHashMap(rt::make<HashMap>());
    EXPECT_TRUE(tab->posted(2));
    EXPECT_EQ(tab->jobList()->numChildren(), 0);
}

// Each row lays out a team, drags one cell and checks three results: the requests, the tips and
// where the cell ends up. A sent request hides the cell, since its new place is known only from
// the reply; a refusal or a pointless drop sends nothing and the cell goes back to where it was.
TEST_F(PostTabTest, DragsOntoThePostsAndOffThem) {
    struct Row {
        const char* what;
        std::vector<Mate> team;
        const char* cell;    // a roster partner's id, or "tempJ<i>"
        int target;          // a post's index, or -1 for outside the posts
        std::vector<std::string> sent;
        std::vector<std::string> messages;
        const char* where;   // "home", "post <i>" (on that post), "hidden"
    };
    // A partner on a route and with a ship raises both refusals, the route first. The colour round
    // the name follows the rarity: 1 is #FFFFFF, the default 2 is #36c411 and 3 is #00a2ff.
    const std::vector<Row> rows = {
        {"a free partner onto a vacant post", {{"a"}}, "a", 0, {"job a 1"}, {}, "hidden"},
        // The server decides: an occupied post is a valid target.
        {"a free partner onto an occupied post", {{"a"}, {"b", 2}}, "a", 1, {"job a 2"}, {}, "hidden"},
        {"a posted partner onto its own post", {{"b", 2}}, "tempJ1", 1, {}, {}, "post 1"},
        {"a posted partner off the posts", {{"b", 2}}, "tempJ1", -1, {"job b 0"}, {}, "hidden"},
        {"a posted partner onto another post", {{"b", 2}}, "tempJ1", 4, {"job b 5"}, {}, "hidden"},
        {"a free partner off the posts", {{"a"}}, "a", -1, {}, {}, "home"},
        {"on a route and a ship", {{"r", 0, 7, "s1", 1}}, "r", 2, {},
         {"<font color='#FFFFFF'>r</font> on a route", "<font color='#FFFFFF'>r</font> on a ship"}, "home"},
        {"captain of a ship", {{"s", 0, 0, "s1", 3}}, "s", 2, {}, {"<font color='#00a2ff'>s</font> on a ship"}, "home"},
        {"a posted captain onto another post", {{"s", 2, 0, "s1"}}, "tempJ1", 3, {}, {"<font color='#36c411'>s</font> on a ship"},
         "post 1"},
    };
    for (const Row& r : rows) {
        messages();
        partners(r.team);
        // Cleared after the models are set and before the drag, so only requests caused by the
        // drop are compared.
        sent.clear();
        const std::string id = r.cell;
        rt::Ref<PostItem> cell;
        // rfind with position 0 is a test for the prefix. "tempJ1" gives post index 1 from its
        // sixth character on; other names are looked up among the roster cells of the page.
        if (id.rfind("tempJ", 0) == 0)
            cell = tab->posted(static_cast<std::size_t>(std::stoi(id.substr(5))));
        else
            for (const auto& c : tab->dragArry())
                if (c->data().as<PartnerSimpleVO>()->role_partner_id.toUtf8() == id) cell = c;
        ASSERT_TRUE(cell) << r.what;
        // Noted before the press, because the drag moves the cell itself and "home" means exactly
        // this position again.
        const double x = cell->x(), y = cell->y();
        // The drop is aimed near the lower right corner of the post, so the whole area has to
        // count as a target and not just its middle. The other point lies 10 to the right of the
        // job list's left edge and at 370 in the tab, which is outside every post.
        const rt::Point to = r.target >= 0 ? post(static_cast<std::size_t>(r.target), 0.9, 0.9)
                                           : tab->localToGlobal(rt::Point(tab->jobList()->x() + 10, 330 + 40));
        dragTo(at(*cell), to);
        // Besides collecting the tips, this runs the clock for two seconds, so a cell gliding home
        // has arrived before its position is compared below.
        EXPECT_EQ(messages(), r.messages) << r.what;
        advance(1000);
        EXPECT_EQ(sent, r.sent) << r.what;
        const std::string where = r.where;
        if (where == "hidden") {
            EXPECT_FALSE(cell->visible()) << r.what;
        } else if (where == "home") {
            EXPECT_TRUE(cell->visible()) << r.what;
            EXPECT_EQ(cell->x(), x) << r.what;
            EXPECT_EQ(cell->y(), y) << r.what;
        } else {
            // "post 1" gives 1 from its sixth character on. As with any posted cell, the expected
            // place is the post's position plus the job list's offset.
            const auto i = static_cast<std::size_t>(std::stoi(where.substr(5)));
            EXPECT_TRUE(cell->visible()) << r.what;
            EXPECT_EQ(cell->x(), tab->destionArry()[i]->x() + tab->jobList()->x()) << r.what;
            EXPECT_EQ(cell->y(), tab->destionArry()[i]->y() + tab->jobList()->y()) << r.what;
        }
    }
}

TEST_F(PostTabTest, TheReturnGlidesAndThePostsLightWhileDragging) {
    partners({{"a"}, {"b", 2}});
    auto a = tab->dragArry()[0];
    const double x = a->x(), y = a->y();
    const rt::Point from = at(*a);
    input().press(from.x, from.y);
    // The press alone lights nothing yet as far as the test asks; this first move starts the drag,
    // and the glows are read while the button is still down.
    input().move(from.x + 30, from.y + 30);
    // A free partner may go to the vacant posts only; the posted one lights nothing of its own.
    EXPECT_EQ(glowAlpha(*tab->destionArry()[0]), 1);
    EXPECT_EQ(glowAlpha(*tab->destionArry()[1]), 0) << "occupied";
    EXPECT_FALSE(tab->dragArry().size() > 1 && tab->dragArry()[1]->mouseEnabled());
    const rt::Point off = tab->localToGlobal(rt::Point(tab->jobList()->x() + 10, 370));
    input().move(off.x, off.y);
    advance(400);
    input().release(off.x, off.y);
    EXPECT_EQ(glowAlpha(*tab->destionArry()[0]), 0);
    // The two waits bracket the glide: 150 ms after the release the cell is still on its way, and
    // at 350 ms it stands exactly on its old coordinates.
    advance(150);
    EXPECT_FALSE(a->x() == x && a->y() == y) << "still gliding";
    advance(200);
    EXPECT_EQ(a->x(), x);
    EXPECT_EQ(a->y(), y);
    // The posted partner lights its own post.
    auto b = tab->posted(1);
    const rt::Point bFrom = at(*b);
    input().press(bFrom.x, bFrom.y);
    input().move(bFrom.x + 5, bFrom.y + 5);
    EXPECT_EQ(glowAlpha(*tab->destionArry()[1]), 1);
    EXPECT_EQ(glowAlpha(*tab->destionArry()[0]), 0) << "a posted partner is not free";
    // No time has passed since the press and the cell has moved by only 5, so this simply lets go
    // of the button over the partner's own post.
    input().release(bFrom.x + 5, bFrom.y + 5);
}

// The rows build on one another and must keep their order. A first click chooses a partner and
// closes the menu, and a second click on the chosen one opens it. The menu offers
// setDisplayPartner_1 only for the unposted partner; c, who serves on a post, gets
// setDisplayPartner_0 alone.
TEST_F(PostTabTest, ClicksSelectAndTheSecondTapOpensTheOptions) {
    partners({{"a"}, {"b", 0, 3}, {"c", 2}});
    auto& options = *Options::getInstance();
    auto a = tab->dragArry()[0], b = tab->dragArry()[1];
    auto c = tab->posted(1);
    ASSERT_TRUE(c);
    // The first row expects nobody chosen after a press that is too long, so any earlier choice
    // has to be cleared.
    model()->seletePartner(nullptr);
    struct Row {
        const char* what;
        rt::Ref<PostItem> cell;
        double ms;
        const char* selected;
        bool open;
        const char* menu;  // the entries of the option menu shown
    };
    const std::vector<Row> rows = {
        {"251 ms is a drag, no click", a, 251, "", false, ""},
        {"250 ms is a click", a, 250, "a", false, ""},
        {"again: the options", a, 100, "a", true, "setDisplayPartner_0"},
        {"a posted partner: closed", c, 100, "c", false, ""},
        {"again: never dismissed from a post", c, 100, "c", true, "setDisplayPartner_0"},
        {"a partner on a route", b, 100, "b", false, ""},
        {"again: it may be dismissed", b, 100, "b", true, "setDisplayPartner_0,setDisplayPartner_1"},
    };
    for (const Row& r : rows) {
        clickFor(*r.cell, r.ms);
        // More than half a second lies between two rows, so the second tap opens the menu because
        // the partner is already chosen and not because the clicks came quickly.
        advance(600);
        const auto& chosen = model()->seletePartner();
        // Nobody chosen is compared as "", which is how the first row writes it.
        EXPECT_EQ(chosen ? chosen->role_partner_id.toUtf8() : "", r.selected) << r.what;
        EXPECT_EQ(options.isShow(), r.open) << r.what;
        EXPECT_EQ(testsupport::actionMenuLine(), r.menu) << r.what;
    }
    // The roster's selection lights the chosen cell's icon; the fire button acts on it.
    EXPECT_EQ(tab->selectPartner()->role_partner_id, u"b");
    EXPECT_EQ(glowAlpha(*b->postIcon), 1);
    EXPECT_EQ(glowAlpha(*a->postIcon), 0);
    // Beside the cell: 50 right and 40 below it, in the game area's coordinates.
    clickFor(*a, 100);
    advance(600);
    clickFor(*a, 100);
    const auto& list = tab->list();
    // The cell's position is relative to the roster list, so the list's own offset is added before
    // turning the sum into stage coordinates.
    const rt::Point cellAt = tab->localToGlobal(rt::Point(list->x() + a->x() + 50, list->y() + a->y() + 40));
    // The stage position is cut to a whole number before the game area's origin is taken off;
    // rounding after the subtraction could differ by one.
    EXPECT_EQ(options.x(), static_cast<std::int32_t>(cellAt.x) - game::common::CommonNew::gameStageX());
    EXPECT_EQ(options.y(), static_cast<std::int32_t>(cellAt.y) - game::common::CommonNew::gameStageY());
    ASSERT_TRUE(options.isShow());
    // A click elsewhere on the stage closes it.
    input().clickOn(*tab->maxnumText);
    EXPECT_FALSE(options.isShow());
}

// The automatic posting and the inn buttons of the bundled layout and tables.
TEST_F(PostTabTest, TheAutomaticPostingAndInnButtonsReadWhatTheyDoInBothLanguages) {
    struct Case {
        const char *language, *autoPost, *inn;
    };
    for (const auto& [language, autoPost, inn] : {Case{"en", "Auto post", "Go to the inn"}, Case{"zh_cn", "自动任职", "前往酒馆"}}) {
        SCOPED_TRACE(language);
        // The texts are loaded before the tab is built, because a button takes its label while it
        // is being made. Hence a fresh tab for each language instead of the one in the window.
        loadContentTexts(language);
        auto post = rt::make<PostTab>();
        auto button = rt::as<game::components::Button>(post->distributionBtn);
        auto innButton = rt::as<game::components::Button>(post->gotoInnBtn);
        // The members are held by a more general type, and the cast gives null if the layout made
        // something other than a button.
        ASSERT_TRUE(button && innButton);
        EXPECT_EQ(button->label().toUtf8(), autoPost);
        EXPECT_EQ(innButton->label().toUtf8(), inn);
    }
}

TEST_F(PostTabTest, ButtonsAndTheirRefusals) {
    // Automatic posting wants a roster cell on the page, whatever the posts hold.
    partners({{"b", 2}});
    input().clickOn(*tab->distributionBtn);
    EXPECT_EQ(messages(), std::vector<std::string>{"Nobody free"});
    partners({{"a"}});
    // Setting the models comes first and the clearing after it, so that "auto" is the only line
    // the click can leave.
    sent.clear();
    input().clickOn(*tab->distributionBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"auto"});

    // A row with an empty id chooses nobody. It has to come first, since the later rows leave a
    // partner chosen.
    struct Row {
        const char* what;
        Mate who;
        const char* refusal;  // "" for the confirmation
    };
    const std::vector<Row> rows = {
        {"nobody chosen", {""}, "Choose one"},
        {"on a post and a route", {"x", 2, 5}, "On a post"},
        {"on a route", {"x", 0, 5}, "On a route"},
        {"a ship's captain may go", {"x", 0, 0, "s1"}, ""},
    };
    // Only one refusal is given at a time: a partner on both a post and a route hears about the
    // post. A ship is no obstacle here, though it stops the same partner from being dragged onto a
    // post.
    for (const Row& r : rows) {
        messages();
        if (!r.who.id.empty()) {
            // The partner starts out free because only free partners have a roster cell to click.
            // The click chooses it, and its state is changed afterwards.
            partners({{"x"}, {"y"}});
            clickFor(*tab->dragArry()[0], 100);
            // The chosen partner as the model has it now.
            auto chosen = tab->selectPartner();
            ASSERT_TRUE(chosen) << r.what;
            // Written straight into the chosen object without setting the list again. The choice
            // therefore stays, and the button must judge by the state at the moment of the click.
            chosen->job_id = r.who.job;
            chosen->route_id = r.who.route;
            chosen->role_ship_id = rt::String::fromUtf8(r.who.ship);
        }
        advance(600);
        input().clickOn(*tab->fireBtn);
        if (*r.refusal) {
            EXPECT_EQ(messages(), std::vector<std::string>{r.refusal}) << r.what;
            EXPECT_FALSE(alert()) << r.what;
        } else {
            // messages() also runs the clock on, so a late tip would be caught and the alert has
            // had time to appear.
            EXPECT_TRUE(messages().empty()) << r.what;
            EXPECT_TRUE(alert()) << r.what;
        }
    }
}

TEST_F(PostTabTest, FiringAsksFirstWithTheNameInItsRarityColour) {
    struct Row {
        std::uint32_t rare;
        const char* colour;
    };
    // Rarity 0 and 1 take rarity 11's colour, so a white name does not vanish on the alert.
    partners({{"x"}});
    clickFor(*tab->dragArry()[0], 100);
    advance(600);
    ASSERT_TRUE(tab->selectPartner());
    for (const Row& r : {Row{1, "#000000"}, Row{0, "#000000"}, Row{3, "#00a2ff"}}) {
        // The rarity is changed on the chosen partner itself, so each alert has to take its colour
        // when the button is clicked.
        tab->selectPartner()->rare = r.rare;
        input().clickOn(*tab->fireBtn);
        auto a = alert();
        ASSERT_TRUE(a) << r.rare;
        EXPECT_EQ(a->message().toUtf8(), std::string("Dismiss <font color='") + r.colour + "'><b>x</b></font>?") << r.rare;
        sent.clear();
        // Cancelling must send nothing and keep the choice: the next round, and the confirmed
        // dismissal after the loop, act on the same partner without a new click on its cell.
        answerAlert(game::components::Alert::CANCEL());
        EXPECT_TRUE(sent.empty()) << r.rare;
    }
    input().clickOn(*tab->fireBtn);
    answerAlert(game::components::Alert::OK());
    EXPECT_EQ(sent, std::vector<std::string>{"fire x"});
}

TEST_F(PostTabTest, TheCapacityPurchase) {
    // The purchase base's price line comes from the bundled layout.
    game::common::Constants::UIC_GAME_UI() = testsupport::bundledUiConfig("GameUI.xml");
    // VIP level 5 is above the level of 1 required below, so the purchase button is visible and
    // can be clicked.
    role(20, 5);
    auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
    cd->token_price = 50;
    model()->addPantners(cd);
    model()->capacity_vip_requried(1);
    ASSERT_TRUE(tab->addnumBtn->visible());
    input().clickOn(*tab->addnumBtn);
    auto panel = game::module::partners::AddPartnersNumber::existing();
    ASSERT_TRUE(panel && panel->addPartnersTip);
    // With a capacity of 20, the panel offers room for 25: the text names the capacity after the
    // purchase, not the number of places bought.
    EXPECT_EQ(panel->addPartnersTip->htmlText(), u"Room for <font color='#fa222c'>25</font>");
    // Only the presence of the price is checked, as the words around it come from the layout and
    // texts. The full line is printed if the check fails.
    EXPECT_NE(panel->goldText1->text().toUtf8().find("50"), std::string::npos) << panel->goldText1->text().toUtf8();
    sent.clear();
    ASSERT_TRUE(panel->okBtn);
    input().clickOn(*panel->okBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"capacity"});
    // The request is only recorded and no reply follows, so the capacity must not be raised in
    // advance.
    EXPECT_EQ(tab->maxPartners(), 20) << "the line waits for the reply";
}

TEST_F(PostTabTest, BadDataIsDrawnWithoutTheMissingParts) {
    // A posts reply without partner keys, an officer without attributes.
    auto jobs = rt::make<HashMap>();
    // Each object holds less than the one before, down to one with no keys at all. All three must
    // still become posts, which the count of 3 below shows.
    for (const char* text : {R"({"job_id": 1, "name": "BOATSWAIN", "title": "Boatswain"})", R"({"job_id": 2})", R"({})"})
        jobs->add(rt::Value(JobSimpleVO::getInstanceByObject(testsupport::json(text))));
    model()->jobsHashMap(jobs);
    EXPECT_EQ(tab->destionArry().size(), 3u);
    EXPECT_FALSE(tab->posted(0));
    auto map = rt::make<HashMap>();
    map->add(rt::Value(PartnerSimpleVO::getInstanceByObject(testsupport::json(R"({"role_partner_id": "q", "title": "Q"})"))));
    model()->partnersHashMap(map);
    EXPECT_EQ(listed(), "q");
    // Two taps on a partner that has just an id and a title: choosing it and opening its menu must
    // work without the other values.
    clickFor(*tab->dragArry()[0], 100);
    advance(600);
    clickFor(*tab->dragArry()[0], 100);
    EXPECT_TRUE(Options::getInstance()->isShow());
}

TEST_F(PostTabTest, TheWindowClosedWhileDraggingOrGlidingIsHarmless) {
    partners({{"a"}, {"b", 2}});
    rt::Weak<PostItem> a = tab->dragArry()[0];
    const rt::Point from = at(*tab->dragArry()[0]);
    // Dropped off the posts, a free partner glides home. At 100 ms it is well short of the end, so
    // the window closes with the movement under way.
    dragTo(from, tab->localToGlobal(rt::Point(tab->jobList()->x() + 10, 370)));
    advance(100);  // gliding home
    window->click_closeBtn(nullptr);
    // Runs the clock far past the end of the glide, so anything the movement still had scheduled
    // would fire now, on a closed window.
    advance(1000);
    EXPECT_FALSE(tab->stage());
    // Open again and close mid-drag.
    ui->openWindow(window, game::common::WindowName::PARTNERS_POST_TAB);
    advance(1000);
    partners({{"a"}, {"b", 2}});
    auto b = tab->posted(1);
    ASSERT_TRUE(b);
    const rt::Point bFrom = at(*b);
    input().press(bFrom.x, bFrom.y);
    input().move(bFrom.x + 40, bFrom.y + 40);
    // Closed with the button still down. The release comes only afterwards and must find no drag
    // to finish.
    window->click_closeBtn(nullptr);
    advance(1000);
    input().release(bFrom.x + 40, bFrom.y + 40);
    EXPECT_FALSE(b->parent()) << "the posted cells go with reset";
    // The size is checked first because back() on an empty vector is undefined. The broken-off
    // drag must not end as a job request, which would take b off its post.
    EXPECT_TRUE(sent.size() >= 1 && sent.back().rfind("job", 0) != 0);
}

TEST_F(PostTabTest, ATabDestroyedWhileDraggingOrGlidingIsHarmless) {
    for (const bool gliding : {false, true}) {
        // A tab of its own beside the one in the window, since that one is held by the window and
        // the fixture and could not be destroyed here. Both follow the same model.
        auto own = rt::make<PostTab>();
        stage()->addChild(own);
        own->show();
        advance(1000);
        partners({{"a"}, {"b", 2}});
        ASSERT_FALSE(own->dragArry().empty());
        rt::Weak<PostItem> cell = own->dragArry()[0];
        const rt::Point from = at(*own->dragArry()[0]);
        const rt::Point off = own->localToGlobal(rt::Point(own->jobList()->x() + 10, 370));
        input().press(from.x, from.y);
        input().move(off.x, off.y);
        // Two states are covered: without gliding the button is still down when the tab goes, and
        // with it the cell has been released and is 100 ms into its way home.
        if (gliding) {
            advance(400);
            input().release(off.x, off.y);
            advance(100);
        }
        // After the tab has left the stage and the last local reference is dropped, this must be
        // empty. A listener, timer or movement still holding the tab would keep it alive and show
        // up here.
        rt::Weak<PostTab> weak = own;
        stage()->removeChild(own);
        own = nullptr;
        EXPECT_FALSE(weak.lock()) << gliding;
        // The rest of the pointer's gesture and a second of clock time come after the destruction,
        // so a callback left behind would run into the freed tab.
        input().move(from.x, from.y);
        input().release(from.x, from.y);
        advance(1000);
    }
}

// ---- the cells and the post tip ----

TEST_F(PostTabTest, PartnerCellStatusLines) {
    struct Row {
        const char* what;
        Mate m;
        std::string status;
    };
    // A ship outranks the other states: on a post or on a route alike, the line reads "Captain".
    // Without one the route or the post is named, and a free partner has an empty line.
    const std::vector<Row> rows = {
        {"free", {"a"}, ""},
        {"on a route", {"a", 0, 3}, "Route"},
        {"on a post", {"a", 2}, "Serving"},
        {"on a post with a ship", {"a", 2, 0, "s1"}, "Captain"},
        {"on a route with a ship", {"a", 0, 3, "s1"}, "Captain"},
    };
    setText("610058", "Serving");
    for (const Row& r : rows) {
        auto cell = rt::make<PostItem>();
        cell->setData(rt::Value(partner(r.m)));
        EXPECT_EQ(cell->statusText->text().toUtf8(), r.status) << r.what;
        EXPECT_EQ(cell->nameText->text(), u"a");
        EXPECT_TRUE(cell->_gameLoader) << r.what;
    }
    // A value that is no partner keeps the texts and brings no picture.
    auto cell = rt::make<PostItem>();
    cell->setData(rt::Value(partner({"a", 0, 3})));
    // The loader is remembered to compare it by identity: a value of the wrong kind must leave
    // this very object in place and not start another picture.
    auto loader = cell->_gameLoader;
    cell->setData(rt::Value(rt::make<JobSimpleVO>()));
    EXPECT_EQ(cell->statusText->text(), u"Route");
    EXPECT_EQ(cell->nameText->text(), u"a");
    EXPECT_EQ(cell->_gameLoader, loader);
}

TEST_F(PostTabTest, PostCellsAndThePostTip) {
    auto job = rt::make<JobSimpleVO>();
    job->job_id = 4;
    job->name = u"PURSER";
    job->title = u"Purser";
    auto cell = rt::make<JobsItem>(job);
    EXPECT_EQ(cell->name(), u"PURSER");
    EXPECT_EQ(cell->nameText->text(), u"Purser");
    EXPECT_TRUE(cell->partnerBg);
    // The post's two attributes stand on separate lines, each with its own mark and colour: "(1)"
    // in #ff1e00 and "(2)" in #0b7200, taken from the texts set in SetUp.
    EXPECT_EQ(cell->skillText->htmlText().toUtf8(),
              "KNO<font color='#ff1e00'>(1)</font>\nFEN<font color='#0b7200'>(2)</font>");
    // One past the last post id. The cell is still built, but without a background and with an
    // empty attribute text.
    job->job_id = 9;
    auto none = rt::make<JobsItem>(job);
    EXPECT_FALSE(none->partnerBg);
    EXPECT_EQ(none->skillText->text(), u"");

    game::common::Constants::UIC_GAME_UI() = testsupport::bundledUiConfig("GameUI.xml");
    auto tip = game::module::partners::JobTipPanel::getInstance();
    ASSERT_TRUE(tip->introductionText);
    // The two lengths show that the height follows the text while the width stays at 186: the
    // background must always be 40 higher than the introduction, however many lines that takes.
    for (const char* text : {"Short.", "A long introduction that runs over several lines of the tip, so that the "
                                       "tip grows with it, line after line after line."}) {
        job->introduction = rt::String::fromUtf8(text);
        tip->setData(job);
        EXPECT_EQ(tip->bg()->width(), 186);
        EXPECT_EQ(tip->bg()->height(), tip->introductionText->height() + 40);
    }
    tip->setData(nullptr);  // nothing
}

}  // namespace

// ---- another player's officers ----

namespace {

// Builds on the post tab's fixture, so the player's own partners window is open at the same time.
// That lets a test check that another player's data does not touch it.
class PartnerUserWindowTest : public PostTabTest {
protected:
    void SetUp() override {
        PostTabTest::SetUp();
        game::common::Constants::UIC_GAME_UI() = testsupport::bundledUiConfig("GameUI.xml");
        auto& main = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // This request travels on the main dispatcher and not on the partners one, so record()
        // does not fit. It has a listener of its own, which the TearDown here takes off again.
        main.addEventListener(ev::GetOtherRolePartnersEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("other " + static_cast<ev::GetOtherRolePartnersEvent&>(e).uid.toUtf8());
            e.stopImmediatePropagation();
        });
    }
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->removeEventListener(ev::GetOtherRolePartnersEvent::EVENT_ID, this, u"sent");
        PostTabTest::TearDown();
    }
    static rt::Ref<game::vo::main::RoleVO> player(const char* uid) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->uid = rt::String::fromUtf8(uid);
        r->nickname = u"Nick " + r->uid;
        return r;
    }
    // Another player's posts as the reply leaves them: post index -> the officer's id ("" vacant).
    static void otherPosts(const std::vector<std::string>& officers) {
        // Makes as many posts as there are entries, so {"a2", "b2"} gives two and not eight. At
        // most eight entries may be passed, as the names are read from kPosts by index.
        auto jobs = rt::make<HashMap>();
        for (std::size_t i = 0; i < officers.size(); ++i) {
            auto j = rt::make<JobSimpleVO>();
            j->job_id = static_cast<std::uint32_t>(i + 1);
            j->name = rt::String::fromUtf8(kPosts[i]);
            j->title = j->name;
            if (!officers[i].empty()) j->partner = partner({officers[i], j->job_id});
            jobs->add(rt::Value(j));
        }
        model()->otherJobsHashMap(jobs);
    }
};

TEST_F(PartnerUserWindowTest, AnotherPlayersPostsLeaveTheOwnOnesAlone) {
    using game::module::partners::PartnerUserWindow;
    partners({{"mine", 2}});
    // Kept to compare by identity at the end: the own posts must still be the same map, not one
    // with equal content.
    const auto own = model()->jobsHashMap();
    sent.clear();
    PartnerUserWindow::show(rt::Value(player("u1")));
    advance(1000);
    auto w = PartnerUserWindow::existing();
    ASSERT_TRUE(w && w->stage());
    EXPECT_EQ(sent, std::vector<std::string>{"other u1"});
    EXPECT_EQ(w->nickNameText->text(), u"Nick u1");
    otherPosts({"", "b1", "", "d1"});
    ASSERT_EQ(w->destionArry().size(), 4u);
    EXPECT_FALSE(w->posted(0)) << "a vacant post has no officer";
    ASSERT_TRUE(w->posted(1) && w->posted(3));
    EXPECT_EQ(w->posted(1)->data().as<PartnerSimpleVO>()->role_partner_id, u"b1");
    // Placed by the same rule as in the post tab: the post's position plus the job list's offset.
    EXPECT_EQ(w->posted(1)->x(), w->destionArry()[1]->x() + w->jobList()->x());
    EXPECT_FALSE(w->posted(1)->nameText->visible());
    // Pointing at the vacant post: its tip, no card.
    input().move(at(*w->destionArry()[0]).x, at(*w->destionArry()[0]).y);
    auto tip = game::module::partners::JobTipPanel::existing();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->isShow());
    auto card = game::module::partners::PatnerTipPanel::existing();
    // The card may never have been created, so its absence counts the same as a hidden one.
    EXPECT_FALSE(card && card->isShow());
    // A second player's reply replaces the cells.
    otherPosts({"a2", "b2"});
    EXPECT_EQ(w->destionArry().size(), 2u);
    ASSERT_TRUE(w->posted(0) && w->posted(1));
    EXPECT_EQ(w->posted(1)->data().as<PartnerSimpleVO>()->role_partner_id, u"b2");
    // The second reply has just two posts, so index 3 lies past the end of them. Asking for it
    // gives null instead of the old officer.
    EXPECT_FALSE(w->posted(3)) << "the first player's other officer is gone";
    // The player's own posts are untouched, and so is the post tab's drawing of them.
    EXPECT_EQ(model()->jobsHashMap(), own);
    // The tab is asked as well as the model, since it could have redrawn itself from the other
    // player's posts even with the own map unchanged.
    ASSERT_TRUE(tab->posted(1));
    EXPECT_EQ(tab->posted(1)->data().as<PartnerSimpleVO>()->role_partner_id, u"mine");
    // Closed, then opened for a second player: asked again, the cells of the first go with the close.
    input().clickOn(*w->backUpBtn);
    advance(1000);
    EXPECT_FALSE(w->stage());
    // The cells are checked after the close and before the next opening, so they must go with the
    // closing and not merely be replaced by the next reply.
    EXPECT_FALSE(w->posted(0));
    EXPECT_EQ(w->jobList()->numChildren(), 0);
    sent.clear();
    PartnerUserWindow::show(rt::Value(player("u2")));
    advance(1000);
    EXPECT_EQ(sent, std::vector<std::string>{"other u2"});
    EXPECT_EQ(w->nickNameText->text(), u"Nick u2");
}

TEST_F(PartnerUserWindowTest, AnotherPlayersNicknameShowsAsWritten) {
    using game::module::partners::PartnerUserWindow;
    for (const char* text : testsupport::kMarkupTexts) {
        auto r = player("u1");
        r->nickname = rt::String::fromUtf8(text);
        // Shown again for each name without closing in between, so the open window has to take
        // over the new nickname.
        PartnerUserWindow::show(rt::Value(r));
        advance(1000);
        auto w = PartnerUserWindow::existing();
        ASSERT_TRUE(w);
        // The qualified call reads the text as the base text field holds it, passing by the
        // override of the derived class. It must equal the nickname character for character, with
        // markup neither interpreted nor dropped.
        EXPECT_EQ(w->nickNameText->rt::TextField::text(), r->nickname);
    }
}

}  // namespace
