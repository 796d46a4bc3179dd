#include "game/module/kuafushop/ChampionShopTab.h"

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
#include "game/events/kuafu/KuafuGetShopEvent.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/item/ExchangeGoods.h"
#include "game/module/kuafushop/KuafuShopItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::kuafushop {

using T = ChampionShopTab;
RT_DEFINE_CLASS(ChampionShopTab, "game.module.kuafushop.ChampionShopTab") {
    c.constructible().var(u"curPointsText", &T::curPointsText);
}

using common::Constants;
using common::lang;

ChampionShopTab::ChampionShopTab() {
    setName(u"championShopTab");
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_KUAFU(), u"championShopTab");
    config.build(*this, *this, {Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::StaticText});
    if (ui::Layout::missing(curPointsText)) curPointsText = rt::make<display::GameTextField>(), curPointsText->setName(u"curPointsText"), addChild(curPointsText);
    placeParts(config, &KuafuShopItem::staticClassInfo(), vo::common::ResourceResultVO::POINTS, u"3400011");
}

void ChampionShopTab::startup() {
    GameSprite::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_KUAFUSHOP, rt::make<events::kuafu::KuafuGetShopEvent>(u""));
    listenShown();
    SetListData();
}

void ChampionShopTab::setChampionPoint(std::int32_t value) {
    const rt::String points = rt::numberToString(value);
    curPointsText->setText(points);
    utils::ToolTipUtil::getInstance(curPointsText)->setToolTip(lang(u"3400011") + u": " + points);
}

rt::Ref<utils::HashMap> ChampionShopTab::dataFilter() {
    auto out = item::exchangeGoods([](const vo::item::ItemBasicVO& i) { return i.exchange_require_points; }, true);
    out->sortOn(rt::Value(u"item_id"), rt::Value(static_cast<double>(rt::Array::NUMERIC)));
    return out;
}

void ChampionShopTab::SetListData() { showGoods(dataFilter()); }

}  // namespace game::module::kuafushop
