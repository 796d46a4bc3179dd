#pragma once
// The church window's fragment tab: every blessing kind of the static table that can be built
// from fragments (fragments other than 0, in table order), twelve a page (BlessFragmentItem, 2
// rows of 6), and the fragments owned ("200362: n", the blessing model's haveFragments, bound for
// the run). The catalogue is built once, with the tab; the page stays where it was left. Each
// showing asks for the warehouse (ItemBlessEvent), which brings the owned count; a page flip
// selects the first row of the new page; the back button closes the window.
//
// Layout: Church.xml "fragmentComposeTab" (haveFragmentText, backBtn; itemList and listPage place
// the rows and the pager).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::church {

class FragmentComposeTab : public display::GameSprite {
    RT_CLASS(FragmentComposeTab, display::GameSprite)
public:
    static constexpr std::int32_t LIST_EACH_NUM = 12;

    FragmentComposeTab();

    // Shows an owned fragment count.
    void SetHaveFragments(std::uint32_t value);
    // The kinds of map that can be built from fragments, in its order; null for a null map.
    static rt::Ref<utils::HashMap> BlessFilter(const rt::Ref<utils::HashMap>& map);

    rt::Ref<rt::DisplayObject> blessImage;
    rt::Ref<display::GameTextField> nameText, needFragmentText, haveFragmentText;
    rt::Ref<components::Button> backBtn;
    const rt::Ref<components::velmarComponents::List>& itemList() const { return _itemList; }
    const rt::Ref<ui::Page1>& listPage() const { return _listPage; }
    std::int32_t fragments() const { return _fragments; }
    // The catalogue shown (null when the static table has none).
    const rt::Ref<utils::HashMap>& catalogue() const { return _hashMap; }

protected:
    void startup() override;
    void reset() override;

private:
    void SetListData();
    void onBackBtn(rt::MouseEvent& e);
    void fragmentPageChange(events::core::PageEvent& e);

    std::int32_t _fragments = -1;
    rt::Ref<components::velmarComponents::List> _itemList;
    rt::Ref<ui::Page1> _listPage;
    rt::Ref<utils::HashMap> _hashMap;
    utils::bind::Bindings _bindings;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::church
