#pragma once
// The sea-chart module as the UI manager hands it out (Common::ui()->iNavigate()); null until
// the sea chart exists. So far its operation records panel (nori), a view shown and hidden
// through its display base, the boss's leaving, the wheel zoom's notices to the chart, and its
// text link (shown outside the application).
#include "rt/Reflection.h"

namespace rt {
class DisplayObject;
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
};

}  // namespace game::module::navigate
