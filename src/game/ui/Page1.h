#pragma once
// The pager: a previous and a next button (SimpleButton symbols), an optional page-number text
// ("2  /  5") and an optional background, all from a style ("page1" by default: numBg, prevBtn,
// nextBtn as {view, property}, numText as the text field's properties). It keeps the current
// page and the page count and enables its buttons for them; a click asks the owner for the next
// or previous page with PageEvent::FLIP and never changes the pager's own page.
//
//   _page = rt::make<Page1>();
//   _page->on(PageEvent::FLIP, this, &MailTab::onFlip);   // owner: currentPage(e.currentPage), new data
//   _page->setPageNum(list.length(), 8);  _page->clear();
//
// The style must hold prevBtn and nextBtn naming button symbols: anything else is an rt::Error
// naming the style and the key.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::ui {

class Page1 : public rt::Sprite {
    RT_CLASS(Page1, rt::Sprite)
public:
    explicit Page1(const rt::String& styleName = u"page1", std::int32_t pages = 0);

    std::int32_t currentPage() const { return _currentPage; }
    void setCurrentPage(std::int32_t value);
    // pageNum 0, then currentPage 0.
    void rest();
    std::int32_t pageNum() const { return _pageNum; }
    void setPageNum(std::int32_t value);
    // The pages for length items, pageEachNum a page (rounded up; at least 1).
    void setPageNum(std::uint32_t length, std::uint32_t pageEachNum);
    // Raises a page or count of 0 to 1 and lowers a page above the count to it.
    void clear();

    const rt::Ref<rt::SimpleButton>& pervBtn() const { return _pervBtn; }
    const rt::Ref<rt::SimpleButton>& nextBtn() const { return _nextBtn; }
    const rt::Ref<display::GameTextField>& numText() const { return _numText; }

protected:
    void dataChanged();

private:
    void click_pervBtn(rt::MouseEvent& e);
    void click_nextBtn(rt::MouseEvent& e);
    void setPageNumValue(std::int32_t value);

    rt::Ref<rt::SimpleButton> _pervBtn;
    std::int32_t _currentPage = 0;
    rt::Ref<rt::SimpleButton> _nextBtn;
    rt::Ref<display::GameTextField> _numText;
    std::int32_t _pageNum = 0;
    rt::Connections _buttonListeners;  // on the page buttons
};

}  // namespace game::ui
