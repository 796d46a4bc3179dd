#pragma once
// The wanted list of the corsair side panel: one row per entry of CorsairVO corsairs, in the
// reply's order, in a scroll bar 250 high (line height 25), rebuilt whole on every change of
// corsairsFlag (the old rows' tips go first; each new row gets a six-line tip: title, name,
// level, notoriety, guild and reward, the player's texts escaped), then the guide checks again.
// The link below the list opens the introduction panel. For the guide the list answers the stage
// point of the first row's attack link, or, while hidden, points the arrow at the panel's
// wanted-list button itself ("040265") and answers nothing.
//
// Layout: Corsair.xml "awri/arrestWarrantRecordInfo": its own parts, scrollBar, list and skipTxt
// (property each), arrestWarrantRecordItem (the row).
#include "game/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::corsair {

class ArrestWarrantRecordInfo : public rt::Sprite {
    RT_CLASS(ArrestWarrantRecordInfo, rt::Sprite)
public:
    ArrestWarrantRecordInfo();
    ~ArrestWarrantRecordInfo() override;

    void onCorsairsUpdate(const rt::Value& value);
    rt::Ref<rt::Point> getAttackPoint();
    // The six-line tip of a row's entry.
    static rt::String tipOf(const rt::Value& entry);

    const rt::Ref<components::velmarComponents::List>& list() const { return arrestWarrantList; }
    const rt::Ref<components::MyScrollBar>& bar() const { return scrollBar; }
    const rt::Ref<components::TextLink>& textLink() const { return _textLink; }

private:
    void textLinkClickHandler(rt::MouseEvent& e);
    void BindToolTipUtil();
    void ClearBindToolTipUtil();

    rt::Ref<components::velmarComponents::List> arrestWarrantList;
    rt::Ref<components::MyScrollBar> scrollBar;
    rt::Ref<components::TextLink> _textLink;
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;
};

}  // namespace game::module::corsair
