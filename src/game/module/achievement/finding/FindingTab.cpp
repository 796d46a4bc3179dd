#include "game/module/achievement/finding/FindingTab.h"

#include "rt/Point.h"

namespace game::module::achievement::finding {

RT_DEFINE_CLASS(FindingTab, "game.module.achievement.finding.FindingTab") {}

FindingTab::FindingTab() = default;
FindingTab::~FindingTab() = default;

rt::Ref<rt::Point> FindingTab::getReportBtn() { return nullptr; }

}  // namespace game::module::achievement::finding
