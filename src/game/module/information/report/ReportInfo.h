#pragma once
// The mailbox's panel of one report. So far a record of what it was asked to open (opened(), in
// order: the report and the tip-result flag), the report it shows (_reVo) and its close, which
// the reward reply uses; the panel comes with the mailbox.
//
//   if (auto panel = ReportInfo::instance()) panel->mouseClickHandler(nullptr);
#include <utility>
#include <vector>

#include "rt/Event.h"
#include "rt/Object.h"
#include "rt/Singleton.h"

namespace game::vo::information::report {
class ReportSimpleVO;
}

namespace game::module::information::report {

class ReportInfo : public rt::Object, public rt::Singleton<ReportInfo> {
    RT_CLASS(ReportInfo, rt::Object)
public:
    explicit ReportInfo(Token);
    ~ReportInfo() override;

    using Opened = std::pair<rt::Ref<vo::information::report::ReportSimpleVO>, bool>;
    // Opens the one panel (made on first use) for the report.
    static void show(const rt::Ref<vo::information::report::ReportSimpleVO>& report, bool isTipResult = false);
    static const std::vector<Opened>& opened();
    // The panel once it was first opened, null before.
    static rt::Ref<ReportInfo> instance() { return existing(); }

    // The report shown.
    rt::Ref<vo::information::report::ReportSimpleVO> _reVo;
    // Closes the panel as its close button does (event may be null).
    void mouseClickHandler(rt::Event* event);
    int closes() const { return _closes; }

private:
    int _closes = 0;
};

}  // namespace game::module::information::report
