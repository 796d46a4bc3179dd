/*
 * Copies peerage replies into the one peerage model, using small helpers that each cover a group
 * of keys. Salary, promotion and report replies share applyAction, the entertain reply uses only
 * its own part, and the full reply writes its keys itself because its refresh signal has to come
 * after all of them. Each entry point checks the reply and the model first, since the helpers
 * dereference both without testing.
 */
#include "game/commands/governor/PeeragesCommands.h"

#include "game/model/GovernorModelLocator.h"
#include "game/vo/governor/PeeragesVO.h"
#include "rt/DynObject.h"

namespace game::commands::governor {

namespace {

using vo::governor::PeeragesVO;

// Gives a reference to the locator's own field, which may be null, so callers test it before
// dereferencing.
const rt::Ref<PeeragesVO>& peerages() { return model::GovernorModelLocator::getInstance()->peeragesVO; }

// Tests presence only: a key sent with a null value still counts as present and goes through the
// conversion. The reply itself must not be null.
bool has(const rt::Ref<rt::DynObject>& data, const char16_t* key) { return data->hasOwn(key); }

// The promotion flag, the salary seconds and the refresh signal after them.
void salaryPart(PeeragesVO& p, const rt::Ref<rt::DynObject>& data) {
    if (has(data, u"is_allow_promote")) p.is_allow_promote = rt::toBoolean(data->get(u"is_allow_promote"));
    if (has(data, u"salary_left_seconds")) p.salary_left_seconds(rt::toUint32(data->get(u"salary_left_seconds")));
    // Signals once, after both writes, so a listener reads the new flag and the new seconds
    // together. The flag is a plain member assignment, so this call is what reports its change
    // here.
    if (has(data, u"is_allow_promote") || has(data, u"salary_left_seconds")) p.salaryUpdate();
}

void entertainPart(PeeragesVO& p, const rt::Ref<rt::DynObject>& data) {
    if (has(data, u"entertain_golds")) p.entertain_golds(rt::toUint32(data->get(u"entertain_golds")));
    if (has(data, u"entertain_reputation")) p.entertain_reputation(rt::toUint32(data->get(u"entertain_reputation")));
}

void reportPart(PeeragesVO& p, const rt::Ref<rt::DynObject>& data) {
    // The number is converted as unsigned 32 bits and then stored as signed, so a converted value
    // of 4294967295 ends up as -1.
    if (has(data, u"report_left_seconds"))
        p.report_left_seconds(static_cast<std::int32_t>(rt::toUint32(data->get(u"report_left_seconds"))));
    if (has(data, u"report_types")) p.updataPeeragesReportHashMap(data->get(u"report_types"));
}

// The salary, report and promotion replies.
void applyAction(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !peerages()) return;
    salaryPart(*peerages(), data);
    reportPart(*peerages(), data);
}

}  // namespace

// Repeats the salary and report keys instead of calling salaryPart and reportPart, because
// salaryPart would raise the signal before the report and entertain values are stored.
void GetPeeragesCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !peerages()) return;
    auto& p = *peerages();
    if (has(data, u"is_allow_promote")) p.is_allow_promote = rt::toBoolean(data->get(u"is_allow_promote"));
    if (has(data, u"is_story_complete")) p.is_story_complete = rt::toBoolean(data->get(u"is_story_complete"));
    if (has(data, u"report_left_seconds"))
        p.report_left_seconds(static_cast<std::int32_t>(rt::toUint32(data->get(u"report_left_seconds"))));
    if (has(data, u"salary_left_seconds")) p.salary_left_seconds(rt::toUint32(data->get(u"salary_left_seconds")));
    entertainPart(p, data);
    if (has(data, u"report_types")) p.updataPeeragesReportHashMap(data->get(u"report_types"));
    // Kept last: whoever reacts to the signal finds every other value of this reply already in the
    // model.
    if (has(data, u"is_allow_promote") || has(data, u"salary_left_seconds")) p.salaryUpdate();
}

void PeerageSalaryCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) { applyAction(isSuccessful, data); }

void PeeragesPromoteCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    applyAction(isSuccessful, data);
}

void PeeragesReportCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    applyAction(isSuccessful, data);
}

void PeeragesEntertainCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !peerages()) return;
    entertainPart(*peerages(), data);
}

}  // namespace game::commands::governor
