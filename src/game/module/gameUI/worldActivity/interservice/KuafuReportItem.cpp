/*
 * Builds a versus image with a clickable report link and asks for the battle report when the link
 * is clicked. The constructor makes both children, with the link's text still unset; setting
 * battle_id stores the id and writes that text. A click sends the stored id in an event and then
 * closes the enclosing panel.
 */
#include "game/module/gameUI/worldActivity/interservice/KuafuReportItem.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/events/kuafu/KuafuGetReportEvent.h"
#include "game/module/SinglePanel1.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Initialization.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuafuReportItem, "game.module.gameUI.worldActivity.interservice.KuafuReportItem") {}

KuafuReportItem::KuafuReportItem() { init(); }

void KuafuReportItem::init() {
    auto bitmap = rt::make<rt::Bitmap>(rt::as<rt::BitmapData>(utils::Initialization::getInstance(u"ui_kuafu_vs")), u"auto", false);
    bitmap->setName(u"vs");
    addChild(bitmap);
    _nameTxt = rt::make<display::GameTextField>(0, false, false, u"left");
    _nameTxt->setName(u"nameTxt");
    _nameTxt->setUnderline(true);
    _nameTxt->setColor(0xDFDFDF);
    _nameTxt->setStroke(0);
    // The link starts 3 pixels inside the image's right edge: an image 40 wide puts it at 37. The
    // image must therefore exist before the link is placed.
    _nameTxt->setX(bitmap->width() - 3);
    _nameTxt->setY(5);
    addChild(_nameTxt);
    _listeners.on(*_nameTxt, rt::MouseEvent::CLICK, this, &KuafuReportItem::reportClick);
}

// Replaces the position init gave the link; battle_id does not move it, so the two may be called
// in either order.
void KuafuReportItem::setGuanjun() {
    _nameTxt->setX(8);
    _nameTxt->setY(30);
}

void KuafuReportItem::battle_id(const rt::String& value) {
    _battle_id = value;
    _nameTxt->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"190104"), u"#"));
}

void KuafuReportItem::reportClick(rt::MouseEvent&) {
    if (_battle_id.isEmpty()) return;  // no report yet: the link shows nothing to ask for
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::kuafu::KuafuGetReportEvent>(_battle_id));
    // The panel whose marker layer holds this marker closes while the report is fetched.
    const auto layer = parent();
    // Climbs two levels, from marker to layer to panel. A marker without a parent, or whose layer
    // lies in something other than a SinglePanel1, closes nothing.
    if (const auto panel = layer ? rt::as<SinglePanel1>(layer->parent()) : nullptr) panel->closePanel();
}

}  // namespace game::module::gameUI::worldActivity::interservice
