#pragma once
// The story's quick-attack panel: sweeps one story target a chosen number of times, each attack
// one "story/quick_attack" resolved by the server, and lists every answer (AttackResultItem
// lines "attackResultItem<index>" in the list "list"). One panel for the run, opened by a target
// cell through showPanel; closePanel closes it when it is open.
//
//   QuickAttackPanel::showPanel(targetVO);
//
// States: Idle (input group shown, attackBtn "110623"), Running (a run under way, timetext with
// the attacks left), Held (an answer without attack_interval while attacks remain: the count
// stays, the next press starts a new run), Stalled (the daily limit: no answer follows until a
// stop or the close). The next attack waits attack_interval seconds on a one-shot timer that the
// end of a run, a refusal, a stop, the close and the destructor cancel. A count that is not a
// whole number above 0 starts nothing.
//
// Layout: Story.xml "quickAttackPanel" (attackBtn, cancelBtn, timelabe, timetext, infotext,
// maxTimetext; getSprit, inputbg with the field "times", doubleBtn, checkBox1, scrollBar, list
// with lineHeight, itemTitle, config scrollHeight).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::story {

class QuickAttackPanel : public SinglePanel1, public rt::Singleton<QuickAttackPanel> {
    RT_CLASS(QuickAttackPanel, SinglePanel1)
public:
    using rt::Singleton<QuickAttackPanel>::exists;
    using rt::Singleton<QuickAttackPanel>::existing;

    static void showPanel(const rt::Ref<vo::story::TargetVO>& target);
    // Closes the panel when it is open (the reply handling, before a shortage opens its window).
    static void closePanel();

    explicit QuickAttackPanel(Token);
    void onCreated(Token);
    ~QuickAttackPanel() override;

    void setValue(const rt::Value& value = rt::null) override;
    // Ends the run (delay 0 or no attack left) or schedules the next attack after delay ms.
    void autoAttack(std::int32_t delay);
    void clearTimeOut();

    rt::Ref<components::Button> attackBtn, cancelBtn;
    rt::Ref<display::GameTextField> timelabe, timetext, infotext, maxTimetext;
    rt::Ref<rt::DisplayObject> doubleBtn;
    rt::Ref<components::MyScrollBar> scrollBar;

    std::int32_t leftAttackTimes = 0;
    bool isAttack = false;
    bool isAlowDouble = false;
    const rt::Ref<vo::story::TargetVO>& targetVO() const { return _targetVO; }
    const rt::Ref<components::CheckBox>& checkBox() const { return _CheckBox1; }
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<rt::TextField>& inputTxt() const { return _inputTxt; }
    const rt::Ref<rt::Sprite>& getSprit() const { return _getSprit; }
    const rt::Ref<utils::HashMap>& lines() const { return _listHasHMap; }
    bool attackScheduled() const { return _settimeOut != 0; }
    // The count preset: "10" above 9 story tokens, else the tokens.
    static rt::String countPreset();

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void toAttack();
    void GetQuickAttackResult(bool isSuccessful, const rt::Ref<rt::DynObject>& data);
    void updataStoryQuickAttack(const rt::Value& value);
    void quick_attackCDupdate(const rt::Value& value);
    void inFight(std::uint32_t overClass, const rt::String& error = u"");
    void outFight();
    void rebuildList();
    void dropPanelLines();
    void setPreset();
    void inputGroup(bool visible);
    bool readCount(std::int32_t& count) const;
    void buildYields();

    void attackHandle(rt::MouseEvent& e);
    void cancelHandle(rt::MouseEvent& e);
    void maxInputHandle(rt::MouseEvent& e);
    void inputOutHandle(rt::Event& e);
    void onChange(rt::Event& e);
    void doubleBtnHandle(rt::MouseEvent& e);
    void doubleBtnOverHandle(rt::MouseEvent& e);
    void doubleBtnOutHandle(rt::MouseEvent& e);
    void onReset(rt::Event& e);

    rt::Ref<vo::story::TargetVO> _targetVO;
    rt::Ref<components::CheckBox> _CheckBox1;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<rt::DisplayObjectContainer> _inputbox;
    rt::Ref<rt::TextField> _inputTxt;
    rt::Ref<utils::HashMap> _listHasHMap;
    rt::Ref<rt::Sprite> _getSprit;
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleVO;
    unsigned _settimeOut = 0;
    rt::Connections _shownListeners;  // from startup to reset
    rt::Connections _buyListeners;    // the purchase dialog's reset
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::story
