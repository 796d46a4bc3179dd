#include "game/common/interfaces/IStaticData.h"

namespace game::common::interfaces {

RT_DEFINE_CLASS(IStaticData, "game.common.interfaces.IStaticData") {}

IStaticData::~IStaticData() = default;

}  // namespace game::common::interfaces
