#include "game/module/guild/GuildExchangeItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/guild/GuildExchangeEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module::guild {

using E = GuildExchangeItem;
RT_DEFINE_CLASS(GuildExchangeItem, "game.module.guild.GuildExchangeItem") {
    c.constructible()
        .var(u"nameText", &E::nameText)
        .var(u"needFragmentText", &E::needFragmentText)
        .var(u"exChangeBtn", &E::exChangeBtn);
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;
using vo::item::ItemBasicVO;

rt::String GuildExchangeItem::titleColor(std::int32_t rare) {
    return ItemBasicVO::rareColorString(rare == 0 || rare == 1 ? 11 : rare);
}

GuildExchangeItem::GuildExchangeItem() {
    setItemWidth(105);
    setItemHeight(130);
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_GUILD(), u"guildExchangeTab/itemList");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Button, Layout::Kind::StaticText, Layout::Kind::Text});
    iconImg = config.place(rt::make<rt::Sprite>(), u"iconImg", *this, u"iconImg");
    _gameLoader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    iconImg->addChild(_gameLoader);
    _listeners.on(*iconImg, rt::MouseEvent::MOUSE_OUT, this, &E::MouseOutHandle);
    _listeners.on(*iconImg, rt::MouseEvent::MOUSE_OVER, this, &E::MouseOverHandle);
    _listeners.on(*exChangeBtn, rt::MouseEvent::CLICK, this, &E::ExChangeBtnClickHandle);
    _scoreIcon = config.place(
        rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(vo::common::ResourceResultVO::SCORE), 0, 0, true, false),
        u"scoreIcon", *this, u"scoreIcon");
    utils::ToolTipUtil::getInstance(_scoreIcon)->setToolTip(lang(u"3000092"));
}

void GuildExchangeItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    _obj = value.as<ItemBasicVO>();
    _picture.clear();
    if (!_obj) return;
    _gameLoader->loadElement(utils::ImgUrlUtil::getGoodPic(_obj->name));
    nameText->setHtmlText(ItemBasicVO::getColor(_obj->title, titleColor(_obj->rare)));
    const rt::String price = rt::numberToString(_obj->exchange_require_score);
    needFragmentText->setHtmlText(ItemBasicVO::getColor(price, u"ff1e00"));
    utils::ToolTipUtil::getInstance(needFragmentText)->setToolTip(lang(u"3000092") + u": " + price);
    if (rt::as<vo::church::BlessBasicVO>(_obj)) {
        // The back once per row, under the glow; the loader goes on top of both.
        if (iconImg->numChildren() == 1) church::BlessPicture::background(*iconImg);
        _picture.draw(*this, *iconImg, _obj->rare, *_gameLoader);
    }
}

void GuildExchangeItem::ExChangeBtnClickHandle(rt::MouseEvent&) {
    if (!_obj) return;
    // No guild standing yet counts as a score of 0.
    const auto role = model::GuildModelLocator::getInstance()->guildVO->role_guild();
    const double score = role ? static_cast<double>(role->score) : 0;
    if (score < static_cast<double>(_obj->exchange_require_score)) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"3000137")), u"");
        return;
    }
    const rt::String text = lang(u"3000004") + ItemBasicVO::getColor(rt::numberToString(_obj->exchange_require_score), u"ff1e00") +
                            u"\n" + lang(u"3000005") + ItemBasicVO::getColor(_obj->title, titleColor(_obj->rare), true);
    using components::Alert;
    Alert::show(text, Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, rt::weakly(this, &E::closeHandler), true, 0, u"alert3", u"");
}

void GuildExchangeItem::closeHandler(events::core::CloseEvent& e) {
    if (!_obj || e.detail.isNullish() || rt::toString(e.detail) != components::Alert::OK()) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GUILD,
                                                    rt::make<events::guild::GuildExchangeEvent>(_obj->item_id));
}

void GuildExchangeItem::MouseOverHandle(rt::MouseEvent&) {
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDERER_ROLL_OVER, rt::Value(self<GuildExchangeItem>())));
}

void GuildExchangeItem::MouseOutHandle(rt::MouseEvent&) {
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDERER_ROLL_OUT, rt::Value(self<GuildExchangeItem>())));
}

}  // namespace game::module::guild
