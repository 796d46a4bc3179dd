#pragma once
// The post tip: a post's title and introduction on a TipBg 186 wide and 40 taller than the
// introduction, shown while the pointer is over a post cell of the post tab. One for the run, on
// the view-3 layer; hidden by the tip base's removeEvent. Layout: GameUI.xml "JobTooltip".
//
//   JobTipPanel::getInstance()->setData(job);   // shows it near the pointer
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::partners {

class JobTipPanel : public gameUI::ToolTipInfo, public rt::Singleton<JobTipPanel> {
    RT_CLASS(JobTipPanel, gameUI::ToolTipInfo)
public:
    static constexpr double WIDTH = 186, PADDING_HEIGHT = 40;

    explicit JobTipPanel(Token) {}
    void onCreated(Token);

    // Shows the post's title and introduction; nothing without a post.
    void setData(const rt::Ref<vo::partners::JobSimpleVO>& job);
    void onResize();
    const rt::Ref<TipBg>& bg() const { return _bg; }

    rt::Ref<display::GameTextField> titleText, introductionText;

private:
    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::partners
