/*
 * Builds a ship from a reply row and the static design of the same ship_id, and computes the
 * figures and texts shown for it. getInstanceByObject copies the plain members, lays the design's
 * values over them, and only stores the sources of the nested records and collections. The
 * functions in namespace made turn such a source into objects when the member is first read, so
 * parsing a large list of ships stays cheap. The counting and text methods then work on those
 * members, and hasCabins can answer from the raw source without building anything.
 */
#include "game/vo/shipyard/ShipSimpleVO.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "com/norrik/utils/SuperCopy.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/ShownCount.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/vo/shipyard/ShipSpiritEffectVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::shipyard {

// Reply keys are matched to these names by the copy in getInstanceByObject. Entries registered as
// getters are computed at each read; among them sort_slot and sort_route are here so that sortList
// can name them as sort keys.
RT_DEFINE_CLASS(ShipSimpleVO, "game.vo.shipyard.ShipSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"route_id", &ShipSimpleVO::route_id)
        .var(u"ship_id", &ShipSimpleVO::ship_id)
        .var(u"name", &ShipSimpleVO::name)
        .var(u"title", &ShipSimpleVO::title)
        .var(u"level", &ShipSimpleVO::level)
        .var(u"price", &ShipSimpleVO::price)
        .var(u"sell_price", &ShipSimpleVO::sell_price)
        .var(u"caption", &ShipSimpleVO::caption)
        .var(u"introduction", &ShipSimpleVO::introduction)
        .var(u"golds", &ShipSimpleVO::golds)
        .var(u"max_supply_space", &ShipSimpleVO::max_supply_space)
        .var(u"max_cargo_space", &ShipSimpleVO::max_cargo_space)
        .var(u"max_artilleries", &ShipSimpleVO::max_artilleries)
        .var(u"max_sailor_room", &ShipSimpleVO::max_sailor_room)
        .var(u"max_space", &ShipSimpleVO::max_space)
        .var(u"status", &ShipSimpleVO::status)
        .var(u"magic", &ShipSimpleVO::magic)
        .var(u"magic_intro", &ShipSimpleVO::magic_intro)
        .var(u"shipBase", &ShipSimpleVO::shipBase)
        .var(u"shipAttribute", &ShipSimpleVO::shipAttribute)
        .var(u"shipEnhance", &ShipSimpleVO::shipEnhance)
        .var(u"experience", &ShipSimpleVO::experience)
        .var(u"prev_exp", &ShipSimpleVO::prev_exp)
        .var(u"upgrade_exp", &ShipSimpleVO::upgrade_exp)
        .var(u"equipments", &ShipSimpleVO::equipments)
        .var(u"spaces", &ShipSimpleVO::spaces)
        .var(u"blessings", &ShipSimpleVO::blessings)
        .var(u"lattice_vip", &ShipSimpleVO::lattice_vip)
        .var(u"lattice_require_level", &ShipSimpleVO::lattice_require_level)
        .var(u"lattice_golds", &ShipSimpleVO::lattice_golds)
        .var(u"blessing_lattice", &ShipSimpleVO::blessing_lattice)
        .var(u"autoSpaces", &ShipSimpleVO::autoSpaces)
        .var(u"total_price", &ShipSimpleVO::total_price)
        .var(u"auto_type", &ShipSimpleVO::auto_type)
        .var(u"role_ship_id", &ShipSimpleVO::role_ship_id)
        .var(u"slot", &ShipSimpleVO::slot)
        .var(u"base", &ShipSimpleVO::base)
        .var(u"original", &ShipSimpleVO::original)
        .var(u"prev_target_id", &ShipSimpleVO::prev_target_id)
        .var(u"prev_peerage", &ShipSimpleVO::prev_peerage)
        .var(u"prev_level", &ShipSimpleVO::prev_level)
        .var(u"rare", &ShipSimpleVO::rare)
        .var(u"stuffs", &ShipSimpleVO::stuffs)
        .var(u"attribute", &ShipSimpleVO::attribute)
        .var(u"force", &ShipSimpleVO::force)
        .var(u"source", &ShipSimpleVO::source)
        .var(u"grade", &ShipSimpleVO::grade)
        .var(u"role_partner_id", &ShipSimpleVO::role_partner_id)
        .var(u"star", &ShipSimpleVO::star)
        .var(u"spirit_info", &ShipSimpleVO::spirit_info)
        .var(u"partner", &ShipSimpleVO::partner)
        .getter(u"canRoute", &ShipSimpleVO::canRoute)
        .getter(u"equipments_length", &ShipSimpleVO::equipments_length)
        .getter(u"spiritEffectString", &ShipSimpleVO::spiritEffectString)
        .getter(u"sort_slot", &ShipSimpleVO::sort_slot)
        .getter(u"sort_route", &ShipSimpleVO::sort_route)
        .getter(u"loadNum", &ShipSimpleVO::loadNum)
        .getter(u"hashMapKey", &ShipSimpleVO::hashMapKey)
        .constructible();
}

// A null source makes a ship without these keys read as having empty collections, not absent ones.
// getInstanceByObject replaces the source of each collection whose key the row carries.
ShipSimpleVO::ShipSimpleVO() {
    // The collections are made empty when first read.
    equipments.later(rt::null);
    spaces.later(rt::null);
    blessings.later(rt::null);
    autoSpaces.later(rt::null);
    stuffs.later(rt::null);
}

std::int32_t ShipSimpleVO::equipments_length() const {
    return equipments ? static_cast<std::int32_t>(equipments->length()) : 0;
}

// Gives one line per effect, each ended by a line break, the last one included. A ship without
// spirit information or without effects gives the empty text.
rt::String ShipSimpleVO::spiritEffectString() const {
    using item::ItemBasicVO;
    if (!spirit_info || !spirit_info->effects || spirit_info->effects->length() == 0) return rt::String::empty();
    rt::String out = rt::String::empty();
    for (const rt::Value& v : spirit_info->effects->arr()->items()) {
        auto e = v.as<ShipSpiritEffectVO>();
        if (!e) continue;
        // An active effect is written in the colour of its own rarity, for both colour arguments.
        if (e->enable) {
            const rt::String c = ItemBasicVO::rareColorString(static_cast<std::int32_t>(e->rare));
            out = out + ItemBasicVO::getEffectString(e->effect, e->add, c, c, true) + u"\n";
        } else {
            // An inactive effect is written in one fixed colour whatever its rarity, followed by a
            // notice from the language table in a second colour.
            out = out + ItemBasicVO::getEffectString(e->effect, e->add, u"76705a", u"76705a", true) +
                  ItemBasicVO::getColor(common::lang(u"1400403"), u"ff1e00", false) + u"\n";
        }
    }
    return out;
}

// Counts the cargo cabins, the same figure as getNumByCategory gives for CARGO. Reading spaces
// builds the cabins if that has not happened yet.
std::uint32_t ShipSimpleVO::loadNum() const {
    if (!spaces) return 0;
    std::uint32_t n = 0;
    for (const rt::Value& v : spaces->arr()->items())
        if (auto space = v.as<ShipSpaceVO>(); space && space->category == ShipSpaceVO::CARGO) ++n;
    return n;
}

bool ShipSimpleVO::hasCabins() const {
    // While the cabins are unbuilt, their source row is still at hand, and testing its lists
    // avoids making objects just to learn whether there are any. This test has to agree with
    // made::spaces: a non-empty list in either place leads to at least one entry there, so either
    // is enough.
    if (const rt::Value* row = spaces.source()) {
        // made::spaces makes a cabin of each entry of the two lists, each read as written.
        const auto listed = [](const rt::Value& list) {
            const auto entries = VOUtil::listAsWritten(list);
            return entries && entries->length() > 0;
        };
        return listed(VOUtil::member(VOUtil::member(*row, u"original"), u"spaces")) || listed(VOUtil::member(*row, u"spaces"));
    }
    // Once the cabins are built the map itself is the truth, since it may have changed after the
    // row was read.
    return spaces && spaces->length() > 0;
}

std::int32_t ShipSimpleVO::getNumByCategory(const rt::String& category) const {
    if (!spaces) return 0;
    // Only these four categories are counted. SALE is not among them, so it gives 0 without a walk
    // over the cabins.
    if (category != ShipSpaceVO::SAILOR && category != ShipSpaceVO::ARTILLERY && category != ShipSpaceVO::SUPPLY &&
        category != ShipSpaceVO::CARGO)
        return 0;
    std::int32_t n = 0;
    for (const rt::Value& v : spaces->arr()->items())
        if (auto space = v.as<ShipSpaceVO>(); space && space->category == category) ++n;
    return n;
}

std::int32_t ShipSimpleVO::getValueByStuffCategory(const rt::String& category) const {
    using item::ItemStuffVO;
    // The category picks which member of a stuff is summed, so one loop serves all six. An unknown
    // category leaves the pointer null and gives 0.
    std::uint32_t ItemStuffVO::*value = nullptr;
    if (category == ItemStuffVO::SAILS) value = &ItemStuffVO::speed;
    else if (category == ItemStuffVO::DECK) value = &ItemStuffVO::defence;
    else if (category == ItemStuffVO::CANNON) value = &ItemStuffVO::attack;
    else if (category == ItemStuffVO::SPACE) value = &ItemStuffVO::space;
    else if (category == ItemStuffVO::SAILORS) value = &ItemStuffVO::sailors;
    else if (category == ItemStuffVO::SUPPLIES) value = &ItemStuffVO::supplies;
    if (!value || !stuffs) return 0;
    // Summed in 64 bits because the values are unsigned 32-bit and several of them could pass the
    // range of the result.
    std::int64_t sum = 0;
    for (const rt::Value& entry : stuffs->items()) {
        auto stuff = entry.as<ItemStuffVO>();
        // An entry may also be a raw object with an item_id instead of a finished stuff. It is
        // then looked up in the static catalogue, with the id converted to an unsigned number
        // first so that it matches the catalogue's key. An entry without an id, or with one the
        // catalogue lacks, adds nothing.
        if (!stuff) {
            const rt::Value id = VOUtil::member(entry, u"item_id");
            if (id.isUndefined() || id.isNull()) continue;
            stuff = game::common::StaticData::getInstance()
                        ->stuffsStaticData()
                        ->getValueByKey(rt::Value(rt::toUint32(rt::toNumber(id))))
                        .as<ItemStuffVO>();
        }
        if (stuff) sum += (*stuff).*value;
    }
    // A sum too large for the return type stops at its maximum instead of turning negative: two
    // stuffs of 2000000000 each give 2147483647.
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
}

rt::String ShipSimpleVO::getValueByCategory(const rt::String& category, const rt::String& color) const {
    const std::int32_t n = getValueByStuffCategory(category);
    // A figure of 0 gives no text at all, so a caller can append the result without showing a "+
    // 0". A figure of 12 gives a leading space and then "+ 12" in the given colour, which is
    // passed without its "#".
    if (n < 1) return rt::String::empty();
    return rt::String(u" <font color='#") + color + u"'>+ " + rt::numberToString(n) + u"</font>";
}

// Gives the category's label and its description joined by a colon. Sailor and supply cabins show
// a figure per cabin, the other known categories a fixed text, and an unknown category gives a
// default-made string.
rt::String ShipSimpleVO::getSpaceIntro(const rt::String& category) const {
    using common::lang;
    // The figure per cabin of a category; 0 without such a cabin or without base values.
    auto perCabin = [&](std::uint32_t ShipBaseVO::*value) {
        // The ship's base value is shared evenly among the cabins of the category and rounded
        // down: 100 sailors over 3 cabins show 33. Testing the count first keeps a ship without
        // such a cabin from dividing by zero.
        const std::int32_t n = getNumByCategory(category);
        const double figure = shipBase && n > 0 ? std::floor(static_cast<double>((*shipBase).*value) / n) : 0;
        return utils::StringUtil::substitute(lang(category == ShipSpaceVO::SAILOR ? u"380035" : u"380037"), figure);
    };
    rt::String label, value;
    if (category == ShipSpaceVO::SAILOR) label = lang(u"380208"), value = perCabin(&ShipBaseVO::sailors);
    else if (category == ShipSpaceVO::ARTILLERY) label = lang(u"380211"), value = lang(u"380036");
    else if (category == ShipSpaceVO::SUPPLY) label = lang(u"380209"), value = perCabin(&ShipBaseVO::supplies);
    else if (category == ShipSpaceVO::CARGO) label = lang(u"380210"), value = lang(u"380038");
    else if (category == ShipSpaceVO::SALE) label = lang(u"380081"), value = lang(u"380216");
    else return rt::String();
    return label + u":" + value;
}

// Takes the sailor additions of the fitted equipment off the base figure: a base of 120 with
// additions of 15 and 5 gives 100. Without base values the result is 0.
std::int32_t ShipSimpleVO::getSailors() const {
    if (!shipBase) return 0;
    // Held as a double because the base is unsigned: additions larger than it take the figure
    // below zero instead of wrapping to a huge number.
    double n = shipBase->sailors;
    if (equipments)
        for (const rt::Value& v : equipments->arr()->items()) {
            auto item = v.as<fleet::EquipmentRoleSimpleVO>();
            if (!item || !item->effects) continue;
            for (const rt::Value& ev : item->effects->items())
                if (auto e = ev.as<fleet::EquipmentEffectVO>(); e && e->effect == fleet::EquipmentEffectVO::EFFECT_SAILOR_ADD)
                    n -= e->add;
        }
    return rt::toInt32(n);
}

rt::Value ShipSimpleVO::hashMapKey() const {
    // A ship with a role_ship_id is keyed by it, so a player can hold several of one design in a
    // map. A ship without one, such as a design, falls back to ship_id, and two of those with the
    // same ship_id share a key.
    return role_ship_id.isEmpty() ? rt::Value(ship_id) : rt::Value(role_ship_id);
}

namespace {

// Each element of a list member of row through make, in order: a list as a server writes it ({}
// for an empty one, an object keyed by index); nothing without the key or for null (no list),
// and nothing but a log line when the value is no list. The map the elements go to, if any, gets
// room for them first.
template <class Make>
void eachOf(const rt::Value& row, const char16_t* key, Make make, utils::HashMap* into = nullptr) {
    if (!VOUtil::holds(row, key)) return;
    const rt::Value value = VOUtil::member(row, key);
    if (value.isNull()) return;
    const auto list = VOUtil::listAsWritten(value);
    if (!list) {
        utils::Log::print(u"ShipSimpleVO", rt::String(u"\"") + key + u"\" is not a list");
        return;
    }
    // The room asked for covers what the map already holds plus the new elements, so filling it
    // needs no repeated growth.
    if (into) into->reserve(static_cast<std::size_t>(into->length()) + list->length());
    for (const rt::Value& element : list->items()) make(element);
}

// A stuff's sort_category (0 for an entry that is no stuff).
double stuffRank(const rt::Value& v) {
    auto stuff = v.as<item::ItemStuffVO>();
    return stuff ? stuff->sort_category() : 0;
}

}  // namespace

// Orders the map in place by four keys, each deciding only among ships equal in the ones before
// it: sort_slot from high to low, sort_route from low to high, then rare and level from high to
// low.
void ShipSimpleVO::sortList(utils::HashMap& ships) {
    // The two arrays run in parallel, the flag at an index belonging to the name at the same
    // index, so a new key has to be pushed to both.
    auto names = rt::make<rt::Array>(), flags = rt::make<rt::Array>();
    const double descending = rt::Array::DESCENDING | rt::Array::NUMERIC;
    for (const auto& [key, flag] : {std::pair{u"sort_slot", descending}, std::pair{u"sort_route", double(rt::Array::NUMERIC)},
                                    std::pair{u"rare", descending}, std::pair{u"level", descending}}) {
        names->push(rt::Value(rt::String(key)));
        flags->push(rt::Value(flag));
    }
    ships.sortOn(rt::Value(names), rt::Value(flags));
}

// The order of the steps matters: the plain copy supplies the ship_id needed to find the design,
// the design then overrides the copied texts and limits, and the row's own nested data comes last
// so that it wins over the design's.
rt::Ref<ShipSimpleVO> ShipSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShipSimpleVO>();
    // The nested members are left out because their raw values have to be parsed into records
    // first. canRoute, sort_slot and sort_route are left out because they are computed here and
    // have no storage to copy into.
    VOUtil::copyRow(*vo, object,
                    {u"shipBase", u"shipAttribute", u"shipEnhance", u"equipments", u"spaces", u"blessings", u"autoSpaces",
                     u"stuffs", u"spirit_info", u"partner", u"canRoute", u"sort_slot", u"sort_route"});
    auto row = object.as<rt::DynObject>();
    // By the literal name in place: a row of the ships table is read some ten times here.
    auto has = [&](const char16_t* key) { return row && row->peek(key) != nullptr; };
    // A base the reply sends as null is none: the design's stays.
    auto given = [&](const char16_t* key) {
        const rt::Value* v = row ? row->peek(key) : nullptr;
        return v && !v->isNullish();
    };
    // A nested key the reply sends as null (or any non-object) leaves the record absent.
    auto objectAt = [&](const char16_t* key) {
        const rt::Value* v = row ? row->peek(key) : nullptr;
        return v && v->is<rt::DynObject>() ? *v : rt::Value();
    };
    const auto data = game::common::StaticData::getInstance();

    // The design of the ship (none while the ships table itself is made: a row of it is its own
    // design, never an earlier row of the same ship_id).
    if (auto record = data->entryOf(data->shipsStaticData(), rt::Value(vo->ship_id)).as<ShipSimpleVO>()) {
        // From here the design wins over the row: a name or a cabin limit sent in the reply is
        // replaced. Members not assigned in this block, such as level or price, keep what the row
        // sent.
        vo->introduction = record->introduction;
        vo->magic = record->magic;
        vo->name = record->name;
        vo->title = record->title;
        vo->max_artilleries = record->max_artilleries;
        vo->max_sailor_room = record->max_sailor_room;
        vo->max_cargo_space = record->max_cargo_space;
        vo->max_supply_space = record->max_supply_space;
        vo->max_space = record->max_space;
        vo->magic_intro = record->magic_intro;
        vo->rare = record->rare;
        vo->source = record->source;
        vo->star = record->star;
        // The ship's own copy: a change to one ship never reaches the design or its other ships.
        // A row with its own "base" reads that instead.
        if (record->shipBase && !given(u"base")) vo->shipBase.later(rt::Value(record->shipBase));
        vo->prev_target_id = record->prev_target_id;
        vo->prev_peerage = record->prev_peerage;
        vo->prev_level = record->prev_level;
        vo->original = record->original;
    }
    // One "base" object serves as the source of both sets, and made::base makes a separate record
    // for each, so changing the attributes leaves the base values alone. When the design supplied
    // the base instead, shipAttribute is not set from it.
    if (given(u"base")) {
        vo->shipBase.later(row->get(u"base"));
        vo->shipAttribute.later(row->get(u"base"));
    }
    // Comes after the base step so that an explicit "attribute" replaces the source just taken
    // from "base".
    if (given(u"attribute")) vo->shipAttribute.later(row->get(u"attribute"));
    if (const rt::Value enhance = objectAt(u"enhance"); !enhance.isUndefined()) vo->shipEnhance.later(enhance);
    // The whole row is stored as the source, not the list, because the functions in made look up
    // their own key in it.
    if (has(u"equipments")) vo->equipments.later(object);
    // Either key is enough, since the cabins may stand in the row itself or under its "original".
    if (has(u"spaces") || has(u"original")) vo->spaces.later(object);
    // A field is written only when its key is present, so a reply without it leaves the value the
    // ship already has.
    for (auto [key, field] : {std::pair{u"lattice_vip", &ShipSimpleVO::lattice_vip},
                              std::pair{u"lattice_require_level", &ShipSimpleVO::lattice_require_level},
                              std::pair{u"lattice_golds", &ShipSimpleVO::lattice_golds},
                              std::pair{u"blessing_lattice", &ShipSimpleVO::blessing_lattice}})
        if (has(key)) (*vo).*field = rt::toUint32(row->get(key));
    if (has(u"blessings")) vo->blessings.later(object);
    if (has(u"stuffs")) vo->stuffs.later(object);
    // Single records take the nested object itself as their source, unlike the collections above.
    if (const rt::Value partner = objectAt(u"partner"); !partner.isUndefined()) vo->partner.later(partner);
    if (const rt::Value spirit = objectAt(u"spirit_info"); !spirit.isUndefined()) vo->spirit_info.later(spirit);
    return vo;
}

namespace made {

rt::Ref<ShipBaseVO> base(const rt::Value& source) {
    // A source that is already a ShipBaseVO is the design's own record and has to be copied, or a
    // change to this ship would alter the design. A raw object goes through the parser, which
    // makes a new record anyway.
    if (source.is<ShipBaseVO>()) return com::norrik::utils::SuperCopy::getInstance()->copy(source).as<ShipBaseVO>();
    return ShipBaseVO::getInstanceByObject(source);
}
rt::Ref<fleet::EnhanceVO> enhance(const rt::Value& source) { return fleet::EnhanceVO::getInstanceByObject(source); }
rt::Ref<ShipSpiritInfoVO> spiritInfo(const rt::Value& source) { return ShipSpiritInfoVO::getInstanceByObject(source); }
rt::Ref<partners::PartnerSimpleVO> partner(const rt::Value& source) {
    return partners::PartnerSimpleVO::getInstanceByObject(source);
}

// The source is ignored: this is the starting value for a map that has nothing to be read from.
rt::Ref<utils::HashMap> emptyMap(const rt::Value&) { return rt::make<utils::HashMap>(); }

rt::Ref<utils::HashMap> equipments(const rt::Value& row) {
    auto map = rt::make<utils::HashMap>();
    // The map is passed along as well so that eachOf can reserve room before the first element is
    // added. A missing, null or malformed list leaves the map empty.
    eachOf(
        row, u"equipments", [&](const rt::Value& e) { map->add(rt::Value(fleet::EquipmentRoleSimpleVO::getInstanceByObject(e))); },
        map.get());
    return map;
}

// The cabins of the row, or the non-empty "spaces" of its "original" instead (both lists as
// a server writes them).
rt::Ref<utils::HashMap> spaces(const rt::Value& row) {
    auto map = rt::make<utils::HashMap>();
    // The row's own cabins are read first and stay the result unless the step below replaces them.
    eachOf(
        row, u"spaces", [&](const rt::Value& s) { map->add(rt::Value(ShipSpaceVO::getInstanceByObject(s))); }, map.get());
    // A non-empty list under "original" replaces the row's cabins as a whole: 4 cabins in the row
    // and 6 in "original" give 6. A missing or empty one leaves the row's cabins in place.
    if (auto originalSpaces = VOUtil::listAsWritten(VOUtil::member(VOUtil::member(row, u"original"), u"spaces"));
        originalSpaces && originalSpaces->length() > 0) {
        // Starts from a new map so that none of the row's own cabins remain among those of
        // "original".
        map = rt::make<utils::HashMap>();
        map->reserve(originalSpaces->length());
        for (const rt::Value& s : originalSpaces->items()) map->add(rt::Value(ShipSpaceVO::getInstanceByObject(s)));
    }
    return map;
}

rt::Ref<utils::HashMap> blessings(const rt::Value& row) {
    auto map = rt::make<utils::HashMap>();
    // Follows the same path as the equipment: one record per element, added under the record's own
    // key.
    eachOf(
        row, u"blessings", [&](const rt::Value& b) { map->add(rt::Value(church::BlessVO::getInstanceByObject(b))); }, map.get());
    return map;
}

// The construction stuffs of the row, a copy of the catalogue's stuff for each one built in, by sort_category.
rt::Ref<rt::Array> stuffs(const rt::Value& row) {
    auto list = rt::make<rt::Array>();
    // A ship without stuffs has a null source and gets its empty list here, before the static data
    // is touched.
    if (row.isNullish()) return list;
    auto catalogue = game::common::StaticData::getInstance()->stuffsStaticData();
    eachOf(row, u"stuffs", [&](const rt::Value& s) {
        const std::int32_t itemId = rt::toInt32(VOUtil::member(s, u"item_id"));
        const std::int32_t amount = rt::toInt32(VOUtil::member(s, u"amount"));
        const rt::Value stuff = catalogue->getValueByKey(rt::Value(itemId));
        // An item the catalogue does not know as a stuff is passed over and takes up no slot.
        if (!stuff.as<item::ItemStuffVO>()) return;
        // A ship holds no more stuffs than a design has slots.
        const std::uint32_t room =
            utils::shownCount(amount, item::ItemDesignVO::MAX_SLOTS - static_cast<std::uint32_t>(list->length()));
        // An entry with an amount becomes that many separate elements, as far as the slots left
        // allow: with 3 slots left, an amount of 5 adds 3. Each is its own copy, so changing one
        // alters neither the catalogue nor its neighbours.
        for (std::uint32_t i = 0; i < room; ++i) list->push(com::norrik::utils::SuperCopy::getInstance()->copy(stuff));
    });
    auto& items = list->items();
    // Stable, so stuffs of equal rank keep the order of the row: ranks 2, 1, 2 become 1, 2, 2 with
    // the two of rank 2 in their old order.
    std::stable_sort(items.begin(), items.end(), [](const rt::Value& a, const rt::Value& b) { return stuffRank(a) < stuffRank(b); });
    return list;
}

}  // namespace made

}  // namespace game::vo::shipyard
