#pragma once
// The sea chart as the UI manager hands it out (Common::ui()->iNavigate()); null until the sea
// chart exists. Its members in the chart's own order: a sailing choice for a harbour, the boss
// harbour to sail to once the harbour list is in, the boss's leaving, the skip link, what it
// shows on entry, the records panel's automatic-trade point, a fresh harbour list, the discovery
// mode after a voyage, the wheel zoom's notices, the zoom buttons of a region and the records
// panel. The members with a body do nothing in a sea chart that does not answer them.
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::navigate {

class INavigate {
    RT_INTERFACE(INavigate)
public:
    virtual ~INavigate() = default;

    // Starts the sailing choice for a harbour record (null: nothing).
    virtual void onSailHandler(const rt::Ref<vo::discover::DiscoverSimpleHarborVO>& harborData) { (void)harborData; }
    // The boss harbour to sail to as soon as the harbour list has arrived (0: none).
    virtual void initBossSailHarbor(std::int32_t harbor_id) = 0;
    // The boss has gone: the chart hides its marker.
    virtual void setBossDisappear() = 0;
    // The skip link of the voyage animation; null until the chart has made its parts.
    virtual rt::Ref<rt::DisplayObject> textLink() const { return nullptr; }
    // What the chart shows on entry: the zoomed-in view (isBig), the zoom-out's time, the
    // discovery after a voyage.
    virtual void initBigMap(bool isBig = false, std::int32_t showTime = 1, bool showDiscover = false) = 0;
    virtual void initShowExchangeInfo(bool showExchangeInfo) = 0;
    // The stage point of the automatic-trade button; null while the records panel has none.
    virtual rt::Ref<rt::Point> getAutoExchangePoint() const { return nullptr; }
    // A fresh harbour list has been fetched: the refresh link turns to its notice.
    virtual void setUpdateHarbor() {}
    // The discovery mode: after a voyage the discovery (or the main city) follows instead of the
    // home harbour.
    virtual bool showDiscover() const { return false; }
    // The wheel zoom (and the voyage's zoom-in) place the chart's controls for the view.
    virtual void appZoomInHandler() = 0;
    virtual void appZoomOutHandler() = 0;
    // The zoom buttons for a sea region (only the Mediterranean zooms).
    virtual void initZoomBtn(std::uint32_t region_id) { (void)region_id; }
    // The operation records panel; null until the chart has made its parts.
    virtual rt::Ref<display::IGameSprite> nori() const = 0;
};

}  // namespace game::module::navigate
