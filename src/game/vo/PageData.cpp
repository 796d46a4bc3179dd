#include "game/vo/PageData.h"

#include "game/utils/HashMap.h"
#include "game/utils/IHashMap.h"

namespace game::vo {

RT_DEFINE_CLASS(PageData, "game.vo.PageData") {
    c.implements<IPageData>()
        GAME_REGISTER_BINDABLE(pageNum)
        GAME_REGISTER_BINDABLE(dataList)
        GAME_REGISTER_BINDABLE(showList)
        GAME_REGISTER_BINDABLE(currentPage)
        GAME_REGISTER_BINDABLE(selectedIndex)
        .constructible();
}

PageData::PageData() = default;

void PageData::currentPage(std::int32_t value) {
    _currentPage = -1;
    valueChanged(u"currentPage", u"_currentPage", value);
}

void PageData::replaceDataList(const rt::Ref<utils::IHashMap>& value) {
    // As currentPage does: the held entries are replaced first by something else (none, or a
    // stand-in map for none), so that the setter announces even the same entries.
    using Entries = rt::Ref<utils::IHashMap>;
    if (_dataList == value) _dataList = value ? Entries() : Entries(rt::make<utils::HashMap>());
    dataList(value);
}

}  // namespace game::vo
