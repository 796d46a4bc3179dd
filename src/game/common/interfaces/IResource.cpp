#include "game/common/interfaces/IResource.h"

namespace game::common::interfaces {

RT_DEFINE_CLASS(IResource, "game.common.interfaces.IResource") {}

IResource::~IResource() = default;

}  // namespace game::common::interfaces
