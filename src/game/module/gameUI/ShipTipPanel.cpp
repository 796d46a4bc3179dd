/*
 * Fills a small shared ship tip and shows it. setData empties the panel, checks the ship and the
 * text fields, writes the picture and texts, and ends with init and onResize. The parts are made
 * once in onCreated and serve each ship in turn.
 */
#include "game/module/gameUI/ShipTipPanel.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(ShipTipPanel, "game.module.gameUI.ShipTipPanel") {
    c.var(u"titleText", &ShipTipPanel::titleText)
        .var(u"loadText", &ShipTipPanel::loadText)
        .var(u"speedText", &ShipTipPanel::speedText)
        .var(u"introductionText", &ShipTipPanel::introductionText);
}

void ShipTipPanel::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"shipTipPanel");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::StaticText});
    shipIcon = layout.place(rt::make<rt::Sprite>(), u"shipIcon", *this, u"shipIcon");
    // The tip takes no pointer events, so it does not disturb the hover over what lies beneath it.
    setMouseEnabled(false);
    setMouseChildren(false);
    common::Common::ui()->addToView3Layer(self<ShipTipPanel>());
}

void ShipTipPanel::clear() {
    shipIcon->removeChildren();
    for (const auto* field : {&titleText, &loadText, &speedText, &introductionText})
        if (*field) (*field)->setHtmlText(u"");
}

// Clearing comes before the checks, so a null ship leaves the tip empty and init is not called.
void ShipTipPanel::setData(const rt::Ref<vo::shipyard::ShipSimpleVO>& obj) {
    clear();
    if (!obj || !titleText || !loadText || !speedText || !introductionText) return;
    // The small picture has its own name: a ship named "abc" loads "abc_50".
    shipIcon->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(obj->name + u"_50"), 50, 50, true, false));
    titleText->setHtmlText(obj->title);
    titleText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(obj->rare)));
    loadText->setHtmlText(rt::toString(rt::Value(obj->loadNum())));
    // Without a shipBase the speed stays blank from clear().
    if (obj->shipBase) speedText->setHtmlText(rt::toString(rt::Value(obj->shipBase->speed)));
    introductionText->setHtmlText(obj->introduction);
    init();
    onResize();
}

// The 85 is the room for everything besides the introduction, so a text 40 high gives a background
// of 125.
void ShipTipPanel::onResize() { _bg->setSize(256, introductionText->height() + 85); }

}  // namespace game::module::gameUI
