/*
 * Runs a series of quick attacks on one story target. setValue takes the target, the attack button
 * starts the run and toAttack sends one request. The story model's update then lists the answer,
 * lowers leftAttackTimes and schedules the next toAttack, until the count or the interval is 0.
 * GetQuickAttackResult handles the request's own outcome, adding the end line or a refusal.
 * isAttack, leftAttackTimes and the single pending timeout make up the state of a run; a stop by
 * hand, a refusal and reset each have to settle all three.
 */
#include "game/module/story/QuickAttackPanel.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/events/story/GetStoryQuickAttackEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/story/AttackResultItem.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StoryQuickAttackVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/BitmapFilter.h"
#include "rt/Dictionary.h"
#include "rt/Error.h"
#include "rt/DynObject.h"
#include "rt/FocusEvent.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::story {

using P = QuickAttackPanel;
RT_DEFINE_CLASS(QuickAttackPanel, "game.module.story.QuickAttackPanel") {
    c.var(u"attackBtn", &P::attackBtn)
        .var(u"cancelBtn", &P::cancelBtn)
        .var(u"timelabe", &P::timelabe)
        .var(u"timetext", &P::timetext)
        .var(u"infotext", &P::infotext)
        .var(u"maxTimetext", &P::maxTimetext);
}

using common::lang;
using vo::common::ResourceResultVO;
using vo::story::StoryQuickAttackVO;

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_STORY(), u"quickAttackPanel"); }

// A missing model or record counts as 0 tokens, the same as none left.
std::uint32_t storyTokens() {
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    const auto story = cd ? cd->story() : nullptr;
    return story ? story->tokens : 0;
}

// The panel's own lines use the record type of the answers, so one item renderer draws both. A
// value of overClass other than 0 marks them, and dropPanelLines goes by that.
rt::Ref<StoryQuickAttackVO> panelLine(std::uint32_t overClass, const rt::String& error) {
    auto line = rt::make<StoryQuickAttackVO>();
    line->overClass = overClass;
    line->errorMassage = error;
    return line;
}

// The piece of an error message between its first and second "@@" (to the end without a second);
// a message without "@@" is shown whole.
rt::String middlePiece(const rt::String& message) {
    const auto first = message.indexOf(u"@@");
    if (first < 0) return message;
    // Skips the two marker characters: in "a@@b@@c" first is 1, from is 3 and second is 4, which
    // leaves "b".
    const auto from = static_cast<std::size_t>(first + 2);
    const auto second = message.indexOf(u"@@", from);
    return second < 0 ? message.substring(from) : message.substring(from, static_cast<std::size_t>(second));
}

}  // namespace

void QuickAttackPanel::showPanel(const rt::Ref<vo::story::TargetVO>& target) { open<QuickAttackPanel>(rt::Value(target)); }

void QuickAttackPanel::closePanel() {
    if (const auto panel = existing()) panel->click_closeBtn();
}

QuickAttackPanel::QuickAttackPanel(Token)
    : SinglePanel1(lang(u"110626"), common::WindowName::QUICK_ATTACK_PANEL, 510, 350, u"singlePanel2") {}

void QuickAttackPanel::onCreated(Token) {
    setName(u"quickAttackPanel");
    _list = rt::make<components::velmarComponents::List>();  // empty, on no layer, until the first answer
    const auto l = layout();
    l.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Button,
                           ui::Layout::Kind::Text});
    timelabe->setText(lang(u"110625"));
    infotext->setText(lang(u"110634"));
    maxTimetext->setHtmlText(utils::StringUtil::substitute(lang(u"200232"), rt::Value(lang(u"200913"))));
    _getSprit = l.place(rt::make<rt::Sprite>(), u"getSprit", *this, u"getSprit");
    _inputbox = rt::as<rt::DisplayObjectContainer>(l.view(u"inputbg", *this, u"inputbg"));
    // The frame has to be a container to hold the count field; a layout view of another kind is
    // replaced by a sprite.
    if (!_inputbox) _inputbox = l.place(rt::make<rt::Sprite>(), u"inputbg", *this, u"inputbg");
    _inputTxt = rt::as<rt::TextField>(_inputbox->getChildByName(u"times"));
    if (!_inputTxt) {
        // A frame without its field still gets one, so the count can be read.
        _inputTxt = rt::make<rt::TextField>();
        _inputTxt->setName(u"times");
        _inputbox->addChild(_inputTxt);
    }
    _inputTxt->setType(u"input");
    doubleBtn = l.view(u"doubleBtn", *this, u"doubleBtn");
    // The rest of the class uses doubleBtn without a null check, so a layout without it gets an
    // empty sprite.
    if (!doubleBtn) doubleBtn = l.place(rt::make<rt::Sprite>(), u"doubleBtn", *this, u"doubleBtn");
    _CheckBox1 = l.place(rt::make<components::CheckBox>(common::style(u"checkBox1"), u""), u"checkBox1", *this, u"checkBox1");
    _CheckBox1->setLabel(lang(u"110642"));
    utils::ToolTipUtil::getInstance(_CheckBox1)->setToolTip(lang(u"110652"));
    // The fallback line height of 120 is the height AttackResultItem gives itself.
    scrollBar = l.place(rt::make<components::MyScrollBar>(), u"scrollBar", *this, u"scrollBar");
    scrollBar->setHeight(l.entry(u"config").integer(u"scrollHeight", 200),
                         static_cast<std::uint32_t>(l.entry(u"list").integer(u"lineHeight", 120)));
    _listHasHMap = rt::make<utils::HashMap>();

    // Bound only now because the two setters work on _list, _listHasHMap and doubleBtn, which have
    // to exist by then.
    _bindings.setter(model::StoryModelLocator::getInstance()->story, u"StoryQuickAttack", this,
                     &QuickAttackPanel::updataStoryQuickAttack);
    _bindings.setter(model::MainModelLocator::getInstance()->coolDown, u"quick_attack", this,
                     &QuickAttackPanel::quick_attackCDupdate);
    inputGroup(true);
    timetext->setVisible(false);
    attackBtn->setLabel(lang(u"110623"));
}

// The scheduled attack's handle is the panel's own: a closed panel leaves none pending.
QuickAttackPanel::~QuickAttackPanel() { clearTimeOut(); }

// The proposed count is capped at 10: 14 tokens give "10", 7 give "7".
rt::String QuickAttackPanel::countPreset() {
    const auto tokens = storyTokens();
    return tokens > 9 ? rt::String(u"10") : rt::numberToString(tokens);
}

void QuickAttackPanel::setPreset() {
    const rt::String preset = countPreset();
    _inputTxt->setText(preset);
    const auto tokens = storyTokens();
    // Kept in step with the text by hand: setting the text raises no focus-out, so inputOutHandle
    // would not pick it up.
    leftAttackTimes = tokens > 9 ? 10 : static_cast<std::int32_t>(tokens);
}

void QuickAttackPanel::inputGroup(bool visible) {
    _inputbox->setVisible(visible);
    timelabe->setVisible(visible);
    maxTimetext->setVisible(visible);
}

// The count field as a whole number above 0; false for anything else ("", "00", "-3", "2.5").
bool QuickAttackPanel::readCount(std::int32_t& count) const {
    const rt::String text = _inputTxt->text();
    // Nine digits reach 999999999 at most, which fits the 32-bit value, so the sum below cannot
    // overflow.
    if (text.isEmpty() || text.length() > 9) return false;
    std::int32_t value = 0;
    for (std::size_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charCodeAt(i);
        if (c < u'0' || c > u'9') return false;
        value = value * 10 + (c - u'0');
    }
    // Leading zeros are accepted, so "007" gives 7. On false, count is left as the caller set it,
    // which is why callers start it at 0.
    if (value <= 0) return false;
    count = value;
    return true;
}

void QuickAttackPanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    if (value.isNullish()) return;  // shown again as it was (after the token purchase)
    _targetVO = value.as<vo::story::TargetVO>();
    if (!_targetVO) return;
    const auto& story = model::StoryModelLocator::getInstance()->story;
    const auto& dict = story ? story->storyListStatesDict : nullptr;
    // The per-story state is looked up by the target's story id; a missing story, dictionary or
    // entry all end as null here.
    const auto state = dict ? dict->get(rt::Value(_targetVO->story_id)).as<vo::story::StoryListStateVO>() : nullptr;
    // Without the story's state the automatic mode and the double button stay hidden.
    isAlowDouble = state && state->is_enable_auto_quickattack;
    _CheckBox1->setVisible(isAlowDouble);
    doubleBtn->setVisible(state && state->is_enable_quickattack_double_military);
    buildYields();
}

void QuickAttackPanel::buildYields() {
    // The rows of the previous target go first. The naming below also relies on starting from an
    // empty sprite.
    _getSprit->removeChildren();
    const auto& story = model::StoryModelLocator::getInstance()->story;
    const auto& dict = story ? story->storyListStatesDict : nullptr;
    const auto state = dict ? dict->get(rt::Value(_targetVO->story_id)).as<vo::story::StoryListStateVO>() : nullptr;
    // Without a state the bonus is 0 and the plain military amount is shown.
    const double multiply = state ? state->military_multiply : 0;
    double y = 0;
    const auto row = [&](const rt::String& type, const rt::String& text, const rt::String& iconTip, bool chest) {
        auto icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(type), 20, 20, true, false);
        // Each row adds an icon and a text, so half the child count is the row's number. For the
        // second row there are 2 children before the icon and 3 before the text, and both halves
        // come to 1.
        icon->setName(u"icon" + rt::numberToString(_getSprit->numChildren() / 2));
        icon->setX(0);
        icon->setY(y);
        _getSprit->addChild(icon);
        utils::ToolTipUtil::getInstance(icon)->setToolTip(iconTip);
        auto field = rt::make<display::GameTextField>(0, false, false);
        field->setName(u"text" + rt::numberToString(_getSprit->numChildren() / 2));
        field->setAutoSize(u"left");
        if (chest) layout().entry(u"itemTitle").dress(*field);
        field->setText(text);
        field->setX(25);
        field->setY(y);
        _getSprit->addChild(field);
        // A chest's field already shows its introduction in full, so only its icon gets the tip.
        if (!chest) utils::ToolTipUtil::getInstance(field)->setToolTip(text + iconTip);
        // One pixel more than the icon's height of 20.
        y += 21;
    };
    // The bonus is a percentage, rounded to the nearest whole number: 55 military with a bonus of
    // 50 is 55 * 150 / 100 = 82.5, shown as 83. Yields of 0 get no row.
    if (_targetVO->military > 0)
        row(ResourceResultVO::MILITARY,
            rt::numberToString(std::floor(_targetVO->military * (100 + multiply) / 100 + 0.5)), lang(u"201112"), false);
    if (_targetVO->coins > 0) row(ResourceResultVO::COINS, rt::numberToString(_targetVO->coins), lang(u"810406"), false);
    if (_targetVO->reputation > 0)
        row(ResourceResultVO::REPUTATION, rt::numberToString(_targetVO->reputation), lang(u"201113"), false);
    // The chest is asked for only when the target has an id for one, and a null result adds no
    // row.
    if (const auto chest = _targetVO->chest_id != 0 ? _targetVO->chest() : nullptr) row(ResourceResultVO::ACTIVITY, chest->introduction, chest->introduction, true);
}

void QuickAttackPanel::startup() {
    SinglePanel1::startup();
    // Starting from an empty set keeps a repeated startup from answering one click twice.
    _shownListeners.clear();
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &QuickAttackPanel::cancelHandle);
    _shownListeners.on(*attackBtn, rt::MouseEvent::CLICK, this, &QuickAttackPanel::attackHandle);
    _shownListeners.on(*_inputTxt, rt::FocusEvent::FOCUS_OUT, this, &QuickAttackPanel::inputOutHandle);
    _shownListeners.on(*maxTimetext, rt::MouseEvent::CLICK, this, &QuickAttackPanel::maxInputHandle);
    _shownListeners.on(*doubleBtn, rt::MouseEvent::CLICK, this, &QuickAttackPanel::doubleBtnHandle);
    _shownListeners.on(*doubleBtn, rt::MouseEvent::MOUSE_OVER, this, &QuickAttackPanel::doubleBtnOverHandle);
    _shownListeners.on(*doubleBtn, rt::MouseEvent::MOUSE_OUT, this, &QuickAttackPanel::doubleBtnOutHandle);
    _shownListeners.on(*_CheckBox1, rt::Event::CHANGE, this, &QuickAttackPanel::onChange);
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    // Applies the current record by hand, so the double button is right at each showing even when
    // the model has not changed since.
    quick_attackCDupdate(rt::Value(cd ? cd->quick_attack() : nullptr));
    setPreset();
    // Brings back the stored choice. A tick changed during a run is not stored, so it ends with
    // that showing.
    _CheckBox1->setSelected(gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(
        gameUI::setting::AutoBuySettingManager::STORY_QUICKATTACK, gameUI::setting::AutoBuySettingManager::FUNCTION));
}

void QuickAttackPanel::reset() {
    SinglePanel1::reset();
    _shownListeners.clear();
    _getSprit->removeChildren();
    _list->setData(nullptr);
    infotext->setVisible(true);
    _listHasHMap = rt::make<utils::HashMap>();
    // The target is kept after closing, so a timeout left pending would still send an attack from
    // the hidden panel.
    clearTimeOut();
    // At 0 the next start takes its count from the field instead of carrying on an old run.
    leftAttackTimes = 0;
    timetext->setVisible(false);
    inputGroup(true);
    _inputTxt->setText(countPreset());
    isAttack = false;
    attackBtn->setLabel(lang(u"110623"));
    // A fragment that can now be combined: its notice.
    const rt::String fragmentId = utils::SystemManager::getInstance()->integrate_id;
    // An empty id means there is nothing to announce.
    if (!fragmentId.isEmpty()) {
        rt::Ref<rt::Object> fragment;
        try {
            fragment = common::StaticData::getInstance()->getItemData(vo::item::ItemBasicVO::FRAGMENTS, rt::Value(rt::toNumber(rt::Value(fragmentId))));
        } catch (const rt::Error&) {
            fragment = nullptr;  // the item tables are not loaded
        }
        gameUI::result::ResultItemNotifyTipPanel::getInstance()->setData(rt::Value(rt::as<vo::item::ItemFragmentVO>(fragment)));
    }
}

// Leaving the field commits its count. Unreadable text gives 0, and attackHandle then reads the
// field again and starts nothing while it stays unreadable.
void QuickAttackPanel::inputOutHandle(rt::Event&) {
    std::int32_t count = 0;
    leftAttackTimes = readCount(count) ? count : 0;
}

// Offers all tokens, without the preset's cap: 37 tokens give 37, not 10.
void QuickAttackPanel::maxInputHandle(rt::MouseEvent&) {
    const auto tokens = storyTokens();
    _inputTxt->setText(rt::numberToString(tokens));
    leftAttackTimes = static_cast<std::int32_t>(tokens);
}

// The same button starts and stops a run; isAttack decides which.
void QuickAttackPanel::attackHandle(rt::MouseEvent&) {
    if (isAttack) {
        // Stop by hand: an attack already sent still gets its answer; none follows.
        isAttack = false;
        clearTimeOut();
        attackBtn->setLabel(lang(u"110623"));
        timetext->setVisible(false);
        outFight();
        inputGroup(true);
        // outFight has just put the preset back into the field, so this reads the preset and not
        // what was left of the run. With 0 tokens it is not a valid count and gives 0.
        std::int32_t count = 0;
        leftAttackTimes = readCount(count) ? count : 0;
        return;
    }
    std::int32_t count = 0;
    if (!readCount(count)) return;  // a count the client can tell is wrong starts nothing
    // Held: the remaining count carries on; otherwise the field's count.
    if (leftAttackTimes <= 0) leftAttackTimes = count;
    infotext->setVisible(false);
    _list->setData(nullptr);
    _listHasHMap = rt::make<utils::HashMap>();
    // Raised before the request goes out, because updataStoryQuickAttack neither counts an answer
    // nor schedules the next attack while it is false.
    isAttack = true;
    toAttack();
    attackBtn->setLabel(lang(u"110628"));
    timetext->setVisible(true);
    inputGroup(false);
}

// Sends one attack. Both the button and the timeout come here, so it sets the running look itself
// instead of relying on attackHandle.
void QuickAttackPanel::toAttack() {
    // When the timeout brought us here its handle is spent; 0 keeps clearTimeOut from using it
    // again.
    _settimeOut = 0;
    if (!_targetVO) return;
    // Read anew for each attack, so a tick changed during a run counts from the next request on.
    const bool automatic = _CheckBox1->selected();
    // The callback is held weakly, as the reply can come after the panel is gone.
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_STORY,
        rt::make<events::story::GetStoryQuickAttackEvent>(_targetVO->story_id, _targetVO->fort_id, _targetVO->target_id,
                                                          rt::weakly(this, &QuickAttackPanel::GetQuickAttackResult),
                                                          automatic, automatic, true));
    timetext->setText(utils::StringUtil::substitute(lang(u"110622"), rt::Value(leftAttackTimes)));
    timetext->setVisible(true);
    inputGroup(false);
    attackBtn->setLabel(lang(u"110628"));
}

// Keeps the answers in their order and drops the panel's own lines. It runs before a status line
// is added, so the list holds at most one of those. Copying into a new map avoids removing entries
// while walking by index.
void QuickAttackPanel::dropPanelLines() {
    auto kept = rt::make<utils::HashMap>();
    for (std::int32_t i = 0; i < _listHasHMap->length(); ++i) {
        const auto line = _listHasHMap->getValueByIndex(i).as<StoryQuickAttackVO>();
        if (line && line->overClass == 0) kept->add(rt::Value(line));
    }
    _listHasHMap = kept;
}

// The list is given its number of lines when it is made, so a changed map needs a new list.
// Callers change _listHasHMap first.
void QuickAttackPanel::rebuildList() {
    // The old list has to leave the display before the member is overwritten, or it would stay
    // there with nothing here left to remove it.
    if (const auto p = _list->parent()) p->removeChild(_list);
    _list = layout().place(rt::make<components::velmarComponents::List>(_listHasHMap->length(), 1,
                                                                        &AttackResultItem::staticClassInfo(), 0, 0, u"", true),
                           u"list", *this, u"list");
    _list->setData(_listHasHMap);
    // Handed over where the layout put it (the line height is setHeight's).
    scrollBar->source(_list);
    scrollBar->setMaxY();
}

void QuickAttackPanel::updataStoryQuickAttack(const rt::Value& value) {
    // Happens before the answer is checked, so a null update takes the list off the panel without
    // touching the run.
    if (const auto p = _list->parent()) p->removeChild(_list);
    const auto answer = value.as<StoryQuickAttackVO>();
    if (!answer) return;
    dropPanelLines();
    _listHasHMap->add(rt::Value(answer));
    rebuildList();
    // An answer that arrives after a stop by hand is still listed, but it lowers no count and
    // schedules nothing.
    if (!isAttack) return;
    // With 3 attacks left and an interval of 5, the count drops to 2, the line for the next attack
    // appears and toAttack follows after 5000 ms. With 1 left the count reaches 0 and autoAttack
    // ends the run.
    leftAttackTimes -= 1;
    inFight(1);
    autoAttack(static_cast<std::int32_t>(answer->attack_interval) * 1000);
}

// Appends a status line and redraws. It removes nothing, so callers drop the earlier status line
// first.
void QuickAttackPanel::inFight(std::uint32_t overClass, const rt::String& error) {
    _listHasHMap->add(rt::Value(panelLine(overClass, error)));
    rebuildList();
}

// Leaves only the real answers in the list and sets the count back to the preset.
void QuickAttackPanel::outFight() {
    dropPanelLines();
    rebuildList();
    setPreset();
}

void QuickAttackPanel::autoAttack(std::int32_t delay) {
    // An interval of 0 ends the run just as a spent count does.
    if (delay == 0 || leftAttackTimes <= 0) {
        isAttack = false;
        clearTimeOut();
        attackBtn->setLabel(lang(u"110623"));
        return;
    }
    // Clearing first keeps one timeout at most; two would run two chains of attacks side by side.
    clearTimeOut();
    _settimeOut = rt::setTimeout(rt::weakly(this, &QuickAttackPanel::toAttack), delay);
}

// 0 stands for nothing pending, so this may be called in any state, even twice in a row.
void QuickAttackPanel::clearTimeOut() {
    if (_settimeOut != 0) rt::clearTimeout(_settimeOut);
    _settimeOut = 0;
}

// The outcome of one request. Either way the line for the attack under way goes first, so that the
// end line or the refusal can take its place.
void QuickAttackPanel::GetQuickAttackResult(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    dropPanelLines();
    if (isSuccessful) {
        timetext->setText(utils::StringUtil::substitute(lang(u"110622"), rt::Value(leftAttackTimes)));
        // Relies on the model's update having lowered the count already: in a run of 1 the answer
        // brings it to 0 and this branch adds the end line. The count is then read from the field
        // again, ready for the next run.
        if (leftAttackTimes <= 0) {
            inFight(2);
            timetext->setVisible(false);
            inputGroup(true);
            std::int32_t count = 0;
            leftAttackTimes = readCount(count) ? count : 0;
        }
        // Sent after each successful attack, not only at the end of the run.
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                        rt::make<mvc::control::MvcEvent>(u"STORY_QUICK_ATTACK"));
        return;
    }
    // A refusal without "error" shows its line with an empty text.
    rt::String message;
    const auto error = data ? data->get(u"error").as<rt::DynObject>() : nullptr;
    if (error) message = middlePiece(rt::toString(error->get(u"message")));
    // A refusal ends the whole run, whatever count was left: the timeout is cleared, the inputs
    // come back and setPreset works out a fresh count from the current tokens.
    inFight(3, message);
    isAttack = false;
    clearTimeOut();
    attackBtn->setLabel(lang(u"110623"));
    timetext->setVisible(false);
    inputGroup(true);
    setPreset();
}

void QuickAttackPanel::quick_attackCDupdate(const rt::Value& value) {
    // Kept because doubleBtnHandle passes this record on with the purchase.
    _coolDownSimpleVO = value.as<vo::main::CoolDownSimpleVO>();
    // Without a record the button is greyed with 0 tokens.
    const std::uint32_t tokens = _coolDownSimpleVO ? _coolDownSimpleVO->tokens : 0;
    if (tokens > 0) {
        doubleBtn->setFilterList(std::vector<rt::Ref<rt::BitmapFilter>>{});
        utils::ToolTipUtil::getInstance(doubleBtn)->setToolTip(utils::StringUtil::substitute(lang(u"110644"), rt::Value(tokens)));
    } else {
        doubleBtn->setFilterList({rt::Ref<rt::BitmapFilter>(effects::ASStyle::GRAY_FILTER())});
        utils::ToolTipUtil::getInstance(doubleBtn)->setToolTip(utils::StringUtil::substitute(lang(u"110643"), rt::Value(tokens)));
    }
}

void QuickAttackPanel::onChange(rt::Event&) {
    if (isAttack) return;  // a change during a run serves that run only
    gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(
        gameUI::setting::AutoBuySettingManager::STORY_QUICKATTACK, gameUI::setting::AutoBuySettingManager::FUNCTION,
        _CheckBox1->selected());
}

void QuickAttackPanel::doubleBtnHandle(rt::MouseEvent&) {
    // Buying is open only outside a run and only when the story's state allows the automatic mode.
    if (!isAlowDouble || isAttack) return;
    auto purchase = rt::make<events::role::PurchaseTokenEvent>(lang(u"110647"), vo::main::CoolDownSimpleVO::QUICK_ATTACK,
                                                               _coolDownSimpleVO, 1);
    using gameUI::setting::AutoBuySettingManager;
    // With automatic token buying switched on the purchase is sent straight away; otherwise the
    // dialog gets the same event to confirm.
    if (AutoBuySettingManager::getInstance()->getAutoSetting(vo::main::CoolDownSimpleVO::QUICK_ATTACK, AutoBuySettingManager::TOKEN)) {
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, purchase);
        return;
    }
    gameUI::BuyTokenPanel::showPanel(purchase);
    // The dialog may be opened repeatedly; dropping the earlier listener keeps onReset to one call
    // per closing.
    _buyListeners.clear();
    if (const auto dialog = gameUI::BuyTokenPanel::existing())
        _buyListeners.on(*dialog, SinglePanel1::RESET, this, &QuickAttackPanel::onReset);
}

void QuickAttackPanel::onReset(rt::Event&) {
    _buyListeners.clear();
    // Goes to the base with null, so the panel is shown again with _targetVO as it was.
    SinglePanel1::setValue(rt::null);
}

void QuickAttackPanel::cancelHandle(rt::MouseEvent&) { click_closeBtn(); }

namespace {

}  // namespace

void QuickAttackPanel::doubleBtnOverHandle(rt::MouseEvent&) {
    // A tween of duration 0 applies the glow at once; doubleBtnOutHandle does the same with 0 to
    // take it back.
    rt::tween::TweenMax::to(doubleBtn, 0, {{u"glowFilter", rt::Value(utils::glow::pointVars(1))}});
}

void QuickAttackPanel::doubleBtnOutHandle(rt::MouseEvent&) {
    rt::tween::TweenMax::to(doubleBtn, 0, {{u"glowFilter", rt::Value(utils::glow::pointVars(0))}});
}

}  // namespace game::module::story
