#pragma once
// The mailbox window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Information::instance();   // made on first access, kept for the run
#include <vector>

#include "game/module/SingleWindow.h"
#include "game/module/information/IInformation.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "rt/Singleton.h"

namespace game::module::information {

class Information : public SingleWindow, public IInformation, public rt::Singleton<Information> {
    RT_CLASS(Information, SingleWindow)
public:
    explicit Information(Token);
    ~Information() override;
    static rt::Ref<Information> instance() { return getInstance(); }

    void initWriteName(const rt::String& value) override { _writeNames.push_back(value); }
    // The players the write-mail panel was opened for, in order.
    const std::vector<rt::String>& writeNames() const { return _writeNames; }
    // The report in view (set by the report tab); the share panel's closes are counted.
    rt::Ref<vo::information::report::ReportSimpleVO> getCurrentReport() const override { return currentReport; }
    void closeBattleSharePanel() override { ++_shareCloses; }
    rt::Ref<vo::information::report::ReportSimpleVO> currentReport;
    int shareCloses() const { return _shareCloses; }

private:
    std::vector<rt::String> _writeNames;
    int _shareCloses = 0;
};

}  // namespace game::module::information
