/*
 * Draws one ranking row: two background strips are made in code, the texts come from the row's
 * layout entry, and dataChanged refills them from the row's data and index.
 */
#include "game/module/exchange/PopulerRankItem.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameRankVO.h"
#include "rt/Graphics.h"
#include "rt/Sprite.h"

namespace game::module::exchange {

using P = PopulerRankItem;
RT_DEFINE_CLASS(PopulerRankItem, "game.module.exchange.PopulerRankItem") {
    c.var(u"rankText", &P::rankText).var(u"nameText", &P::nameText).var(u"quantityText", &P::quantityText).constructible();
}

namespace {

rt::Ref<rt::Sprite> filled(const char16_t* name, std::uint32_t colour, double y, double h) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    s->graphics()->beginFill(colour, 1);
    s->graphics()->drawRect(0, y, 284, h);
    s->graphics()->endFill();
    return s;
}

}  // namespace

PopulerRankItem::PopulerRankItem() {
    // bg2 fills y 0 to 25 and bg1 is the 1 high line directly below it, so the two never overlap.
    // Both are added before the layout is built, which keeps the texts above them.
    bg1 = filled(u"bg1", 0x949181, 25, 1);
    bg2 = filled(u"bg2", 0xE6CE6E, 0, 25);
    bg2->setVisible(false);
    addChild(bg1);
    addChild(bg2);
    ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"PopulerRankItem")
        .build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
}

void PopulerRankItem::dataChanged() {
    const auto rank = data().as<vo::main::WorldGameRankVO>();
    // index counts from 0: index 1 is highlighted and shown as rank 2. Stripe and number need
    // index alone, so they are set before the test for data.
    bg2->setVisible(index % 2 == 1);
    rankText->setText(rt::numberToString(index + 1));
    if (!rank) return;
    nameText->setText(rank->role ? rank->role->nickname : rt::String(u""));
    quantityText->setText(rt::numberToString(rank->quantity));
}

}  // namespace game::module::exchange
