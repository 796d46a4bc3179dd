/*
 * Shows one wanted entry as a list row and turns clicks on it into actions. The constructor lays
 * out the texts and the link and attaches the mouse handlers; setData later stores the entry in
 * _csVO and fills the texts. The click handlers read _csVO when they run, so they do nothing until
 * the row holds an entry with a role. Hovering is passed on as item renderer events.
 */
#include "game/module/corsair/ArrestWarrantRecordItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/corsair/CorsairAttackEvent.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/vo/corsair/CorsairSingleVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::corsair {

// ArrestWarrantRecordInfo hands its List just this class's staticClassInfo, so the class has to be
// constructible through its class info.
RT_DEFINE_CLASS(ArrestWarrantRecordItem, "game.module.corsair.ArrestWarrantRecordItem") {
    c.var(u"arrestWarrantTitleText", &ArrestWarrantRecordItem::arrestWarrantTitleText)
        .var(u"arrestWarrantNameText", &ArrestWarrantRecordItem::arrestWarrantNameText)
        .var(u"arrestWarrantMoneyText", &ArrestWarrantRecordItem::arrestWarrantMoneyText)
        .constructible();
}

namespace {

// Turns null into an empty string before escaping, so a missing title or reward leaves its field
// blank.
rt::String esc(const rt::String& text) {
    return text.isNull() ? rt::String(u"") : com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text);
}

}  // namespace

ArrestWarrantRecordItem::ArrestWarrantRecordItem() {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORSAIR(), u"Corsair/awri/arrestWarrantRecordInfo/arrestWarrantRecordItem");
    const auto size = layout.entry(u"config");
    setItemWidth(size.integer(u"width"));
    setItemHeight(size.integer(u"height"));
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    // A text that the layout did not supply is replaced by an empty field. setData and the click
    // listener on the name below can therefore use all three without a null test.
    for (auto* text : {&arrestWarrantTitleText, &arrestWarrantNameText, &arrestWarrantMoneyText})
        if (ui::Layout::missing(*text)) {
            *text = rt::make<display::GameTextField>();
            addChild(*text);
        }
    arrestWarrantAttackText = layout.place(rt::make<components::TextLink>(true, rt::null, -1), u"arrestWarrantAttackText", *this);
    arrestWarrantAttackText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"2300026"), u"#"));
    _listeners.on(*arrestWarrantAttackText, rt::MouseEvent::CLICK, this, &ArrestWarrantRecordItem::AttackCorsairHandle);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &ArrestWarrantRecordItem::MouseOverHandle);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &ArrestWarrantRecordItem::MouseOutHandle);
    _listeners.on(*arrestWarrantNameText, rt::MouseEvent::CLICK, this, &ArrestWarrantRecordItem::clickNameHandle);
}

void ArrestWarrantRecordItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    // A value of another type leaves _csVO null, which turns the click handlers off and makes the
    // panel's BindToolTipUtil pass over this row.
    _csVO = value.as<vo::corsair::CorsairSingleVO>();
    if (!_csVO) return;
    arrestWarrantTitleText->setHtmlText(esc(_csVO->title));
    // The nickname is escaped before the link is put round it; escaping the finished string would
    // show the link's own tags as text. Without a role the field is blank, with no link in it.
    arrestWarrantNameText->setHtmlText(
        _csVO->role ? com::norrik::utils::MyString::getEventHtmlString(esc(_csVO->role->nickname), u"#") : rt::String(u""));
    arrestWarrantMoneyText->setHtmlText(esc(_csVO->rewards_intro));
}

void ArrestWarrantRecordItem::clickNameHandle(rt::MouseEvent&) {
    if (_csVO && _csVO->role) rank::RankUserInfoWindow::show(rt::Value(_csVO->role));
}

void ArrestWarrantRecordItem::MouseOverHandle(rt::MouseEvent&) {
    using components::velmarComponents::events::ItemRendererEvent;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void ArrestWarrantRecordItem::MouseOutHandle(rt::MouseEvent&) {
    using components::velmarComponents::events::ItemRendererEvent;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

// The flag is a fixed true here, whereas a plunder started from a route gets its flag from the
// cool-down check in Corsair::CorsairCDCheck.
void ArrestWarrantRecordItem::AttackCorsairHandle(rt::MouseEvent&) {
    if (!_csVO || !_csVO->role) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_CORSAIR,
                                                    rt::make<events::corsair::CorsairAttackEvent>(_csVO->role->uid, true));
}

}  // namespace game::module::corsair
