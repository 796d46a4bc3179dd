#pragma once
// The report tab of the mailbox window. So far an empty panel with the battle share the window
// forwards: the report handed to the share (the report being shared) and the share's close; its
// list and chooser come with the report tab.
#include "game/display/GameSprite.h"

namespace game::vo::information::report {
class ReportSimpleVO;
}

namespace game::module::information::report {

class ReportTab : public game::display::GameSprite {
    RT_CLASS(ReportTab, game::display::GameSprite)
public:
    ReportTab();
    ~ReportTab() override;

    // Opens the share of that report (a ReportSimpleVO) into the chat.
    void battleSharePanel(const rt::Value& obj);
    rt::Ref<vo::information::report::ReportSimpleVO> getCurrentReport() const { return _currentReport; }
    void closeBattleSharePanel();
    int shareCloses() const { return _shareCloses; }

private:
    rt::Ref<vo::information::report::ReportSimpleVO> _currentReport;
    int _shareCloses = 0;
};

}  // namespace game::module::information::report
