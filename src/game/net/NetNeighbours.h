#pragma once
// What the request layer and the reply handling reach outside their own package: the main
// model's lock and the auto-buy setting, the server clock, the request-wait overlay, the
// request points, the reward pop-ups, analytics, the debug console, alerts and panels, the HUD,
// the world activities and the QQ page. Each slot is a plain function that the neighbour's own
// code installs when it starts (NetNeighbours::get().alert.show = ...); until then a slot does
// the harmless default written beside it. Tests install recording stand-ins.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/net/ResultFun.h"
#include "rt/Value.h"

namespace rt {
class Date;
}

namespace game::events::core {
class CloseEvent;
}

namespace game::mvc::control {
class MvcEvent;
}

namespace game::vo::monitor {
class MonitorNetVO;
}

namespace game::net {

class NetNeighbours : public rt::Object {
public:
    using Monitor = rt::Ref<vo::monitor::MonitorNetVO>;

    // The one set of slots of this run (fresh after every registry reset).
    static NetNeighbours& get();

    struct Model {
        // The main state's request lock (default: unlocked).
        std::function<bool()> isLocked;
        // The player's auto-buy setting under key and type (default: off).
        std::function<bool(const rt::String& key, const rt::String& type)> getAutoSetting;
    } model;

    struct Clock {
        // The server clock in ms (default: the client clock).
        std::function<double()> serverTime;
        // Client clock minus server clock (default: 0).
        std::function<double()> gap;
        // Corrects the server clock from a server time and the date the request was sent.
        std::function<void(double serverTime, const rt::Ref<rt::Date>& requestDate)> fixTime;
    } clock;

    struct Overlay {
        // Whether the request-wait overlay exists (default: no; then show and hide are not called).
        std::function<bool()> exists;
        std::function<void(const rt::String& action)> show;
        std::function<void(const rt::String& action)> hide;
    } overlay;

    struct RequestPoints {
        std::function<void(const rt::String& action)> setPointByAction;
    } requestPoints;

    struct Feedback {
        // One result message (a text; "digit@@text" is a tip of that kind).
        std::function<void(const rt::Value& value, const rt::String& action)> addSingleData;
        // A reply's reward block.
        std::function<void(const rt::Value& result, const rt::String& action)> addResultData;
    } feedback;

    struct Analytics {
        std::function<void(const Monitor&)> sendTimeOut;
        std::function<void(const Monitor&)> sendJsonError;
        std::function<void(const rt::String& action, const rt::String& errorType)> sendNetError;
    } analytics;

    struct DebugConsole {
        std::function<void()> clear;
        std::function<void(const rt::String& line)> trace;
    } debug;

    struct Alerts {
        using CloseHandler = std::function<void(events::core::CloseEvent& e)>;
        // A message box with one button per label (the default button when empty).
        std::function<void(const rt::String& text, const std::vector<rt::String>& flags, CloseHandler closeHandler,
                           const rt::String& styleName)>
            show;
        // text in an HTML font tag of the colour (six hex digits).
        std::function<rt::String(const rt::String& text, const rt::String& color, bool isBold)> getColor;
    } alert;

    struct Panels {
        std::function<void()> showVipPanel;
        std::function<void()> showDockSupplyPanel;
        std::function<void()> showSupplementCoinsPanel;
        // Closes the story's quick-attack panel when it is open.
        std::function<void()> closeQuickAttackPanel;
        std::function<void(const rt::String& panelName)> showInn;
        // The HUD's shortage effect of a resource ("COIN", "GOLD", ...).
        std::function<void(const rt::String& type)> enoughDo;
        // Leaves the game (the role panel's quit).
        std::function<void()> quitGame;
    } panels;

    struct Hud {
        // Refresh the world-activity icons / the gift button, when the HUD has them.
        std::function<void()> refreshActivityIcons;
        std::function<void()> refreshGiftButton;
    } hud;

    struct World {
        std::function<void(const rt::String& category)> closeWorldGameByCategory;
    } world;

    struct QQ {
        std::function<void()> relogin;
        std::function<void(const rt::String& urlParam, double payID, const Monitor& monitor, const ResultFun& fun)>
            qqBuyJsFun;
        std::function<void(const rt::Ref<rt::DynObject>& data, const rt::String& action, std::uint32_t moduleID)>
            parseResponse;
        // The reporting parameters of a reply's "compass".
        std::function<void(std::uint32_t appID, std::uint32_t domain, const rt::String& opOpenID,
                           const rt::String& source)>
            setCompass;
    } qq;

    struct Update {
        // The common update event dispatched on "main" for every reply (default: an MvcEvent of
        // type "CommonUpdateEvent" carrying the reply in `data`).
        std::function<rt::Ref<mvc::control::MvcEvent>(const rt::Ref<rt::DynObject>& data)> makeEvent;
    } update;

    NetNeighbours();
};

}  // namespace game::net
