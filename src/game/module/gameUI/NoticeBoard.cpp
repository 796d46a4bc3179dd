/*
 * Fills a HUD board from the main model's current harbour. The constructor builds the fields from
 * the layout and sets a binding that passes each new harbour to harborDataChange, which does all
 * the drawing and keeps the harbour for the hover tip. onStage turns the binding on and off with
 * the stage and makes up for a change missed in between. Mouse-over and mouse-out on the title and
 * level fields drive the shared HarborInforToolTip.
 */
#include "game/module/gameUI/NoticeBoard.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/events/harbor/HarborGetInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/HarborInforToolTip.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/module/governor/GovernorOpener.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI {

using common::lang;

RT_DEFINE_CLASS(NoticeBoard, "game.module.gameUI.NoticeBoard") {
    c.var(u"harborNameText", &NoticeBoard::harborNameText)
        .var(u"vipLabeText", &NoticeBoard::vipLabeText)
        .var(u"vipUserText", &NoticeBoard::vipUserText)
        .var(u"lvText", &NoticeBoard::lvText)
        .var(u"bgimg", &NoticeBoard::bgimg)
        .constructible();
}

NoticeBoard::NoticeBoard() {
    setName(u"noticeBoard");
    using Kind = ui::Layout::Kind;
    // The text fields get their objects from this build, so it has to run before the lines below
    // dereference them.
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"noticeBoard");
    layout.dress(*this);
    layout.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Text});

    vipLabeText->setText(lang(u"9100002"));
    vipLabeText->setToolTip(lang(u"9100006"));

    _model = model::MainModelLocator::getInstance();
    _bindings.setter(_model->main, u"harbor",
                     [this](const rt::Value& v) { harborDataChange(v.as<vo::harbor::HarborSimpleVO>()); });
    // Both fields share one pair of handlers, so the tip is the same whichever of them the mouse
    // enters.
    for (const auto& text : {harborNameText, lvText}) {
        _listeners.on(*text, rt::MouseEvent::MOUSE_OVER, this, &NoticeBoard::onOver);
        _listeners.on(*text, rt::MouseEvent::MOUSE_OUT, this, &NoticeBoard::onOut);
    }
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &NoticeBoard::onStage);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &NoticeBoard::onStage);
}

void NoticeBoard::onStage(rt::Event& e) {
    // Only the board's own arrival or departure counts; an event aimed at another object must not
    // switch the binding.
    if (e.target() != this) return;
    const auto harbor = _model->main ? _model->main->harbor() : nullptr;
    if (e.type() == rt::Event::ADDED_TO_STAGE) {
        _bindings.bind();
        // A harbour that arrived while the board was off the stage is drawn now.
        if (harbor != _harborWhenOff) harborDataChange(harbor);
    } else {
        _bindings.unbind();
        // Remembered so that the next arrival can tell by reference whether the harbour was
        // replaced meanwhile. Before the first departure it is null, so a harbour already present
        // is drawn on the first arrival.
        _harborWhenOff = harbor;
    }
}

void NoticeBoard::harborDataChange(const rt::Ref<vo::harbor::HarborSimpleVO>& h) {
    // A null harbour leaves the last one drawn, and the hover tip keeps showing it too.
    if (!h) return;
    _harborSimpleVo = h;
    harborNameText->setText(h->title);
    const double s = common::Common::game_ui_scale();
    if (_model->isNewSea()) {
        vipLabeText->setText(lang(u"9100008"));
        vipLabeText->setToolTip(lang(u"9100006"));
        // A harbour of a new sea that no guild holds shows no holder.
        vipUserText->setText(h->guild ? h->guild->title : rt::String::empty());
        // This x is provisional: it serves to place the label to its left, and the common line
        // after the branches then sets the holder's x again from the label. With the holder at 300
        // and a label 60 wide, the label goes to 245 and the holder ends at 245 + 60 - 3 = 302.
        vipUserText->setX(width() * s - (vipUserText->width() + 10) * s);
        vipLabeText->setX(vipUserText->x() - vipLabeText->width() + 5);
    } else if (h->top_user_id == u"0") {
        // The id is compared as text; "0" stands for no top investor, so the discoverer is named,
        // or nobody if there is none.
        vipLabeText->setText(lang(u"9100009"));
        vipLabeText->setToolTip(u"");
        vipUserText->setText(h->discoverer ? h->discoverer->nickname : rt::String::empty());
    } else {
        vipLabeText->setText(lang(u"9100002"));
        vipLabeText->setToolTip(lang(u"9100006"));
        vipUserText->setText(h->top_user_nickname);
    }
    vipUserText->setX(vipLabeText->x() + vipLabeText->width() - 3);
    // Rounds top_equity to one decimal and divides it by 100: 45.67 gives round(456.7) = 457,
    // shown as 0.457.
    vipUserText->setToolTip(utils::StringUtil::substitute(lang(u"9100007"), std::round(h->top_equity * 10) / 1000));
    lvText->setText(utils::StringUtil::substitute(lang(u"050207"), h->scale));
    // Placed by the width of the title's text, not of its field, so it must follow the setText of
    // the title.
    lvText->setX(harborNameText->x() + harborNameText->textWidth() + 5);
}

void NoticeBoard::roleDataChange(const rt::Ref<vo::main::RoleVO>&) {}

void NoticeBoard::onClick(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::harbor::HarborGetInfoEvent>());
}

void NoticeBoard::investmentClick(rt::MouseEvent&) {
    module::governor::showGovernor(common::WindowName::GOVERNOR_INVEST_TAB);
}

// Before the first harbour has arrived there is nothing to describe, so hovering opens no tip.
void NoticeBoard::onOver(rt::MouseEvent&) {
    if (_harborSimpleVo) HarborInforToolTip::getInstance()->setData(_harborSimpleVo);
}

void NoticeBoard::onOut(rt::MouseEvent&) { HarborInforToolTip::getInstance()->removeEvent(); }

}  // namespace game::module::gameUI
