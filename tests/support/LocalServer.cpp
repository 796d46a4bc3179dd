#include "support/LocalServer.h"

#include <httplib.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "support/ContentServer.h"
#include "support/HttpTestServer.h"
#include "support/ReplyTime.h"
#include "support/ServerWork.h"
#include "support/ZipWriter.h"
#include "rt/MD5.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("localserver: " + what); }

std::string readFile(const fs::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) fail("missing file " + path.string());
    const auto size = fs::file_size(path, ec);
    if (ec) fail("cannot read " + path.string() + ": " + ec.message());
    if (size > maxBytes)
        fail(path.string() + " holds " + std::to_string(size) + " bytes, more than the limit of " +
             std::to_string(maxBytes));
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) fail("cannot read " + path.string());
    return text;
}

// A reader's events passed on to a document, stopping the reading at a list or object that
// would lie deeper than LocalServer::kMaxJsonDepth: the checks of a reply, its placeholders and
// its serialisation walk a document recursively, and so does rapidjson's reader, so a deeper
// text would exhaust the stack.
class DepthBound {
public:
    explicit DepthBound(rapidjson::Document& to) : to_(to) {}
    bool tooDeep() const { return tooDeep_; }

    bool Null() { return to_.Null(); }
    bool Bool(bool b) { return to_.Bool(b); }
    bool Int(int i) { return to_.Int(i); }
    bool Uint(unsigned i) { return to_.Uint(i); }
    bool Int64(std::int64_t i) { return to_.Int64(i); }
    bool Uint64(std::uint64_t i) { return to_.Uint64(i); }
    bool Double(double d) { return to_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return to_.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return to_.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return to_.Key(s, n, copy); }
    bool StartObject() { return open() && to_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return close() && to_.EndObject(members); }
    bool StartArray() { return open() && to_.StartArray(); }
    bool EndArray(rapidjson::SizeType items) { return close() && to_.EndArray(items); }

private:
    bool open() {
        if (depth_ == LocalServer::kMaxJsonDepth) {
            tooDeep_ = true;
            return false;
        }
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    rapidjson::Document& to_;
    unsigned depth_ = 0;
    bool tooDeep_ = false;
};

// Parses the text into doc (null on a failure): "" when it parsed, else what failed and at which
// byte.
std::string parseBounded(rapidjson::Document& doc, std::string_view text) {
    rapidjson::ParseResult result;
    bool tooDeep = false;
    auto read = [&](rapidjson::Document& into) {
        DepthBound bounded(into);
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);  // past a BOM
        rapidjson::Reader reader;
        result = reader.Parse<rapidjson::kParseFullPrecisionFlag>(in, bounded);
        tooDeep = bounded.tooDeep();
        return !result.IsError();
    };
    doc.Populate(read);
    if (!result.IsError()) return "";
    doc.SetNull();
    const std::string what =
        tooDeep ? "lists and objects nested deeper than " + std::to_string(LocalServer::kMaxJsonDepth) + " levels"
                : rapidjson::GetParseError_En(result.Code());
    return what + " at byte " + std::to_string(result.Offset());
}

rapidjson::Document parseJson(const std::string& text, const fs::path& from) {
    rapidjson::Document doc;
    if (const std::string error = parseBounded(doc, text); !error.empty())
        fail(from.string() + ": not JSON (" + error + ")");
    return doc;
}

// A request's JSON object; an empty object for a body that is not one.
rapidjson::Document requestObject(std::string_view body) {
    rapidjson::Document doc;
    if (!parseBounded(doc, body).empty() || !doc.IsObject()) doc.SetObject();
    return doc;
}

std::string serialize(const rapidjson::Value& v) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    v.Accept(w);
    return std::string(buf.GetString(), buf.GetSize());
}

// Every occurrence, left to right, in one pass (a reply of many rows takes time in step with
// its length); what `to` brings in is not replaced again.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    std::size_t at = s.find(from);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(s.size());
    std::size_t done = 0;
    for (; at != std::string::npos; at = s.find(from, done)) {
        out.append(s, done, at - done);
        out += to;
        done = at + from.size();
    }
    out.append(s, done);
    s = std::move(out);
}

// "area/verb": lower-case letters, digits and underscores on both sides of one slash.
bool isAction(const std::string& s) {
    const std::size_t slash = s.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == s.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (i == slash) continue;
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return s.find('/', slash + 1) == std::string::npos;
}

// A table name as the archive entries use it: letters, digits and underscores.
bool isTableName(const std::string& s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string randomKey() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string key;
    for (int i = 0; i < 32; i += 8) {
        const std::uint32_t v = rd();
        for (int j = 0; j < 8; ++j) key += hex[(v >> (j * 4)) & 0xF];
    }
    return key;
}

std::string hex32(std::uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

// Placeholders: texts inside strings, and the exact-value tokens left for serialisation.
constexpr const char* kChatPortToken = "\"${chatPort}\"";

struct Placeholders {
    std::vector<std::pair<std::string, std::string>> texts;
    std::string chatPort;

    void apply(rapidjson::Value& v, rapidjson::Document::AllocatorType& alloc) const {
        if (v.IsString()) {
            std::string s(v.GetString(), v.GetStringLength());
            if (s == "${now}" || s == "${chatPort}" || s.find("${") == std::string::npos) return;
            for (const auto& [from, to] : texts) replaceAll(s, from, to);
            replaceAll(s, "${chatPort}", chatPort);
            v.SetString(s.data(), static_cast<rapidjson::SizeType>(s.size()), alloc);
        } else if (v.IsArray()) {
            for (auto& e : v.GetArray()) apply(e, alloc);
        } else if (v.IsObject()) {
            // By index: under C++20 rapidjson's member iterators compare ambiguously (clang).
            for (rapidjson::SizeType i = 0; i < v.MemberCount(); ++i) apply(v.MemberBegin()[i].value, alloc);
        }
    }
    // The document's JSON text with the placeholders replaced ("${now}" stays for reply time).
    std::string render(rapidjson::Document& doc) const {
        apply(doc, doc.GetAllocator());
        std::string text = serialize(doc);
        replaceAll(text, kChatPortToken, chatPort);
        return text;
    }
};

// Epoch milliseconds of the system clock.
double systemWallMs() {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

// ---- content read at start ----

struct Tables {
    std::map<std::string, std::string> json;  // entry name ("ships.gz") -> JSON text
    std::string archive;
    std::string version;
};

Tables loadTables(const fs::path& dir, const LocalServer::Options& o) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) fail("missing folder " + dir.string() + " (static tables)");
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.path().extension() != ".json") continue;
        if (files.size() >= o.maxTables) fail(dir.string() + " holds more than " + std::to_string(o.maxTables) + " tables");
        files.push_back(e.path());
    }
    if (ec) fail("cannot list " + dir.string() + ": " + ec.message());
    if (files.empty()) fail("no static tables (*.json) in " + dir.string());
    std::sort(files.begin(), files.end());
    Tables t;
    ZipWriter zip;
    for (const auto& f : files) {
        const std::string name = f.stem().string();
        if (!isTableName(name)) fail(f.string() + ": a table name holds letters, digits and underscores only");
        std::string text = readFile(f, o.maxFileBytes);
        const auto doc = parseJson(text, f);
        if (!doc.IsArray() && !doc.IsObject()) fail(f.string() + ": a table is a JSON list or object");
        zip.add(name + ".gz", text);
        t.json.emplace(name + ".gz", std::move(text));
    }
    t.archive = zip.finish();
    return t;
}

std::map<std::string, rapidjson::Document> loadReplies(const fs::path& dir, const LocalServer::Options& o) {
    std::map<std::string, rapidjson::Document> out;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return out;
    if (!fs::is_directory(dir, ec)) fail(dir.string() + " is not a folder");
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const fs::path& f = it->path();
        if (f.extension() != ".json") continue;
        const std::string action = fs::relative(f, dir).replace_extension().generic_string();
        if (!isAction(action))
            fail(f.string() + ": a reply file is replies/<area>/<verb>.json (lower case, digits, underscores)");
        if (out.size() >= o.maxReplies) fail(dir.string() + " holds more than " + std::to_string(o.maxReplies) + " replies");
        auto doc = parseJson(readFile(f, o.maxFileBytes), f);
        if (!doc.IsObject()) fail(f.string() + ": a reply is a JSON object");
        const auto checkSequence = [&](const rapidjson::Value& answer) {
            if (!answer.HasMember("sequence")) return;
            const auto& seq = answer["sequence"];
            bool replies = answer.MemberCount() == 1 && seq.IsArray() && !seq.Empty();
            if (replies)
                for (const auto& r : seq.GetArray()) replies = replies && r.IsObject();
            if (!replies) fail(f.string() + ": a sequence is {\"sequence\": [reply, ...]}, one or more reply objects alone");
        };
        // A reply by parameter, whose replies may again be replies by another parameter.
        const std::function<void(const rapidjson::Value&)> check = [&](const rapidjson::Value& answer) {
            if (!answer.HasMember("byParameter")) return checkSequence(answer);
            const auto replies = answer.FindMember("replies");
            bool valid = answer.MemberCount() == 2 && answer["byParameter"].IsString() &&
                         answer["byParameter"].GetStringLength() > 0 && replies != answer.MemberEnd() &&
                         replies->value.IsObject() && replies->value.MemberCount() > 0;
            if (valid)
                for (const auto& r : replies->value.GetObject()) valid = valid && r.value.IsObject();
            if (!valid)
                fail(f.string() + ": a reply by parameter is {\"byParameter\": name, \"replies\": {value: reply, ...}}, "
                                  "one or more reply objects alone");
            for (const auto& r : replies->value.GetObject()) check(r.value);
        };
        check(doc);
        out.emplace(action, std::move(doc));
    }
    if (ec) fail("cannot list " + dir.string() + ": " + ec.message());
    return out;
}

// ---- the game server ----

// ---- the accounts of one server run ----

struct AccountSeed {
    std::string passkey, uid, nickname;
};

struct AccountsSeed {
    std::vector<AccountSeed> accounts;
    std::vector<std::string> takenNames;
};

AccountsSeed loadAccounts(const fs::path& file, const LocalServer::Options& o) {
    AccountsSeed seed;
    std::error_code ec;
    if (!fs::exists(file, ec)) return seed;
    const auto doc = parseJson(readFile(file, o.maxFileBytes), file);
    auto bad = [&](const std::string& what) { fail(file.string() + ": " + what); };
    if (!doc.IsObject()) bad("the accounts are a JSON object");
    if (doc.HasMember("accounts")) {
        if (!doc["accounts"].IsArray()) bad("\"accounts\" is a list");
        for (const auto& a : doc["accounts"].GetArray()) {
            if (!a.IsObject() || !a.HasMember("passkey") || !a["passkey"].IsString() || !a.HasMember("uid") ||
                !a["uid"].IsString() || (a.HasMember("nickname") && !a["nickname"].IsString()))
                bad("an account is {\"passkey\": text, \"uid\": text, \"nickname\": text}");
            AccountSeed s{a["passkey"].GetString(), a["uid"].GetString(),
                          a.HasMember("nickname") ? a["nickname"].GetString() : ""};
            if (s.passkey.empty() || s.uid.empty()) bad("an account needs a passkey and a uid");
            seed.accounts.push_back(std::move(s));
        }
    }
    if (seed.accounts.size() > LocalServer::kMaxAccounts) bad("more than " + std::to_string(LocalServer::kMaxAccounts) + " accounts");
    if (doc.HasMember("takenNames")) {
        if (!doc["takenNames"].IsArray()) bad("\"takenNames\" is a list of texts");
        for (const auto& n : doc["takenNames"].GetArray()) {
            if (!n.IsString()) bad("\"takenNames\" is a list of texts");
            seed.takenNames.emplace_back(n.GetString());
        }
    }
    return seed;
}

// The text as a JSON string's content (without the quotes).
std::string jsonEscaped(const std::string& s) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
    const std::string quoted(buf.GetString(), buf.GetSize());
    return quoted.substr(1, quoted.size() - 2);
}

// The request's member `name` as a text (a text as it is, any other value as its JSON text);
// none for a missing or null member.
std::optional<std::string> memberText(const rapidjson::Value& body, const std::string& name) {
    // Found: before the end (rapidjson's iterators compare by != ambiguously under C++20).
    const auto it = body.FindMember(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size())));
    if (!(it < body.MemberEnd()) || it->value.IsNull()) return std::nullopt;
    if (it->value.IsString()) return std::string(it->value.GetString(), it->value.GetStringLength());
    return serialize(it->value);
}

}  // namespace

std::string echoParams(const std::string& reply, const std::string& requestBody) {
    static const std::string open = "${param:";
    if (reply.find(open) == std::string::npos) return reply;
    const rapidjson::Document body = requestObject(requestBody);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = reply.find(open, from)) != std::string::npos;) {
        // A name of letters, digits and underscores closed by "}"; anything else stays as it is.
        std::size_t close = at + open.size();
        while (close < reply.size() && (std::isalnum(static_cast<unsigned char>(reply[close])) || reply[close] == '_'))
            ++close;
        out.append(reply, from, at - from);
        if (close >= reply.size() || reply[close] != '}' || close == at + open.size()) {
            out += open;
            from = at + open.size();
            continue;
        }
        const std::string name = reply.substr(at + open.size(), close - at - open.size());
        out += jsonEscaped(memberText(body, name).value_or(""));
        from = close + 1;
    }
    out.append(reply, from, std::string::npos);
    return out;
}

namespace {

// UTF-16 code units of a UTF-8 text (four-byte sequences count two).
std::size_t codeUnits(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

std::string errorReply(const std::string& type, const std::string& message) {
    rapidjson::Document d(rapidjson::kObjectType);
    auto& a = d.GetAllocator();
    rapidjson::Value err(rapidjson::kObjectType);
    err.AddMember("type", rapidjson::Value(type.c_str(), static_cast<rapidjson::SizeType>(type.size()), a), a);
    err.AddMember("message", rapidjson::Value(message.c_str(), static_cast<rapidjson::SizeType>(message.size()), a), a);
    d.AddMember("error", err, a);
    return serialize(d);
}

// The accounts: seeded from server/accounts.json, kept in memory for one run. A sign-in with an
// unknown key makes a new account without a role; role creation gives it its nickname.
class Accounts {
public:
    static constexpr const char* kSver = "local-1";

    // The run's chat key: an account's own chat key is it, "-" and four hex digits of the
    // account's place (so every account key has one length).
    void setChatKey(std::string key) {
        std::lock_guard lock(mutex_);
        chatKey_ = std::move(key);
    }
    std::size_t accountChatKeyLength() const { return chatKey_.size() + 5; }
    // The nickname of the account whose chat key this is; nullopt for no account key.
    std::optional<std::string> nicknameOfChatKey(const std::string& key) {
        std::lock_guard lock(mutex_);
        if (key.size() != chatKey_.size() + 5 || key.compare(0, chatKey_.size(), chatKey_) != 0 ||
            key[chatKey_.size()] != '-')
            return std::nullopt;
        char* end = nullptr;
        const std::string digits = key.substr(chatKey_.size() + 1);
        const unsigned long i = std::strtoul(digits.c_str(), &end, 16);
        if (!end || *end != '\0' || i >= accounts_.size()) return std::nullopt;
        return accounts_[i].nickname;
    }

    void seed(AccountsSeed s) {
        std::lock_guard lock(mutex_);
        for (auto& a : s.accounts) add(std::move(a.passkey), std::move(a.uid), std::move(a.nickname));
        taken_ = std::move(s.takenNames);
    }

    // "login/signin": the session id when the request has one, else the account key.
    std::string signin(const rapidjson::Document& body) {
        std::string key = text(body, "sid");
        if (key.empty()) key = text(body, "passkey");
        if (key.empty()) return errorReply("ERROR_PASSKEY_EMPTY", "no account key or session id");
        std::lock_guard lock(mutex_);
        auto it = byKey_.find(key);
        if (it == byKey_.end()) {
            if (accounts_.size() >= LocalServer::kMaxAccounts)
                return errorReply("ERROR_TOO_MANY_ACCOUNTS", "the local server holds no more accounts");
            std::string uid;
            do uid = std::to_string(nextUid_++);
            while (byUid_.count(uid));
            it = byKey_.find(add(key, uid, ""));
        }
        return R"({"uid":")" + jsonEscaped(accounts_[it->second].uid) + R"(","s_ver":")" + kSver + R"("})";
    }

    // A new session id for the account of passkey (made when missing); "" when full.
    std::string newSession(const std::string& passkey) {
        std::lock_guard lock(mutex_);
        auto it = byKey_.find(passkey);
        if (it == byKey_.end()) {
            if (accounts_.size() >= LocalServer::kMaxAccounts) return "";
            std::string uid;
            do uid = std::to_string(nextUid_++);
            while (byUid_.count(uid));
            it = byKey_.find(add(passkey, uid, ""));
        }
        if (sessions_ >= LocalServer::kMaxAccounts) return "";
        std::string sid;
        do sid = "s" + randomKey();
        while (byKey_.count(sid));
        byKey_.emplace(sid, it->second);
        ++sessions_;
        return sid;
    }

    // "login/getlogininfo": the template with the account's uid, nickname, portrait and gender,
    // for an account with a role.
    std::string loginInfo(const rapidjson::Document& body, const std::string& tmpl) {
        std::lock_guard lock(mutex_);
        const Account* a = find(text(body, "uid"));
        if (!a || a->nickname.empty()) return errorReply("ERROR_USER_NOT_EXISTS", "the account has no role yet");
        std::string out = tmpl;
        // The account's own chat key where the template gives the run's key.
        if (!chatKey_.empty()) replaceAll(out, "\"" + chatKey_ + "\"", "\"" + chatKeyOf(*a) + "\"");
        replaceAll(out, "${uid}", jsonEscaped(a->uid));
        replaceAll(out, "${nickname}", jsonEscaped(a->nickname));
        replaceAll(out, "${header}", jsonEscaped(a->header));
        replaceAll(out, "${gender}", jsonEscaped(a->gender));
        return out;
    }

    // Any other reply: the account's uid, nickname, portrait and gender where the script has
    // their placeholders, for a request of a signed-in account (its "u_uid"); unchanged otherwise.
    std::string withAccount(const rapidjson::Document& body, const std::string& scripted) {
        if (scripted.find("${") == std::string::npos) return scripted;
        std::lock_guard lock(mutex_);
        const Account* a = find(text(body, "u_uid"));
        if (!a) return scripted;
        std::string out = scripted;
        replaceAll(out, "${uid}", jsonEscaped(a->uid));
        replaceAll(out, "${nickname}", jsonEscaped(a->nickname));
        replaceAll(out, "${header}", jsonEscaped(a->header));
        replaceAll(out, "${gender}", jsonEscaped(a->gender));
        return out;
    }

    std::string checkName(const rapidjson::Document& body) {
        std::lock_guard lock(mutex_);
        return isTaken(text(body, "nickname")) ? R"({"is_exists":true})" : R"({"is_exists":false})";
    }

    // "login/create": the signed-in account (u_uid) gets its role, with the portrait and gender
    // the request names.
    std::string create(const rapidjson::Document& body, const std::string& reply) {
        const std::string nickname = text(body, "nickname");
        std::lock_guard lock(mutex_);
        Account* a = find(text(body, "u_uid"));
        if (!a) return errorReply("ERROR_USER_NOT_EXISTS", "no such account");
        if (!a->nickname.empty()) return errorReply("ERROR_ROLE_EXISTS", "the account has a role");
        const std::size_t n = codeUnits(nickname);
        if (n < 1 || n > 12) return errorReply("ERROR_ROLE_NAME_INVALID", "a name has 1 to 12 characters");
        if (isTaken(nickname)) return errorReply("ERROR_ROLE_NAME_ALREADY_EXISTS", "the name is taken");
        a->nickname = nickname;
        a->header = text(body, "header");
        a->gender = text(body, "gender");
        return reply;
    }

private:
    struct Account {
        std::string passkey, uid, nickname;
        std::string header, gender;  // from the role creation
    };

    static std::string text(const rapidjson::Document& body, const char* key) {
        if (!body.IsObject() || !body.HasMember(key) || !body[key].IsString()) return "";
        return std::string(body[key].GetString(), body[key].GetStringLength());
    }

    std::string add(std::string passkey, std::string uid, std::string nickname) {
        if (byKey_.count(passkey) || byUid_.count(uid)) return passkey;  // the first one stays
        const std::size_t i = accounts_.size();
        char* end = nullptr;
        const unsigned long long numeric = std::strtoull(uid.c_str(), &end, 10);
        if (end && *end == '\0' && numeric >= nextUid_) nextUid_ = numeric + 1;
        byKey_.emplace(passkey, i);
        byUid_.emplace(uid, i);
        accounts_.push_back(Account{passkey, std::move(uid), std::move(nickname), "", ""});
        return passkey;
    }
    std::string chatKeyOf(const Account& a) const {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04zx", static_cast<std::size_t>(&a - accounts_.data()));
        return chatKey_ + "-" + buf;
    }
    Account* find(const std::string& uid) {
        auto it = byUid_.find(uid);
        return it == byUid_.end() ? nullptr : &accounts_[it->second];
    }
    bool isTaken(const std::string& name) const {
        if (std::find(taken_.begin(), taken_.end(), name) != taken_.end()) return true;
        return std::any_of(accounts_.begin(), accounts_.end(), [&](const Account& a) { return a.nickname == name; });
    }

    std::mutex mutex_;
    std::string chatKey_;
    std::vector<Account> accounts_;
    std::map<std::string, std::size_t> byKey_, byUid_;
    std::vector<std::string> taken_;
    unsigned long long nextUid_ = 10001;
    std::size_t sessions_ = 0;
};

struct GameContent {
    std::string version;
    std::string archive;
    std::map<std::string, std::string> tables;
    // An action's replies as JSON texts (may hold "${now}"): one, or a sequence's in turn
    // (`texts`); or, by the value of the request's parameter `parameter`, the script of that value.
    struct Script {
        std::string parameter;
        std::vector<std::pair<std::string, Script>> byValue;
        std::vector<std::string> texts;
    };
    std::map<std::string, Script> replies;  // by action
    AccountsSeed accounts;
};

// The error reply of a request no script answers ("<action>", or "<action> with <name> \"<value>\"").
std::string noScriptedReply(const std::string& what) {
    rapidjson::Document d(rapidjson::kObjectType);
    auto& a = d.GetAllocator();
    rapidjson::Value err(rapidjson::kObjectType);
    err.AddMember("type", "ERROR_NO_SCRIPTED_REPLY", a);
    const std::string msg = "localserver has no scripted reply for " + what;
    err.AddMember("message", rapidjson::Value(msg.c_str(), static_cast<rapidjson::SizeType>(msg.size()), a), a);
    d.AddMember("error", err, a);
    return serialize(d);
}

class GameService {
public:
    GameService(std::size_t maxConnections, std::size_t maxBodyBytes, std::function<double()> wallClockMs,
                std::map<std::string, int> replyDelayMs)
        : wallClockMs_(wallClockMs ? std::move(wallClockMs) : std::function<double()>(&systemWallMs)),
          replyDelayMs_(std::move(replyDelayMs)) {
        server_ = std::make_unique<httplib::Server>();
        const std::size_t workers = std::max<std::size_t>(1, maxConnections);
        server_->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
        server_->set_keep_alive_timeout(5);
        server_->set_tcp_nodelay(true);
        server_->set_payload_max_length(maxBodyBytes);
        auto h = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
        server_->Get(".*", h);
        server_->Post(".*", h);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) fail("cannot bind 127.0.0.1 (game server)");
    }
    ~GameService() { stop(); }

    int port() const { return port_; }
    Accounts& accounts() { return accounts_; }
    std::vector<std::string> actions() const {
        std::lock_guard<std::mutex> lock(actionsMutex_);
        return actions_;
    }

    void start(GameContent content) {
        content_ = std::move(content);
        accounts_.seed(std::move(content_.accounts));
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void stop() {
        if (stopped_.exchange(true)) return;
        server_->stop();
        shutdownConnectionsOnPort(port_);
        if (thread_.joinable()) thread_.join();
    }

private:
    void handle(const httplib::Request& req, httplib::Response& res) {
        // The client joins the service URL (ending in "/") and paths that begin with "/".
        std::string path = req.path;
        path.erase(0, path.find_first_not_of('/'));
        res.set_header("Cache-Control", "no-store");
        if (path == "staticver") {
            res.set_content(content_.version, "text/plain; charset=utf-8");
        } else if (path == "static/data.gz") {
            res.set_content(content_.archive, "application/octet-stream");
        } else if (path.starts_with("static/")) {
            auto it = content_.tables.find(path.substr(7));
            if (it == content_.tables.end()) {
                res.status = 404;
                res.set_content("no such table", "text/plain");
            } else {
                res.set_content(it->second, "application/json");
            }
        } else if (isAction(path)) {
            {
                std::lock_guard<std::mutex> lock(actionsMutex_);
                actions_.push_back(path);
            }
            if (auto delay = replyDelayMs_.find(path); delay != replyDelayMs_.end())
                std::this_thread::sleep_for(std::chrono::milliseconds(delay->second));
            const std::string scripted = scriptedReply(path, req.body);
            std::string reply = scripted;
            if (path.starts_with("login/") && path != "login/time" && path != "login/keep_alive") {
                const rapidjson::Document body = requestObject(req.body);
                if (path == "login/signin") reply = accounts_.signin(body);
                else if (path == "login/getlogininfo") reply = accounts_.loginInfo(body, scripted);
                else if (path == "login/checkname") reply = accounts_.checkName(body);
                else if (path == "login/create") reply = accounts_.create(body, scripted);
                // The scripted play-time state as it stands: nothing of the request (a name, an
                // identity number) is echoed.
                else if (path == "login/idcard") reply = scripted;
            } else if (reply.find("${") != std::string::npos) {
                const rapidjson::Document body = requestObject(req.body);
                reply = echoParams(accounts_.withAccount(body, reply), req.body);
            }
            res.set_content(reply, "application/json");
        } else {
            res.status = 404;
            res.set_content("not a game server path", "text/plain");
        }
    }

    // The action's scripted reply to this request, its time filled in: the one for the value of
    // the script's parameter (and of each parameter of the script so chosen), in its turn.
    std::string scriptedReply(const std::string& action, const std::string& requestBody) {
        const auto it = content_.replies.find(action);
        if (it == content_.replies.end()) return noScriptedReply(action);
        const GameContent::Script* script = &it->second;
        const rapidjson::Document body = requestObject(requestBody);
        std::string turn = action;
        while (!script->parameter.empty()) {
            const std::string value = memberText(body, script->parameter).value_or("");
            const auto chosen = std::find_if(script->byValue.begin(), script->byValue.end(),
                                             [&](const auto& r) { return r.first == value; });
            if (chosen == script->byValue.end())
                return noScriptedReply(action + " with " + script->parameter + " \"" + value + "\"");
            turn += (turn == action ? "?" : "&") + script->parameter + "=" + value;
            script = &chosen->second;
        }
        return withReplyTime(inTurn(turn, requestBody, script->texts), wallClockMs_());
    }

    // The reply of a sequence whose turn it is for the requesting account (its "u_uid"; none is
    // an account of its own) and action (with the parameter's value it was chosen by); the last
    // one repeats.
    const std::string& inTurn(const std::string& action, const std::string& requestBody,
                              const std::vector<std::string>& replies) {
        if (replies.size() == 1) return replies.front();
        const rapidjson::Document body = requestObject(requestBody);
        std::string uid;
        if (body.HasMember("u_uid") && body["u_uid"].IsString())
            uid = body["u_uid"].GetString();
        std::lock_guard lock(turnsMutex_);
        std::size_t& turn = turns_[{uid, action}];
        const std::size_t at = std::min(turn, replies.size() - 1);
        ++turn;
        return replies[at];
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    const std::function<double()> wallClockMs_;
    const std::map<std::string, int> replyDelayMs_;
    int port_ = 0;
    std::atomic<bool> stopped_{false};
    std::mutex turnsMutex_;
    std::map<std::pair<std::string, std::string>, std::size_t> turns_;  // (uid, action) -> replies served
    GameContent content_;  // written before the listening thread starts, read-only after
    Accounts accounts_;    // its own lock
    mutable std::mutex actionsMutex_;
    std::vector<std::string> actions_;  // every action asked, in order
};

// ---- the chat server ----

// Where the JSON object at the start of `s` ends (one past its closing brace); npos while it is
// incomplete. Strings and escapes are followed so that braces inside texts do not count.
std::size_t objectEnd(const std::string& s) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return i + 1;
        }
    }
    return std::string::npos;
}

// One message as the chat server writes it: type, body (and to) as given and the sender's id,
// with "#", "=" and "&" written as "%23", "%3D" and "%26" the way the client expects them.
// A message of an account's connection also carries its sender (the account's nickname) and,
// on the sender's own copy, mine.
std::string wireOf(const rapidjson::Value& msg, const std::string& sid, const std::string* sender = nullptr,
                   bool mine = false) {
    rapidjson::Document d(rapidjson::kObjectType);
    auto& a = d.GetAllocator();
    d.AddMember("type", rapidjson::Value(msg["type"], a), a);
    d.AddMember("body", rapidjson::Value(msg["body"], a), a);
    if (msg.HasMember("to")) d.AddMember("to", rapidjson::Value(msg["to"], a), a);
    d.AddMember("sid", rapidjson::Value(sid.data(), static_cast<rapidjson::SizeType>(sid.size()), a), a);
    if (sender) {
        d.AddMember("sender", rapidjson::Value(sender->data(), static_cast<rapidjson::SizeType>(sender->size()), a), a);
        if (mine) d.AddMember("mine", true, a);
    }
    std::string text = serialize(d);
    std::string out;
    out.reserve(text.size() + 16);
    for (char c : text) {
        if (c == '#') out += "%23";
        else if (c == '=') out += "%3D";
        else if (c == '&') out += "%26";
        else out += c;
    }
    return out;
}

constexpr const char* kProbe = "<policy-file-request/>0";

class ChatEcho {
public:
    // notices: the server's own messages, written (sid "0") to every connection after its key.
    // accountOf: the nickname of the account whose chat key a text is (nullopt for none); every
    // account key is accountKeyLength long and begins with the run's key and "-".
    using AccountOf = std::function<std::optional<std::string>(const std::string& key)>;
    ChatEcho(std::string key, std::size_t maxConnections, std::size_t maxPending, std::vector<std::string> notices,
             AccountOf accountOf = {}, std::size_t accountKeyLength = 0, bool silent = false)
        : key_(std::move(key)), maxConnections_(maxConnections), maxPending_(maxPending), notices_(std::move(notices)),
          accountOf_(std::move(accountOf)), accountKeyLength_(accountKeyLength), silent_(silent) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listenFd_ < 0) fail("cannot open a socket (chat server)");
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 16) != 0 ||
            getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
            ::close(listenFd_);
            fail("cannot listen on 127.0.0.1 (chat server)");
        }
        port_ = ntohs(a.sin_port);
        if (::pipe2(wake_, O_CLOEXEC) != 0) {
            ::close(listenFd_);
            fail("cannot create a pipe (chat server)");
        }
        thread_ = std::thread([this] { run(); });
        workId_ = serverWork::add([this] { return busy(); });
    }
    ~ChatEcho() { stop(); }

    // Whether a client waits on this server: a connection not yet accepted, input not yet read
    // and answered, or an answer its client's end has not yet taken. Waits while the serving
    // thread is at work, so what it finds is the state between two of its turns.
    bool busy() {
        std::lock_guard<std::mutex> lock(connsMutex_);
        std::vector<pollfd> fds{{listenFd_, POLLIN, 0}};
        for (const auto& c : conns_) {
            int unacknowledged = 0;
            if (::ioctl(c.fd, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0) return true;
            fds.push_back({c.fd, POLLIN, 0});
        }
        return ::poll(fds.data(), fds.size(), 0) > 0;
    }

    int port() const { return port_; }

    std::size_t connections() const {
        std::lock_guard<std::mutex> lock(recordMutex_);
        return received_.size();
    }
    std::vector<std::string> received() const {
        std::lock_guard<std::mutex> lock(recordMutex_);
        return received_;
    }
    // Asks the serving thread to close every connection and waits until it has.
    void dropAll() { command(std::nullopt); }
    // Asks the serving thread to write bytes, in one write, to every keyed connection, and
    // waits until it has.
    void sendRaw(const std::string& bytes) { command(bytes); }

    void stop() {
        if (stopped_.exchange(true)) return;
        serverWork::remove(workId_);
        [[maybe_unused]] ssize_t w = ::write(wake_[1], "x", 1);
        if (thread_.joinable()) thread_.join();
        for (auto& c : conns_) ::close(c.fd);
        conns_.clear();
        ::close(listenFd_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

private:
    struct Conn {
        int fd = -1;
        bool keyed = false;
        std::string pending;
        std::string sid;  // the connection's user id, stamped on what it relays
        std::string account;  // the account's chat key; "" for the run's key (echo only)
    };

    // One command for the serving thread (nullopt: drop every connection; else bytes to
    // write); returns once it has run.
    void command(std::optional<std::string> cmd) {
        std::unique_lock<std::mutex> lock(recordMutex_);
        commands_.push_back(std::move(cmd));
        const std::uint64_t ticket = ++dropAsked_;
        [[maybe_unused]] ssize_t w = ::write(wake_[1], "c", 1);
        dropped_.wait_for(lock, std::chrono::seconds(5), [&] { return dropDone_ >= ticket || stopped_; });
    }

    std::optional<std::string> nicknameOf(const Conn& c) const {
        if (c.account.empty() || !accountOf_) return std::nullopt;
        return accountOf_(c.account);
    }

    static bool sendAll(int fd, const std::string& text) {
        return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    // A message of c: from the run's key, echoed back; from an account, relayed with its
    // nickname as sender: with "to" to that nickname's connections and once back to the sender,
    // otherwise to every keyed connection. False when c is to be closed.
    bool relay(Conn& c, const rapidjson::Document& msg) {
        const auto sender = nicknameOf(c);
        if (!sender) return sendAll(c.fd, wireOf(msg, c.sid));
        const bool addressed = msg.HasMember("to") && msg["to"].IsString();
        const std::string to = addressed ? msg["to"].GetString() : "";
        for (auto& other : conns_) {
            if (&other == &c || !other.keyed) continue;
            if (addressed && nicknameOf(other) != to) continue;
            sendAll(other.fd, wireOf(msg, c.sid, &*sender, false));  // a dead reader is closed on its own read
        }
        return sendAll(c.fd, wireOf(msg, c.sid, &*sender, true));
    }

    void run() {
        std::vector<pollfd> fds;
        while (true) {
            fds.clear();
            fds.push_back({wake_[0], POLLIN, 0});
            fds.push_back({listenFd_, POLLIN, 0});
            for (const auto& c : conns_) fds.push_back({c.fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            std::lock_guard<std::mutex> turn(connsMutex_);  // a turn's work, as busy() sees it
            if (fds[0].revents) {
                if (stopped_) return;
                char drain[64];
                [[maybe_unused]] ssize_t r = ::read(wake_[0], drain, sizeof drain);
                std::lock_guard<std::mutex> lock(recordMutex_);
                for (const auto& cmd : commands_) {
                    if (!cmd) {
                        for (auto& c : conns_) ::close(c.fd);
                        conns_.clear();
                    } else {
                        for (auto& c : conns_)
                            if (c.keyed || silent_) sendAll(c.fd, *cmd);
                    }
                }
                commands_.clear();
                dropDone_ = dropAsked_;
                dropped_.notify_all();
                continue;
            }
            std::vector<int> dead;
            for (std::size_t i = 2; i < fds.size(); ++i)
                if (fds[i].revents && !serve(conns_[i - 2])) dead.push_back(conns_[i - 2].fd);
            for (int fd : dead) {
                ::close(fd);
                conns_.erase(std::remove_if(conns_.begin(), conns_.end(), [fd](const Conn& c) { return c.fd == fd; }),
                             conns_.end());
            }
            if (fds[1].revents & POLLIN) accept();
        }
    }

    void accept() {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return;
        if (conns_.size() >= maxConnections_) {
            ::close(fd);
            return;
        }
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        timeval tv{2, 0};  // a client that does not read cannot hold the server
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        conns_.push_back(Conn{fd, false, {}, std::to_string(++lastSid_), {}});
        std::lock_guard<std::mutex> lock(recordMutex_);
        received_.emplace_back();
    }

    // Reads what arrived and answers; false when the connection is to be closed.
    bool serve(Conn& c) {
        char buf[16384];
        const ssize_t n = ::recv(c.fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n == 0) return false;
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        {
            std::lock_guard<std::mutex> lock(recordMutex_);
            const std::size_t index = std::stoul(c.sid) - 1;
            if (index < received_.size()) received_[index].append(buf, static_cast<std::size_t>(n));
        }
        if (silent_) return true;
        c.pending.append(buf, static_cast<std::size_t>(n));
        if (c.pending.size() > maxPending_) return false;
        if (!c.keyed) {
            // The key comes first, exactly as the login information gave it.
            const std::size_t have = std::min(c.pending.size(), key_.size());
            if (c.pending.compare(0, have, key_, 0, have) != 0) return false;
            if (have < key_.size()) return true;
            if (accountKeyLength_ > key_.size() && c.pending.size() > key_.size() && c.pending[key_.size()] == '-') {
                // an account's own key
                if (c.pending.size() < accountKeyLength_) return true;
                const std::string account = c.pending.substr(0, accountKeyLength_);
                if (!accountOf_ || !accountOf_(account)) return false;
                c.account = account;
                c.pending.erase(0, accountKeyLength_);
            } else {
                c.pending.erase(0, key_.size());
            }
            c.keyed = true;
            for (const auto& notice : notices_)
                if (::send(c.fd, notice.data(), notice.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(notice.size()))
                    return false;
        }
        while (true) {
            c.pending.erase(0, c.pending.find_first_not_of(" \t\r\n"));
            if (c.pending.empty()) return true;
            if (c.pending[0] == '{') {
                const std::size_t end = objectEnd(c.pending);
                if (end == std::string::npos) return true;
                const rapidjson::Document msg = requestObject(std::string_view(c.pending).substr(0, end));
                c.pending.erase(0, end);
                if (msg.HasMember("type") && msg.HasMember("body") && !relay(c, msg)) return false;
                continue;
            }
            const std::string probe = kProbe;
            if (c.pending[0] == '<') {
                const std::size_t have = std::min(c.pending.size(), probe.size());
                if (c.pending.compare(0, have, probe, 0, have) == 0) {
                    if (have < probe.size()) return true;
                    c.pending.erase(0, probe.size());  // the silence probe needs no answer
                    continue;
                }
            }
            // "00:" and an account's chat key re-keys the connection (answered by nothing).
            if (accountKeyLength_ && c.pending.compare(0, 3, "00:") == 0 && c.pending.size() > 3 &&
                c.pending[3] != '{' && c.pending[3] != '<') {
                if (c.pending.size() < 3 + accountKeyLength_) {
                    const std::string head = c.pending.substr(3);
                    if (key_.compare(0, std::min(head.size(), key_.size()), head, 0, std::min(head.size(), key_.size())) == 0)
                        return true;  // the rest of a key may follow
                } else {
                    const std::string account = c.pending.substr(3, accountKeyLength_);
                    if (accountOf_ && accountOf_(account)) {
                        c.account = account;
                        c.pending.erase(0, 3 + accountKeyLength_);
                        continue;
                    }
                }
            }
            // A raw command ("00:" and a value) runs up to the next message.
            const std::size_t next = c.pending.find_first_of("{<", 1);
            c.pending.erase(0, next);
        }
    }

    std::string key_;
    std::size_t maxConnections_;
    std::size_t maxPending_;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<bool> stopped_{false};
    std::thread thread_;
    std::vector<Conn> conns_;  // touched by the serving thread only, and by stop() after the join
    std::vector<std::string> notices_;
    AccountOf accountOf_;
    std::size_t accountKeyLength_ = 0;
    std::uint64_t lastSid_ = 0;
    bool silent_ = false;
    std::mutex connsMutex_;  // conns_ between the serving thread's turns and busy()
    std::size_t workId_ = 0;
    mutable std::mutex recordMutex_;  // received_ and the drop tickets
    std::condition_variable dropped_;
    std::vector<std::string> received_;
    std::vector<std::optional<std::string>> commands_;
    std::uint64_t dropAsked_ = 0, dropDone_ = 0;
};

// server/chat/notices.json (optional): {"notices":[{"type":0,"body":"SYSTEM04NOTIFY_ROLE"}, ...]},
// each notice as the chat server writes it, sid "0".
std::vector<std::string> loadChatNotices(const fs::path& file, const LocalServer::Options& o) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    auto doc = parseJson(readFile(file, o.maxFileBytes), file);
    if (!doc.IsObject() || !doc.HasMember("notices") || !doc["notices"].IsArray())
        fail(file.string() + ": the notices are a JSON object with a \"notices\" list");
    std::vector<std::string> out;
    for (const auto& n : doc["notices"].GetArray()) {
        if (!n.IsObject() || !n.HasMember("type") || !n["type"].IsInt() || !n.HasMember("body") || !n["body"].IsString())
            fail(file.string() + ": every notice has a whole-number \"type\" and a text \"body\"");
        out.push_back(wireOf(n, "0"));
    }
    return out;
}

}  // namespace

// ---- LocalServer ----

struct LocalServer::Impl {
    Options options;
    std::string chatKey;
    std::string staticVersion;
    std::size_t tables = 0;
    std::size_t replies = 0;
    std::unique_ptr<ContentServer> content;
    std::unique_ptr<HttpTestServer> platform;
    std::unique_ptr<GameService> game;  // before chat: the chat server reads its accounts
    std::unique_ptr<ChatEcho> chat;

    explicit Impl(Options o) : options(std::move(o)) {
        const fs::path root = options.contentDir;
        std::error_code ec;
        if (!fs::is_directory(root, ec)) fail("missing content folder " + root.string());

        // Everything is read and checked before anything listens.
        Tables t = loadTables(root / "static", options);
        auto replyDocs = loadReplies(root / "server" / "replies", options);
        AccountsSeed accounts = loadAccounts(root / "server" / "accounts.json", options);
        auto regionals = parseJson(readFile(root / "server" / "regionals.json", options.maxFileBytes),
                                   root / "server" / "regionals.json");
        if (!regionals.IsObject()) fail((root / "server" / "regionals.json").string() + ": the region list is a JSON object");
        const fs::path verFile = root / "server" / "staticver.txt";
        staticVersion = fs::exists(verFile, ec) ? trim(readFile(verFile, 4096)) : "";
        if (staticVersion.empty())
            staticVersion = hex32(static_cast<std::uint32_t>(
                crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(t.archive.data()),
                      static_cast<uInt>(t.archive.size()))));
        chatKey = options.chatKey.empty() ? randomKey() : options.chatKey;

        ContentServer::Options co;
        co.maxConnections = options.maxConnections;
        content = std::make_unique<ContentServer>(root, co);
        HttpTestServer::Options po;
        po.maxConnections = options.maxConnections;
        po.maxBodyBytes = options.maxBodyBytes;
        platform = std::make_unique<HttpTestServer>(po);
        game = std::make_unique<GameService>(options.maxConnections, options.maxBodyBytes, options.wallClockMs,
                                             options.replyDelayMs);
        game->accounts().setChatKey(chatKey);
        Accounts* book = &game->accounts();
        chat = std::make_unique<ChatEcho>(chatKey, options.maxChatConnections, options.maxChatPendingBytes,
                                          loadChatNotices(root / "server" / "chat" / "notices.json", options),
                                          [book](const std::string& key) { return book->nicknameOfChatKey(key); },
                                          game->accounts().accountChatKeyLength(), options.chatSilent);

        Placeholders ph;
        ph.texts = {{"${content}", content->baseUrl()},
                    {"${platform}", platform->baseUrl()},
                    {"${game}", url(game->port())},
                    {"${chatHost}", "127.0.0.1"},
                    {"${chatKey}", chatKey}};
        ph.chatPort = std::to_string(chat->port());

        platform->setDefault("/site/regionals", HttpReply::json(ph.render(regionals)));
        platform->setFallback(HttpReply::text("not a platform path", 404));
        servePlatformPages();

        GameContent gc;
        gc.version = staticVersion;
        gc.archive = std::move(t.archive);
        gc.tables = std::move(t.json);
        // One reply or a sequence's, each rendered on its own.
        const auto texts = [&](const rapidjson::Value& answer) {
            std::vector<std::string> out;
            const auto render = [&](const rapidjson::Value& r) {
                rapidjson::Document one;
                one.CopyFrom(r, one.GetAllocator());
                out.push_back(ph.render(one));
            };
            if (answer.HasMember("sequence")) {
                for (const auto& r : answer["sequence"].GetArray()) render(r);
            } else {
                render(answer);
            }
            return out;
        };
        const std::function<GameContent::Script(const rapidjson::Value&)> scriptOf = [&](const rapidjson::Value& answer) {
            GameContent::Script script;
            if (answer.HasMember("byParameter")) {
                script.parameter = answer["byParameter"].GetString();
                for (const auto& r : answer["replies"].GetObject()) script.byValue.emplace_back(r.name.GetString(), scriptOf(r.value));
            } else {
                script.texts = texts(answer);
            }
            return script;
        };
        for (auto& [action, doc] : replyDocs) gc.replies.emplace(action, scriptOf(doc));
        gc.accounts = std::move(accounts);
        tables = gc.tables.size();
        replies = gc.replies.size();
        game->start(std::move(gc));
    }

    static std::string url(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    static std::string page(const std::string& title) {
        return "<html><head><title>" + title + "</title></head><body>" + title + "</body></html>";
    }

    // The publisher's web pages: the signed login (its end the return address with a session
    // id of the passkey's account), the account pages and their ends.
    void servePlatformPages() {
        const std::string base = platform->baseUrl();
        platform->setResponder("/login", [this, base](const RecordedRequest& r) {
            const std::string time = r.param("time"), device = r.param("deviceID");
            const bool digits = !time.empty() && time.size() <= 20 &&
                                std::all_of(time.begin(), time.end(), [](char c) { return c >= '0' && c <= '9'; });
            const bool valid = !options.loginSignKey.empty() && r.param("token") == "W_Y_B" && digits &&
                               !device.empty() && !r.param("os").empty() &&
                               r.param("sign") == rt::md5Hex(device + time + options.loginSignKey);
            if (!valid) return HttpReply::text(page("Login refused: the request is not signed"), 403);
            const std::string sid = game->accounts().newSession(options.passkey);
            if (sid.empty()) return HttpReply::text(page("Login refused: no more sessions"), 503);
            signedLogins.fetch_add(1);
            return HttpReply::redirect(base + "W_Y_B?sid=" + sid);
        });
        for (const auto& [path, title] : std::vector<std::pair<std::string, std::string>>{
                 {"/W_Y_B", "Signed in"},
                 {"/account/password", "Password"},
                 {"/account/email/done", "E-mail bound"},
                 {"/account/service", "Customer service"}})
            platform->setDefault(path, HttpReply::text(page(title)));
        platform->setDefault("/account/email", HttpReply::redirect(base + "account/email/done?emailapp=player%40example.org"));
        servePaymentPages(base);
        serveChannelServices();
    }

    // The channel SDKs' services of the publisher: the Facebook login endpoint (fbURL of the
    // region list's servers) and the Mobage payment web service.
    void serveChannelServices() {
        platform->setResponder("/fb/login", [this](const RecordedRequest& r) {
            if (r.param("id") != kFacebookId) return HttpReply::json(R"({"error": "unknown facebook id"})", 403);
            const std::string sid = game->accounts().newSession(options.passkey);
            if (sid.empty()) return HttpReply::json(R"({"error": "no more sessions"})", 503);
            return HttpReply::json("{\"sid\": \"" + sid + "\"}");
        });
        const std::string mobage = "/mobiles/mobage/android/wyb/";
        auto record = [this](const RecordedRequest& r) {
            std::lock_guard lock(mobageMu);
            mobageRequests.push_back(r.path.substr(r.path.rfind('/') + 1) + (r.query.empty() ? "" : "?" + r.query));
        };
        platform->setResponder(mobage + "gettemptoken.ashx", [this, record](const RecordedRequest& r) {
            record(r);
            return HttpReply::text("TT-" + std::to_string(++mobageTokens));
        });
        platform->setResponder(mobage + "getsid.ashx", [this, record](const RecordedRequest& r) {
            record(r);
            if (r.param("temptoken").empty() || r.param("oauthverifier").empty()) return HttpReply::text("no token");
            return HttpReply::text("SS-" + std::to_string(++mobageSessions));
        });
        platform->setResponder(mobage + "closetrans.ashx", [this, record](const RecordedRequest& r) {
            record(r);
            if (r.param("transid").empty() || r.param("sessionid").empty() || r.param("sid").empty())
                return HttpReply::text("missing transid, sessionid or sid");
            std::lock_guard lock(mobageMu);
            if (mobageCloseAnswers.empty()) return HttpReply::text("OK");
            std::string answer = mobageCloseAnswers.front();
            mobageCloseAnswers.erase(mobageCloseAnswers.begin());
            return answer == "500" ? HttpReply::error(500) : HttpReply::text(answer);
        });
    }
    static constexpr const char* kFacebookId = "100001234567890";
    std::mutex mobageMu;
    std::vector<std::string> mobageRequests;
    std::vector<std::string> mobageCloseAnswers;
    std::atomic<int> mobageTokens{0}, mobageSessions{0};

    // The web payment page: a request with its return marker ("merchanturl") ends on
    // "<platform>pay/done?back=<marker>&gold=<gold>"; the MM exchange service answers "true"
    // for a report that names its order, trade and pay code, else "false".
    void servePaymentPages(const std::string& base) {
        platform->setResponder("/pay", [base](const RecordedRequest& r) {
            const std::string back = r.param("merchanturl");
            if (back.empty()) return HttpReply::text(page("Payment refused: no return address"), 400);
            return HttpReply::redirect(base + "pay/done?back=" + httplib::detail::encode_query_param(back) +
                                       "&gold=" + httplib::detail::encode_query_param(r.param("gold")));
        });
        platform->setDefault("/pay/done", HttpReply::text(page("Payment done")));
        platform->setResponder("/mm/wyb/exchange.ashx", [](const RecordedRequest& r) {
            const bool named = !r.param("orderid").empty() && !r.param("tradeid").empty() && !r.param("paycode").empty();
            return HttpReply::text(named ? "true" : "false");
        });
    }
    std::atomic<std::size_t> signedLogins{0};

    void stop() {
        if (game) game->stop();
        if (chat) chat->stop();
        if (platform) platform->stop();
        if (content) content->stop();
    }
};

LocalServer::LocalServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

LocalServer::~LocalServer() { stop(); }

void LocalServer::stop() { impl_->stop(); }

int LocalServer::contentPort() const { return impl_->content->port(); }

std::vector<std::string> LocalServer::mobageRequests() const {
    std::lock_guard lock(impl_->mobageMu);
    return impl_->mobageRequests;
}

void LocalServer::scriptMobageClose(std::vector<std::string> answers) {
    std::lock_guard lock(impl_->mobageMu);
    impl_->mobageCloseAnswers = std::move(answers);
}
int LocalServer::platformPort() const { return impl_->platform->port(); }
std::size_t LocalServer::signedLogins() const { return impl_->signedLogins.load(); }
int LocalServer::gamePort() const { return impl_->game->port(); }
std::vector<std::string> LocalServer::gameActions() const { return impl_->game->actions(); }
int LocalServer::chatPort() const { return impl_->chat->port(); }
std::string LocalServer::contentUrl() const { return impl_->content->baseUrl(); }
std::vector<std::string> LocalServer::contentRequests() const { return impl_->content->requestedPaths(); }
ContentServer& LocalServer::content() { return *impl_->content; }
std::string LocalServer::platformUrl() const { return impl_->platform->baseUrl(); }
std::string LocalServer::gameUrl() const { return Impl::url(gamePort()); }
const std::string& LocalServer::chatKey() const { return impl_->chatKey; }
std::size_t LocalServer::chatConnections() const { return impl_->chat->connections(); }
std::vector<std::string> LocalServer::chatReceived() const { return impl_->chat->received(); }
void LocalServer::dropChatConnections() { impl_->chat->dropAll(); }
void LocalServer::sendChatRaw(const std::string& bytes) { impl_->chat->sendRaw(bytes); }
const std::string& LocalServer::staticVersion() const { return impl_->staticVersion; }
std::size_t LocalServer::tableCount() const { return impl_->tables; }
std::size_t LocalServer::replyCount() const { return impl_->replies; }

std::string LocalServer::portLines() const {
    return "content " + contentUrl() + "\n" + "platform " + platformUrl() + "\n" + "game " + gameUrl() + "\n" +
           "chat 127.0.0.1:" + std::to_string(chatPort()) + "\n";
}

}  // namespace testsupport

namespace testsupport {

std::vector<std::vector<std::pair<std::string, std::string>>> LocalServer::regionQueries() const {
    std::vector<std::vector<std::pair<std::string, std::string>>> out;
    for (const RecordedRequest& r : impl_->platform->requests()) {
        if (r.path != "/site/regionals") continue;
        std::vector<std::pair<std::string, std::string>> pairs;
        std::size_t at = 0;
        while (at <= r.query.size() && !r.query.empty()) {
            std::size_t end = r.query.find('&', at);
            if (end == std::string::npos) end = r.query.size();
            const std::string part = r.query.substr(at, end - at);
            const std::size_t eq = part.find('=');
            if (!part.empty())
                pairs.emplace_back(httplib::detail::decode_url(part.substr(0, eq), true),
                                   eq == std::string::npos ? "" : httplib::detail::decode_url(part.substr(eq + 1), true));
            at = end + 1;
        }
        out.push_back(std::move(pairs));
    }
    return out;
}

}  // namespace testsupport
