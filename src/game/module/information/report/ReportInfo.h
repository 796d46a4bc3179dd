#pragma once
// The panel of one report: the sender, the subject, the body (server markup through the report
// filter, ReportHtml.h; its "showBattle@id" links play that battle back and close the panel
// without tips), the category icon over ruled lines that cover exactly the body's text height
// (30 lines at most), and, when the report carries a reward (is_rewards with a non-empty
// changes list), the reward block: the items (RewardSprite), the take button while the reward
// waits, or "1300014" once taken. The panel grows with its body and reward block and stays
// centred on the game area, but never grows taller than the game area: a body that would make it
// so shows whole lines of the ruled spacing in the room left (one line at least) and scrolls
// behind the scroll bar beside it (scrollBar, MyScrollBar; without its skin the body is cut at
// that height), so the close buttons stay on the stage. A reward grid that would not fit beside
// the body shares the room with it: the body keeps up to half of it, the grid shows whole rows of
// the rest (one at least) behind a scroll bar of its own (rewardScrollBar, beside the grid where
// the body's bar stands; without its skin the grid is cut there), and only the rows in view are
// made, however many rewards the report carries. A second take of a taken reward is refused with
// "1300011".
//
// One panel for the run (instance(), null before the first opening); every report opened
// replaces its content. Opened by the reading reply (no tips), by the home harbour after a
// discovery or voyage (isTipResult: closing shows the reward's tips) and by the world map.
// opened() records each opening in order (the report and the tip flag).
//
//   ReportInfo::show(report, true);
//
// Layout: Information.xml "PublicMailUI/ReportInfo" (fromName, titl, content, receiveText,
// rewardTitleText, save, mailBack, rewardBG, titleBG; config holds rewardHeight, buttonHeight,
// textHeight, listY, rewardBGHeight, titleY and rewardTitleY; rewardIcon, lineSprite (view: one
// ruled line, distant: the spacing), mailIcon and scrollBar place those parts); the icons come from
// "PublicMailUI/ReportItem" (mailBattle, mailTrade, mailReport).
#include <utility>
#include <vector>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::information::report {

class ReportInfo : public SinglePanel1, public rt::Singleton<ReportInfo> {
    RT_CLASS(ReportInfo, SinglePanel1)
public:
    static constexpr std::int32_t PANEL_WIDTH = 520;
    static constexpr std::int32_t LINE_CLIP_WIDTH = 434;

    explicit ReportInfo(Token);
    void onCreated(Token);

    using Opened = std::pair<rt::Ref<vo::information::report::ReportSimpleVO>, bool>;
    // Opens the one panel (made on first use) for the report.
    static void show(const rt::Ref<vo::information::report::ReportSimpleVO>& report, bool isTipResult = false);
    static const std::vector<Opened>& opened();
    // The panel once it was first opened, null before.
    static rt::Ref<ReportInfo> instance() { return existing(); }
    // Whether closing shows the reward's tips.
    static bool& _isTipResult();

    void setValue(const rt::Value& value = rt::null) override;
    void click_closeBtn(rt::MouseEvent* e = nullptr) override;
    // Closes the panel as its close button does (event may be null).
    void mouseClickHandler(rt::MouseEvent* event);
    int closes() const { return _closes; }

    // Redraws the ruled lines: count lines (none for 0), clipped to the first line's height.
    void initSpriteLine(std::int32_t count = 30);

    std::int32_t initHeight = 0;
    rt::Ref<display::GameTextField> fromName, titl, content, receiveText, rewardTitleText;
    rt::Ref<components::Button> writeBack, save, deleteMail, mailBack;
    // The report shown.
    rt::Ref<vo::information::report::ReportSimpleVO> _reVo;
    rt::Ref<rt::Sprite> mailIcon, lineSprite;
    rt::Ref<inn::RewardSprite> rewardIcon;
    rt::Ref<rt::DisplayObject> rewardBG, titleBG;
    // Scrolls a body taller than the room the game area leaves (it holds content meanwhile).
    rt::Ref<components::MyScrollBar> scrollBar;
    // Scrolls a reward grid taller than its room (it holds rewardIcon meanwhile).
    rt::Ref<components::MyScrollBar> rewardScrollBar;

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void autoSetSize();
    // The height the body shows with `below` pixels of the panel under it: the whole body, or
    // the room left, the rest scrolled.
    double fitBody(double below, std::int32_t lineHeight);
    // The body back in the panel at its place, unclipped.
    void unscrollBody();
    // Lays the reward grid out and gives the height it shows: the whole grid, or whole rows of
    // the room the body leaves it (the rest made as they scroll into view).
    double fitRewards();
    // A grid cut by fitRewards behind its scroll bar, at the grid's place (rewardIcon placed).
    void scrollRewards(double gridHeight);
    void rewardsScrolled(rt::Event& e);
    // The grid back in the panel at its place, whole.
    void unscrollRewards();
    void closeHandler(rt::MouseEvent& e);
    void saveHandler(rt::MouseEvent& e);
    void linkHandler(rt::TextEvent& e);

    int _closes = 0;
    double _bodyX = 0, _bodyY = 0;  // the body's place in the panel
    double _rewardX = 0;            // the grid's x in the panel
    std::int32_t _rewardRows = 0;   // the grid's rows shown while it scrolls, else 0
    rt::Connections _rewardListeners;  // on rewardScrollBar
    rt::Connections _shownListeners;   // from startup to reset
};

}  // namespace game::module::information::report
