#pragma once
// The cross-server contest's playoffs notice: the contest icon opens it instead of a request
// while the contest is in its playoffs step. A title ("3400015"), the introduction ("3400033",
// written on every start-up) and the layout's own texts; it reads no contest data. One panel for
// the run, centred when made. Layout: Kuafu.xml "playoffs" (introText, cooldownText).
//
// Its count-down: getCoolDown shows in cooldownText the seconds left of totalsec since the last
// start-up ("hh:mm:ss"); at none left it stops the interval _out, asks for the activity calendar
// again ("assistant/games") and closes the panel. Nothing sets totalsec or starts _out, so
// cooldownText keeps what the layout gives it.
//
//   KuafuPlayoffsPanel::showPanel();
#include <cstdint>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Timers.h"
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuPlayoffsPanel : public SinglePanel1, public rt::Singleton<KuafuPlayoffsPanel> {
    RT_CLASS(KuafuPlayoffsPanel, SinglePanel1)
public:
    // Opens the notice (the icon passes null).
    static void showPanel(const rt::Value& value = rt::null);

    explicit KuafuPlayoffsPanel(Token);
    void onCreated(Token);

    // The running count-down's interval (0: none), the runtime clock (ms) at the last start-up
    // and the seconds to count down from.
    rt::Timers::Id _out = 0;
    std::int32_t startdata = 0;
    std::int32_t totalsec = 0;
    rt::Ref<display::GameTextField> introText, cooldownText;

    // cooldownText shows the seconds left: totalsec less the whole seconds since startdata.
    void getCoolDown();
    // "hh:mm:ss" of s seconds; below 1 it also stops _out, asks for the activity calendar again
    // and closes the panel, and answers "00:00:00".
    rt::String convertStringToDate(std::int32_t s);
    // Closes the panel.
    void cancelBtnClick(rt::MouseEvent& e);

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    rt::Ref<vo::main::MainVO> _main;
    rt::Timers _timers;
};

}  // namespace game::module::gameUI::worldActivity::interservice
