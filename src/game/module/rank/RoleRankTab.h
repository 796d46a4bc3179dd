#pragma once
// The role ranking tab of the arena window ("roleRankTab"): one page of eight players of the
// level, reputation, military force or investment list (RankItem rows), the four list links, a
// name search, the pager, the threshold warning and a back button ("close" on the tab). Every
// request goes on Constants::MN_ARENA with the remembered search, which only a focus-out of the
// search input changes; the search button always asks for the level list. Shown, the tab asks
// for page 1 of the level list; hidden, its rows and the search input are emptied. It redraws
// when the ranking model's rows change (the binding goes with the tab). The warning names the
// shown list's threshold ("110806"; the level list with the reputation label and threshold) and
// is hidden when the reply's thresholds are all 0 or it has none.
// Layout: Arena.xml "personalRanking" (serachName with its "nameText", rankBtnMC with "btn1" to
// "btn4", warningText, searchBtn, backBtn; list, page and the four links by property).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::rank {

class RoleRankTab : public display::GameSprite {
    RT_CLASS(RoleRankTab, display::GameSprite)
public:
    RoleRankTab();

    void startup() override;
    void reset() override;

    rt::Ref<components::Button> searchBtn, backBtn;
    rt::Ref<components::TextLink> levelText, reputationText, militaryText, coinsText;
    rt::Ref<display::GameTextField> warningText;
    rt::Ref<rt::DisplayObject> serachName, rankBtnMC;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _page;
    rt::Ref<rt::TextField> _searchName;
    const rt::String& rankFlag() const { return _rankFlag; }
    const rt::String& searchString() const { return _searchString; }

private:
    void isInRankList();
    void onFocusOut(rt::FocusEvent& e);
    void setList();
    void clear();
    void backHandle(rt::MouseEvent& e);
    void searchHandle(rt::MouseEvent& e);
    void listHandle(std::uint32_t flag);
    void RankLevelHandle(rt::MouseEvent& e);
    void RankReputationHandle(rt::MouseEvent& e);
    void RankMilitaryHandle(rt::MouseEvent& e);
    void RankCoinsHandle(rt::MouseEvent& e);
    void CheckCanRankSubmit(std::uint32_t flag);
    void pageChange(events::core::PageEvent& event);
    void request(std::int32_t page, const rt::String& orderBy);
    bool lit(std::uint32_t flag) const;

    rt::Ref<vo::rank::RoleRankVO> _model;
    rt::String _searchString;
    rt::String _rankFlag;
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;
    rt::Connections _shownListeners;
};

}  // namespace game::module::rank
