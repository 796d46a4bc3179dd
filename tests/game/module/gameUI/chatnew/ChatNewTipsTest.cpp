// The tips behind a chat line's links: a shared equipment, blessing, partner or ship asked for
// ("items/get_info", "partners/info", "fleet/get_info") unless its tip shows it already; a link
// carrying its own key shown from the static tables (equipment, stuff and blessing each, partner,
// ship, miracle); the guide link; the analytics of every tip; the click-away and the input
// closing the miracle tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/module/achievement/finding/FindingToolTip.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/vo/task/DictKeySimpleVO.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/Analytics.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/UiFixture.h"
#include "support/MarkupTexts.h"

using game::module::gameUI::ItemTipPanel;
using game::module::gameUI::ShipInfoToolTip;
using game::module::gameUI::chatnew::ChatItem;
using game::module::gameUI::chatnew::ChatNew;
using game::module::partners::PatnerTipPanel;

namespace {

// Drives the chat's link handler against a full UI with small static tables, and observes it from
// two sides: the requests it dispatches, collected in a list, and the page views it records. The
// setup installs tables, player and listeners before any test adds a line and clicks a link on its
// text field. The tip panels are singletons, so a test's steps build on the state left by the step
// before, and several checks depend on that order.
class ChatNewTipsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        defineSwf("GameUIView.swf");
        // Only the sizes of a chat line and of the input are given here, because the chat reads
        // its layout from this global XML; it has to be set before the chat is first fetched.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            uR"(<GameUI><chatNew><chatItem><body siz="12" height="18" width="300"/></chatItem>)"
            uR"(<input maxChars="60" inity="190" initHeight="4"/></chatNew></GameUI>)");
        auto res = testsupport::JsonResource::install();
        // Id 11 is both an equipment and a stuff on purpose, so one link can match two tables,
        // while 13 exists only as a blessing.
        res->json[u"ItemStaticData"] = testsupport::json(R"({
            "equipments": [{"item_id": 11, "title": "Gun"}],
            "stuffs": [{"item_id": 11, "title": "Iron"}, {"item_id": 12, "title": "Oak"}],
            "blessings": [{"item_id": 13, "title": "Grace", "effects": []}]})");
        res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": "4", "title": "Brig"}])");
        res->json[u"MiraclesStaticData"] = testsupport::json(R"([{"id": 7, "title": "Atlantis"}])");
        res->json[u"PartnersStaticData"] = testsupport::json(R"([{"candidate_id": "21", "title": "Ann"}])");
        // The tables above must already be in the resource when this call asks for them, and the
        // clock is advanced before anything looks them up.
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        auto role = rt::make<game::vo::main::RoleVO>();
        role->nickname = u"me";
        role->uid = u"u1";
        game::model::MainModelLocator::getInstance()->main->role(role);
        // This id matches the role's uid, and it also ends the page views that viewed() cuts
        // apart. Changing it means changing the marker there.
        game::common::Common::uid() = u"u1";
        game::common::CommonNew::service() = u"http://s1.example.com/";
        testsupport::startAnalytics();
        chat = ChatNew::getInstance();
        ui->gameUILayer->addChild(chat);
        chat->show();
        auto main = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        for (const auto& [event, field] : std::vector<std::pair<const char16_t*, const char16_t*>>{
                 {u"getEquipItemInfoEvent", u"role_item_id"},
                 {u"getPartnerInfoEvent", u"role_partner_id"},
                 {u"fleetGetShipInfoEvent", u"role_ship_id"}}) {
            const rt::String name = event, key = field;
            // Each request is stored as event name and id, for example "fleetGetShipInfoEvent:s9".
            // Name and key are captured by value because they are loop locals, gone by the time an
            // event arrives.
            main->addEventListener(name, [this, name, key](rt::Event& e) {
                asked.push_back(name.toUtf8() + ":" + rt::toString(rt::getProperty(e, key)).toUtf8());
            });
        }
    }
    // A line from bob with the body, clicked as the current line.
    rt::Ref<ChatItem> line(const char16_t* body) {
        auto r = rt::make<rt::DynObject>();
        r->set(u"channel", 1);
        r->set(u"body", body);
        r->set(u"name", u"bob");
        // The sender's id differs from the player's u1, so the line counts as somebody else's.
        r->set(u"sid", u"u2");
        chat->ShowMsg(rt::Value(r));
        // The newest line is taken to be the last child of the container, so this has to run right
        // after ShowMsg.
        const auto& c = chat->msgContainer();
        return rt::as<ChatItem>(c->getChildAt(c->numChildren() - 1));
    }
    // Reads the whole recording on each call, so callers compare against an earlier result rather
    // than expect an empty list.
    static std::vector<std::string> viewed() {
        // In the order recorded: "<type>/<id>".
        std::vector<std::string> out;
        for (const auto& p : testsupport::pageviews()) {
            const auto at = p.find("/viewDisplay");
            // Keeps what lies between the slash before viewDisplay and the player's id:
            // ".../viewDisplayShipInChat/s9/u1" gives "viewDisplayShipInChat/s9". The search for
            // "/u1" starts at the front of the string, so a test id beginning with u1 would cut
            // the entry short.
            if (at != std::string::npos) out.push_back(p.substr(at + 1, p.find("/u1") - at - 1));
        }
        return out;
    }

    rt::Ref<ChatNew> chat;
    // Filled by the listeners from SetUp; tests clear it before the click they want to judge.
    std::vector<std::string> asked;
};

// Clicks the same link three times per kind: with nothing fetched, with the value on the line and
// in an open panel, and with that panel hidden again. Only the middle click may skip the request,
// which shows that having the value is not enough and the panel must be visible too.
TEST_F(ChatNewTipsTest, ASharedThingIsAskedForUntilItsTipShowsIt) {
    struct Case {
        const char16_t* body;
        const char16_t* link;
        std::string ask;     // the request of the first click
        std::string viewed;  // its analytics
        // Keeps a fetched value on the line and makes its panel show it.
        std::function<void(const rt::Ref<ChatItem>&)> fetched;
        std::function<void()> hide;
    };
    // Equipment and blessing share one link name and one request event, so the body's marker alone
    // decides which id is sent and which view is recorded. Each fetched step plays the server's
    // answer: it hands the value to the chat without naming a line, so it relies on the click just
    // before it, then puts the same object in the panel and opens it.
    const std::vector<Case> cases = {
        {u"0|DISPLAY0DISPLAY_EQUIP@e5|Sword|3", u"showEquipItem", "getEquipItemInfoEvent:e5",
         "viewDisplayEquipmentInChat/e5",
         [](const rt::Ref<ChatItem>&) {
             auto v = rt::make<game::vo::fleet::EquipmentRoleSimpleVO>();
             v->role_item_id = u"e5";
             ChatNew::getInstance()->setChatItemData(rt::Value(v));
             ItemTipPanel::getInstance()->currentEquip = v;
             ItemTipPanel::getInstance()->setVisible(true);
         },
         [] { ItemTipPanel::getInstance()->setVisible(false); }},
        {u"0|DISPLAY0DISPLAY_BLESS@b7|Grace|2", u"showEquipItem", "getEquipItemInfoEvent:b7", "viewDisplayBlessInChat/b7",
         [](const rt::Ref<ChatItem>&) {
             auto v = rt::make<game::vo::church::BlessVO>();
             v->role_item_id = u"b7";
             ChatNew::getInstance()->setChatItemData(rt::Value(v));
             ItemTipPanel::getInstance()->currentBless = v;
             ItemTipPanel::getInstance()->setVisible(true);
         },
         [] { ItemTipPanel::getInstance()->setVisible(false); }},
        {u"0|DISPLAY0DISPLAY_PARTNER@p3|Ann|4", u"showPartner", "getPartnerInfoEvent:p3", "viewDisplayPartnerInChat/p3",
         [](const rt::Ref<ChatItem>&) {
             auto v = rt::make<game::vo::partners::PartnerSimpleVO>();
             v->role_partner_id = u"p3";
             ChatNew::getInstance()->setChatItemData(rt::Value(v));
             PatnerTipPanel::getInstance()->selectChange(v);
             PatnerTipPanel::getInstance()->setVisible(true);
         },
         [] { PatnerTipPanel::getInstance()->setVisible(false); }},
        {u"0|DISPLAY0DISPLAY_SHIP@s9|Brig|2", u"showShip", "fleetGetShipInfoEvent:s9", "viewDisplayShipInChat/s9",
         [](const rt::Ref<ChatItem>&) {
             auto v = rt::make<game::vo::shipyard::ShipSimpleVO>();
             v->role_ship_id = u"s9";
             ChatNew::getInstance()->setChatItemData(rt::Value(v));
             ShipInfoToolTip::getInstance()->currentShip = v;
             ShipInfoToolTip::getInstance()->setVisible(true);
         },
         [] { ShipInfoToolTip::getInstance()->setVisible(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.body).toUtf8());
        asked.clear();
        // Page views pile up over the cases, so counts are taken relative to this one.
        const auto before = viewed().size();
        auto l = line(c.body);
        const auto field = l->mBody->textfield();
        EXPECT_TRUE(chat->chatLinkClickItemHandler(c.link, field));
        EXPECT_EQ(asked, std::vector<std::string>{c.ask}) << "nothing fetched yet: asked, the empty id of the other kind not";
        // Has to stop the test on failure, since back() on an empty list would be undefined.
        ASSERT_EQ(viewed().size(), before + 1);
        EXPECT_EQ(viewed().back(), c.viewed);
        c.fetched(l);
        EXPECT_TRUE(chat->chatLinkClickItemHandler(c.link, field));
        // The list is not cleared between the clicks, so 1 still means the first click's request
        // and 2 below means one more.
        EXPECT_EQ(asked.size(), 1u) << "the tip shows the line's value: no request";
        EXPECT_EQ(viewed().size(), before + 2) << "shown at once is recorded too";
        c.hide();
        EXPECT_TRUE(chat->chatLinkClickItemHandler(c.link, field));
        EXPECT_EQ(asked.size(), 2u) << "asked again once the tip is hidden";
    }
}

// Titles containing markup characters must reach the reader literally. The check reads the field's
// plain text, so a title parsed as tags would lose characters and no longer be found.
TEST_F(ChatNewTipsTest, ASharedThingsTitleShowsAsWritten) {
    setText("200877", "shows {0}");
    for (const char* text : testsupport::kMarkupTexts) {
        const rt::String title = rt::String::fromUtf8(text);
        // The title sits between the id and the trailing number, with bars as separators. The
        // string is a named local because line() receives only a pointer into it.
        const std::u16string body(u"0|DISPLAY0DISPLAY_PARTNER@p3|" + std::u16string(title.view()) + u"|4");
        auto l = line(body.c_str());
        const rt::String shown = l->mBody->textfield()->text();
        EXPECT_GE(shown.indexOf(title), 0) << shown.toUtf8();
    }
}

// Covers a stale value: the second line names p4, yet both its stored value and the open panel
// hold p8. Comparing the two with each other would find a match, so the handler has to compare
// with the id in the line's body.
TEST_F(ChatNewTipsTest, AValueKeptForAnotherThingIsAskedForAgain) {
    auto first = line(u"0|DISPLAY0DISPLAY_PARTNER@p3|Ann|4");
    auto other = rt::make<game::vo::partners::PartnerSimpleVO>();
    other->role_partner_id = u"p8";
    // This click makes the first line current before a value is handed to the chat.
    chat->chatLinkClickItemHandler(u"showPartner", first->mBody->textfield());
    chat->setChatItemData(rt::Value(other));
    PatnerTipPanel::getInstance()->selectChange(other);
    PatnerTipPanel::getInstance()->setVisible(true);
    auto second = line(u"0|DISPLAY0DISPLAY_PARTNER@p4|Bo|4");
    // Set directly on the line, since going through the chat would need a click that itself sends
    // a request.
    second->partnerSimpleVO = other;
    // Drops the p3 request of the first click, leaving just the one for p4 to be compared.
    asked.clear();
    chat->chatLinkClickItemHandler(u"showPartner", second->mBody->textfield());
    EXPECT_EQ(asked, std::vector<std::string>{"getPartnerInfoEvent:p4"}) << "the panel shows another partner";
}

TEST_F(ChatNewTipsTest, LinksCarryingTheirOwnKeyShowTheStaticThing) {
    // The body holds no shared thing, so every id has to come from the link text itself.
    auto l = line(u"hello");
    const auto field = l->mBody->textfield();
    auto items = ItemTipPanel::getInstance();
    auto miracle = game::module::achievement::finding::FindingToolTip::getInstance();
    struct Case {
        const char16_t* link;
        std::vector<std::string> viewed;
        std::function<bool()> shown;
    };
    // The order matters because the panels keep their state. The bare miracle link is tried before
    // @7, while no miracle is set yet, and partner 22, absent from the table, follows 21 so that
    // the open panel has to end up closed. In "showEquipItem@11|Gun" the part after the bar does
    // not disturb the lookup of 11, and the id matches both tables, giving two views. Ids 99 and 0
    // and a missing id record nothing but still count as handled.
    const std::vector<Case> cases = {
        {u"showEquipItem@11|Gun", {"viewDisplayEquipmentInChat/11", "viewDisplayStuffInChat/11"},
         [&] { return items->currentEquip && items->currentEquip->item_id == 11; }},
        {u"showEquipItem@13", {"viewDisplayBlessInChat/13"},
         [&] { return items->currentBless && items->currentBless->item_id == 13; }},
        {u"showEquipItem@99", {}, [] { return true; }},
        {u"showEquipItem@0", {}, [] { return true; }},
        {u"showEquipItem", {}, [] { return true; }},
        {u"showShip@4", {}, [] { return ShipInfoToolTip::getInstance()->currentShip &&
                                        ShipInfoToolTip::getInstance()->currentShip->ship_id == 4; }},
        {u"showMiracle", {}, [&] { return !miracle->current(); }},
        {u"showMiracle@7", {},
         [&] { return miracle->current() && miracle->current()->title == u"Atlantis" && miracle->isShow(); }},
        {u"showPartner@21", {}, [] { return PatnerTipPanel::getInstance()->isShow(); }},
        {u"showPartner@22", {}, [] { return !PatnerTipPanel::getInstance()->isShow(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.link).toUtf8());
        const auto before = viewed();
        asked.clear();
        EXPECT_TRUE(chat->chatLinkClickItemHandler(c.link, field));
        EXPECT_TRUE(asked.empty()) << "the static tables need no request";
        const auto after = viewed();
        // Cuts off the views that existed before the click; for "showEquipItem@13" one entry
        // remains. Comparing whole lists also checks their order, equipment before stuff.
        EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end()),
                  c.viewed);
        EXPECT_TRUE(c.shown());
    }
}

// The link name is glued to its argument and appears again at the end. Removing every occurrence
// would leave "3|2|", so just the leading one may be stripped.
TEST_F(ChatNewTipsTest, TheGuideLinkGoesToTheTaskGuideWithoutItsKind) {
    auto l = line(u"hello");
    const auto& guide = game::module::task::TaskGuideManager::getInstance();
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"showLinkGuide3|2|showLinkGuide", l->mBody->textfield()));
    // Stops here if no guide was started, because the next check dereferences it.
    ASSERT_TRUE(guide->currentDictKeySimpleVO());
    EXPECT_EQ(guide->currentDictKeySimpleVO()->key.toUtf8(), "3|2|showLinkGuide") << "only the first kind goes";
}

TEST_F(ChatNewTipsTest, AClickElsewhereOrInTheInputClosesTheMiracleTip) {
    auto l = line(u"hello");
    auto miracle = game::module::achievement::finding::FindingToolTip::getInstance();
    // Every closing check needs an open tip first, otherwise a tip that was already closed would
    // pass. The assertion inside leaves only this lambda, not the test.
    auto show = [&] {
        chat->chatLinkClickItemHandler(u"showMiracle@7", l->mBody->textfield());
        ASSERT_TRUE(miracle->isShow());
    };
    show();
    auto link = rt::make<rt::TextField>();
    // The click target is recognised by its own HTML, so a loose text field with a miracle link is
    // enough and needs no place in the chat.
    link->setHtmlText(u"<a href='event:showMiracle@7'>x</a>");
    chat->HideChatSet(link.get());
    EXPECT_TRUE(miracle->isShow()) << "a click on a miracle link keeps it";
    // A plain sprite has no text at all and stands for a click anywhere else.
    chat->HideChatSet(rt::make<rt::Sprite>().get());
    EXPECT_FALSE(miracle->isShow());
    show();
    // From here on the events go to the chat's own parts, so the listeners attached to them are
    // tested rather than a direct call to HideChatSet.
    chat->input()->textfield()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_FALSE(miracle->isShow()) << "a click in the input";
    show();
    // The line's body is "hello", so although it is a chat line it offers no miracle link that
    // would keep the tip open.
    l->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_FALSE(miracle->isShow()) << "a click on a line without a miracle link";
}

}  // namespace
