// The records a reply replaces a model object with (game/commands/common/ReplyRecords.h) are read
// through their shape wherever a command's reply handling makes their value objects: a role, a
// ship or a world game built straight from the reply would take a record the shape never saw (a
// role of other words, its level and coins then 0), where the common update refuses it and keeps
// the one held. The client's sources are read as ClientReaders.h reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ClientReaders.h"

namespace {

using testsupport::clientreaders::recordsReadUnchecked;
using testsupport::clientreaders::SourceFile;
using testsupport::clientreaders::UncheckedRecord;

std::string describe(const UncheckedRecord& r) {
    if (!r.stopped.empty())
        return r.file + ": " + r.function + (r.kept.empty() ? "" : " keeps its reply in " + r.kept + ", which is") + " " + r.stopped +
               ": read what it applies through its record where it is read";
    const std::string of = r.kept.empty() ? "its reply" : "the reply kept in " + r.kept;
    return r.file + ": " + r.function + " makes " + r.made + " of " + of + " without the record's shape (" + r.through + ", at " +
           r.where + ")";
}

// What the check finds in the files of a fixture (the client's own files read beside them are
// the test above's): each fault's function, value object, calls, kept member and why it stopped.
using Found = std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string>>;
Found foundIn(const std::vector<SourceFile>& fixture) {
    Found found;
    for (const UncheckedRecord& r : recordsReadUnchecked(fixture))
        if (std::any_of(fixture.begin(), fixture.end(), [&](const SourceFile& f) { return f.path == r.file; }))
            found.emplace_back(r.function, r.made, r.through, r.kept, r.stopped);
    std::sort(found.begin(), found.end());
    return found;
}

TEST(ReplyRecordsReadTest, EveryRecordACommandMakesOfItsReplyIsReadThroughItsShape) {
    for (const UncheckedRecord& r : recordsReadUnchecked()) ADD_FAILURE() << describe(r);
}

// The check on commands of its own beside the client's: a role made straight from the reply, a
// world game made by the model's list reader, a role made by a helper the result hands the reply
// to, a role read as a plain object and a ship read as a role each fail; a role read through its
// record (in the step, with its shape kept in a local, or quietly as a value read as the record),
// an empty role made anew and a ship read as a ship pass. A command of the client's that stands in for its own file is read in its place.
// A reply a command keeps in a model is followed to the model's functions that read it: roles
// applied from it unread fail (as the guild battle's start-up applied the kept enter reply), and so
// does a boss kept within the boss record's step and then made into a role; the same roles read
// through their record, and the boss made into a boss, pass.
TEST(ReplyRecordsReadTest, ARecordMadeWithoutItsShapeFails) {
    const std::vector<SourceFile> fixture = {
        {"commands/achievement/SetAchievementTitleCommand.cpp", R"(
void SetAchievementTitleCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    if (data->hasOwn(u"role")) model::MainModelLocator::getInstance()->main->role(vo::main::RoleVO::getInstanceByObject(data->get(u"role")));
}
)"},
        {"commands/fixture/FixtureCommands.cpp", R"(
namespace {
void keepRole(const rt::Ref<rt::DynObject>& reply) {
    const rt::Value role = reply->get(u"role");
    main()->role(RoleVO::getInstanceByObject(role));
}
}  // namespace

void ThroughTheModelCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (data->hasOwn(u"available_games"))
        main->worldGameHashMap(mainModel->getWorldGamesHashMap(data->get(u"available_games")));
}

void ThroughAHelperCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) keepRole(data);
}

void AsAnObjectCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    common::readReply(u"AsAnObjectCommand", {RECORD.actionText(), data}, u"role", common::ReplyShape::Object,
                      [&](const rt::Value& role) { main->role(RoleVO::getInstanceByObject(role)); });
}

void AsItsRecordCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    common::readReply(u"AsItsRecordCommand", {RECORD.actionText(), data}, u"role", common::ReplyShape::of(common::ROLE),
                      [&](const rt::Value& role) { main->role(RoleVO::getInstanceByObject(role)); });
    const common::ShapeRead ships = common::readShape(data->get(u"ship_briefs"), common::ReplyShape::rowsOf(common::SHIP));
    if (ships.read)
        for (const rt::Value& row : ships.value.as<rt::Array>()->items()) keep(ShipSimpleVO::getInstanceByObject(row));
    main->role(rt::make<RoleVO>());
    const auto shape = common::ReplyShape::of(common::ROLE);
    common::readReply(u"AsItsRecordCommand", {RECORD.actionText(), data}, u"target", shape,
                      [&](const rt::Value& target) { main->otherRole(RoleVO::getInstanceByObject(target)); });
}

void QuietlyCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const common::ShapeRead role = common::readShape(data->get(u"role"), common::ReplyShape::of(common::ROLE));
    if (role.read) main->role(RoleVO::getInstanceByObject(role.value));
}

void AShipAsARoleCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    common::readReply(u"AShipAsARoleCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::ROLE),
                      [&](const rt::Value& ship) { main->selectShip(ShipSimpleVO::getInstanceByObject(ship)); });
}

void KeepTheReplyCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) model->fixtureVO->keptReply = rt::Value(data);
}

void KeepTheBossCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    common::readReply(u"KeepTheBossCommand", {RECORD.actionText(), data}, u"boss", common::ReplyShape::of(common::BOSS),
                      [&](const rt::Value&) { model->fixtureVO->keptBoss = rt::Value(data); });
}
)"},
        {"model/FixtureModelLocator.cpp", R"(
void FixtureModelLocator::applyLater() {
    auto reply = fixtureVO->keptReply.as<rt::DynObject>();
    if (reply && reply->hasOwn(u"roles")) main->setGuildBattleNearbyHashMap(reply->get(u"roles"));
}

void FixtureModelLocator::applyThroughTheRecord() {
    const auto reply = fixtureVO->keptReply.as<rt::DynObject>();
    common::readReply(u"FixtureModelLocator", {u"kept", reply}, u"roles", common::ReplyShape::rowsOf(common::ROLE),
                      [&](const rt::Value& roles) { main->setGuildBattleNearbyHashMap(roles); });
}

void FixtureModelLocator::applyTheBoss() {
    const rt::Value data = fixtureVO->keptBoss;
    battle->updataBossData(data);
    main->role(RoleVO::getInstanceByObject(fixtureVO->keptBoss));
}
)"},
    };
    const Found expected = {
        {"AShipAsARoleCommand::result", "ShipSimpleVO", "ShipSimpleVO::getInstanceByObject", "", ""},
        {"AsAnObjectCommand::result", "RoleVO", "RoleVO::getInstanceByObject", "", ""},
        {"FixtureModelLocator::applyLater", "RoleVO", "setGuildBattleNearbyHashMap > RoleVO<>", "keptReply", ""},
        {"FixtureModelLocator::applyTheBoss", "RoleVO", "RoleVO::getInstanceByObject", "keptBoss", ""},
        {"SetAchievementTitleCommand::result", "RoleVO", "RoleVO::getInstanceByObject", "", ""},
        {"ThroughAHelperCommand::result", "RoleVO", "keepRole > RoleVO::getInstanceByObject", "", ""},
        {"ThroughTheModelCommand::result", "WorldGameVO", "getWorldGamesHashMap > WorldGameVO::getInstanceByObject", "", ""},
    };
    EXPECT_EQ(foundIn(fixture), expected);
}

// Each way a value object is made of a reply fails unread and passes read through its record,
// one command of each: a record named by no field (an officer, PartnerSimpleVO, under a key of
// any name; a ship's base read nested in a row); a value handed on by a helper's answer as the
// maker's argument; a local declared with the reply (rt::Value row(equipment)); a reply kept
// through a setter and made into a role where its getter is read; an officer made by a command's
// hook (its class's result calls apply). Read through: the officer's record, the ship's record
// holding its base, readShape as the argument, the local read within the record's step, the kept
// reply read through the record where it is read, the hook reading through the record. Where the
// check cannot follow, it fails naming why: a member kept and read by more functions than it
// follows, and calls deeper than it goes.
TEST(ReplyRecordsReadTest, EachWayOfMakingARecordFailsUnreadAndPassesReadThroughIt) {
    std::string wideReaders, deepCalls;
    for (int n = 0; n < 13; ++n)  // with the keeper, 14 read it
        wideReaders += "void WideReader" + std::to_string(n) + "::show() { show(fixtureVO->widelyRead); }\n";
    for (int n = 0; n < 30; ++n)
        deepCalls += "void deeper" + std::to_string(n) + "(const rt::Value& v) { deeper" + std::to_string(n + 1) + "(v); }\n";
    deepCalls += "void deeper30(const rt::Value& v) { main->role(RoleVO::getInstanceByObject(v)); }\n";
    const std::vector<SourceFile> fixture = {
        {"commands/fixture/FixtureHook.h", R"(
template <class E>
class HookCommand : public mvc::commands::RequestCommand {
public:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override { guarded([&] { apply(isSuccessful, data); }); }
    virtual void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) = 0;
};
class OfficerHookCommand : public HookCommand<OfficerEvent> {
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};
class OfficerHookThroughItsRecordCommand : public fixture::HookCommand<OfficerEvent> {
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};
)"},
        {"commands/fixture/FixtureForms.cpp", R"(
namespace {
rt::Value partOf(const rt::Ref<rt::DynObject>& data, const char16_t* key) { return data->get(key); }
}  // namespace

void OfficerUnderAnyKeyCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (data->hasOwn(u"declare_info")) model->officer(vo::partners::PartnerSimpleVO::getInstanceByObject(data->get(u"declare_info")));
}
void OfficerThroughItsRecordCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    common::readReply(u"OfficerThroughItsRecordCommand", {RECORD.actionText(), data}, u"declare_info", common::ReplyShape::of(common::CAPTAIN),
                      [&](const rt::Value& officer) { model->officer(PartnerSimpleVO::getInstanceByObject(officer)); });
}

void NestedBaseCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    for (const rt::Value& row : data->get(u"ships").as<rt::Array>()->items())
        keep(ShipBaseVO::getInstanceByObject(row.as<rt::DynObject>()->get(u"base")));
}
void NestedBaseThroughTheShipCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    common::readReply(u"NestedBaseThroughTheShipCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::SHIP),
                      [&](const rt::Value& ship) { keep(ShipBaseVO::getInstanceByObject(ship.as<rt::DynObject>()->get(u"base"))); });
}

void HandedOnCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    main->role(RoleVO::getInstanceByObject(partOf(data, u"role")));
}
void HandedOnReadCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto shape = common::ReplyShape::of(common::ROLE);
    if (const common::ShapeRead role = common::readShape(partOf(data, u"role"), shape); role.read)
        main->role(RoleVO::getInstanceByObject(role.value));
}

void DeclaredLocalCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto equipment = data->get(u"equipment").as<rt::DynObject>();
    const rt::Value row(equipment);
    main->selectBless(vo::church::BlessVO::getInstanceByObject(row));
}
void DeclaredLocalInItsStepCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    common::readReply(u"DeclaredLocalInItsStepCommand", {RECORD.actionText(), data}, u"equipment", common::ReplyShape::of(common::BLESSING),
                      [&](const rt::Value& equipment) {
                          const rt::Value row(equipment);
                          main->selectBless(vo::church::BlessVO::getInstanceByObject(row));
                      });
}

void KeptBySetterCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) model->fixtureVO->setterKept(rt::Value(data));
}

void OfficerHookCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    model->seletePartner(PartnerSimpleVO::getInstanceByObject(data->get(u"partner")));
}
void OfficerHookThroughItsRecordCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    common::readReply(u"OfficerHookThroughItsRecordCommand", {RECORD.actionText(), data}, u"partner", common::ReplyShape::of(common::CAPTAIN),
                      [&](const rt::Value& partner) { model->seletePartner(PartnerSimpleVO::getInstanceByObject(partner)); });
}

void WidelyKeptCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    model->fixtureVO->widelyRead = rt::Value(data);
}

void DeepCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) { deeper0(data->get(u"role")); }
)" + deepCalls},
        {"model/FixtureFormsLocator.cpp", R"(
void FixtureFormsLocator::applySetterKept() {
    const auto reply = fixtureVO->setterKept().as<rt::DynObject>();
    main->role(RoleVO::getInstanceByObject(reply->get(u"role")));
}
void FixtureFormsLocator::applySetterKeptThroughTheRecord() {
    const auto reply = fixtureVO->setterKept().as<rt::DynObject>();
    common::readReply(u"FixtureFormsLocator", {u"kept", reply}, u"role", common::ReplyShape::of(common::ROLE),
                      [&](const rt::Value& role) { main->role(RoleVO::getInstanceByObject(role)); });
}
)" + wideReaders},
    };
    const Found expected = {
        {"DeclaredLocalCommand::result", "BlessVO", "BlessVO::getInstanceByObject", "", ""},
        {"FixtureFormsLocator::applySetterKept", "RoleVO", "RoleVO::getInstanceByObject", "setterKept", ""},
        {"HandedOnCommand::result", "RoleVO", "RoleVO::getInstanceByObject", "", ""},
        {"HookCommand::result", "PartnerSimpleVO", "OfficerHookCommand::apply > PartnerSimpleVO::getInstanceByObject", "", ""},
        {"NestedBaseCommand::result", "ShipBaseVO", "ShipBaseVO::getInstanceByObject", "", ""},
        {"OfficerUnderAnyKeyCommand::result", "PartnerSimpleVO", "PartnerSimpleVO::getInstanceByObject", "", ""},
        {"WidelyKeptCommand::result", "", "", "widelyRead", "read by 14 functions, more than the check follows"},
        {"deeper23", "", "", "", "calls 24 deep, deeper than the check follows"},
    };
    EXPECT_EQ(foundIn(fixture), expected);
}

}  // namespace
