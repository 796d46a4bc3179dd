/*
 * Builds a scroll bar from a configured style: the constructor turns the style's track and thumb
 * entries into children, and size later resizes the track and passes on to moveThumbToDown and
 * change.
 */
#include "game/ui/VScrollBar2.h"

#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/utils/Initialization.h"
#include "rt/DynObject.h"
#include "rt/Error.h"

namespace game::ui {

RT_DEFINE_CLASS(VScrollBar2, "game.ui.VScrollBar2") { c.setter(u"size", &VScrollBar2::size).constructible(); }

VScrollBar2::VScrollBar2() {
    _style = common::CommonNew::config()->getStyle(u"vScrollBar2");
    auto style = _style.as<rt::DynObject>();
    rt::Value name = style ? style->get(u"track") : rt::Value(rt::undefined);
    if (rt::toBoolean(name)) track = rt::as<rt::Sprite>(utils::Initialization::getInstance(rt::toString(name)));
    if (!track) throw rt::Error(u"The style \"vScrollBar2\" names no track symbol in track");
    track->setName(u"track");
    utils::Initialization::init(rt::Ref<rt::Object>(track));
    addChild(track);
    thumb = rt::make<components::Button>(style->get(u"thumb"), u"", u"", u"", u"", u"");
    thumb->setName(u"thumb");
    addChild(thumb);
}

void VScrollBar2::size(std::int32_t value) {
    track->setHeight(value);
    // Tested after the track has its new height: with the track at y 0 cut to 200, a thumb at 180
    // of height 30 ends at 210 and is moved; at 300 it stays.
    if (thumb->y() + thumb->height() > track->y() + track->height()) moveThumbToDown();
    change();
}

}  // namespace game::ui
