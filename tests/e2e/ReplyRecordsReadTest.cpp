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
    std::vector<std::tuple<std::string, std::string, std::string, std::string>> found;
    for (const UncheckedRecord& r : recordsReadUnchecked(fixture)) found.emplace_back(r.function, r.made, r.through, r.kept);
    std::sort(found.begin(), found.end());
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> expected = {
        {"AShipAsARoleCommand::result", "ShipSimpleVO", "ShipSimpleVO::getInstanceByObject", ""},
        {"AsAnObjectCommand::result", "RoleVO", "RoleVO::getInstanceByObject", ""},
        {"FixtureModelLocator::applyLater", "RoleVO", "setGuildBattleNearbyHashMap > RoleVO<>", "keptReply"},
        {"FixtureModelLocator::applyTheBoss", "RoleVO", "RoleVO::getInstanceByObject", "keptBoss"},
        {"SetAchievementTitleCommand::result", "RoleVO", "RoleVO::getInstanceByObject", ""},
        {"ThroughAHelperCommand::result", "RoleVO", "keepRole > RoleVO::getInstanceByObject", ""},
        {"ThroughTheModelCommand::result", "WorldGameVO", "getWorldGamesHashMap > WorldGameVO::getInstanceByObject", ""},
    };
    EXPECT_EQ(found, expected);
}

}  // namespace
