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
    ~PageData() override;

    std::int32_t pageNum() const override { return _pageNum; }
    void pageNum(std::int32_t value) override;
    rt::Ref<utils::IHashMap> dataList() const override { return _dataList; }
    void dataList(const rt::Ref<utils::IHashMap>& value) override;
    rt::Ref<utils::IHashMap> showList() const override { return _showList; }
    void showList(const rt::Ref<utils::IHashMap>& value) override;
    std::int32_t currentPage() const override { return _currentPage; }
    void currentPage(std::int32_t value) override;
    std::int32_t selectedIndex() const { return _selectedIndex; }
    void selectedIndex(std::int32_t value);

    std::int32_t _currentPage = 1;
    std::int32_t _selectedIndex = -1;
    std::int32_t _pageNum = 0;
    rt::Ref<utils::IHashMap> _showList;
    rt::Ref<utils::IHashMap> _dataList;
};

}  // namespace game::vo
