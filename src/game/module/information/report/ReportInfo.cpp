#include "game/module/information/report/ReportInfo.h"

#include "game/vo/information/report/ReportSimpleVO.h"
#include "rt/Singletons.h"

namespace game::module::information::report {

RT_DEFINE_CLASS(ReportInfo, "game.module.information.report.ReportInfo") {}

namespace {

struct Record : rt::Object {
    std::vector<ReportInfo::Opened> opened;
};

Record& record() { return *rt::Singletons::instance<Record>([] { return rt::make<Record>(); }); }

}  // namespace

ReportInfo::ReportInfo(Token) {}
ReportInfo::~ReportInfo() = default;

void ReportInfo::show(const rt::Ref<vo::information::report::ReportSimpleVO>& report, bool isTipResult) {
    record().opened.emplace_back(report, isTipResult);
    getInstance()->_reVo = report;
}

const std::vector<ReportInfo::Opened>& ReportInfo::opened() { return record().opened; }

void ReportInfo::mouseClickHandler(rt::Event*) { ++_closes; }

}  // namespace game::module::information::report
