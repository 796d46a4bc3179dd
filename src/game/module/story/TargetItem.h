#pragma once
// One target of the selected fort in the fort map's target column (its data a TargetVO copy
// with the player's state): portrait, name, level, the reward icons (military scaled by the
// story's military_multiply, reputation, coins; a chest icon with the chest tip), the beaten
// mark ("failIcon", grey portrait), the lock mark ("missIcon" when it may not be fought), the
// difficulty tint of its top background (1 white, 2 green, 3 yellow), the embattle link (the
// raider panel), the attack link and fire button (the story attack checks, then
// StoryAttackEvent with _is_tail), and on the column's last cell the quick-attack button
// (feature 74), grey with the tip "110651" while the story's tokens are spent.
//
// The cell follows "STORYCD_CHANGE" on "main" and MainModelLocator.coolDown "story" from its
// making to its destruction. A target whose story the static table lacks shows name, level
// and skins only.
//
// Layout: Story.xml "targetItem" (headBox with the children headimg, fireBtn, topBg, failIcon,
// missIcon; chest, military, coins; embattleBtn, attackBtn, quickAttackBtn; its texts nameText,
// itemText, itemLeve).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::story {

class TargetItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(TargetItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr std::uint32_t QUICK_ATTACK_GUIDE_TASK = 938;

    TargetItem();

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}
    // On a beaten target that may still be fought: the quick-attack button (named
    // "quickAttackBtn") with its grey rule; nothing otherwise.
    void setQuickAttackBtn();
    // The stage point the guide points at for the quick-attack button; null without a shown
    // button or while the main task is not 938.
    rt::Ref<rt::Point> getQuickButton();

    rt::Ref<components::TextLink> embattleBtn, attackBtn;
    rt::Ref<display::GameTextField> nameText, itemText, itemLeve;
    bool _is_tail = false;

    const rt::Ref<rt::MovieClip>& headBox() const { return _headBox; }
    const rt::Ref<components::GameLoader>& portrait() const { return _gameLoader; }
    const rt::Ref<rt::Sprite>& chestIcon() const { return _chest; }
    const rt::Ref<rt::Sprite>& militaryIcon() const { return _military; }
    const rt::Ref<rt::Sprite>& coinsIcon() const { return _coins; }
    const rt::Ref<rt::Sprite>& topBg() const { return _topBg; }
    const rt::Ref<rt::Sprite>& quickAttackBtn() const { return _quickAttackBtn; }
    const rt::Ref<rt::InteractiveObject>& fireBtn() const { return _fireBtn; }

private:
    void storyCDUpdate(const rt::Value& value);
    void storyCDChange(rt::Event& e);
    void greyRule(const rt::Ref<vo::main::CoolDownSimpleVO>& record, bool activityClause);
    void onEmbattleClick(rt::MouseEvent& e);
    void onAttackClick(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void chestOverHandler(rt::MouseEvent& e);
    void chestOutHandler(rt::MouseEvent& e);
    void quickAttackOver(rt::MouseEvent& e);
    void quickAttackOut(rt::MouseEvent& e);
    void quickAttackClick(rt::MouseEvent& e);
    rt::Ref<rt::DisplayObject> headChild(const rt::String& name) const;

    rt::Ref<rt::MovieClip> _headBox;
    rt::Ref<rt::Sprite> headImg, _chest, _military, _coins, _topBg, _quickAttackBtn;
    rt::Ref<rt::InteractiveObject> _fireBtn;
    rt::Ref<components::GameLoader> _gameLoader;
    rt::Ref<vo::story::TargetVO> _targetVO;
    rt::Ref<vo::main::CoolDownSimpleVO> _CoolDownSimpleVO;
    rt::Ref<vo::story::StoryListStateVO> _storyListStateVO;
    rt::Ref<vo::story::StorySimpleVO> _storyVo;
    rt::Connections _buttonListeners;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::story
