/*
 * Applies a post change directly to the entries of the two held maps, then publishes copies of
 * both. The officer's job_id picks the path: non-zero means it was put on a post, 0 means a
 * partner was taken off. The maps refer to each other, since a post holds its partner and a
 * partner holds its job_id, so both sides are edited before anything is published. Within each
 * path the order of steps matters, because later steps use or overwrite what earlier ones touch.
 */
#include "game/commands/partners/SetJobCommand.h"

#include <optional>
#include <vector>

#include "game/commands/common/ReplyRecords.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerRead.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::partners {

namespace {

using vo::partners::JobSimpleVO;
using vo::partners::PartnerSimpleVO;

// The entries of a map's sequence (none for no map).
rt::ItemList* entries(const rt::Ref<utils::HashMap>& map) { return map ? &map->arr()->items() : nullptr; }

// The reply's id under key when it is there and not 0 ("", "0" and 0 count as 0).
std::optional<rt::String> idOf(const rt::Ref<rt::DynObject>& data, const char16_t* key) {
    // The id is returned as a string so that it can be compared with role_partner_id, whichever
    // type the reply used.
    if (!data->hasOwn(key)) return std::nullopt;
    const rt::Value v = data->get(key);
    if (!vo::partners::read::isNonZero(v)) return std::nullopt;
    return rt::toString(v);
}

}  // namespace

void SetJobCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto& m = model::PartnersModelLocator::getInstance()->partnersVO;
    if (isSuccessful && data) {
        // An officer that is none (no role_partner_id, no object) is refused (logged): the posts and
        // the list stay as they are, nothing published.
        const rt::Value officer =
            common::readValue(u"SetJobCommand", {RECORD.actionText(), data}, u"partner", common::ReplyShape::of(common::OFFICER));
        // This return also skips the publishing at the end, unlike a failed reply, which still
        // reaches it.
        if (officer.isUndefined()) return;
        auto vo = PartnerSimpleVO::getInstanceByObject(officer);
        // These point into the sequences of the held maps and not into copies, so they must not be
        // used once the setters at the end have replaced those maps.
        auto* posts = entries(m->jobsHashMap());
        auto* partners = entries(m->partnersHashMap());
        if (vo->job_id != 0) {
            if (posts) {
                // The former post is cleared before the new one is filled. In the opposite order
                // this search could find the post just given to the officer and empty it again.
                for (const rt::Value& entry : *posts) {
                    auto post = entry.as<JobSimpleVO>();
                    if (post && post->partner && post->partner->role_partner_id == vo->role_partner_id) {
                        post->partner = nullptr;
                        break;
                    }
                }
            }
            // Runs before the list entry is replaced below. If both ids named the same partner,
            // the old record would lose its job here and the new one would keep its own; reversed,
            // the new record would be set to 0.
            if (auto added = idOf(data, u"add_partner_id"); added && partners) {
                for (const rt::Value& entry : *partners) {
                    auto p = entry.as<PartnerSimpleVO>();
                    if (p && p->role_partner_id == *added) {
                        p->job_id = 0;
                        break;
                    }
                }
            }
            if (auto deleted = idOf(data, u"del_partner_id")) {
                if (partners) {
                    for (rt::Value& entry : *partners) {
                        auto p = entry.as<PartnerSimpleVO>();
                        if (p && p->role_partner_id == *deleted) {
                            entry = rt::Value(vo);
                            break;
                        }
                    }
                }
                // The same record goes into the list and onto the post, so both maps share one
                // object and a later edit shows in both.
                if (posts) {
                    for (const rt::Value& entry : *posts) {
                        auto post = entry.as<JobSimpleVO>();
                        if (post && post->job_id == vo->job_id) {
                            post->partner = vo;
                            break;
                        }
                    }
                }
            }
        } else if (auto deleted = idOf(data, u"del_partner_id")) {
            std::uint32_t held = 0;
            if (partners) {
                for (const rt::Value& entry : *partners) {
                    auto p = entry.as<PartnerSimpleVO>();
                    if (p && p->role_partner_id == *deleted) {
                        // The job number is read before it is cleared, because it is the key that
                        // finds the post below. It stays 0 when no entry has the id.
                        held = p->job_id;
                        p->job_id = 0;
                        break;
                    }
                }
            }
            if (const auto& jobs = m->jobsHashMap()) {
                for (int i = 0; i < jobs->length(); ++i) {
                    auto post = jobs->getValueByIndex(i).as<JobSimpleVO>();
                    // A post without a partner is passed over. For example, with held = 3 the post
                    // of job 3 matches only while someone is on it.
                    if (post && post->partner && post->job_id == held) {
                        // The vacated post moves to the end of the posts' order.
                        jobs->removeByIndex(i);
                        post->partner = nullptr;
                        jobs->add(rt::Value(post));
                        break;
                    }
                }
            }
        }
    }
    // The edits above changed the held objects, and the model announces only a different one,
    // hence the clones. A map that is not there is left alone.
    if (const auto& jobs = m->jobsHashMap()) m->jobsHashMap(rt::as<utils::HashMap>(jobs->clone()));
    if (const auto& partners = m->partnersHashMap()) m->partnersHashMap(rt::as<utils::HashMap>(partners->clone()));
}

}  // namespace game::commands::partners
