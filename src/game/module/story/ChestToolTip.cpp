/*
 * Fills a tooltip with a chest's introduction in its rarity colour. Creation builds the background
 * and the texts once and puts the tip on its view layer; each setData then clears, fills, fits the
 * background and only after that calls init.
 */
#include "game/module/story/ChestToolTip.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/vo/item/ItemChestVO.h"

namespace game::module::story {

RT_DEFINE_CLASS(ChestToolTip, "game.module.story.ChestToolTip") {
    c.var(u"nameText", &ChestToolTip::nameText)
        .var(u"infoText", &ChestToolTip::infoText)
        .var(u"woringText", &ChestToolTip::woringText);
}

void ChestToolTip::onCreated(Token) {
    // Added before the layout's texts, so it lies beneath them.
    _bg = rt::make<TipBg>();
    _bg->setName(u"bg");
    addChild(_bg);
    ui::Layout::of(common::Constants::UIC_STORY(), u"storyItemTooltip").build(*this, *this, {ui::Layout::Kind::Text});
    woringText->setVisible(false);
    common::Common::ui()->addToView3Layer(self<ChestToolTip>());
}

void ChestToolTip::clear() {
    nameText->setText(u"");
    nameText->setVisible(false);
    infoText->setText(u"");
    // With the title hidden, the introduction moves up to 5 below the title's top.
    infoText->setY(nameText->y() + 5);
}

void ChestToolTip::setData(const rt::Ref<vo::item::ItemChestVO>& value) {
    if (!value) return;
    clear();
    nameText->setText(value->title);
    infoText->setColor(vo::item::ItemBasicVO::rareColor(value->rare));
    infoText->setText(value->introduction);
    // Has to follow setText, as the background is measured from the filled text plus the padding
    // on both sides.
    onResize();
    init();
}

void ChestToolTip::onResize() { _bg->setSize(infoText->width() + 2 * _padding, infoText->height() + 2 * _padding); }

}  // namespace game::module::story
