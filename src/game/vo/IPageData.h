#pragma once
// A paged list as pagers and views see it: the current page (from 1), the page size, all items
// and the items on show.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo {

class IPageData {
    RT_INTERFACE(IPageData)
public:
    virtual ~IPageData() = default;

    virtual void currentPage(std::int32_t value) = 0;
    virtual std::int32_t currentPage() const = 0;
    virtual void pageNum(std::int32_t value) = 0;
    virtual std::int32_t pageNum() const = 0;
    virtual void dataList(const rt::Ref<utils::IHashMap>& value) = 0;
    virtual rt::Ref<utils::IHashMap> dataList() const = 0;
    virtual void showList(const rt::Ref<utils::IHashMap>& value) = 0;
    virtual rt::Ref<utils::IHashMap> showList() const = 0;
};

}  // namespace game::vo
