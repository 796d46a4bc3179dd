#include "game/module/partners/TrainingTab.h"

#include "game/utils/HashMap.h"
#include "rt/Point.h"

namespace game::module::partners {

RT_DEFINE_CLASS(TrainingTab, "game.module.partners.TrainingTab") {}

TrainingTab::TrainingTab() { setName(u"trainingTab"); }

TrainingTab::~TrainingTab() = default;

}  // namespace game::module::partners
