#pragma once
// One slot of a contest bracket: the background "ui_kuafu_teamitem" whose frame tells the slot's
// state (1 its team won its match of that round, 2 it lost, 3 neutral: the round is being
// prepared or fought, and always for the champion; 4 empty, as made), and the team's name as an
// underlined white link. A click on the name opens the contestant info panel with the role of
// the slot's match entry; a slot whose entry has no role, or a marker that was never named (its
// link shows nothing to click), does nothing. The bracket panels make, place and fill these.
//
// Children: "teamBg" (the background), "nameTxt" (the link, at 10, 5).
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/MovieClip.h"
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuTeamItem : public rt::MovieClip {
    RT_CLASS(KuafuTeamItem, rt::MovieClip)
public:
    KuafuTeamItem();

    // Shows frame f of the background.
    void setColor(std::int32_t f = 1);
    // The name link; name is plain text (markup in it is shown as written).
    void setName(const rt::String& name);

    const rt::Value& data() const { return _data; }
    void data(const rt::Value& value) { _data = value; }
    std::int32_t idx() const { return _idx; }
    void idx(std::int32_t value) { _idx = value; }

    const rt::Ref<rt::MovieClip>& teamBg() const { return _teamBg; }
    const rt::Ref<display::GameTextField>& nameTxt() const { return _nameTxt; }

private:
    void init();
    void userNameClick(rt::MouseEvent& e);

    std::int32_t _idx = 0;
    rt::Ref<rt::MovieClip> _teamBg;
    rt::Ref<display::GameTextField> _nameTxt;
    rt::Value _data;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::interservice
