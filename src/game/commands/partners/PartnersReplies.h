#pragma once
// The reply steps the partners commands share, on the partners model
// (PartnersModelLocator::partnersVO):
//
//   publishPartner(data->get(u"partner"));   // the new record in place of its entries, a copy
//                                            // of the map published, the record selected
//   storeList(data, 0, true);                // "partners" sorted in the posts tab's order, "jobs"
//
// A map edited in place is published as a copy: the model announces only a different object.
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::commands::partners {

// The orders of the partner list: 0 the posts tab's (free partners, then those without a ship,
// then by route, then the rarest), 1 the training order (partners on posts and captains
// first); any other value keeps the server's order. Every key compares as a number.
void sortPartners(utils::HashMap& map, std::uint32_t typeFlag);

// The record built from value put in place of every entry with its role_partner_id, then a
// copy of the map published (none when the map is empty or there is none) and the record
// selected. Returns the record.
rt::Ref<vo::partners::PartnerSimpleVO> publishPartner(const rt::Value& value);

// The list reply's keys: "partners" (sorted by typeFlag when sort is true) and "jobs"; a value
// that is not a list is refused (rt::TypeError) before anything of that key is stored.
void storeList(const rt::Ref<rt::DynObject>& data, std::uint32_t typeFlag, bool sort);

// The reply's posts ("jobs") and training options ("enhances"); a value that is not a list is
// refused (rt::TypeError).
rt::Ref<utils::HashMap> jobsOf(const rt::Ref<rt::DynObject>& data);
rt::Ref<utils::HashMap> cultivatesOf(const rt::Ref<rt::DynObject>& data);

// "cd"'s "partner_capacity" entry as the model's addPantners; nothing without it.
void storeCapacity(const rt::Ref<rt::DynObject>& data);

// "potentials" and "books" handed to the partners window (nothing while there is none).
void storePotentials(const rt::Ref<rt::DynObject>& data);
void storeBooks(const rt::Ref<rt::DynObject>& data);

}  // namespace game::commands::partners
