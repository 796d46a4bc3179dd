#pragma once
// What the small information panels whose content is their layout entry share (the guild's
// member information, the new sea's exchange note, and the five-line panels of InfoLinesPanel):
// the entry built once into the panel and a cancel button that closes the panel as its close
// button does. On the view-3 layer.
//
//   void MemberInfoPanel::onCreated(Token) {
//       build(common::Constants::UIC_GUILD(), u"memberInfoPanel", {ui::Layout::Kind::Text, ui::Layout::Kind::Button});
//   }
#include <initializer_list>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module {

class LayoutPanel : public SinglePanel1 {
    RT_CLASS(LayoutPanel, SinglePanel1)
public:
    rt::Ref<components::Button> cancelBtn;

protected:
    using SinglePanel1::SinglePanel1;
    // Builds the entry's parts of those kinds (all kinds by default) and listens to the cancel
    // button.
    void build(const rt::Ref<rt::XML>& document, const rt::String& entry,
               std::initializer_list<ui::Layout::Kind> kinds = {
                   ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Pic, ui::Layout::Kind::StaticText,
                   ui::Layout::Kind::Text, ui::Layout::Kind::Button, ui::Layout::Kind::GameButton});
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void cancelBtnClick(rt::MouseEvent& e);
    rt::Connections _clickListeners;  // the last member: it goes first
};

}  // namespace game::module
