/*
 * Turns guild-battle replies into the maps held by corpsVO, the main state and the role. takeLists
 * reads each list of a battle object by its shape, builds a map from it and either stores it or,
 * in Merge mode, passes forts, rankings and members through guardedReplacement. initEnterData
 * works on the reply stored in corpsVO: it updates the battle info first, then merges the lists,
 * then leaves the fort if no sailors are left. firstRead remembers which keys of the latest battle
 * object were read, so that applying the same object again does not repeat its refusals in the
 * log.
 */
#include "game/model/CorpsModelLocator.h"

#include <algorithm>

#include "game/model/ModelLists.h"
#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/corps/CorpsInfo.h"
#include "game/module/corps/ICorps.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsMemberRankVO.h"
#include "game/vo/corps/CorpsRankVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsEffectVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::model {

using game::utils::HashMap;
using namespace vo::corps;

RT_DEFINE_CLASS(CorpsModelLocator, "game.model.CorpsModelLocator") {}

CorpsModelLocator::CorpsModelLocator(Token) { init(); }

void CorpsModelLocator::init() { corpsVO = rt::make<CorpsVO>(); }

rt::Ref<HashMap> CorpsModelLocator::getFortsList(const rt::Value& arr) {
    return ModelLists::build<CorpsFortVO>(arr, ModelLists::Missing::Empty, ModelLists::NullVO::Skip);
}

rt::Ref<HashMap> CorpsModelLocator::getRanksList(const rt::Value& arr) {
    return ModelLists::build<CorpsRankVO>(arr, ModelLists::Missing::Empty, ModelLists::NullVO::Skip);
}

rt::Ref<HashMap> CorpsModelLocator::getMemberList(const rt::Value& arr) {
    return ModelLists::build<CorpsMemberRankVO>(arr, ModelLists::Missing::Empty, ModelLists::NullVO::Skip);
}

rt::Ref<HashMap> CorpsModelLocator::getEffects(const rt::Value& array) {
    // Effects use Append where the other builders use Skip, in line with takeLists, which does not
    // ask for empty rows to be left out of this list.
    return ModelLists::build<ItemCorpsEffectVO>(array, ModelLists::Missing::Empty, ModelLists::NullVO::Append);
}

rt::Ref<HashMap> CorpsModelLocator::getPropsList(const rt::Value& arr) {
    return takeProps(ModelLists::build<ItemCorpsVO>(arr, ModelLists::Missing::Empty, ModelLists::NullVO::Skip));
}

rt::Ref<HashMap> CorpsModelLocator::takeProps(const rt::Ref<HashMap>& fresh) {
    const rt::Ref<HashMap>& held = corpsVO->propsHashMap();
    // Different lengths settle the matter without a walk through the entries. Two empty maps count
    // as the same, so the held one is returned.
    if (held && held->length() == fresh->length()) {
        bool same = true;
        for (int i = 0; i < fresh->length() && same; ++i) {
            auto a = held->getValueByIndex(i).as<ItemCorpsVO>();
            auto b = fresh->getValueByIndex(i).as<ItemCorpsVO>();
            // An entry that is no ItemCorpsVO on either side makes the maps differ. Held ids 5, 7
            // against fresh 7, 5 also differ, because the comparison goes by position.
            same = a && b && a->role_item_id == b->role_item_id;
        }
        if (same) return held;
    }
    // The copy is taken here because the caller stores the returned map over the held one.
    if (held) tempProps = rt::as<HashMap>(held->clone());
    return fresh;
}

rt::Ref<HashMap> CorpsModelLocator::guardedReplacement(const rt::Ref<HashMap>& held, const rt::Ref<HashMap>& fresh,
                                                        const Condition& condition) {
    if (!held || held->length() == 0) return fresh;
    // One passing entry decides for the whole map. With held boss lives 500 and 300 and fresh
    // lives 600 and 300 under fortCondition, the first pair fails (600 > 500), the second passes
    // (300 <= 300), and fresh is returned entire.
    for (int i = 0; i < held->length(); ++i) {
        rt::Value old = held->getValueByIndex(i);
        auto keyed = old.as<rt::Object>();
        if (!keyed) continue;
        auto hashData = rt::as<components::velmarComponents::abstract::IHashData>(rt::Ref<rt::Object>(keyed));
        if (!hashData) continue;
        // Entries are paired by the held entry's key, not by position, so a reordered list still
        // matches. A key found only in fresh is not looked at; if no key is shared, the held map
        // stays.
        rt::Value now = fresh->getValueByKey(hashData->hashMapKey());
        if (!now.isNullish() && condition(old, now)) return fresh;
    }
    return held;
}

namespace {

rt::Ref<CorpsBossInfoVO> bossOf(const rt::Value& fort) {
    auto f = fort.as<CorpsFortVO>();
    return f ? f->boss : nullptr;
}

}  // namespace

bool CorpsModelLocator::fortCondition(const rt::Value& held, const rt::Value& fresh) {
    auto a = bossOf(held);
    auto b = bossOf(fresh);
    // A boss only loses life between replies that come in order, so a higher life marks an older
    // reply. Equal life passes, and a fort without a boss on either side does not.
    return a && b && a->boss_id == b->boss_id && b->life <= a->life;
}

bool CorpsModelLocator::rankCondition(const rt::Value& held, const rt::Value& fresh) {
    auto a = held.as<CorpsRankVO>();
    auto b = fresh.as<CorpsRankVO>();
    return a && b && a->guild_id == b->guild_id && b->bloods >= a->bloods;
}

bool CorpsModelLocator::memberCondition(const rt::Value& held, const rt::Value& fresh) {
    auto a = held.as<CorpsMemberRankVO>();
    auto b = fresh.as<CorpsMemberRankVO>();
    // No identity is compared here, since guardedReplacement has already paired the two entries by
    // key.
    return a && b && b->quantity >= a->quantity;
}

void CorpsModelLocator::initEnterData() {
    auto reply = corpsVO->responseTempData.as<rt::DynObject>();
    // The reply stays in responseTempData, so a later call applies it again; the comparisons below
    // keep that from undoing newer state.
    if (!reply || !reply->hasOwn(u"corps")) return;
    // The battle replies always carry an object here; anything else is left alone.
    auto battle = reply->get(u"corps").as<rt::DynObject>();
    if (!battle) return;
    const rt::Value battleValue(battle);

    auto fresh = CorpsInfoVO::getInstanceByObject(battleValue);
    const rt::Ref<CorpsInfoVO> held = corpsVO->corpsInfoVO();
    if (!held) {
        corpsVO->corpsInfoVO(fresh);
    } else if (fresh->bloods > held->bloods) {
        // The stored reply's cooldown may be out of date by now, so the value kept in CorpsInfo
        // replaces it.
        fresh->attack_cd = rt::toUint32(module::corps::CorpsInfo::ATTACK_TIME_LEFT);
        // Once the held state has run out of sailors, a stored reply must not bring them back, or
        // the check at the end would not leave the fort.
        if (held->left_sailors <= 0) fresh->left_sailors = 0;
        corpsVO->corpsInfoVO(fresh);
    }
    takeLists(u"CorpsModelLocator", u"the kept battle reply corps", battle, Lists::Merge);
    // Read again from corpsVO, since the branch above may have replaced the held info.
    const rt::Ref<CorpsInfoVO>& now = corpsVO->corpsInfoVO();
    if (!now || !(now->left_sailors <= 0)) return;
    const auto& ui = common::Common::ui();
    auto corps = ui ? ui->iCorps() : nullptr;
    if (corps && corps->getInner()) corps->enterOutFort();
}

bool CorpsModelLocator::firstRead(const rt::Ref<rt::DynObject>& battle, const char16_t* key) {
    // The comparison is by object, not by content: a new reply with equal data starts a new key
    // list. Holding the reference also keeps the object alive, so a later one cannot take its
    // address and pass for it.
    if (battle != _readBattle) {
        _readBattle = battle;
        _readKeys.clear();
    }
    if (std::ranges::find(_readKeys, std::u16string_view(key)) != _readKeys.end()) return false;
    // The vector stores views, not copies, so key must outlive this object; the callers pass
    // string literals.
    _readKeys.emplace_back(key);
    return true;
}

void CorpsModelLocator::takeLists(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& battle, Lists how) {
    if (!battle) return;
    using commands::common::ReplyShape;
    namespace records = commands::common;
    // One key read as shape: logged when refused the first time, quietly after (the same reply applied again).
    const auto read = [&](const char16_t* key, const ReplyShape& shape, const std::function<void(const rt::Value&)>& apply) {
        // A key missing from the reply leaves the model's list untouched, unlike a key with an
        // empty list.
        if (!battle->hasOwn(key)) return;
        if (firstRead(battle, key)) {
            records::readReply(owner, {action, battle}, key, shape, apply);
        } else if (const records::ShapeRead again = records::readShape(battle->get(key), shape); again.read) {
            // The repeat skips readReply, which would log the refusal again, but still runs apply
            // through replyStep.
            records::replyStep(owner, key, true, [&] { apply(again.value); });
        }
    };
    const bool merge = how == Lists::Merge;
    // An empty element of the forts, rankings, members or props (null, {}, ...) gives no record:
    // it is left out and the rest of the list is read.
    read(u"forts", ReplyShape::rowsOf(records::FORT).orNone().withoutEmptyRows(), [&](const rt::Value& forts) {
        const auto fresh = getFortsList(forts);
        corpsVO->fortsHashMap(merge ? guardedReplacement(corpsVO->fortsHashMap(), fresh, fortCondition) : fresh);
    });
    read(u"ranks", ReplyShape::rowsOf(records::CORPS_RANK).orNone().withoutEmptyRows(), [&](const rt::Value& ranks) {
        const auto fresh = getRanksList(ranks);
        corpsVO->ranksHashMap(merge ? guardedReplacement(corpsVO->ranksHashMap(), fresh, rankCondition) : fresh);
    });
    if (merge)
        read(u"members", ReplyShape::rowsOf(records::CORPS_MEMBER).orNone().withoutEmptyRows(), [&](const rt::Value& members) {
            corpsVO->members(guardedReplacement(corpsVO->members(), getMemberList(members), memberCondition));
        });
    const auto& main = MainModelLocator::getInstance()->main;
    // Without a main state the key is not read at all, so it is not marked as read either and its
    // first real refusal can still be logged later.
    if (main)
        read(u"roles", ReplyShape::rowsOf(records::ROLE), [&](const rt::Value& roles) { main->setGuildBattleNearbyHashMap(roles); });
    // Both modes take props through getPropsList, whose own reuse rule may hand the held map back
    // to the setter.
    read(u"props", ReplyShape::rowsOf(records::CORPS_PROP).orNone().withoutEmptyRows(),
         [&](const rt::Value& props) { corpsVO->propsHashMap(getPropsList(props)); });
    if (main && main->role())
        read(u"effects", ReplyShape::rowsOf(records::CORPS_EFFECT).orNone(),
             [&](const rt::Value& effects) { main->role()->effects = getEffects(effects); });
}

}  // namespace game::model
