/*
 * Notes the current task when the request is built and, after a successful voyage, turns the reply
 * into locator fields and model lists. params must run before result, which hands the noted
 * _taskID to the guide. The finds, event, report, maps, scopes and markets are stored before
 * onDisCover and the callback run, so both see the outcome of this voyage.
 */
#include "game/commands/discover/DiscoverSailCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/commands/exchange/ExchangeReplyStore.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/guide/GuideDiscoverManager.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/discover/DiscoverScopesVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::discover {

namespace {

rt::String text(const rt::Ref<rt::DynObject>& object, const char16_t* key) {
    const rt::Value v = object->get(key);
    // A missing key and a null both give the empty text, so neither is rendered as a word by
    // toString.
    return v.isNullish() ? rt::String::empty() : rt::toString(v);
}

}  // namespace

// Owner and action come from the caller because DiscoverGetDcopeCommand uses this step too, and a
// refused key is to be logged under the right request.
void DiscoverSailCommand::storeMapsAndScopes(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    if (!data) return;
    const common::ReplyOf reply{action, data};
    common::readReply(owner, reply, u"maps", common::ReplyShape::rowsOf(common::TREASURE_MAP), [](const rt::Value& maps) {
        const auto items = model::ItemModelLocator::getInstance();
        items->mapsItems->itemList->showList(items->getMapList(maps));
    });
    common::readReply(owner, reply, u"scopes", common::ReplyShape::rowsOf(common::SCOPE), [](const rt::Value& scopes) {
        model::MainModelLocator::getInstance()->main->discoverScopesVO(vo::discover::DiscoverScopesVO::getInstanceByObject(scopes));
    });
}

rt::Ref<rt::DynObject> DiscoverSailCommand::params() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Taken at sending time, since the main model may have moved to another task by the time the
    // reply arrives; 0 stands for no main model.
    _taskID = main ? static_cast<std::uint32_t>(main->taskID()) : 0;
    return RequestCommand::params();
}

void DiscoverSailCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto callFun = event().callFun;
    bool whole = true;
    if (isSuccessful && data) {
        auto& locator = *model::MainModelLocator::getInstance();
        // Cleared first because event and report are optional: a voyage that meets nothing would
        // otherwise keep the last one's.
        locator.discoverReportData = rt::null;
        locator.discoverEvent = rt::String::empty();
        locator.discoverEventDetail = rt::String::empty();
        locator.discoverBattleID = rt::String::empty();

        // The first voyage's guide task is done when it was the current one.
        module::guide::GuideDiscoverManager::getInstance()->checkTask(static_cast<std::int32_t>(_taskID));

        // The common update has logged a refused list; the finds held wait on.
        const common::ShapeRead harbors = common::readShape(data->get(u"harbors"), FOUND_HARBORS);
        // A missing list counts as read and empties the finds below; a list present but of the
        // wrong shape keeps the earlier finds and lowers the callback's flag.
        whole = !data->hasOwn(u"harbors") || harbors.read;
        if (whole) {
            if (!locator.discoverHarborList) locator.discoverHarborList = rt::make<rt::Array>();
            locator.discoverHarborList->setLength(0);
            if (const auto found = harbors.value.as<rt::Array>()) {
                // An entry may be an object or a bare id: {harbor_id: 12} and 12 both become 12.
                for (const rt::Value& entry : found->items())
                    locator.discoverHarborList->push(
                        rt::Value(rt::toUint32(entry.is<rt::DynObject>() ? entry.as<rt::DynObject>()->get(u"harbor_id") : entry)));
            }
            // Only a voyage with finds touches the panel flag; an empty list leaves it as it was.
            if (locator.discoverHarborList->length() > 0)
                module::mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel = false;
        }
        if (const auto met = data->get(u"event").as<rt::DynObject>()) {
            locator.discoverEvent = text(met, u"event_name");
            locator.discoverEventDetail = text(met, u"detail");
            locator.discoverBattleID = text(met, u"battle_id");
        }
        // Relies on discoverEvent being set just above: for the harbour event the report stays
        // null even when the reply holds one.
        if (const auto report = data->get(u"report"); report.is<rt::DynObject>() &&
                                                      locator.discoverEvent != module::discover::DiscoverInfoPanel::EVENT_HARBOR)
            locator.discoverReportData = report;
        storeMapsAndScopes(u"DiscoverSailCommand", RECORD.actionText(), data);
        exchange::ExchangeReplyStore::storeMarkets(data, u"DiscoverSailCommand", RECORD.actionText());
        module::mainHarbor::MainHarborManager::getInstance()->onDisCover();
    }
    // Only a refused harbour list lowers the flag; the outcome of the maps, scopes and markets
    // steps does not reach it.
    if (callFun) callFun(isSuccessful && whole, data);
}

}  // namespace game::commands::discover
