#include "game/module/guild/GuildExchangeTab.h"

#include <functional>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/guild/GetGuildInfoEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/item/ExchangeGoods.h"
#include "game/module/guild/GuildExchangeItem.h"
#include "game/module/guild/GuildWorShipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::guild {

using T = GuildExchangeTab;
RT_DEFINE_CLASS(GuildExchangeTab, "game.module.guild.GuildExchangeTab") {
    c.constructible().var(u"haveFragmentText", &T::haveFragmentText).var(u"guildScoreBtn", &T::guildScoreBtn);
}

using common::Constants;
using common::lang;

GuildExchangeTab::GuildExchangeTab() {
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_GUILD(), u"guildExchangeTab");
    config.build(*this, *this, {Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::StaticText});
    _guildVO = model::GuildModelLocator::getInstance()->guildVO;
    placeParts(config, &GuildExchangeItem::staticClassInfo(), vo::common::ResourceResultVO::SCORE, u"3000092");
    _bindings.setter(_guildVO, u"role_guild",
                     [this](const rt::Value& v) { onRoleGuildChangeBind(v.as<vo::guild::GuildRoleInfoVO>()); });
    _bindings.unbind();
}

void GuildExchangeTab::startup() {
    GameSprite::startup();
    _bindings.bind();
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
    listenShown();
    _shownListeners.on(*guildScoreBtn, rt::MouseEvent::CLICK, this, &T::guildScoreBtnClickHandler);
    SetListData();
    guildScoreBtn->setVisible(true);
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_GUILD, rt::make<events::guild::GetGuildInfoEvent>());
}

void GuildExchangeTab::reset() {
    ShopGoodsTab::reset();
    _bindings.unbind();
}

void GuildExchangeTab::onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value) {
    if (!value || !haveFragmentText) return;
    const rt::String score = rt::numberToString(value->score);
    haveFragmentText->setHtmlText(score);
    utils::ToolTipUtil::getInstance(haveFragmentText)->setToolTip(lang(u"3000092") + u": " + score);
}

rt::Ref<utils::HashMap> GuildExchangeTab::dataFilter() {
    auto out = item::exchangeGoods([](const vo::item::ItemBasicVO& i) { return i.exchange_require_score; }, false);
    return out;
}

void GuildExchangeTab::SetListData() {
    if (const auto role = _guildVO->role_guild()) onRoleGuildChangeBind(role);
    showGoods(dataFilter());
}

void GuildExchangeTab::guildScoreBtnClickHandler(rt::MouseEvent&) { GuildWorShipPanel::showPanel(rt::null); }

}  // namespace game::module::guild
