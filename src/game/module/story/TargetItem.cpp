/*
 * Shows one fort target and starts the fights against it. The constructor assembles the skins,
 * links and listeners once; setData then fills them from the target, its static story and the
 * player's state of that story, stopping early where one of these is missing. Clicks on the attack
 * link or the fire button run the story attack check, which leads to requestFun and its event. The
 * quick-attack button is added separately by setQuickAttackBtn, which reads the marks setData has
 * set and so must follow it. From then on greyRule keeps the button's look in step with the
 * cooldown records.
 */
#include "game/module/story/TargetItem.h"

#include <cmath>

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/story/StoryAttackEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/story/ChestToolTip.h"
#include "game/module/story/QuickAttackPanel.h"
#include "game/module/story/StoryAttackCheck.h"
#include "game/module/story/StoryRaiderInfoPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::story {

using P = TargetItem;
RT_DEFINE_CLASS(TargetItem, "game.module.story.TargetItem") {
    c.var(u"nameText", &P::nameText).var(u"itemText", &P::itemText).var(u"itemLeve", &P::itemLeve).constructible();
}

namespace {

using common::Constants;
using rt::tween::TweenMax;
using vo::main::CoolDownSimpleVO;

ui::Layout config() { return ui::Layout::of(Constants::UIC_STORY(), u"targetItem"); }

// Gives the layout's view when it is a T, else a plain T placed by the same entry. The result is
// therefore not null, and the constructor can use it unchecked.
template <class T>
rt::Ref<T> skin(const ui::Layout& layout, const rt::String& entry, rt::DisplayObjectContainer& into) {
    auto made = rt::as<T>(layout.view(entry, into, entry));
    if (!made) {
        made = rt::make<T>();
        layout.place(made, entry, into, entry);
    }
    return made;
}

// Replaces the whole filter list, so turning grey on or off also drops other filters set on the
// object.
void gray(const rt::Ref<rt::DisplayObject>& d, bool on) {
    if (!d) return;
    if (on)
        d->setFilterList({rt::Ref<rt::BitmapFilter>(effects::ASStyle::GRAY_FILTER())});
    else
        d->setFilterList(std::vector<rt::Ref<rt::BitmapFilter>>{});
}

// A part of the head box's art, which may lack it.
void show(const rt::Ref<rt::DisplayObject>& d, bool on) {
    if (d) d->setVisible(on);
}

}  // namespace

TargetItem::TargetItem() {
    const auto layout = config();
    _headBox = skin<rt::MovieClip>(layout, u"headBox", *this);
    _chest = skin<rt::Sprite>(layout, u"chest", *this);
    _military = skin<rt::Sprite>(layout, u"military", *this);
    _coins = skin<rt::Sprite>(layout, u"coins", *this);
    _chest->setButtonMode(true);
    _military->setButtonMode(true);
    embattleBtn = layout.place(rt::make<components::TextLink>(true, rt::null, -1), u"embattleBtn", *this, u"embattleBtn");
    attackBtn = layout.place(rt::make<components::TextLink>(true, rt::null, -1), u"attackBtn", *this, u"attackBtn");
    // The portrait needs a holder. When the art has none, an empty sprite of the same name takes
    // its place, so that later lookups by name find it too.
    headImg = rt::as<rt::Sprite>(headChild(u"headimg"));
    if (!headImg) {
        headImg = rt::make<rt::Sprite>();
        headImg->setName(u"headimg");
        _headBox->addChild(headImg);
    }
    // These two stay null when the art lacks them, hence the checks wherever they are used.
    _fireBtn = rt::as<rt::InteractiveObject>(headChild(u"fireBtn"));
    _topBg = rt::as<rt::Sprite>(headChild(u"topBg"));
    if (const auto& main = mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN))
        _listeners.on(*main, u"STORYCD_CHANGE", this, &TargetItem::storyCDChange);
    // Has to precede the loop below, which uses the text fields this build fills.
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Button, ui::Layout::Kind::Text});
    // The level line lies on the portrait's lower edge, over the fire button: the tap goes to
    // the button.
    for (const auto& label : {itemText, itemLeve}) label->setMouseEnabled(false);
    embattleBtn->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"110603"), u"#"));
    attackBtn->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"110604"), u"#"));
    _listeners.on(*embattleBtn, rt::MouseEvent::CLICK, this, &TargetItem::onEmbattleClick);
    _listeners.on(*attackBtn, rt::MouseEvent::CLICK, this, &TargetItem::onAttackClick);
    if (_fireBtn) _listeners.on(*_fireBtn, rt::MouseEvent::CLICK, this, &TargetItem::onAttackClick);
    // The clip is measured before the loader becomes a child, so it keeps the size of the holder's
    // own art and the larger, shifted portrait is cut to it.
    headImg->setScrollRect(rt::make<rt::Rectangle>(0, 0, headImg->width(), headImg->height()));
    _gameLoader = rt::make<components::GameLoader>(u"", 300, 300, true, false);
    _gameLoader->setName(u"gameLoader");
    _gameLoader->setX(-90);
    _gameLoader->setY(-90);
    _gameLoader->setScaleX(0.9);
    _gameLoader->setScaleY(0.9);
    headImg->addChild(_gameLoader);
    _listeners.on(*_chest, rt::MouseEvent::MOUSE_MOVE, this, &TargetItem::chestOverHandler);
    _listeners.on(*_chest, rt::MouseEvent::MOUSE_OUT, this, &TargetItem::chestOutHandler);
    show(headChild(u"missIcon"), false);
    // Updates may come in before the quick-attack button exists; greyRule then returns at once.
    if (const auto& cd = model::MainModelLocator::getInstance()->coolDown)
        _bindings.setter(cd, u"story", this, &TargetItem::storyCDUpdate);
}

// Null when the head box has no such child; show and gray accept that, other callers check it.
rt::Ref<rt::DisplayObject> TargetItem::headChild(const rt::String& name) const {
    return _headBox ? _headBox->getChildByName(name) : nullptr;
}

// Fills the cell in stages: target texts first, then what needs the static story, then what needs
// the player's state. Each missing piece ends the filling there, so the rewards, marks, portrait
// and tint depend on all three being found.
void TargetItem::setData(const rt::Value& value) {
    utils::Log::print(this, value);
    _targetVO = value.as<vo::story::TargetVO>();
    ItemRendererBase::setData(value);
    if (!_targetVO) return;
    setName(u"targetItem" + rt::numberToString(index));
    itemLeve->setText(rt::numberToString(_targetVO->level));
    nameText->setText(_targetVO->target_name);
    const auto stories = common::StaticData::getInstance()->storyStaticData();
    _storyVo = stories ? stories->getValueByKey(rt::Value(_targetVO->story_id)).as<vo::story::StorySimpleVO>() : nullptr;
    // A target whose story the static table lacks: name, level and skins only.
    if (!_storyVo) return;
    // An empty name means there is no record of the story's own, and the record held so far is
    // kept.
    if (auto own = storyOwnRecord(_storyVo->story_id); !own.name.isEmpty()) _CoolDownSimpleVO = own.record;
    const auto& dict = model::StoryModelLocator::getInstance()->story->storyListStatesDict;
    _storyListStateVO = dict ? dict->get(rt::Value(_storyVo->story_id)).as<vo::story::StoryListStateVO>() : nullptr;
    if (!_storyListStateVO) {
        if (common::CommonNew::debug()) utils::debug::Debug::trace(u"TargetItem set data storyListStateVO is null (line 297)");
        return;
    }
    using utils::StringUtil;
    rt::String tip;
    if (_targetVO->military != 0)
        tip = StringUtil::substitute(common::lang(u"110608"),
                                     rt::Value(std::floor(_targetVO->military * (_storyListStateVO->military_multiply + 100) / 100)));
    if (_targetVO->reputation != 0) tip += StringUtil::substitute(common::lang(u"110610"), rt::Value(_targetVO->reputation));
    // Coins put the coin icon in place of the chest and military icons. The chest test comes
    // second and can bring the chest back, so a target with both shows coins and chest. With
    // neither, the icons' visibility is left as it was.
    if (_targetVO->coins != 0) {
        _chest->setVisible(false);
        _military->setVisible(false);
        _coins->setVisible(true);
        tip += StringUtil::substitute(common::lang(u"110609"), rt::Value(_targetVO->coins));
    }
    if (_targetVO->chest()) {
        _chest->setVisible(true);
        _military->setVisible(false);
    }
    utils::ToolTipUtil::getInstance(_military)->setToolTip(tip);
    utils::ToolTipUtil::getInstance(_coins)->setToolTip(tip);
    const auto fail = headChild(u"failIcon"), miss = headChild(u"missIcon");
    // The beaten mark is also the condition setQuickAttackBtn looks at. The fight test comes after
    // it and overrides it: a beaten target that may not be fought shows only the lock mark, is
    // grey all the same, and gets no quick-attack button.
    show(fail, _targetVO->victory);
    gray(_gameLoader, _targetVO->victory);
    if (_targetVO->is_allow_fight) {
        show(miss, false);
    } else {
        show(miss, true);
        show(fail, false);
        gray(_gameLoader, true);
    }
    _gameLoader->loadElement(utils::ImgUrlUtil::getTargetImg(_targetVO->target_header));
    std::uint32_t colour = 0;
    // A flag rather than a colour value marks "no tint", since the background is left alone for
    // difficulties other than 1 to 3.
    bool tint = true;
    switch (_targetVO->difficulty) {
        case 1: colour = 0xFFFFFF; break;
        case 2: colour = 0x00CC33; break;
        case 3: colour = 0xFFFF00; break;
        default: tint = false; break;
    }
    if (tint && _topBg) {
        auto m = rt::make<rt::DynObject>();
        m->set(u"colorize", rt::Value(colour));
        m->set(u"amount", rt::Value(1));
        // The tint fades in over one second, and is skipped when the art has no top background.
        TweenMax::to(_topBg, 1, {{u"colorMatrixFilter", rt::Value(m)}});
    }
}

// Builds the button anew on each call that passes the mark check; a call that fails it changes
// nothing. The old button's listeners and the button itself are removed first, so calling twice
// does not leave two buttons.
void TargetItem::setQuickAttackBtn() {
    const auto fail = headChild(u"failIcon");
    if (!fail || !fail->visible()) return;
    double x = 0, y = 82;
    // One cell has its button moved to the left instead of below: index 4 in the OTHER layout gets
    // (-120, 14), the rest (0, 82).
    if (common::AppConfig::hardType() == common::AppConfig::OTHER && index == 4) {
        x = -120;
        y = 14;
    }
    _buttonListeners.clear();
    if (_quickAttackBtn && _quickAttackBtn->parent()) _quickAttackBtn->parent()->removeChild(_quickAttackBtn);
    _quickAttackBtn = rt::as<rt::Sprite>(utils::Initialization::getInstance(u"story.QuickAttackBtn"));
    // A missing skin still yields a sprite, so the label and the listeners have something to sit
    // on.
    if (!_quickAttackBtn) _quickAttackBtn = rt::make<rt::Sprite>();
    _quickAttackBtn->setName(u"quickAttackBtn");
    _quickAttackBtn->setX(x);
    _quickAttackBtn->setY(y);
    _quickAttackBtn->setButtonMode(true);
    addChild(_quickAttackBtn);
    auto label = rt::make<display::GameTextField>(0, false, false);
    label->setName(u"label");
    config().entry(u"quickAttackBtn").dress(*label);
    label->setText(common::lang(u"110626"));
    _quickAttackBtn->addChild(label);
    // The button is made even while the feature is off and is then only hidden; getQuickButton
    // tests this visibility.
    _quickAttackBtn->setVisible(model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::QUICK_ATTACK));
    _buttonListeners.on(*_quickAttackBtn, rt::MouseEvent::CLICK, this, &TargetItem::quickAttackClick);
    _buttonListeners.on(*_quickAttackBtn, rt::MouseEvent::MOUSE_OVER, this, &TargetItem::quickAttackOver);
    _buttonListeners.on(*_quickAttackBtn, rt::MouseEvent::MOUSE_OUT, this, &TargetItem::quickAttackOut);
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    // Sets the first look from the current record, since no change event need follow.
    greyRule(cd ? cd->story() : nullptr, true);
}

// Grey when the story's record is exhausted. With the activity clause, a record that is not
// exhausted can still end up grey: if the story activity runs at this target's fort, the game_fort
// record is tested as well. Grey and tip change together, so the tip is cleared once the button is
// usable again.
void TargetItem::greyRule(const rt::Ref<CoolDownSimpleVO>& record, bool activityClause) {
    if (!_quickAttackBtn) return;
    bool grey = exhausted(record);
    if (!grey && activityClause && _targetVO && storyActivityAtFort(_targetVO->fort_id)) {
        const auto& cd = model::MainModelLocator::getInstance()->coolDown;
        grey = cd && exhausted(cd->game_fort());
    }
    gray(_quickAttackBtn, grey);
    if (grey)
        utils::ToolTipUtil::getInstance(_quickAttackBtn)->setToolTip(common::lang(u"110651"));
    else
        utils::ToolTipUtil::clear(_quickAttackBtn);
}

// The bound value is judged by itself, without the activity clause; the change event below applies
// it.
void TargetItem::storyCDUpdate(const rt::Value& value) { greyRule(value.as<CoolDownSimpleVO>(), false); }

// An event of another type, or one without a cooldown record, stores null and passes null on to
// greyRule.
void TargetItem::storyCDChange(rt::Event& e) {
    auto* ev = dynamic_cast<mvc::control::MvcEvent*>(&e);
    _CoolDownSimpleVO = ev ? ev->data.as<CoolDownSimpleVO>() : nullptr;
    greyRule(_CoolDownSimpleVO, true);
}

void TargetItem::onEmbattleClick(rt::MouseEvent&) { StoryRaiderInfoPanel::showPanel(data().as<vo::story::TargetVO>()); }

// The same function serves as both callbacks of the check. They are bound weakly, so that a late
// answer does not keep the cell alive.
void TargetItem::onAttackClick(rt::MouseEvent&) {
    if (!_targetVO) return;
    checkStoryAttack(_targetVO->story_id, _targetVO->fort_id, rt::weakly(this, &TargetItem::requestFun),
                     rt::weakly(this, &TargetItem::requestFun));
}

// Tests the target again, because the check may answer after the cell's data has changed. The ids
// are read now, so the request goes to the target shown at this moment.
void TargetItem::requestFun(bool autoCD) {
    if (!_targetVO) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MN_STORY, rt::make<events::story::StoryAttackEvent>(_targetVO->story_id, _targetVO->fort_id,
                                                                       _targetVO->target_id, autoCD, _is_tail));
}

// Runs on each mouse move over the chest, not only on entering it.
void TargetItem::chestOverHandler(rt::MouseEvent&) {
    if (_targetVO) ChestToolTip::getInstance()->setData(_targetVO->chest());
}

void TargetItem::chestOutHandler(rt::MouseEvent&) {
    if (auto tip = ChestToolTip::existing()) tip->removeEvent();
}

void TargetItem::quickAttackOver(rt::MouseEvent&) {
    // A duration of 0 applies the glow at once; the handler for leaving sets it back in the same
    // way.
    TweenMax::to(_quickAttackBtn, 0, {{u"glowFilter", rt::Value(utils::glow::pointVars(1))}});
}

void TargetItem::quickAttackOut(rt::MouseEvent&) {
    TweenMax::to(_quickAttackBtn, 0, {{u"glowFilter", rt::Value(utils::glow::pointVars(0))}});
}

void TargetItem::quickAttackClick(rt::MouseEvent&) {
    if (!_targetVO) {
        utils::debug::Debug::trace(u"_targetVO 数据为空");
        return;
    }
    QuickAttackPanel::showPanel(_targetVO);
}

// Shifts the button's position by (-10, +10) in cell coordinates before converting to the stage: a
// button at (0, 82) gives (-10, 92), one at (-120, 14) gives (-130, 24).
rt::Ref<rt::Point> TargetItem::getQuickButton() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!_quickAttackBtn || !_quickAttackBtn->visible() || !main || main->taskID() != static_cast<std::int32_t>(QUICK_ATTACK_GUIDE_TASK))
        return nullptr;
    return rt::make<rt::Point>(localToGlobal(rt::Point(_quickAttackBtn->x() - 10, _quickAttackBtn->y() + 10)));
}

}  // namespace game::module::story
