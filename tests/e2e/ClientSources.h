#pragma once
// The client's sources as the readers of ClientReaders.h read them: each file of src/game split
// into tokens (past comments and preprocessor lines), its function bodies with their names,
// owners, parameters, the texts they read and the value objects they make, and indexes of those
// bodies by what they read and are named. Read once for the client (clientSources), or for a set
// of files of one's own (sourcesOf).
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ClientReaders.h"
#include "rt/Reflection.h"

namespace testsupport::clientreaders {

// A token of a C++ source: a name, a u"text" (its text), another literal, or a mark ("->", "::").
struct Token {
    enum Kind { Name, Text, Literal, Mark } kind;
    std::string text;
    std::size_t line = 0;  // its line in the source, from 1
};

// The tokens of a C++ source, past its comments and preprocessor lines.
std::vector<Token> tokensOf(const std::string& s);

inline bool isMark(const std::vector<Token>& t, std::size_t i, const char* mark) {
    return i < t.size() && t[i].kind == Token::Mark && t[i].text == mark;
}
inline bool isName(const std::vector<Token>& t, std::size_t i) { return i < t.size() && t[i].kind == Token::Name; }

// Whether the name at k is a member read or called (x.name, x->name).
inline bool isMember(const std::vector<Token>& t, std::size_t k) { return k > 0 && (isMark(t, k - 1, ".") || isMark(t, k - 1, "->")); }

// The token closing the bracket opened at open ("(", "{" or "<"), or t.size().
std::size_t matching(const std::vector<Token>& t, std::size_t open);

// One function body of the client's sources: its tokens, its parameters' names, and what it
// reads.
struct Body {
    std::size_t file = 0, begin = 0, end = 0;  // tokens [begin, end) of the file's
    std::string name, owner;                   // "setCdExps", "EnhanceTab" (or "")
    std::set<std::string> params;
    std::set<std::string> names;    // the names it uses
    std::set<std::string> texts;    // the u"name" texts it reads
    std::set<std::string> makes;    // the value-object classes it makes, by short name
};

struct Sources {
    std::vector<std::pair<std::string, std::vector<Token>>> files;
    std::vector<Body> bodies;
    // By the texts they read, the members they read (x->name, or a getter x->name()), their
    // names ("setCdExps") and their qualified names ("EnhanceTab::setCdExps").
    std::map<std::string, std::vector<std::size_t>> byText, byMember, byName, byQualified, byOwner, byUse;
    std::vector<std::vector<std::size_t>> byFile;  // the bodies of each file
    std::map<std::string, std::set<const rt::ClassInfo*>> valueObjects;  // short name -> classes
    std::map<std::string, std::set<std::string>> derived;  // a class -> the classes declared on it (class X : public Base<...>)
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> classBodies;  // the class bodies of each file: "{", "}"
};

// The sources of files (their paths under src/game, and their texts), read.
Sources sourcesOf(const std::vector<SourceFile>& files);
// The client's source files, and their sources, read once.
const std::vector<SourceFile>& clientFiles();
const Sources& clientSources();

// The name a chain of members, calls and subscripts before the member called at i starts from
// (_teamData in _teamData[round].push_back(row)), not before from; t.size() when there is none.
std::size_t receiverOf(const std::vector<Token>& t, std::size_t from, std::size_t i);
// The statement of a body that holds token k: from the ";" (or the "{" or "}" of its block)
// before it to the ";" closing it, the brackets within it (a lambda's body) passed over.
std::pair<std::size_t, std::size_t> statementAt(const std::vector<Token>& t, const Body& b, std::size_t k);

}  // namespace testsupport::clientreaders
