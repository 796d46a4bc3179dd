#pragma once
// The sea-chart module as the UI manager hands it out (Common::ui()->iNavigate()); null until
// the sea chart exists. So far its operation records panel (nori), a view shown and hidden
// through its display base, the boss's leaving, the wheel zoom's notices to the chart, and its
// text link (shown outside the application), and what it shows on entry.
#include <cstdint>

#include "rt/Reflection.h"

namespace rt {
class DisplayObject;
class Point;
}
namespace game::display {
class IGameSprite;
}

namespace game::module::navigate {

class INavigate {
    RT_INTERFACE(INavigate)
public:
    virtual ~INavigate() = default;

    // The operation records panel; null while it is not built.
    virtual rt::Ref<display::IGameSprite> nori() const = 0;
    // The boss has gone: the sea chart takes its boss away.
    virtual void setBossDisappear() = 0;
    // The wheel zoom turns the world map in (towards the home harbour) or out.
    virtual void appZoomInHandler() = 0;
    virtual void appZoomOutHandler() = 0;
    // The text link; null while it is not built.
    virtual rt::Ref<rt::DisplayObject> textLink() const { return nullptr; }
    // The discovery mode: after a voyage the discovery (or the main city) follows instead of the
    // home harbour.
    virtual bool showDiscover() const { return false; }
    // The stage point of the automatic-trade button; null while it is not built.
    virtual rt::Ref<rt::Point> getAutoExchangePoint() const { return nullptr; }
    // What the sea chart shows on entry: sailing towards a boss harbour, the zoomed-in view
    // (isBig) for showTime with the discovery shown or not, the exchange information.
    virtual void initBossSailHarbor(std::int32_t harbor_id) = 0;
    virtual void initBigMap(bool isBig = false, std::int32_t showTime = 1, bool showDiscover = false) = 0;
    virtual void initShowExchangeInfo(bool showExchangeInfo) = 0;
};

}  // namespace game::module::navigate
