#pragma once
// The values a server may write where a command reads a record that are none of it, for the
// tables of places × forms that drive a command through its reply: each is refused with one
// failure line ("step failed") logged, and the model keeps what it held.
//
//   for (const auto& form : refusedrecords::objectForms(place.unnamed, place.fieldAsObject)) ...
//   for (const auto& form : refusedrecords::listForms(place.good, place.unnamed, place.fieldAsObject)) ...
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace refusedrecords {

struct Form {
    std::string name;
    std::string json;
};

// The forms a record's maker reads that the others refuse: an empty object (a blessing of its
// defaults, a war's harbours of none), whose rows then take an empty object too, not an empty
// list; empty rows ({}, []) a list's maker skips (a donation round's priests).
struct Reads {
    bool empty = false;
    bool emptyRows = false;
};

// In place of a record: no object ({}, an empty list; unless reads.empty), a text, a number, the
// record without its naming field (unnamed; for a record named by no field, pass "": an object
// of other words, as such a record gives one of its fields at least) and the record with a
// number field written as an object (fieldAsObject).
inline std::vector<Form> objectForms(const std::string& unnamed, const std::string& fieldAsObject, Reads reads = {}) {
    std::vector<Form> forms = {{"a text", R"("junk")"}, {"a number", "7"}, {"a number field as an object", fieldAsObject}};
    if (!reads.empty) forms.insert(forms.end(), {{"{}", "{}"}, {"[]", "[]"}});
    forms.push_back({"without its naming field", unnamed.empty() ? std::string(R"({"other":1})") : unnamed});
    return forms;
}

// In place of a list of records: a text, a number, and a good row beside each object form
// (a list with one row that is none is refused whole; an empty list as a row is none).
inline std::vector<Form> listForms(const std::string& good, const std::string& unnamed, const std::string& fieldAsObject,
                                   Reads reads = {}) {
    std::vector<Form> forms = {{"a text", R"("junk")"}, {"a number", "7"}};
    std::vector<Form> rows = objectForms(unnamed, fieldAsObject, {.empty = reads.empty || reads.emptyRows});
    if (reads.empty && !reads.emptyRows) rows.push_back({"[]", "[]"});
    for (const Form& row : rows)
        forms.push_back({"a row " + row.name + " beside a good one", "[" + good + "," + row.json + "]"});
    return forms;
}

// The failure lines among lines from index `from` on.
inline std::vector<std::string> failuresSince(const std::vector<std::string>& lines, std::size_t from) {
    std::vector<std::string> failures;
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find("step failed") != std::string::npos) failures.push_back(lines[i]);
    return failures;
}

// The failure lines since a reply to a place as they should be: none where the reply was read
// (good), else the one naming the key ("\"key\"").
inline void expectFailures(const std::vector<std::string>& failures, bool good, const std::string& key) {
    if (good) {
        EXPECT_EQ(failures, std::vector<std::string>{});
        return;
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("\"" + key + "\""), std::string::npos) << failures[0];
}

}  // namespace refusedrecords
