#pragma once
// The HUD board that names the harbour the player is in: its title and scale level, and who
// stands for it with a label saying what kind of holder that is (in the Mediterranean the top
// investor, or the discoverer while nobody has invested; in a new sea the guild that holds it).
// Hovering the title or the level shows the harbour tip.
//
// Built from the element "noticeBoard" of the HUD layout document. It redraws on every
// replacement of the main model's harbour while it is on the stage (and from its construction
// until it first leaves it); a harbour that arrived while it was off the stage is drawn when it
// returns.
#include "game/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI {

class NoticeBoard : public rt::Sprite {
    RT_CLASS(NoticeBoard, rt::Sprite)
public:
    NoticeBoard();

    void harborDataChange(const rt::Ref<vo::harbor::HarborSimpleVO>& value);
    void roleDataChange(const rt::Ref<vo::main::RoleVO>& value);
    // Click handlers no element is wired to: the harbour information request, and the
    // governor window on its investment tab.
    void onClick(rt::MouseEvent& e);
    void investmentClick(rt::MouseEvent& e);

    rt::Ref<display::GameTextField> harborNameText, vipLabeText, vipUserText, lvText;
    rt::Ref<rt::DisplayObject> bgimg;

    const rt::Ref<vo::harbor::HarborSimpleVO>& harbor() const { return _harborSimpleVo; }

private:
    void onOver(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);
    void onStage(rt::Event& e);

    rt::Ref<model::MainModelLocator> _model;
    rt::Ref<vo::harbor::HarborSimpleVO> _harborSimpleVo;
    rt::Ref<vo::harbor::HarborSimpleVO> _harborWhenOff;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // bound while on the stage
};

}  // namespace game::module::gameUI
