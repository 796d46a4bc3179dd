#include "game/module/information/report/ReportInfo.h"

#include "game/vo/information/report/ReportSimpleVO.h"
#include "rt/Singletons.h"

namespace game::module::information::report {

namespace {

struct Record : rt::Object {
    std::vector<ReportInfo::Opened> opened;
};

Record& record() { return *rt::Singletons::instance<Record>([] { return rt::make<Record>(); }); }

}  // namespace

void ReportInfo::show(const rt::Ref<vo::information::report::ReportSimpleVO>& report, bool isTipResult) {
    record().opened.emplace_back(report, isTipResult);
}

const std::vector<ReportInfo::Opened>& ReportInfo::opened() { return record().opened; }

}  // namespace game::module::information::report
