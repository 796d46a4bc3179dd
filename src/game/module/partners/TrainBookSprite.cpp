/*
 * Fills a small panel from one officer: a magic line, a cell with one book, and a button that
 * leads on to the study panel. setData does all the drawing, and it reads the player's books as
 * they stand at that moment, so setBooksData has to come before it for the cell to match. The book
 * is picked by rarity through one search, used first on the player's books and then on the static
 * table. The mouse handlers work from the officer setData stored last.
 */
#include "game/module/partners/TrainBookSprite.h"

#include <exception>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/item/ItemList.h"
#include "game/module/partners/TrainStudyPanel.h"
#include "game/module/partners/TrainingTab.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"

namespace game::module::partners {

RT_DEFINE_CLASS(TrainBookSprite, "game.module.partners.TrainBookSprite") {
    c.var(u"magicText", &TrainBookSprite::magicText).var(u"upgradeBtn", &TrainBookSprite::upgradeBtn);
}

using vo::item::ItemBookVO;

namespace {

// The first book of the rarity in books; null without one.
rt::Ref<ItemBookVO> firstOfRarity(const rt::Ref<utils::HashMap>& books, std::int32_t rare) {
    // Entries that are not books are passed over, and among several books of the same rarity the
    // lowest index wins.
    if (!books) return nullptr;
    for (int i = 0; i < books->length(); ++i)
        if (auto book = books->getValueByIndex(i).as<ItemBookVO>())
            if (book->rare == rare) return book;
    return nullptr;
}

// The static book table; null while it cannot be read (the cell then stays empty).
rt::Ref<utils::HashMap> staticBooks() {
    // A failed read of the table ends here as null, so setData can go on to set up the button.
    try {
        return common::StaticData::getInstance()->booksStaticData();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

TrainBookSprite::TrainBookSprite() {
    setName(u"trainBookSprite");
    const auto config = ui::Layout::of(common::Constants::UIC_PARTNERS(), u"trainingTab/trainBook");
    config.build(*this, *this, {ui::Layout::Kind::Text, ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Button});
    // The cell is made here rather than by build, so setData can use _item without a check, while
    // the text and the button are tested before use.
    _item = config.place(rt::make<item::ItemList>(), u"itemList", *this, u"item");
    if (magicText) {
        _listeners.on(*magicText, rt::MouseEvent::MOUSE_OVER, this, &TrainBookSprite::magicOver);
        _listeners.on(*magicText, rt::MouseEvent::MOUSE_OUT, this, &TrainBookSprite::magicOut);
    }
    if (upgradeBtn) _listeners.on(*upgradeBtn, rt::MouseEvent::CLICK, this, &TrainBookSprite::upgradeHandler);
}

rt::Ref<ItemBookVO> TrainBookSprite::ownedBook() const {
    return _partner ? firstOfRarity(_booksData, static_cast<std::int32_t>(_partner->rare)) : nullptr;
}

void TrainBookSprite::setData(const rt::Ref<vo::partners::PartnerSimpleVO>& partner) {
    // The officer is stored before the early returns, so the handlers follow it even when nothing
    // is redrawn. On those returns the text, cell and button keep their previous state.
    _partner = partner;
    if (!partner) return;
    const auto& p = *partner;
    if (p.magic.isEmpty() || !model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::FLEET_CAPTAIN))
        return;
    if (magicText)
        magicText->setHtmlText(utils::StringUtil::substitute(
            common::lang(u"050408"), p.is_superman ? p.magic : vo::item::ItemBasicVO::getColor(p.magic, u"708499")));

    // Both the book and the filter are reset first, because the cell is reused: a grey filter left
    // from the last officer would otherwise also cover an owned book, and an officer with no
    // matching book would keep the old one.
    _item->setData(rt::null);
    _item->setFilterList({});
    if (auto owned = ownedBook()) {
        _item->setData(rt::Value(owned));
    } else if (auto book = firstOfRarity(staticBooks(), static_cast<std::int32_t>(p.rare))) {
        _item->setData(rt::Value(book));
        _item->setFilterList({rt::Ref<rt::BitmapFilter>(effects::ASStyle::GRAY_FILTER())});
    }
    if (upgradeBtn) {
        const bool ready = p.checkReachSuperman();
        upgradeBtn->setEnabled(ready);
        // The tip explains why the button is disabled, so it has to be removed again once an
        // officer who meets the requirements is shown.
        if (ready)
            utils::ToolTipUtil::clear(upgradeBtn);
        else
            utils::ToolTipUtil::getInstance(upgradeBtn)->setToolTip(common::lang(u"610109"));
        upgradeBtn->setVisible(!p.is_superman);
    }
    _item->setVisible(!p.is_superman);
}

void TrainBookSprite::upgradeHandler(rt::MouseEvent&) {
    if (!_partner) return;
    // The book is looked up again at the click, so books handed over since the last setData count
    // even though the cell has not been redrawn.
    if (auto book = ownedBook()) return TrainStudyPanel::show(book);
    net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"610110")));
}

void TrainBookSprite::magicOver(rt::MouseEvent&) {
    const rt::String text = TrainingTab::magicTip(_partner);
    if (!text.isEmpty()) gameUI::ItemBlessTipPanel::getInstance()->setString(text);
}

void TrainBookSprite::magicOut(rt::MouseEvent&) {
    // The tip may not be there, since magicOver asks for it only when the text is not empty.
    if (auto tip = gameUI::ItemBlessTipPanel::existing()) tip->removeEvent(rt::Value(true));
}

}  // namespace game::module::partners
