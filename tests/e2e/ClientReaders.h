#pragma once
// A block no value object's maker took (its maker does not tell of its rows, or a command, a
// model or a window reads it by hand, or a window makes a value object of it later) is held to
// the readers of its key in the client's sources: each function body of src/game that reads the
// key by name (u"queues"), or, when the block stands in a member its parent's class declares,
// reads that member (cd->queues); with the functions of their own file those bodies call. The
// names such a block may give are the names those bodies read by hand (their u"name" texts) and
// the names every value object they make (X::getInstanceByObject, listOf<X>, make<X>) reads.
//
//   const Readers& readers = readersOf("queues", {&CoolDownVO::staticClassInfo()});
//   readers.readsByHand("left_time") || (a value object of readers.makes reads it)
//
// The same reading of the sources lists the language texts the client fills with numbered values
// (filledTexts, below).
#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "rt/Reflection.h"

namespace testsupport::clientreaders {

// A character of a C++ name.
inline bool identifierChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }

// The function bodies that read a key, and the value objects they make of it.
struct Readers {
    std::set<std::size_t> bodies;
    std::set<const rt::ClassInfo*> makes;

    bool any() const { return !bodies.empty(); }
    // Whether one of the bodies reads the name by hand (a u"name" text).
    bool readsByHand(const std::string& key) const;
    // The source file of the first body ("src/game/...").
    const std::string& firstFile() const;
};

// The readers of a block standing under key, in an object made into one of parents' classes
// (none: the key alone); found once for each key and parents.
const Readers& readersOf(const std::string& key, const std::set<const rt::ClassInfo*>& parents);

// A language text the client fills with numbered values where a call names it by its id, and the
// values the call hands it, each with the placeholders that show it: "{0}" to "{n-1}" for the n
// values of a StringUtil::substitute call (substitute(lang(u"110607"), title, rate): {0}, {1}; a
// std::vector<rt::Value>{...} hands its elements; one expression handed twice is one value shown
// by either placeholder: {0, 1}), or the one a replaceAll on it fills (lang(u"3400004")
// .replaceAll(u"{0}", n): {0}). The id stands in the call's text argument (lang(a ? u"1" : u"2")
// names both), or in what a local named there is set to in the same function (text =
// config->getLanguage(u"040139")); an id the call takes from elsewhere (a parameter, a table's
// row) is not found.
struct FilledText {
    std::string id;
    std::vector<std::set<int>> values;
    std::string where;  // "src/game/module/story/Story.cpp:271"
};
// Every such call of src/game, in the files' order (a call naming two ids gives two).
const std::vector<FilledText>& filledTexts();

// A source of the client: its path under src/game ("commands/role/GetRoleCommand.cpp") and its
// text.
struct SourceFile {
    std::string path, text;
};

// A value object of a reply record (a class a ReplyRecord named by a field names, as in
// game/commands/common/ReplyRecords.cpp) that a command's reply handling makes from its reply
// without that record's shape. The handling is a command's result or execute and the functions
// it hands the reply to (the reply, and what is read or kept of it, are followed through its
// locals, the parameters of its lambdas and the functions called with them). A value object is
// made through the record's shape when the call making it stands within a call that names the
// record, or a shape of it kept in a local (readReply(..., ReplyShape::of(ROLE),
// [&](const rt::Value& role) { ...make... })), or
// is handed only values the record's shape has read (a local kept of
// readShape(value, ReplyShape::rowsOf(SHIP)), or kept within such a call). What the handling
// keeps in a model's member (corpsVO->responseTempData = rt::Value(data)) is applied wherever a
// function of the client reads that member (a view's start-up calling the model's initEnterData):
// each such function is followed from the member as the handling is from its reply, the member
// counting as read as the records it was read as where every handling kept it (kept within the
// update's boss step: read as the boss record). A member is kept by an assignment
// (x->member = value) or a setter (x->member(value)).
//
// The records are every ReplyRecord of the sources, those named by no field among them (a ship's
// captain, PartnerSimpleVO, made of any reply key is one), whatever key the value was read under;
// a record that holds records (a ship) stands for them within its shape. A local declared with
// the reply (rt::Value row(equipment)) holds it, and so does what a call hands on of it
// (X::getInstanceByObject(listAt(data, u"partners")) is made of the reply); an unqualified call in
// a class's function reaches that function of the classes declared on it (a command's hook).
// Where the check cannot follow (a kept member read by more functions than it follows, calls
// deeper than it goes) it says so: an UncheckedRecord with `stopped` telling why, never silence.
struct UncheckedRecord {
    std::string function;  // "SetAchievementTitleCommand::result"
    std::string made;      // "RoleVO" (none where the check stopped)
    std::string through;   // the calls that make it: "getWorldGamesHashMap > WorldGameVO::getInstanceByObject"
    std::string file;      // "commands/achievement/SetAchievementTitleCommand.cpp"
    std::string kept;      // the model's member the reply was kept in ("responseTempData"), or none
    std::string where;     // the call that makes it: "model/ModelLists.h:24"
    std::string stopped;   // why the check could not follow on from here, or none
};
// Those of the client's sources; and those of the client's sources with files of one's own
// added (one of a path the client has stands in its place).
const std::vector<UncheckedRecord>& recordsReadUnchecked();
std::vector<UncheckedRecord> recordsReadUnchecked(const std::vector<SourceFile>& files);

}  // namespace testsupport::clientreaders
