#pragma once
// The finished bracket of a past contest, read-only, opened with the reply of
// "kuafu/get_history" (only its `match` is read): the bracket of KuafuBracketPanel with every
// round's win and loss frames, names, report links and the champion (frame 3), under the title
// the champion window's glory tab left in MainVO::historyTitle (the server's text, escaped: any
// markup in it shows as written; an empty title keeps the earlier text). No guess buttons,
// count-down, score, my-team or help: those parts of the layout are hidden. It never reads the
// running contest's record. Without a value it shows "3400030" and keeps what it showed.
//
//   KuafuViewMatchPanel::showPanel(reply);
#include "game/module/gameUI/worldActivity/interservice/KuafuBracketPanel.h"
#include "rt/Singleton.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuViewMatchPanel : public KuafuBracketPanel, public rt::Singleton<KuafuViewMatchPanel> {
    RT_CLASS(KuafuViewMatchPanel, KuafuBracketPanel)
public:
    static void showPanel(const rt::Value& value = rt::null);
    explicit KuafuViewMatchPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

private:
    void showInfoPanel();
    void initTeam();
};

}  // namespace game::module::gameUI::worldActivity::interservice
