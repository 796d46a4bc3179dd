/*
 * Fills the dialogue box with one spoken line at a time and reports when that line is whole. The
 * constructor builds the children from the layout; setText places them for one side, resolves the
 * speaker and starts the typing. The line can finish by the typing's own end or through toEnd, and
 * both routes meet in textOver, which shows the prompt and sends the event. The prompt's
 * visibility doubles as the "line is whole" state, so clear has to hide it before the next line
 * starts.
 */
#include "game/module/story/StoryMovieDialogView.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/MoveHtmlText.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/story/StoryMovieDialogSimpleVO.h"
#include "rt/Event.h"

namespace game::module::story {

using utils::Initialization;

RT_DEFINE_CLASS(StoryMovieDialogView, "game.module.story.StoryMovieDialogView") {
    c.constructible()
        .var(u"dialogtxt", &StoryMovieDialogView::dialogtxt)
        .var(u"roleNametext", &StoryMovieDialogView::roleNametext)
        .var(u"roleHeadImg", &StoryMovieDialogView::roleHeadImg)
        .var(u"mouseClick", &StoryMovieDialogView::mouseClick)
        .var(u"mouseText", &StoryMovieDialogView::mouseText);
}

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_GAME_UI(), u"storyMovie"); }

// Null while the main model holds no MainVO; setText then uses an empty nickname and portrait for
// the player.
rt::Ref<vo::main::RoleVO> player() {
    const auto main = model::MainModelLocator::getInstance()->main;
    return main ? main->role() : nullptr;
}

}  // namespace

StoryMovieDialogView::StoryMovieDialogView() {
    setName(u"storyMovieDialog");
    const auto xml = layout();
    xml.dress(*this);
    const auto mouse = xml.entry(u"mouse");
    mouseClick = rt::make<rt::Sprite>();
    mouseClick->setName(u"mouseClick");
    Initialization::init(mouseClick, this, rt::null, mouse.property());
    // The prompt symbol is optional: with no view key, or one that yields no display object,
    // mouseClick stays an empty sprite that can still be shown and hidden.
    if (const rt::String view = mouse.key(u"view"); !view.isEmpty())
        if (auto symbol = rt::as<rt::DisplayObject>(Initialization::getInstance(view))) mouseClick->addChild(symbol);
    mouseText = rt::make<display::GameTextField>(0, false, false, u"left");
    mouseText->setName(u"mouseText");
    Initialization::init(mouseText, mouseClick.get(), rt::null, xml.entry(u"mouseText").property());
    mouseText->setText(u"");
    mouseClick->setVisible(false);
    roleHeadImg = rt::make<components::GameLoader>(u"", 200, 200, true, false);
    roleHeadImg->setName(u"roleHeadImg");
    Initialization::init(roleHeadImg, this);
    dialogtxt = rt::make<utils::MoveHtmlText>();
    dialogtxt->setName(u"dialogtxt");
    Initialization::init(dialogtxt, this, rt::null, xml.entry(u"dialogtx").property());
    roleNametext = rt::make<display::GameTextField>(0, false, false, u"left");
    roleNametext->setName(u"roleNametext");
    Initialization::init(roleNametext, this, rt::null, xml.entry(u"roleName").property());
    _listeners.on(*dialogtxt, utils::MoveHtmlText::TEXTMOVEOVER, this, &StoryMovieDialogView::moveTextOver);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &StoryMovieDialogView::removedFromStage);
}

void StoryMovieDialogView::removedFromStage(rt::Event& e) {
    // Off the stage the typing stops (its timer and its stage click go).
    if (e.target() == this) dialogtxt->stop();
}

// The side's placement is applied before the null check, so a null dialog leaves an emptied box at
// that side with no typing and no "talkOver".
void StoryMovieDialogView::setText(bool isLeft, const rt::Ref<vo::story::StoryMovieDialogSimpleVO>& dialog) {
    const auto xml = layout();
    const rt::String side = isLeft ? u"leftProperty" : u"rightProperty";
    Initialization::initJsonString(*mouseClick, xml.entry(u"mouse").key(side));
    Initialization::initJsonString(*dialogtxt, xml.entry(u"dialogtx").key(side));
    Initialization::initJsonString(*roleNametext, xml.entry(u"roleName").key(side));
    Initialization::initJsonString(*roleHeadImg, xml.entry(u"roleHead").key(side));
    clear();
    _storyMovieDialogSimpleVO = dialog;
    if (!dialog) return;

    const auto role = player();
    const rt::String nickname = role ? role->nickname : rt::String(u"");
    rt::String name = dialog->nick_name;
    rt::String head = dialog->head_image;
    // The swap comes before the portrait checks because the player's own header must pass them
    // too. Without a role, name and head both become empty, and the head then falls to
    // DEFAULT_HEAD below.
    if (name == rt::String(STATIC_KEY)) {
        name = nickname;
        head = role ? role->header : rt::String(u"");
    }
    if (head == rt::String(SYSTEM)) {
        roleHeadImg->setVisible(false);
        roleNametext->setVisible(!name.isEmpty());
        if (!name.isEmpty()) roleNametext->setText(name);
        // Applied over the side's placement set above, so it has to come later; the next setText
        // puts the side's values back first.
        Initialization::initJsonString(*dialogtxt, xml.entry(u"dialogtx").key(u"systemProperty"));
    } else {
        roleHeadImg->setVisible(true);
        roleNametext->setVisible(true);
        if (head.isNull() || !com::norrik::utils::MyString::hasMaskString(head, u"ch_")) head = DEFAULT_HEAD;
        roleHeadImg->loadElement(utils::ImgUrlUtil::getBattleDlgHeadPic(head));
        roleNametext->setText(name);
    }
    mouseClick->setVisible(false);
    // Kept as a member because toEnd needs the finished text again. With the nickname "Ann", "Ahoy
    // #self#" is stored and typed as "Ahoy Ann".
    _talkMsg = com::norrik::utils::MyStringUtils::getInstance()->replaceAll(dialog->text, STATIC_KEY, nickname);
    dialogtxt->setText(_talkMsg);
    dialogtxt->start();
}

// Typing is stopped before the full text goes in, so that the timer can't write a partial line
// over it. Calling textOver directly also makes the prompt visible, which turns away a later end
// signal for the same line.
void StoryMovieDialogView::toEnd() {
    dialogtxt->stop();
    dialogtxt->setHtmlText(_talkMsg);
    textOver();
}

void StoryMovieDialogView::clear() {
    dialogtxt->stop();
    _talkMsg = u"";
    mouseClick->setVisible(false);
    roleNametext->setText(u"");
    roleHeadImg->unload();
}

void StoryMovieDialogView::moveTextOver(rt::Event&) {
    // The typing's own end: once per line (a stage tap that toEnd already answered also reaches
    // the text's click listener in the same dispatch).
    if (mouseClick->visible()) return;
    textOver();
}

// The prompt goes up before the event is sent, so a listener that reacts at once already finds the
// line marked as whole.
void StoryMovieDialogView::textOver() {
    mouseClick->setVisible(true);
    dispatchEvent(rt::make<rt::Event>(TALK_OVER));
}

}  // namespace game::module::story
