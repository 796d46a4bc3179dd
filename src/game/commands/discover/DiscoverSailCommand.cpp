#include "game/commands/discover/DiscoverSailCommand.h"

#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/discover/DiscoverScopesVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::discover {

void DiscoverSailCommand::storeMapsAndScopes(const rt::Ref<rt::DynObject>& data) {
    if (!data) return;
    if (data->hasOwn(u"maps")) {
        const auto items = model::ItemModelLocator::getInstance();
        items->mapsItems->itemList->showList(items->getMapList(data->get(u"maps")));
    }
    if (data->hasOwn(u"scopes"))
        model::MainModelLocator::getInstance()->main->discoverScopesVO(
            vo::discover::DiscoverScopesVO::getInstanceByObject(data->get(u"scopes")));
}

void DiscoverSailCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto callFun = event().callFun;
    if (isSuccessful && data) {
        const auto locator = model::MainModelLocator::getInstance();
        auto found = rt::make<rt::Array>();
        if (const auto harbors = data->get(u"harbors").as<rt::Array>())
            for (const rt::Value& entry : harbors->items()) {
                const rt::Value id = entry.is<rt::DynObject>() ? entry.as<rt::DynObject>()->get(u"harbor_id") : entry;
                if (const auto n = rt::toUint32(id); n > 0) found->push(rt::Value(n));
            }
        locator->discoverHarborList = found;
        if (found->length() > 0) module::mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel = false;
        storeMapsAndScopes(data);
    }
    if (callFun) callFun(isSuccessful, data);
}

}  // namespace game::commands::discover
