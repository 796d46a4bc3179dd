#include "game/common/interfaces/IResource.h"

namespace game::common::interfaces {

RT_DEFINE_CLASS(IResource, "game.common.interfaces.IResource",
                [](auto& c) { c.template base<rt::EventDispatcher>(); })

IResource::~IResource() = default;

}  // namespace game::common::interfaces
