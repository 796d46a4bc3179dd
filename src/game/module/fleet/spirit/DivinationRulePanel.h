#pragma once
// The divination rules: every card group of the static table as one line ("A + B * 2 = 120(id:
// 7)"), at most the first 20 (10 rows of 2, no pager). Opened from the divination board's rule
// text while CommonNew::debug is set; one panel for the run, refilled at every opening.
//
// Layout: Fleet.xml "divinationRulePanel" (config@width/height: the panel; titleBg: property,
// width, height; ruleText, cancelBtn; list: width, height (the gaps), property;
// spiritComposeItem: the cell's cardText).
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::fleet::spirit {

class DivinationRulePanel : public SinglePanel1, public rt::Singleton<DivinationRulePanel> {
    RT_CLASS(DivinationRulePanel, SinglePanel1)
public:
    using Token = rt::Singleton<DivinationRulePanel>::Token;
    using rt::Singleton<DivinationRulePanel>::exists;
    using rt::Singleton<DivinationRulePanel>::existing;

    static void show(const rt::Value& value = rt::null);
    // How often show was called.
    static int shown();

    explicit DivinationRulePanel(Token);
    void onCreated(Token);

    rt::Ref<display::GameTextField> ruleText;
    rt::Ref<components::Button> cancelBtn;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }

protected:
    void startup() override;
    void reset() override;

private:
    void cancelBtnClickHandler(rt::MouseEvent& e);

    rt::Ref<gameUI::bg::TitleBg> _titleBg;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Connections _shownListeners;
};

}  // namespace game::module::fleet::spirit
