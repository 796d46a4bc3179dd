#include "game/module/gameUI/BlessChangeTipPanel.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "rt/DynObject.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(BlessChangeTipPanel, "game.module.gameUI.BlessChangeTipPanel") {
    c.var(u"titleText", &BlessChangeTipPanel::titleText)
        .var(u"labelText", &BlessChangeTipPanel::labelText)
        .var(u"introductionText", &BlessChangeTipPanel::introductionText);
}

void BlessChangeTipPanel::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"blessChangeTipPanel");
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    icon = layout.place(rt::make<rt::Sprite>(), u"icon", *this, u"icon");
    common::Common::ui()->addToView3Layer(self<BlessChangeTipPanel>());
}

void BlessChangeTipPanel::clear() {
    icon->removeChildren();
    for (const auto* field : {&titleText, &labelText, &introductionText})
        if (*field) (*field)->setHtmlText(u"");
}

void BlessChangeTipPanel::setData(const rt::Value& value) {
    clear();
    auto o = value.as<rt::DynObject>();
    if (!o || !titleText || !labelText || !introductionText) return;
    if (o->hasOwn(u"title")) titleText->setHtmlText(o->getString(u"title"));
    if (o->hasOwn(u"label")) labelText->setHtmlText(o->getString(u"label"));
    if (o->hasOwn(u"type")) {
        icon->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(rt::toString(o->get(u"type"))), 20, 20,
                                                        true, false));
        icon->setX(labelText->x() + labelText->width() + 5);
    }
    if (o->hasOwn(u"introduction")) {
        introductionText->setHtmlText(o->getString(u"introduction"));
        introductionText->setX(icon->x() + icon->width() + 5);
    }
    onResize();
    init();
}

void BlessChangeTipPanel::onResize() {
    const rt::String title = titleText->htmlText();
    const double rowY = title.isNull() || title.isEmpty() ? titleText->y() : titleText->y() + 20;
    introductionText->setY(rowY);
    labelText->setY(rowY);
    icon->setY(rowY);
    _bg->setSize(introductionText->x() + introductionText->width() + 10,
                 titleText->height() + introductionText->height() + 20);
}

}  // namespace game::module::gameUI
