/*
 * Reads back what a few shared windows show, taking their singletons as they stand and looking
 * into their display lists and text fields. The functions that return texts, lists or a card give
 * an empty result when the window was not made, so a test can ask at any time. The chat and menu
 * readers first gather entries with a sort key and then sort them, because the order of children
 * need not be the order wanted. ProfileWatch differs: it listens for events during its lifetime
 * and collects user ids.
 */
#include "support/SeenViews.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/display/GameTextField.h"
#include "game/events/role/GetOtherRoleInfoEvent.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/InteractiveObject.h"

namespace testsupport {

namespace {

using game::module::shipyard::ShipDetail;

// Open means that the panel exists and has a stage: one that was made and later taken off the
// stage counts as closed. The exists() test comes first, so existing() is asked only when there is
// a panel.
rt::Ref<ShipDetail> openShipDetail() {
    const auto panel = ShipDetail::exists() ? ShipDetail::existing() : nullptr;
    return panel && panel->stage() ? panel : nullptr;
}

rt::Ref<game::module::rank::RankUserInfoWindow> openProfile() {
    using game::module::rank::RankUserInfoWindow;
    const auto window = RankUserInfoWindow::exists() ? RankUserInfoWindow::existing() : nullptr;
    return window && window->stage() ? window : nullptr;
}

// The watch adds and removes its listener under this one key; the two calls must agree on it.
constexpr const char16_t* kWatchKey = u"profileWatch";

}  // namespace

bool shipDetailOpen() { return static_cast<bool>(openShipDetail()); }

std::string shipDetailShip() {
    const auto panel = openShipDetail();
    return panel && panel->nameText ? panel->nameText->text().toUtf8() : "";
}

std::vector<std::string> shipDetailList() {
    std::vector<std::string> out;
    const auto panel = openShipDetail();
    const auto& list = panel ? panel->list() : nullptr;
    if (!list) return out;
    for (std::int32_t i = 0; i < list->numChildren(); ++i) {
        const auto cell = rt::as<game::components::velmarComponents::abstract::ItemRendererBase>(list->getChildAt(i));
        // Cells without a ship as their data are skipped, so the result can be shorter than the
        // list's child count.
        const auto ship = cell ? cell->data().as<game::vo::shipyard::ShipSimpleVO>() : nullptr;
        if (ship) out.push_back(ship->role_ship_id.toUtf8());
    }
    return out;
}

bool profileOpen() { return static_cast<bool>(openProfile()); }

std::string profileNickname() {
    const auto window = openProfile();
    return window && window->nickNameText ? window->nickNameText->text().toUtf8() : "";
}

// The listener captures this, so the watch must stay at one address while it listens; that is why
// copying is deleted and the destructor takes the listener off.
ProfileWatch::ProfileWatch() {
    using game::events::role::GetOtherRoleInfoEvent;
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
        ->addEventListener(GetOtherRoleInfoEvent::EVENT_ID, this, kWatchKey, [this](rt::Event& e) {
            if (const auto* asked = dynamic_cast<GetOtherRoleInfoEvent*>(&e)) asked_.push_back(asked->uid.toUtf8());
        });
}

ProfileWatch::~ProfileWatch() {
    // The channel, event id, owner and key repeat those of the constructor, which is how the
    // listener is found again.
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
        ->removeEventListener(game::events::role::GetOtherRoleInfoEvent::EVENT_ID, this, kWatchKey);
}

OfficerCard officerCard() {
    using game::module::partners::PatnerTipPanel;
    OfficerCard card;
    const auto panel = PatnerTipPanel::exists() ? PatnerTipPanel::existing() : nullptr;
    // A card that is not shown comes back with the struct's defaults: false flags and empty texts.
    if (!panel || !panel->isShow()) return card;
    card.shown = true;
    if (panel->titleText) card.title = panel->titleText->text().toUtf8();
    if (panel->header()) card.portrait = panel->header()->url().toUtf8();
    // The compact form is told by a description field that exists but is hidden; a panel with no
    // such field reports false.
    card.battleForm = panel->introductionText && !panel->introductionText->visible();
    card.closeButton = panel->closeBtn() && panel->closeBtn()->visible();
    return card;
}

std::vector<rt::Value> chatLines() {
    using game::module::gameUI::chatnew::ChatItem;
    using game::module::gameUI::chatnew::ChatNew;
    if (!ChatNew::exists()) return {};
    const auto chat = ChatNew::existing();
    // A line is named "C" and the number of lines before it.
    std::vector<std::pair<long, rt::Value>> lines;
    // Both lists go into one vector, keyed by the number in the line's name: "C12" gives 12.
    // Sorting by number puts "C9" before "C10", which sorting by text would not. A name without
    // digits after its first character would make stol throw.
    for (const auto& list : {chat->msgContainer(), chat->tipContainer()})
        for (std::int32_t i = 0; list && i < list->numChildren(); ++i)
            if (const auto line = rt::as<ChatItem>(list->getChildAt(i)))
                lines.emplace_back(std::stol(line->name().substring(1).toUtf8()), line->data);
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<rt::Value> out;
    for (const auto& [n, record] : lines) {
        // The line's copy of the record without the arrival time it stamped on it.
        auto copy = rt::make<rt::DynObject>();
        // The members are copied into a new object, so removing the time below leaves the record
        // held by the chat line as it was. A record that is no object still yields an empty one,
        // which keeps one result for each line.
        if (const auto drawn = record.as<rt::DynObject>())
            for (const auto& [key, value] : drawn->members()) copy->set(key, value);
        copy->remove(u"timeString");
        out.emplace_back(copy);
    }
    return out;
}

std::vector<std::string> chatBodies() {
    std::vector<std::string> out;
    // The bodies go through chatLines, so both results match index by index.
    for (const auto& line : chatLines()) out.push_back(rt::toString(rt::getProperty(line, u"body")).toUtf8());
    return out;
}

std::vector<std::string> actionMenu() {
    using game::module::gameUI::chatnew::ChatUserOptionTipPanel;
    std::vector<std::string> out;
    const auto panel = ChatUserOptionTipPanel::exists() ? ChatUserOptionTipPanel::existing() : nullptr;
    if (!panel || !panel->isShow()) return out;
    std::vector<std::pair<double, std::string>> entries;
    for (std::int32_t i = 0; i < panel->numChildren(); ++i) {
        const auto child = panel->getChildAt(i);
        // Only visible text fields directly under the panel count as entries; backgrounds and
        // other children are passed over.
        if (!child || !child->visible() || !rt::as<game::display::GameTextField>(child)) continue;
        entries.emplace_back(child->y(), child->name().toUtf8());
    }
    // Entries at the same height keep their child order, since the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [y, name] : entries) out.push_back(name);
    return out;
}

std::string actionMenuLine() {
    std::string line;
    // The comma goes before each name but the first, as long as that first name is not empty.
    for (const auto& name : actionMenu()) line += (line.empty() ? "" : ",") + name;
    return line;
}

}  // namespace testsupport
