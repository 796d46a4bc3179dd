/*
 * Runs the animated announcement of a new peerage. showMC fades in the backdrop, fills the single
 * panel through setValue and puts it on the view-3 layer. setValue first calls reset, then writes
 * the texts, starts the tweens of the first phase and sets a timer for textMcComplete, which
 * schedules the second phase. Tweens started through play, appear and the row flashes are kept in
 * _tweens, so that reset and the destructor can stop them. closeClick cancels the timer, resets
 * and removes the panel.
 */
#include "game/module/gameUI/PeeragesUpdatePanel.h"

#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(PeeragesUpdatePanel, "game.module.gameUI.PeeragesUpdatePanel") {
    c.var(u"titleText", &PeeragesUpdatePanel::titleText)
        .var(u"infoText", &PeeragesUpdatePanel::infoText)
        .var(u"backUpBtn", &PeeragesUpdatePanel::backUpBtn)
        .staticInstance();
}

using common::lang;

namespace {

// Puts an empty clip in place of one the layout does not yield, so that reset, play and the row
// building can use the clips without null checks.
rt::Ref<rt::MovieClip> clipOf(const ui::Layout& layout, const char16_t* entry, rt::DisplayObjectContainer& panel) {
    auto clip = rt::as<rt::MovieClip>(layout.view(entry, panel, entry));
    if (!clip) {
        utils::Log::print(u"PeeragesUpdatePanel", u"missing clip", entry);
        clip = rt::make<rt::MovieClip>();
        clip->setName(entry);
        panel.addChild(clip);
    }
    return clip;
}

// Walks down by child name, one level per name. A missing child or a non-container on the way
// turns the rest of the walk into null, and so does a last object of another type; callers have to
// test the result.
template <class T>
rt::Ref<T> childPath(const rt::Ref<rt::DisplayObject>& from, std::initializer_list<const char16_t*> names) {
    rt::Ref<rt::DisplayObject> at = from;
    for (const char16_t* name : names) {
        auto container = rt::as<rt::DisplayObjectContainer>(at);
        at = container ? container->getChildByName(name) : nullptr;
    }
    return rt::as<T>(at);
}

rt::Ref<display::GameTextField> field() {
    auto text = rt::make<display::GameTextField>(0, false, false);
    // The field grows to the right with its text, so no width has to be set for captions and
    // values.
    text->setAutoSize(u"left");
    return text;
}

// The figure's frame by header (before the language's offset); 0 for another header.
std::int32_t figureOf(const rt::String& header) {
    // The order is the frame order: ch_majormale1 at index 2 gives frame 3.
    static const char16_t* const kHeaders[] = {u"ch_majorfemale1", u"ch_majorfemale2", u"ch_majormale1",
                                               u"ch_majormale2",   u"ch_majormale3",   u"ch_majormale4"};
    for (std::int32_t i = 0; i < 6; ++i)
        if (header == kHeaders[i]) return i + 1;
    return 0;
}

}  // namespace

PeeragesUpdatePanel::PeeragesUpdatePanel(Token) { setName(u"peeragesUpdatePanel"); }

void PeeragesUpdatePanel::onCreated(Token) {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"peeragesUpdateMC");
    _speed = layout.entry(u"speed").integer(u"speed");
    _panelMc = clipOf(layout, u"panelMc", *this);
    _npcMc = clipOf(layout, u"npcMc", *this);
    _textMc = clipOf(layout, u"titleMc", *this);
    _levemc = clipOf(layout, u"leveText", *this);
    _shipmc = clipOf(layout, u"shipText", *this);
    _partnermc = clipOf(layout, u"partnerText", *this);
    _linemc = clipOf(layout, u"lineText", *this);
    const rt::String spark = layout.entry(u"sparkTxt").property();
    // The clip and value members are references, so assigning row.value in the loop fills the
    // panel's own field.
    struct Row {
        const rt::Ref<rt::MovieClip>& clip;
        const char16_t* caption;
        rt::Ref<display::GameTextField>& value;
        const char16_t* name;
    };
    for (const Row& row : {Row{_levemc, u"201206", _leveText, u"leveText"}, Row{_shipmc, u"201207", _shipText, u"shipText"},
                           Row{_partnermc, u"201208", _partnerText, u"partnerText"},
                           Row{_linemc, u"201209", _lineText, u"lineText"}}) {
        auto bg = childPath<rt::DisplayObjectContainer>(row.clip, {u"textbg"});
        // Without a textbg child the caption and value go straight onto the row's clip, so the row
        // still has its texts.
        if (!bg) {
            utils::Log::print(u"PeeragesUpdatePanel", u"missing textbg of", row.name);
            bg = row.clip;
        }
        auto caption = field();
        caption->setText(lang(row.caption));
        bg->addChild(caption);
        row.value = field();
        row.value->setName(row.name);
        if (!spark.isEmpty()) utils::Initialization::initJsonString(*row.value, spark);
        bg->addChild(row.value);
    }
    layout.build(*this, *this, {ui::Layout::Kind::Text, ui::Layout::Kind::StaticText, ui::Layout::Kind::Button});
    // These three lie inside the clips made above and may be null, which is why their users test
    // them first.
    _closeBtn = childPath<rt::InteractiveObject>(_panelMc, {u"panel", u"closeBtn"});
    _peeragesMc = childPath<rt::MovieClip>(_textMc, {u"fontmc"});
    _npcImg = childPath<rt::MovieClip>(_npcMc, {u"npc", u"npcimg"});
    titleText->setText(lang(u"201223"));
    infoText->setText(lang(u"201224"));
    if (_closeBtn) _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &PeeragesUpdatePanel::closeClick);
    _listeners.on(*backUpBtn, rt::MouseEvent::CLICK, this, &PeeragesUpdatePanel::closeClick);
    initPositionResize();
    if (const auto& events = common::CommonNew::commonEventDispatcher())
        _listeners.on(*events, common::CommonNew::GAME_STAGE_RESIZE, this, &PeeragesUpdatePanel::onResize);
}

PeeragesUpdatePanel::~PeeragesUpdatePanel() {
    // A tween still running would otherwise go on changing the clips and fields after the panel is
    // gone.
    for (const auto& t : _tweens) t->kill();
}

rt::Ref<PeeragesUpdatePanel> PeeragesUpdatePanel::instance() { return existing(); }

void PeeragesUpdatePanel::showMC(const rt::Value&) {
    const auto& ui = common::Common::ui();
    if (const auto backdrop = ui->panelModalTransparency()) {
        backdrop->setVisible(true);
        // autoAlpha drives visibility along with alpha: the backdrop fades from 0 to 0.7 in half a
        // second.
        rt::tween::TweenVars to{{u"autoAlpha", rt::Value(0.7)}};
        to.ease = rt::tween::Circ::easeIn;
        rt::tween::TweenMax::fromTo(backdrop, 0.5, {{u"autoAlpha", rt::Value(0)}}, to);
        ui->addToView3Layer(backdrop);
        // Index 0 puts the backdrop behind everything else on the layer, the panel included.
        ui->addToView3LayerAt(backdrop, 0);
    }
    const auto& panel = getInstance();
    panel->setValue(rt::Value(rt::as<rt::Object>(model::MainModelLocator::getInstance()->main->role())));
    // Shown (and so counted as shown) only on the game's own layers.
    if (!common::Common::hasUi()) return;
    ui->closeAllWindow();
    ui->addToView3Layer(panel);
    panel->initPositionResize();
    common::Common::IS_SHOW_PEERAGES_UPDATE_PANEL() = true;
    ui->hideGuide();
}

// Used at creation, on each showing and on every stage resize. On a 1000 by 600 stage at scale 1
// the panel goes to x (1000 - 200) / 2 = 400 and y 300 + 25 = 325.
void PeeragesUpdatePanel::initPositionResize(rt::Event*) {
    if (!existing()) return;
    const double scale = common::Common::game_ui_scale();
    setX((common::CommonNew::gameStageWidth() - 200 * scale) / 2);
    setY(common::CommonNew::gameStageHeight() / 2 + 25 * scale);
}

void PeeragesUpdatePanel::setValue(const rt::Value& value) {
    _value = value;
    _roleVO = value.as<vo::main::RoleVO>();
    // Has to precede the filling and the new tweens, since it rewinds the clips, hides the texts
    // and kills whatever is in _tweens. With a null role the panel stays in this state.
    reset();
    if (!_roleVO) return;
    const auto cur = _roleVO->peerage();
    const auto old = _roleVO->prePeerage();
    // Reads the same cap from the old and the new peerage, old first; a missing peerage counts as
    // 0. Caps of 20 and 30 are substituted as 20, 30.
    auto pair = [&](std::uint32_t vo::main::PeerageSimpleVO::*cap) {
        return utils::StringUtil::substitute(lang(u"201219"), old ? old.get()->*cap : 0u, cur ? cur.get()->*cap : 0u);
    };
    _leveText->setHtmlText(pair(&vo::main::PeerageSimpleVO::max_level));
    _shipText->setHtmlText(pair(&vo::main::PeerageSimpleVO::max_ships));
    _partnerText->setHtmlText(pair(&vo::main::PeerageSimpleVO::max_partners));
    _lineText->setHtmlText(pair(&vo::main::PeerageSimpleVO::max_traderoute));
    infoText->setText(cur ? cur->introduction : rt::String(u""));

    // Japanese figures follow the first six frames: ch_majormale1 is frame 3, or 9 in Japanese. An
    // unknown header leaves the figure's frame alone.
    const std::int32_t base = common::CommonNew::language() == common::CommonNew::JP ? 6 : 0;
    if (const std::int32_t figure = figureOf(_roleVO->header); figure > 0 && _npcImg) _npcImg->gotoAndStop(base + figure);
    // Levels count from 0 and frames from 1, so level 9 shows frame 10; a higher level keeps the
    // present frame.
    if (_roleVO->peerage_level <= 9 && _peeragesMc)
        _peeragesMc->gotoAndStop(static_cast<std::int32_t>(_roleVO->peerage_level) + 1);
    common::AppManager::getInstance()->initAppSinglePanel(*this, rt::toUint32(width()), rt::toUint32(height()), false);

    // The figure plays first, then the frame, then the title art after a gap of 0.2 s. With 1 s
    // each they start at 0, 1 and 2.2 s, the title art running until 3.7 s.
    const double dn = duration(_npcMc), dp = duration(_panelMc), dt = duration(_textMc);
    play(_npcMc, dn, 0);
    play(_panelMc, dp, dn);
    play(_textMc, dt + 0.5, dn + dp + 0.2);
    // The second phase overlaps the end of the title art: with 1 s each it starts at 2.5 s. The
    // lower bound of 0 covers clips so short that the sum would be negative.
    _phaseTwo = _timers.after(std::max(0.0, (dt + dn + dp - 0.5) * 1000), this, &PeeragesUpdatePanel::textMcComplete);
}

double PeeragesUpdatePanel::duration(const rt::Ref<rt::MovieClip>& clip) const {
    // 48 frames at speed 24 last 2 s; the early return also avoids a division by zero.
    if (_speed <= 0 || !clip) return 0;
    return static_cast<double>(clip->totalFrames()) / _speed;
}

// Tweens the frame number to the clip's last frame, so the given seconds set the pace, not the
// clip's own frame rate.
void PeeragesUpdatePanel::play(const rt::Ref<rt::MovieClip>& clip, double seconds, double delay) {
    rt::tween::TweenVars vars{{u"frame", rt::Value(clip->totalFrames())}};
    vars.delay = delay;
    _tweens.push_back(rt::tween::TweenMax::to(clip, seconds, vars));
}

// autoAlpha restores both things reset took away, visibility and alpha. With 0 seconds the object
// appears at once when the delay is over.
void PeeragesUpdatePanel::appear(const rt::Ref<rt::DisplayObject>& obj, double seconds, double delay) {
    rt::tween::TweenVars vars{{u"autoAlpha", rt::Value(1)}};
    vars.delay = delay;
    _tweens.push_back(rt::tween::TweenMax::to(obj, seconds, vars));
}

void PeeragesUpdatePanel::textMcComplete() {
    // The one-shot timer has fired, so a later close must not cancel by its old id.
    _phaseTwo = 0;
    // The first row's length paces all four. With r = 0.5 the rows start at 0.2, 0.7, 1.2 and 1.7
    // s, their values appear as each row ends, at 0.7 to 2.2 s, the introduction follows at 2.4 s
    // and the back button at 2.6 s.
    const double r = duration(_levemc);
    appear(titleText, 0.3, 0);
    const rt::Ref<rt::MovieClip> rows[] = {_levemc, _shipmc, _partnermc, _linemc};
    const rt::Ref<display::GameTextField> texts[] = {_leveText, _shipText, _partnerText, _lineText};
    for (int i = 0; i < 4; ++i) {
        play(rows[i], r, i * r + 0.2);
        const double at = (i + 1) * r + 0.2;
        appear(texts[i], 0, at);
        auto from = rt::make<rt::DynObject>();
        from->set(u"tint", rt::Value(0));
        from->set(u"tintAmount", rt::Value(0));
        auto to = rt::make<rt::DynObject>();
        to->set(u"tint", rt::Value(0xFF73C7));
        to->set(u"tintAmount", rt::Value(0.6));
        rt::tween::TweenVars toVars{{u"colorTransform", rt::Value(to)}};
        toVars.delay = at;
        // One repeat played backwards: the tint rises to 0.6 in 0.2 s and falls back to 0 in
        // another 0.2 s, so the value ends in its own colour.
        toVars.yoyo = true;
        toVars.repeat = 1;
        _tweens.push_back(rt::tween::TweenMax::fromTo(texts[i], 0.2, {{u"colorTransform", rt::Value(from)}}, toVars));
    }
    appear(infoText, 0.2, 4 * r + 0.4);
    appear(backUpBtn, 0.2, 4 * r + 0.6);
}

// Returns the panel to the state before its animation; used both before a new filling and on
// closing.
void PeeragesUpdatePanel::reset() {
    if (const auto backdrop = common::Common::ui()->panelModalTransparency()) backdrop->setVisible(false);
    for (const auto& clip : {_panelMc, _npcMc, _textMc, _levemc, _shipmc, _partnermc, _linemc}) clip->gotoAndStop(1);
    for (const rt::Ref<rt::DisplayObject>& obj : std::initializer_list<rt::Ref<rt::DisplayObject>>{
             _leveText, _shipText, _partnerText, _lineText, titleText, infoText, backUpBtn}) {
        if (!obj) continue;
        obj->setVisible(false);
        obj->setAlpha(0);
    }
    for (const auto& t : _tweens) t->kill();
    _tweens.clear();
    // Also stops tweens outside _tweens, such as the backdrop's fade, which through autoAlpha
    // would make it visible again after a quick close. On a fresh opening the panel has no parent
    // yet, so the fade just started by showMC is spared and brings the backdrop back.
    if (const auto p = parent()) rt::tween::TweenMax::killChildTweensOf(p, false);
}

void PeeragesUpdatePanel::closeClick(rt::MouseEvent&) {
    // Otherwise closing during the first phase would let the second phase start on a removed
    // panel.
    _timers.cancel(_phaseTwo);
    _phaseTwo = 0;
    // Must come before the removal, because it needs the parent to find the other tweens on the
    // layer.
    reset();
    if (const auto p = parent()) p->removeChild(self<rt::DisplayObject>());
    common::Common::IS_SHOW_PEERAGES_UPDATE_PANEL() = false;
    guide::GuideManager::getInstance()->checkData();
}

}  // namespace game::module::gameUI
