#pragma once
// The reply steps the partners commands share, on the partners model
// (PartnersModelLocator::partnersVO):
//
//   publishPartner(u"X", {RECORD.actionText(), data});  // the reply's officer in place of its
//                                                      // entries, a copy of the map published,
//                                                      // the officer selected
//   storeList(u"X", {RECORD.actionText(), data}, 0, true);  // "partners" sorted in the posts
//                                                           // tab's order, "jobs"
//
// A map edited in place is published as a copy: the model announces only a different object.
#include <cstdint>

#include "game/Forward.h"
#include "game/commands/common/ReplyStep.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::commands::partners {

// The orders of the partner list: 0 the posts tab's (free partners, then those without a ship,
// then by route, then the rarest), 1 the training order (partners on posts and captains
// first); any other value keeps the server's order. Every key compares as a number.
void sortPartners(utils::HashMap& map, std::uint32_t typeFlag);

// The reply's officer ("partner") read as its record (one that is none is refused, logged under
// owner: nothing changes), the record built from it put in place of every entry with its
// role_partner_id, then a copy of the map published (none when the map is empty or there is
// none) and the record selected. Returns the record, null when refused.
rt::Ref<vo::partners::PartnerSimpleVO> publishPartner(const char16_t* owner, const commands::common::ReplyOf& reply);

// The list reply's keys: "partners" (sorted by typeFlag when sort is true) and "jobs", each read
// as a list of its records (officers, posts): a list that is none, or holds a row that is none,
// is refused (logged under owner) and the list held stays.
void storeList(const char16_t* owner, const commands::common::ReplyOf& reply, std::uint32_t typeFlag, bool sort);

// The reply's officers ("partners") and posts ("jobs"), read as storeList reads them; null when
// the reply has none or they are refused.
rt::Ref<utils::HashMap> officersOf(const char16_t* owner, const commands::common::ReplyOf& reply);
rt::Ref<utils::HashMap> jobsOf(const char16_t* owner, const commands::common::ReplyOf& reply);
// The reply's training options ("enhances"); a value that is not a list is refused
// (rt::TypeError).
rt::Ref<utils::HashMap> cultivatesOf(const rt::Ref<rt::DynObject>& data);

// "cd"'s "partner_capacity" entry, read as a cool-down record, as the model's addPantners;
// nothing without it, and a record that is none is refused (logged under owner).
void storeCapacity(const char16_t* owner, const commands::common::ReplyOf& reply);

// "potentials" and "books" handed to the partners window (nothing while there is none).
void storePotentials(const rt::Ref<rt::DynObject>& data);
void storeBooks(const rt::Ref<rt::DynObject>& data);

}  // namespace game::commands::partners
