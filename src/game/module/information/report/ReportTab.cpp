#include "game/module/information/report/ReportTab.h"

#include "game/vo/information/report/ReportSimpleVO.h"

namespace game::module::information::report {

RT_DEFINE_CLASS(ReportTab, "game.module.information.report.ReportTab") { c.constructible(); }

ReportTab::ReportTab() = default;
ReportTab::~ReportTab() = default;

void ReportTab::battleSharePanel(const rt::Value& obj) { _currentReport = obj.as<vo::information::report::ReportSimpleVO>(); }

void ReportTab::closeBattleSharePanel() { ++_shareCloses; }

}  // namespace game::module::information::report
