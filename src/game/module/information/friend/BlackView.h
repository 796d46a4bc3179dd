#pragma once
// The blacklist of the friend tab: the name box with search and add (block the named player),
// twelve players a page (two rows of six, BlackListItem) and the pager. Every action is a
// request; the page comes back into the mailbox model's blackListVO, whose dataList the view is
// bound to while shown.
//
// Each showing asks for the current page (1 for 0) with the name box text; searching asks for
// the page the view is on; paging sends an empty search text. Adding refuses an empty name
// ("190528") and the player's own nickname, compared exactly ("190523"). Hiding empties the grid
// but keeps the page and the name box. A page with no pages shows 1 of 1.
//
// Layout: Information.xml "blackview" (topInput: the name box's background; nameTextInput,
// searchBtn, addBtn, friendNumLabe, friendNum; list and page place the grid and the pager).
#include "game/module/information/friend/PlayerListView.h"
#include "game/vo/Forward.h"

namespace game::module::information::friends {

class BlackView : public PlayerListView {
    RT_CLASS(BlackView, PlayerListView)
public:
    BlackView();

    // Nothing: the blacklist keeps its page and name box between showings.
    void clear() {}

protected:
    void reset() override;

private:
    void askFirstPage() override;
    void searchHandler(rt::MouseEvent& e) override;
    void addHandler(rt::MouseEvent& e) override;
    void pageHandler(events::core::PageEvent& e) override;

    rt::Ref<vo::information::black::BlackListVO> _vo;
};

}  // namespace game::module::information::friends
