/*
 * Prepares the ground for the purchase dialogs' tests: it adds styles, symbols, layout blocks and
 * texts to those of the base fixture, then listens on the "main" dispatcher. A test presses
 * something with click(), which also lets a second pass, and can then read the outcome in two
 * places: alerts() for what the player is told, and sent or last() for what was requested. The
 * listeners fill both lists together, in the order of dispatch. The base setup must run first,
 * since the blocks are appended to the layout already there.
 */
#pragma once
// The purchase dialogs' tests: the purchase question's fixture with the dialogs' blocks added to
// its GameUI.xml (text fields of 200 x 20, the rename box holding the input "nameText"), the
// exploration document's treasure-map block, the texts the dialogs fill ("[id]" or "[id {0}]"),
// and every request event dispatched on "main" recorded by its type.
#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/components/Alert.h"
#include "game/components/CheckBox.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/EventDispatcher.h"
#include "rt/MouseEvent.h"

class PurchaseDialogFixture : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([{"name": "test.AlertBg", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}])");
        setStyle("alert3", R"({"background": "test.AlertBg", "text": {"x": 20, "y": 40, "width": 260, "height": 80},
            "title": {"x": 20, "y": 6, "width": 200, "height": 20}, "okBtnStyle": "buyButton",
            "defaultBtnStyle": "buyButton", "btnSpacing": 10, "flagY": 150})");
        defineSymbols(R"([{"name": "test.NameBox", "kind": "MovieClip", "bounds": [0, 0, 160, 24], "children": [
            {"name": "nameText", "type": "TextField", "input": true, "bounds": [4, 2, 150, 20]}]}])");
        // A reference, so the blocks appended below land in the shared layout and not in a copy.
        auto& ui = game::common::Constants::UIC_GAME_UI();
        // The outer GameUI is just a wrapper to parse the blocks as one document; its children are
        // appended one by one, so that they become direct children of the real one.
        const auto blocks = rt::XML::parse(uR"(<GameUI>
            <supplementCD><text name="topTitle" property='{"x": 30, "y": 50, "width": 300, "height": 20}'/>
              <text name="goldText" property='{"x": 30, "y": 70, "width": 200, "height": 20}'/>
              <text name="woringtxt" property='{"x": 30, "y": 90, "width": 300, "height": 20}'/></supplementCD>
            <supplementToken><text name="vipLabeTxt"/><text name="leveText"/><text name="cdText"/><text name="tokenName"/>
              <text name="topTitle" property='{"y": 90}'/><text name="vipLinkText" property='{"width": 200, "height": 20}'/>
              <combo><property>{"x": 300, "y": 60}</property></combo></supplementToken>
            <supplementCoins><text name="leveText"/><text name="cdText"/><text name="labe1"/><text name="labe2"/>
              <text name="getCoinsText"/><text name="goldText"/><text name="vipLinkText" property='{"width": 200, "height": 20}'/>
              <displayObject view="buy.Coins" name="coinsIcon2"/>
              <combo><property>{"x": 130, "y": 60}</property></combo><startSp><property>{"x": 230, "y": 110}</property></startSp></supplementCoins>
            <supplementStar><text name="labe1"/><text name="oldCoins"/><text name="newCoins"/></supplementStar>
            <changeName><displayObject view="test.NameBox" name="nameInput" property='{"x": 120, "y": 50}'/>
              <text name="woringText" property='{"x": 30, "y": 84, "width": 300, "height": 20}'/></changeName>
            </GameUI>)");
        const auto children = blocks->children();
        for (std::size_t i = 0; i < children->length(); ++i) ui->appendChild(children->at(i));
        game::common::Constants::UIC_DISCOVER() = rt::XML::parse(uR"(<Discover><treasureMapMustPanel>
            <text name="ratioText" property='{"x": 150, "y": 50, "width": 100, "height": 20}'/>
            <checkBox style="checkBox1" property='{"x": 30, "y": 80}'/></treasureMapMustPanel></Discover>)");
        // These texts show their own id, so a check on a message tells which text was chosen,
        // whatever its wording.
        for (const char* id : {"2201006", "22010041", "2201004", "040111", "040114", "200453", "200456", "110524", "201411",
                               "200446", "110648", "1500332", "200700", "200701", "200702", "200703", "010301", "010605"})
            setText(id, std::string("[") + id + "]");
        // The value filled in appears after the id: 5 put into 040168 reads "[040168 5]".
        for (const char* id : {"2201013", "2201014", "2202001", "040168", "011202", "040136", "110657", "9200125"})
            setText(id, std::string("[") + id + " {0}]");
        for (const char* id : {"040139", "200454", "200434"}) setText(id, std::string("[") + id + " {0} {1}]");
        auto main = game::mvc::control::MvcEventDispatcher::getInstance(u"main");
        // A type missing from this list leaves no trace in sent or events, so a new request needs
        // adding here.
        for (const char16_t* type : {u"GetCoinsInfoEvent", u"CoinsPurchaseEvent", u"CoinsStarEvent", u"ClearCDEvent",
                                     u"GetTokenInfoEvent", u"PurchaseTokenEvent", u"RoleChangeNameEvent", u"CDError"})
            main->addEventListener(type, [this](rt::Event& e) {
                sent.push_back(e.type().toUtf8());
                // Shares ownership of the event, so it can be read after the dispatch is over.
                events.push_back(std::static_pointer_cast<rt::Event>(e.shared_from_this()));
            });
    }
    void click(const rt::Ref<rt::DisplayObject>& target) {
        // Sent straight to the target, so the pointer's position and what lies above the target
        // play no part.
        target->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(1000);
    }
    // The texts of the alerts shown on the top layer.
    std::vector<std::string> alerts() const {
        // Texts come in child order, so the last is the uppermost alert. If the top layer is not a
        // container, the cast gives null and the list is empty.
        std::vector<std::string> out;
        const auto top = rt::as<rt::DisplayObjectContainer>(ui->topLayer);
        for (std::int32_t i = 0; top && i < top->numChildren(); ++i)
            if (const auto alert = rt::as<game::components::Alert>(top->getChildAt(i)))
                if (alert->parent()) out.push_back(alert->text()->text().toUtf8());
        return out;
    }
    template <class T>
    rt::Ref<T> last() const {
        // Searches from the newest back and gives the first event of type T, passing over other
        // types, or null when none was recorded.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (auto e = rt::as<T>(*it)) return e;
        return nullptr;
    }
    // Entry i here is the type of entry i in events.
    std::vector<std::string> sent;
    std::vector<rt::Ref<rt::Event>> events;
};
