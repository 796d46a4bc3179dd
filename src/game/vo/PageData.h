#pragma once
// The bindable paged list: all items (dataList), the items on show (showList), the page size
// (pageNum), the current page (from 1) and the selected index (-1 for none). Each setter
// notifies bound views of a real change; currentPage notifies on every assignment (except of
// -1), so views redraw the page even when it stays the same. The maps are held by reference.
#include "game/utils/bind/Data.h"
#include "game/vo/IPageData.h"

namespace game::vo {

class PageData : public utils::bind::Data, public IPageData {
    RT_CLASS(PageData, utils::bind::Data)
public:
    PageData();

    // pageNum, dataList, showList and currentPage implement IPageData.
    GAME_BINDABLE_AS(override, std::int32_t, pageNum);
    GAME_BINDABLE_AS(override, rt::Ref<utils::IHashMap>, dataList);
    GAME_BINDABLE_AS(override, rt::Ref<utils::IHashMap>, showList);
    // Clears the held page first, so that every assignment notifies.
    GAME_BINDABLE_CUSTOM_AS(override, std::int32_t, currentPage, 1);
    GAME_BINDABLE(std::int32_t, selectedIndex, -1);

    // Stores a server page's entries and announces them even when they are the ones held (an
    // empty page after an empty page), so that every reply redraws the views bound to dataList.
    void replaceDataList(const rt::Ref<utils::IHashMap>& value);
};

}  // namespace game::vo
