/*
 * Draws the pairing of two contestants as two cards and turns two button clicks into events.
 * onCreated builds the layout, hooks the buttons and makes the cards through initUi; setValue then
 * splits the opening value into "myteam" and "otherteam" and hands one to either card with its
 * side number. setValue uses both cards without a null check, so onCreated must have run before
 * it. The click handlers send their event on the MAIN channel and leave the cards and the panel as
 * they are.
 */
#include "game/module/gameUI/worldActivity/interservice/KuafuMyTeamPanel.h"

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/kuafu/KuafuResignEvent.h"
#include "game/events/kuafu/KuafuSignUpInfoEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::interservice {

using common::lang;

namespace {

// A value that is no object, a missing property and a null one come out as "", so the captions
// built from it never show "null"; a level of 12 gives "12".
rt::String text(const rt::Value& value, const char16_t* name) {
    const rt::Value v = value.as<rt::Object>() ? rt::getProperty(value, name) : rt::Value();
    return v.isNullish() ? rt::String(u"") : rt::toString(v);
}

}  // namespace

// One contestant's card.
class MyTeamItem : public rt::Sprite {
    RT_CLASS(MyTeamItem, rt::Sprite)
public:
    MyTeamItem();

    // The contestant (a role object or null) on side 1 (the own team) or 2 (the opponent).
    void setValue(const rt::Value& value, std::int32_t side);

    // servername holds the force line, not a server: the server title is joined to the nickname in
    // pname.
    rt::Ref<display::GameTextField> title, pname, servername, lvtxt, atktxt;
    rt::Ref<rt::Sprite> roleHead;
};

// These names match the part names of the layout node "myteamitem", so a field and its registered
// name have to change together with the layout.
RT_DEFINE_CLASS(MyTeamItem, "game.module.gameUI.worldActivity.interservice.MyTeamItem") {
    c.var(u"title", &MyTeamItem::title)
        .var(u"pname", &MyTeamItem::pname)
        .var(u"servername", &MyTeamItem::servername)
        .var(u"lvtxt", &MyTeamItem::lvtxt)
        .var(u"atktxt", &MyTeamItem::atktxt)
        .var(u"roleHead", &MyTeamItem::roleHead);
}

MyTeamItem::MyTeamItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_KUAFU(), u"myteamitem");
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    // A field the layout did not supply gets a blank one here, because setValue writes to the
    // fields without checking them.
    for (auto* f : {&title, &pname, &servername, &lvtxt, &atktxt})
        if (!*f) *f = rt::make<display::GameTextField>(), addChild(*f);
    // The build above takes text parts, so the portrait holder is made by hand and placed from the
    // layout's "roleHead" entry.
    roleHead = layout.place(rt::make<rt::Sprite>(), u"roleHead", *this, u"roleHead");
}

void MyTeamItem::setValue(const rt::Value& value, std::int32_t side) {
    // Written before the check for a contestant, so the card carries its side's caption even when
    // the role is null.
    title->setText(lang(side == 1 ? u"3400026" : u"3400023"));
    if (!value.as<rt::Object>()) return;
    // The server title is used whole here, while the bracket cuts it at the first ":". Nickname
    // "Ann" with server title "S1:East" reads "Ann#S1:East".
    pname->setText(text(value, u"nickname") + u"#" + text(value, u"server_title"));
    // Each caption and its value apart by a blank.
    servername->setText(lang(u"200208") + u": " + text(value, u"force"));
    lvtxt->setText(lang(u"380007") + u" Lv." + text(value, u"level"));
    // One portrait: the earlier one goes.
    com::norrik::utils::MyDisplayObject::removeAllChildren(roleHead);
    auto head =
        rt::make<components::GameLoader>(utils::ImgUrlUtil::getGeneralPic(text(value, u"header")), 68, 68, true, false);
    head->setY(10);
    // A negative scale draws the picture leftwards from its x, so the mirrored one needs a larger
    // x. At 68 wide, the own portrait covers 105 - 68 = 37 to 105 and the opponent's 40 to 108,
    // nearly the same place in both cards.
    head->setX(side == 1 ? 105 : 40);
    head->setScaleX(side == 1 ? -1 : 1);
    roleHead->addChild(head);
}

RT_DEFINE_CLASS(KuafuMyTeamPanel, "game.module.gameUI.worldActivity.interservice.KuafuMyTeamPanel") {
    using P = KuafuMyTeamPanel;
    c.var(u"rivalText", &P::rivalText)
        .var(u"okBtn", &P::okBtn)
        .var(u"seeBtn", &P::seeBtn)
        .var(u"teambg", &P::teambg)
        .var(u"leftteam", &P::leftteam)
        .var(u"rightteam", &P::rightteam);
}

void KuafuMyTeamPanel::show(const rt::Value& value) { open<KuafuMyTeamPanel>(value); }

KuafuMyTeamPanel::KuafuMyTeamPanel(Token)
    : SinglePanel1(lang(u"3400024"), common::WindowName::KUAFU_PLAYOFF_VIEW, 550, 350, u"singlePanel2") {}

void KuafuMyTeamPanel::onCreated(Token) {
    using ui::Layout;
    Layout::of(common::Constants::UIC_KUAFU(), u"myteampanel")
        .build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text, Layout::Kind::StaticText, Layout::Kind::Button});
    // Both buttons must exist before the listeners below dereference them, so one the layout lacks
    // is made here.
    for (auto* b : {&okBtn, &seeBtn})
        if (!*b) *b = rt::make<components::Button>(), addChild(*b);
    _clickListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &KuafuMyTeamPanel::clickLineup);
    _clickListeners.on(*seeBtn, rt::MouseEvent::CLICK, this, &KuafuMyTeamPanel::clickMyTeam);
    // The cards are added last and so lie above the layout's background, texts and buttons.
    initUi();
}

void KuafuMyTeamPanel::initUi() {
    leftteam = rt::make<MyTeamItem>();
    leftteam->setName(u"leftteam");
    leftteam->setX(45);
    leftteam->setY(50);
    addChild(leftteam);
    rightteam = rt::make<MyTeamItem>();
    rightteam->setName(u"rightteam");
    rightteam->setX(350);
    rightteam->setY(50);
    addChild(rightteam);
}

void KuafuMyTeamPanel::setValue(const rt::Value& value) {
    // Answers null when the value is no object, so both cards still get their titles and keep the
    // rest.
    const auto key = [&](const char16_t* name) { return value.as<rt::Object>() ? rt::getProperty(value, name) : rt::Value(); };
    // The cards are declared as plain sprites in the header, since MyTeamItem is known to this
    // source file alone; hence the cast before filling.
    rt::as<MyTeamItem>(leftteam)->setValue(key(u"myteam"), 1);
    rt::as<MyTeamItem>(rightteam)->setValue(key(u"otherteam"), 2);
}

void KuafuMyTeamPanel::clickLineup(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::kuafu::KuafuResignEvent>(u""));
}

void KuafuMyTeamPanel::clickMyTeam(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::kuafu::KuafuSignUpInfoEvent>(u"see"));
}

}  // namespace game::module::gameUI::worldActivity::interservice
