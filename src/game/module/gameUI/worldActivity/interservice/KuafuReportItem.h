#pragma once
// The marker beside the slot a bracket pair's winner takes: the versus image "ui_kuafu_vs" and,
// once the match has a battle report, the link of text "190104" to its right (below the image
// for the final's marker, setGuanjun). A click on the link asks for the report
// (KuafuGetReportEvent on "main") and closes the panel whose marker layer holds the marker, so
// the report replays over the game. The bracket panels make, place and fill these.
//
// Children: the image, "nameTxt" (the link).
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuReportItem : public rt::Sprite {
    RT_CLASS(KuafuReportItem, rt::Sprite)
public:
    KuafuReportItem();

    // Moves the link below the image.
    void setGuanjun();

    const rt::String& battle_id() const { return _battle_id; }
    // Keeps the id and shows the link.
    void battle_id(const rt::String& value);

    const rt::Ref<display::GameTextField>& nameTxt() const { return _nameTxt; }

private:
    void init();
    void reportClick(rt::MouseEvent& e);

    rt::Ref<display::GameTextField> _nameTxt;
    rt::String _battle_id = u"";
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::interservice
