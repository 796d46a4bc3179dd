#include "game/common/interfaces/IConfig.h"

namespace game::common::interfaces {

RT_DEFINE_CLASS(IConfig, "game.common.interfaces.IConfig",
                [](auto& c) { c.template base<rt::EventDispatcher>(); })

IConfig::~IConfig() = default;

}  // namespace game::common::interfaces
