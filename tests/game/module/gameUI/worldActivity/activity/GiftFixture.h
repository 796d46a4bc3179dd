/*
 * Gives each test a small HUD layout, a symbol for the gift picture, two caption texts and a known
 * server time, and collects the pack id of the take requests sent through the main dispatcher.
 * SetUp runs the base fixture first because it extends the config set up there, and it installs
 * the layout before a derived fixture builds icons from it. Tests build packs with pack(), assign
 * them to the shared model through gifts(), then compare captions through text() and requests
 * through taken.
 */
#pragma once
// The gift icons of the activity column on the manual clock: the activity fixture with the gift
// nodes ("nowGift", "onlineGift2" with their config lengths), the take-now and not-yet texts,
// the packs feature shown, the server time of the latest reply and a log of the take requests.
#include <string>
#include <vector>

#include "../../../WindowSkins.h"
#include "ActivityFixture.h"
#include "game/events/item/gift/TakeGiftEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResponseManager.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/DynObject.h"
#include "rt/EventDispatcher.h"

namespace testsupport {

// showDelay counts seconds: with 3, the first icon's picture still stands on frame 1 after 2900 ms
// and has moved on by 3100 ms.
inline constexpr const char* kGiftLayout = R"(<GameUI>
  <roleInfo><activityList><config width="60"/></activityList></roleInfo>
  <nowGift><displayObject view="skin.topLink.onLineGift" name="gift"/><text name="titleText"/><text name="timeText"/>
    <config showDelay="3" delay="2"/></nowGift>
  <onlineGift2><displayObject view="skin.topLink.onLineGift" name="gift"/><text name="titleText"/><text name="timeText"/>
    <config showDelay="4" delay="1"/></onlineGift2>
  <dailyGift><displayObject view="skin.topLink.onLineGift" name="gift"/><text name="titleText"/><text name="timeText"/>
    <config showDelay="0" delay="0"/></dailyGift>
</GameUI>)";

class GiftFixture : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        defineWindowSkins(*config);
        defineSymbols(R"([{"name": "skin.topLink.onLineGift", "kind": "MovieClip", "frames": 10, "bounds": [0, 0, 50, 50]}])");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(kGiftLayout);
        setText("2700023", "[take now]");
        setText("040160", "[not yet]");
        features({66});
        // 1000000 ms is second 1000, the zero point of the packs: a next_take_time of 1000 is due
        // at once, 1003 leaves 3000 ms.
        serverOut(1000000);
        game::mvc::control::MvcEventDispatcher::getInstance(u"main")->addEventListener(
            game::events::item::gift::TakeGiftEvent::EVENT_ID, [this](rt::Event& e) {
                taken.push_back(static_cast<game::events::item::gift::TakeGiftEvent&>(e).pack_id.toUtf8());
            });
    }
    // A reply carrying "out" (server ms).
    static void serverOut(double ms) {
        auto data = rt::make<rt::DynObject>();
        data->set(u"out", ms);
        auto monitor = rt::make<game::vo::monitor::MonitorNetVO>();
        monitor->action = u"test/out";
        game::net::ResponseManager::getInstance()->onResponse(true, data, {}, monitor);
    }
    // takeTimeSeconds is a point in server time, not a waiting time. The defaults of 0 make an
    // ordinary pack; a roleDays above 0 gives the icon its seven-day look.
    static rt::Ref<game::vo::item::GiftSimpleVO> pack(const char* id, double takeTimeSeconds, double onlineSeconds = 0,
                                                       double roleDays = 0) {
        auto p = rt::make<game::vo::item::GiftSimpleVO>();
        p->pack_id = rt::String::fromUtf8(id);
        p->title = rt::String::fromUtf8(std::string("Pack ") + id);
        p->introduction = u"About";
        p->next_take_time = takeTimeSeconds;
        p->online_seconds = onlineSeconds;
        p->role_days = roleDays;
        return p;
    }
    static const rt::Ref<game::vo::item::GiftListVO>& gifts() {
        return game::model::ItemModelLocator::getInstance()->giftListVO;
    }
    // A missing field reads as empty text, so a comparison fails instead of crashing.
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->text().toUtf8() : ""; }

    std::vector<std::string> taken;
};

}  // namespace testsupport
