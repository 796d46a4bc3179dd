#pragma once
// The sea-chart module as the UI manager hands it out (Common::ui()->iNavigate()); null until
// the sea chart exists. So far only its operation records panel (nori), a view shown and
// hidden through its display base, and its text link (shown outside the application).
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
    // The text link; null while it is not built.
    virtual rt::Ref<rt::DisplayObject> textLink() const { return nullptr; }
};

}  // namespace game::module::navigate
