/*
 * Asks the player to confirm that the selected officer should study a book, then sends the
 * request. show hands the book over as the panel's value, and setValue puts it in the cell beside
 * the name of the officer's magic. The officer is read from the partners model both when the panel
 * is filled and when it is confirmed. Clicks are handled from startup until reset.
 */
#include "game/module/partners/TrainStudyPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/partners/PartnersSupermanEvent.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/item/ItemList.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/MouseEvent.h"

namespace game::module::partners {

using P = TrainStudyPanel;
RT_DEFINE_CLASS(TrainStudyPanel, "game.module.partners.TrainStudyPanel") {
    c.var(u"okBtn", &P::okBtn).var(u"cancelBtn", &P::cancelBtn).var(u"titleText", &P::titleText);
}

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_PARTNERS(), u"trainingTab/trainStudyPanel"); }

// Returns the current selection at each call, so okHandler has to check for null again although
// setValue already did.
rt::Ref<vo::partners::PartnerSimpleVO> selected() {
    return model::PartnersModelLocator::getInstance()->partnersVO->seletePartner();
}

}  // namespace

void TrainStudyPanel::show(const rt::Ref<vo::item::ItemBookVO>& book) { open<TrainStudyPanel>(rt::Value(book)); }

// The width and height are held at 0 or more before they become unsigned, as a negative number
// would turn into a huge size.
TrainStudyPanel::TrainStudyPanel(Token)
    : SinglePanel1(common::lang(u"1400413"), common::WindowName::GOVERNOR_CERTAIN_WINDOW,
                   static_cast<std::uint32_t>(std::max(0, layout().entry(u"config").integer(u"width"))),
                   static_cast<std::uint32_t>(std::max(0, layout().entry(u"config").integer(u"height"))),
                   u"singlePanel2") {}

void TrainStudyPanel::onCreated(Token) {
    using ui::Layout;
    const auto config = layout();
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text});
    // The cell has to exist before the first setValue, which uses _itemList without a check.
    _itemList = config.place(rt::make<item::ItemList>(), u"itemList", *this);
}

void TrainStudyPanel::setValue(const rt::Value& value) {
    const auto partner = selected();
    if (!partner) return;  // no officer to teach: the panel stays closed
    SinglePanel1::setValue(value);
    const auto book = value.as<vo::item::ItemBookVO>();
    // A value that is not a book leaves the cell and title as they were, although the base class
    // has already taken it.
    if (!book) return;
    _itemList->setData(rt::Value(book));
    // One book is meant, so the cell shows no count. The text is cleared after setData so that
    // nothing written there by the cell remains.
    _itemList->numText->setHtmlText(u"");
    // The coloured name is the officer's magic, not the book's title.
    titleText->setHtmlText(vo::item::ItemBasicVO::getColor(partner->magic, u"0b7200"));
}

void TrainStudyPanel::startup() {
    SinglePanel1::startup();
    // Startup begins from an empty set, so each button has one handler however often it runs.
    _shownListeners.clear();
    _shownListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &P::okHandler);
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::cancelHandler);
}

void TrainStudyPanel::reset() {
    SinglePanel1::reset();
    titleText->setHtmlText(u"");
    _shownListeners.clear();
}

void TrainStudyPanel::okHandler(rt::MouseEvent&) {
    // The request carries only the officer's id, not the book. Without a selected officer nothing
    // is sent, but the panel still closes.
    if (const auto partner = selected())
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MN_PARTNERS, rt::make<events::partners::PartnersSupermanEvent>(partner->role_partner_id));
    closePanel();
}

void TrainStudyPanel::cancelHandler(rt::MouseEvent&) { closePanel(); }

}  // namespace game::module::partners
