#include "game/module/achievement/finding/FindingTab.h"

#include "game/vo/information/finding/FindingCatalogVO.h"
#include "rt/Point.h"

namespace game::module::achievement::finding {

RT_DEFINE_CLASS(FindingTab, "game.module.achievement.finding.FindingTab") {}

rt::Ref<vo::information::finding::FindingCatalogVO> FindingTab::selectRadio;

FindingTab::FindingTab() = default;
FindingTab::~FindingTab() = default;

rt::Ref<rt::Point> FindingTab::getReportBtn() { return nullptr; }

}  // namespace game::module::achievement::finding
