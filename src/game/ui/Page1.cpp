/*
 * Builds a pager from a named style and keeps its buttons and number text in step with the current
 * page and the page count. Changes to either value end in dataChanged, which needs both buttons to
 * exist. A click only dispatches the wanted page, and the display moves once the owner calls
 * setCurrentPage. The setters store what they are given without clamping, so an owner that shrinks
 * the count calls clear afterwards.
 */
#include "game/ui/Page1.h"

#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/utils/Initialization.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/MouseEvent.h"
#include "rt/SimpleButton.h"

namespace game::ui {

using events::core::PageEvent;
using utils::Initialization;

RT_DEFINE_CLASS(Page1, "game.ui.Page1") {
    c.accessor(u"currentPage", &Page1::currentPage, &Page1::setCurrentPage)
        .accessor(u"pageNum", &Page1::pageNum, static_cast<void (Page1::*)(std::int32_t)>(&Page1::setPageNum))
        .constructible();
}

namespace {

// Dresses a part with its entry's property (an object of properties or a JSON text of them) and
// adds it on top.
void dress(const rt::Ref<rt::DisplayObject>& part, rt::DisplayObjectContainer& parent, const rt::Value& property) {
    if (property.isString())
        Initialization::init(rt::Ref<rt::Object>(part), nullptr, rt::null, rt::toString(property));
    else
        Initialization::init(rt::Ref<rt::Object>(part), nullptr, property);
    parent.addChild(part);
}

rt::Ref<rt::SimpleButton> button(const rt::String& styleName, const rt::Ref<rt::DynObject>& style, const char16_t* key,
                                 rt::DisplayObjectContainer& parent) {
    auto entry = style ? style->get(key).as<rt::DynObject>() : nullptr;
    rt::Value view = entry ? entry->get(u"view") : rt::Value(rt::undefined);
    auto btn = rt::toBoolean(view) ? rt::as<rt::SimpleButton>(Initialization::getInstance(rt::toString(view))) : nullptr;
    // A missing style, entry or view, or a symbol that is not a SimpleButton, leaves btn null and
    // ends here. Past this check entry is known to be set, because btn is made only from its view.
    if (!btn)
        throw rt::Error(rt::String(u"The pager style \"") + styleName + u"\" names no button symbol in " + key + u".view");
    dress(btn, parent, entry->get(u"property"));
    return btn;
}

}  // namespace

Page1::Page1(const rt::String& styleName, std::int32_t pages) {
    auto style = common::CommonNew::config()->getStyle(styleName).as<rt::DynObject>();
    if (style) {
        // The background is added first so that it lies below the buttons and the text; without a
        // usable view it is left out.
        if (auto bg = style->get(u"numBg").as<rt::DynObject>(); bg && rt::toBoolean(bg->get(u"view"))) {
            if (auto pic = rt::as<rt::DisplayObject>(Initialization::getInstance(rt::toString(bg->get(u"view"))))) {
                pic->setName(u"numBg");
                dress(pic, *this, bg->get(u"property"));
            }
        }
    }
    _pervBtn = button(styleName, style, u"prevBtn", *this);
    _pervBtn->setName(u"pervBtn");
    _nextBtn = button(styleName, style, u"nextBtn", *this);
    _nextBtn->setName(u"nextBtn");
    // No null test of style is needed here, since button() has already thrown for a null one.
    if (rt::Value numText = style->get(u"numText"); rt::toBoolean(numText)) {
        _numText = rt::make<display::GameTextField>(0, false, false, u"left");
        _numText->setName(u"numText");
        dress(_numText, *this, numText);
    }
    _buttonListeners.on(*_pervBtn, rt::MouseEvent::CLICK, this, &Page1::click_pervBtn);
    _buttonListeners.on(*_nextBtn, rt::MouseEvent::CLICK, this, &Page1::click_nextBtn);
    // This comes last because it refreshes the buttons and the text made above.
    setPageNumValue(pages);
}

void Page1::setCurrentPage(std::int32_t value) {
    _currentPage = value;
    dataChanged();
}

void Page1::setPageNumValue(std::int32_t value) {
    _pageNum = value;
    dataChanged();
}

void Page1::setPageNum(std::int32_t value) { setPageNumValue(value); }

void Page1::setPageNum(std::uint32_t length, std::uint32_t pageEachNum) {
    std::uint32_t pages = 1;
    // 20 items at 8 a page give 2 + 1 = 3. Testing the remainder rounds up without a sum that
    // could overflow; 0 items give 0, raised to 1 below.
    if (pageEachNum != 0) pages = length / pageEachNum + (length % pageEachNum != 0 ? 1 : 0);
    setPageNumValue(pages == 0 ? 1 : static_cast<std::int32_t>(pages));
}

void Page1::clear() {
    if (_currentPage == 0) _currentPage = 1;
    if (_pageNum == 0) _pageNum = 1;
    // Page 5 with the count cut to 3 becomes page 3. The zero checks run first, so a call after
    // rest() ends at page 1 of 1.
    if (_currentPage > _pageNum) _currentPage = _pageNum;
    dataChanged();
}

void Page1::rest() {
    setPageNumValue(0);
    setCurrentPage(0);
}

void Page1::dataChanged() {
    _pervBtn->setEnabled(_currentPage != 1);
    _nextBtn->setEnabled(_currentPage != _pageNum);
    if (_numText)
        _numText->setText(rt::toString(rt::Value(_currentPage)) + u"  /  " + rt::toString(rt::Value(_pageNum)));
}

void Page1::click_pervBtn(rt::MouseEvent&) {
    // Page 0 leaves this button enabled in dataChanged (0 != 1), so the click has to be stopped
    // here.
    if (_currentPage <= 1) return;
    PageEvent e(PageEvent::FLIP, _currentPage - 1);
    dispatchEvent(e);
}

void Page1::click_nextBtn(rt::MouseEvent&) {
    // This also catches a page above the count, such as 5 of 3 before clear(), where dataChanged
    // leaves the button enabled.
    if (_currentPage >= _pageNum) return;
    PageEvent e(PageEvent::FLIP, _currentPage + 1);
    dispatchEvent(e);
}

}  // namespace game::ui
