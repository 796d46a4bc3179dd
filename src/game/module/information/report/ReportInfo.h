#pragma once
// The mailbox's panel of one report. So far a record of what it was asked to open (opened(), in
// order: the report and the tip-result flag); the panel comes with the mailbox.
#include <utility>
#include <vector>

#include "rt/Object.h"

namespace game::vo::information::report {
class ReportSimpleVO;
}

namespace game::module::information::report {

class ReportInfo {
public:
    ReportInfo() = delete;

    using Opened = std::pair<rt::Ref<vo::information::report::ReportSimpleVO>, bool>;
    static void show(const rt::Ref<vo::information::report::ReportSimpleVO>& report, bool isTipResult = false);
    static const std::vector<Opened>& opened();
};

}  // namespace game::module::information::report
