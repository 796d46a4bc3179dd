#pragma once
// The cross-server contest's playoffs notice: the contest icon opens it instead of a request
// while the contest is in its playoffs step. A title ("3400015"), the introduction ("3400033",
// written on every start-up) and the layout's own texts; it reads no contest data, and its
// count-down text keeps what the layout gives it. One panel for the run, centred when made.
// Layout: Kuafu.xml "playoffs" (introText, cooldownText).
//
//   KuafuPlayoffsPanel::showPanel();
//
// shown() keeps, in order, every value handed to showPanel since the last registry reset.
#include <cstdint>
#include <vector>

#include "game/module/SinglePanel1.h"
#include "rt/Value.h"

namespace game::display {
class GameTextField;
}
namespace game::vo::main {
class MainVO;
}

namespace game::module::gameUI::worldActivity::interservice {

class KuafuPlayoffsPanel : public SinglePanel1, public rt::Singleton<KuafuPlayoffsPanel> {
    RT_CLASS(KuafuPlayoffsPanel, SinglePanel1)
public:
    // Opens the notice (the icon passes null).
    static void showPanel(const rt::Value& value = rt::null);
    static const std::vector<rt::Value>& shown();

    explicit KuafuPlayoffsPanel(Token);
    void onCreated(Token);
    ~KuafuPlayoffsPanel() override;

    // The runtime clock (ms) at the last start-up.
    std::int32_t startdata = 0;
    rt::Ref<display::GameTextField> introText, cooldownText;

protected:
    void startup() override;
    void reset() override;
    void addToLayer() override;

private:
    rt::Ref<vo::main::MainVO> _main;
};

}  // namespace game::module::gameUI::worldActivity::interservice
