#include "game/module/story/ChestToolTip.h"

#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/vo/item/ItemChestVO.h"

namespace game::module::story {

RT_DEFINE_CLASS(ChestToolTip, "game.module.story.ChestToolTip") {}

void ChestToolTip::onCreated(Token) {
    buildTip();
    woringText->setVisible(false);
}

void ChestToolTip::clear() {
    nameText->setText(u"");
    nameText->setVisible(false);
    infoText->setText(u"");
    infoText->setY(nameText->y() + 5);
}

void ChestToolTip::setData(const rt::Ref<vo::item::ItemChestVO>& value) {
    if (!value) return;
    clear();
    nameText->setText(value->title);
    infoText->setColor(vo::item::ItemBasicVO::rareColor(value->rare));
    infoText->setText(value->introduction);
    onResize();
    init();
}

void ChestToolTip::onResize() { _bg->setSize(infoText->width() + 2 * _padding, infoText->height() + 2 * _padding); }

}  // namespace game::module::story
