#include "game/vo/PageData.h"

#include "game/utils/IHashMap.h"

namespace game::vo {

RT_DEFINE_CLASS(PageData, "game.vo.PageData") {
    using Map = rt::Ref<utils::IHashMap>;
    using I = std::int32_t;
    c.implements<IPageData>()
        .hiddenVar(u"_currentPage", &PageData::_currentPage)
        .hiddenVar(u"_selectedIndex", &PageData::_selectedIndex)
        .hiddenVar(u"_pageNum", &PageData::_pageNum)
        .hiddenVar(u"_showList", &PageData::_showList)
        .hiddenVar(u"_dataList", &PageData::_dataList)
        .accessor(u"pageNum", static_cast<I (PageData::*)() const>(&PageData::pageNum),
                  static_cast<void (PageData::*)(I)>(&PageData::pageNum))
        .accessor(u"dataList", static_cast<Map (PageData::*)() const>(&PageData::dataList),
                  static_cast<void (PageData::*)(const Map&)>(&PageData::dataList))
        .accessor(u"showList", static_cast<Map (PageData::*)() const>(&PageData::showList),
                  static_cast<void (PageData::*)(const Map&)>(&PageData::showList))
        .accessor(u"currentPage", static_cast<I (PageData::*)() const>(&PageData::currentPage),
                  static_cast<void (PageData::*)(I)>(&PageData::currentPage))
        .accessor(u"selectedIndex", static_cast<I (PageData::*)() const>(&PageData::selectedIndex),
                  static_cast<void (PageData::*)(I)>(&PageData::selectedIndex))
        .constructible();
}

PageData::PageData() = default;
PageData::~PageData() = default;

void PageData::pageNum(std::int32_t value) { valueChanged(u"pageNum", u"_pageNum", value); }
void PageData::dataList(const rt::Ref<utils::IHashMap>& value) { valueChanged(u"dataList", u"_dataList", value); }
void PageData::showList(const rt::Ref<utils::IHashMap>& value) { valueChanged(u"showList", u"_showList", value); }
void PageData::currentPage(std::int32_t value) {
    _currentPage = -1;
    valueChanged(u"currentPage", u"_currentPage", value);
}
void PageData::selectedIndex(std::int32_t value) { valueChanged(u"selectedIndex", u"_selectedIndex", value); }

}  // namespace game::vo
