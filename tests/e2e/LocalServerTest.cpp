// The bundled local servers: the repository's content as the client will fetch it, the game
// server's routes and scripted replies, the chat echo, bad content, and shutdown.
#include <gtest/gtest.h>

#include "rt/Clock.h"
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <pugixml.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/utils/zip/ZipReader.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/JSON.h"
#include "rt/XML.h"
#include "rt/MD5.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LocalServer;
using testsupport::bundledContent;


// Reads in binary so that bodies can be compared byte for byte. A file that cannot be opened gives
// an empty string and no error, which is why the start-up test asserts that the file exists before
// it compares.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Makes the folders on the way and replaces a file that is already there. The stream is a
// temporary, so the file is flushed and closed when the statement ends, before a server is started
// on it.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Takes line ends and spaces off the end alone; leading space stays, and so do tabs.
std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

// A text that does not parse gives a null document and not an exception, so tests check IsObject()
// before they index into a reply they are unsure of.
rapidjson::Document json(const std::string& text) {
    rapidjson::Document d;
    d.Parse(text.data(), text.size());
    return d;
}

// The compact JSON text of a value. Strings keep their quotes, so a test can tell the number 7
// from the string "7".
std::string serialize(const rapidjson::Value& v) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    v.Accept(w);
    return std::string(buf.GetString(), buf.GetSize());
}

// The defaults stand for no HTTP answer at all: the status -1 equals no real status, so a refused
// or timed-out request fails a status check instead of passing for an empty reply.
struct Reply {
    int status = -1;
    std::string body;
};

// Opens a connection of its own for the call and gives up after ten seconds without data, so a
// server that hangs fails the test and does not stall it.
Reply get(int port, const std::string& path) {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(10, 0);
    auto r = c.Get(path);
    return r ? Reply{r->status, r->body} : Reply{};
}

// The bodies are mostly JSON, yet they go out under the form content type. The HTTP library bounds
// such bodies more tightly, so the test of a very deep request makes its own client.
Reply post(int port, const std::string& path, const std::string& body) {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(10, 0);
    auto r = c.Post(path, body, "application/x-www-form-urlencoded");
    return r ? Reply{r->status, r->body} : Reply{};
}

// A plain TCP client for the chat server.
class ChatClient {
public:
    // A failed connect is recorded and not thrown; tests that depend on the connection ask
    // connected(). Address and port go into the structure in network byte order.
    explicit ChatClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~ChatClient() { ::close(fd_); }
    bool connected() const { return connected_; }
    // MSG_NOSIGNAL keeps a write to a connection the server has closed from ending the whole test
    // program with SIGPIPE. The result is ignored, because the tests judge by what comes back.
    void send(const std::string& s) { ::send(fd_, s.data(), s.size(), MSG_NOSIGNAL); }
    // Reads until `want` bytes have arrived, the peer closes, or 5 s pass without data.
    std::string read(std::size_t want) {
        std::string got;
        // `want` is a lower bound: one receive takes up to 4096 bytes, so a message that came
        // along early is returned too. Tests ask for the exact length they expect, and surplus
        // bytes then make the comparison fail.
        while (got.size() < want) {
            pollfd p{fd_, POLLIN, 0};
            // Silence for five seconds ends the read without marking the connection closed, so
            // closedByPeer() can tell a quiet server from one that hung up.
            if (::poll(&p, 1, 5000) <= 0) break;
            char buf[4096];
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            // An orderly close (0) and an error such as a reset (-1) both count as closed, since a
            // server dropping a client with unread input may cause either.
            if (n <= 0) {
                closedByPeer_ = true;
                break;
            }
            got.append(buf, static_cast<std::size_t>(n));
        }
        return got;
    }
    bool closedByPeer() {
        // Reads on and throws away up to a mebibyte while waiting for the close, so whatever a
        // test still wants from the connection has to be read first. A server that stays connected
        // and silent makes this take five seconds and return false.
        if (!closedByPeer_) read(1u << 20);
        return closedByPeer_;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    bool closedByPeer_ = false;
};

// Tries one connection to the port and takes a failure of connect as refusal. It closes its socket
// either way, so the probe leaves nothing open.
bool refuses(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool refused = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0;
    ::close(fd);
    return refused;
}

// A content folder of its own for one test, removed afterwards.
class TempContent {
public:
    // Writes about the least a server starts with: tables and a region list. Taking away the list,
    // or both tables, makes the start fail, as the test of unservable content shows. Tests add
    // replies, accounts or notices on top.
    TempContent() {
        std::string tmpl = (fs::temp_directory_path() / "localserver-XXXXXX").string();
        // mkdtemp replaces the X's in the string it is given, hence the writable data(). It
        // creates a new folder under a unique name, so tests running side by side do not share
        // content.
        dir_ = ::mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::path();
        write("static/ships.json", R"([{"ship_id":1,"title":"Sloop"}])");
        write("static/items.json", R"({"props":[]})");
        write("server/regionals.json", R"({"areas":[{"serviceList":[{"serverURL":"${game}"}]}]})");
    }
    ~TempContent() {
        // The overload with an error code does not throw, which matters in a destructor. Tests
        // declare the content before the server using it, so the server is gone by the time the
        // folder is removed.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void write(const std::string& rel, const std::string& text) const { writeFile(dir_ / rel, text); }
    void remove(const std::string& rel) const { fs::remove(dir_ / rel); }
    const fs::path& dir() const { return dir_; }
    // Leaves the other options at their defaults and returns a copy, which a test changes before
    // starting its server.
    LocalServer::Options options() const {
        LocalServer::Options o;
        o.contentDir = dir_;
        return o;
    }

private:
    fs::path dir_;
};

// Content whose reply file `rel` holds `text` fails the servers' start, naming the file.
void expectReplyRefused(const std::string& rel, const char* text) {
    TempContent b;
    // Written after the default files, so apart from this one file the content is able to start a
    // server and the refusal can be put down to it.
    b.write(rel, text);
    try {
        LocalServer failed(b.options());
        // Reached if the constructor returned. The failure is recorded without throwing, and the
        // server is then stopped as the scope ends.
        ADD_FAILURE() << text << " started";
    } catch (const std::runtime_error& e) {
        // The bare file name is looked for, so the message is free to give a full or a relative
        // path.
        EXPECT_NE(std::string(e.what()).find(fs::path(rel).filename().string()), std::string::npos) << e.what();
    }
}

// The documents the client's layout loader asks for, in its order.
const std::vector<std::string> kLayoutDocuments = {
    "UIConfig", "Component", "MainUI",  "GameUI",      "MainCity",   "MainHarbor", "Discover", "Navigate",
    "Shipyard", "Fleet",     "Exchange", "World",      "Story",      "Skills",     "Partners", "Inn",
    "AutoTrade", "Fight",    "Task",     "Guild",      "Information", "CreateRole", "Item",    "Arena",
    "Church",   "Guide",     "Governor", "Feature",    "Achievement", "Uncharted", "Assistent", "Version",
    "Corsair",  "Corps",     "War",      "Chat",       "Kuafu"};

// The tables the static data reads, by archive entry.
const std::vector<std::string> kTables = {
    "story", "partners", "ships", "commodities", "skills", "tasks", "profession", "items", "miracles", "formations",
    "harbors", "category", "nicknames", "peerages", "guild_skills", "storyshows", "boss", "guild_honors", "dicts",
    "vip", "priest", "bargirl_favors", "uncharted", "notoriety", "corsair", "corps", "cd", "targets", "spirit"};

// Runs its tests against the repository's own content with one server for the whole suite. What
// one test changes in the server is still there for the next, so these tests must not count on a
// fresh one.
class BundledContent : public ::testing::Test {
protected:
    // Called once before the suite's first test. The server is a plain pointer because it has to
    // outlive the fixture objects, which GoogleTest makes anew for each test.
    static void SetUpTestSuite() {
        LocalServer::Options o;
        o.contentDir = bundledContent();
        server_ = new LocalServer(o);
    }
    static void TearDownTestSuite() {
        // Stops the services before the program goes on to other suites; clearing the pointer
        // keeps a later use from reaching the deleted server.
        delete server_;
        server_ = nullptr;
    }
    static fs::path content() { return bundledContent(); }
    static LocalServer* server_;
};
LocalServer* BundledContent::server_ = nullptr;

// Compares what comes over HTTP with the file on disk, for the start-up files and the layout
// documents.
TEST_F(BundledContent, ServesTheStartUpFilesAsStored) {
    std::vector<std::string> files = {"asfuid", "asconfig", "Version.xml", "assets/xml/ResConfig.xml",
                                      "assets/language/en/xml/Language.xml",
                                      "assets/language/zh_cn/xml/Language.xml"};
    for (const auto& d : kLayoutDocuments) files.push_back("assets/xml/UIConfigs/" + d + ".xml");
    for (const auto& f : files) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(fs::is_regular_file(content() / f));
        const Reply r = get(server_->contentPort(), "/" + f + "?version=1_7");  // the query is ignored
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, readFile(content() / f));
        // A body equal to the file may still be XML the client cannot read, so it also goes
        // through the runtime's parser. The two files without an extension are compared alone.
        if (f.ends_with(".xml")) {
            EXPECT_NO_THROW(rt::XML::parseUtf8(r.body));
        }
    }
    EXPECT_EQ(get(server_->contentPort(), "/missing.xml").status, 404);
    // A path that climbs out of the content folder gets the same answer as an unknown file.
    EXPECT_EQ(get(server_->contentPort(), "/../CMakeLists.txt").status, 404);
}

TEST_F(BundledContent, StartUpFilesHoldWhatTheClientReads) {
    // Trimmed because an editor may leave a line end after the id, which is no part of it.
    EXPECT_EQ(trimmed(readFile(content() / "asfuid")), "test");

    const auto config = json(readFile(content() / "asconfig"));
    ASSERT_TRUE(config.IsObject());
    ASSERT_TRUE(config.HasMember("config") && config["config"].IsObject());
    for (const char* key : {"service_url", "config_type", "debug", "is_pay", "net_ing_time", "net_fail_time"})
        EXPECT_TRUE(config["config"].HasMember(key)) << key;
    // A debug build shows the developer's ids to the player (a harbour tip's "Lisbon(1)"); a
    // test that needs one asks for a debug run.
    EXPECT_TRUE(config["config"]["debug"].IsFalse()) << "the shipped configuration is no debug build";

    for (const char* lang : {"en", "zh_cn"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((content() / "assets/language" / lang / "xml/Language.xml").c_str())) << lang;
        std::set<std::string> ids;
        for (auto item : doc.document_element().children("item")) {
            // insert() reports false for an id already in the set, which catches a repeat that a
            // lookup by id would hide.
            EXPECT_TRUE(ids.insert(item.attribute("id").value()).second) << lang << " repeats " << item.attribute("id").value();
            EXPECT_FALSE(std::string(item.text().get()).empty()) << lang << " " << item.attribute("id").value();
        }
        // These ids must be there in both languages, so a translation that drops one fails here.
        for (const char* id : {"010101", "010105", "010110", "010116", "010117", "0101171", "0101172"})
            EXPECT_TRUE(ids.count(id)) << lang << " lacks " << id;
    }

    pugi::xml_document res;
    ASSERT_TRUE(res.load_file((content() / "assets/xml/ResConfig.xml").c_str()));
    for (const char* id : {"ui", "mainUI", "mainUI1", "LanguageImage", "LanguageFont", "gameUIView", "gameMain",
                           "gameUI", "appView"})
        EXPECT_TRUE(res.document_element().child(id).attribute("url")) << id;

    pugi::xml_document component;
    ASSERT_TRUE(component.load_file((content() / "assets/xml/UIConfigs/Component.xml").c_str()));
    for (auto c : component.document_element().children("component")) {
        SCOPED_TRACE(c.attribute("id").value());
        // The style attribute holds JSON inside XML. The XML parser accepts a broken one, so it
        // needs this parse of its own.
        EXPECT_NO_THROW(rt::JSON::parse(std::string_view(c.attribute("style").value())));
    }

    // The file check compares these sizes with what it downloads.
    pugi::xml_document version;
    ASSERT_TRUE(version.load_file((content() / "Version.xml").c_str()));
    // Counted so that a list with no items, which would run no check at all, does not pass.
    int items = 0;
    for (auto item : version.document_element().children("item")) {
        ++items;
        const fs::path file = content() / item.attribute("url").value();
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        // Compared as text, so the attribute must be the plain decimal byte count. Editing a
        // listed file without updating its size here fails this test.
        EXPECT_EQ(std::to_string(fs::file_size(file)), item.attribute("size").value()) << file;
        EXPECT_FALSE(std::string(item.attribute("rev").value()).empty());
    }
    EXPECT_GT(items, 0);
}

// Checks the archive against the folder it is made from, both in the number of entries and table
// by table.
TEST_F(BundledContent, StaticDataIsOneZipEntryPerTable) {
    const Reply r = get(server_->gamePort(), "/static/data.gz?version=1");
    ASSERT_EQ(r.status, 200);
    EXPECT_GE(r.body.size(), 1000u);  // the client rejects shorter archives
    // Opens the archive with the client's own reader, so the test covers the form the client can
    // unpack and not merely a valid zip.
    auto zip = rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(r.body));
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(content() / "static"))
        if (e.path().extension() == ".json") ++files;
    // The count of .json files has to agree with the archive and with the server's own count, so
    // neither a table left out nor an extra entry goes unnoticed.
    EXPECT_EQ(zip->names()->length(), files);
    EXPECT_EQ(server_->tableCount(), files);
    for (const auto& t : kTables) {
        SCOPED_TRACE(t);
        const std::string stored = readFile(content() / "static" / (t + ".json"));
        // The entry's name ends in .gz, but what the reader returns for it is the plain JSON text
        // of the table.
        auto bytes = zip->getFile(rt::String::fromUtf8(t + ".gz"));
        ASSERT_TRUE(bytes);
        EXPECT_EQ(std::string(bytes->view()), stored);
        EXPECT_NO_THROW(rt::JSON::parse(std::string_view(stored)));
        // The per-table form: the service URL ends in "/" and the table path begins with one.
        EXPECT_EQ(get(server_->gamePort(), "//static/" + t + ".gz").body, stored);
    }
}

TEST_F(BundledContent, StaticVersionAndServerTime) {
    const Reply ver = get(server_->gamePort(), "/staticver?version=1712000000000");
    EXPECT_EQ(ver.status, 200);
    // The version file's line end must not reach the client, so the expected text is trimmed.
    EXPECT_EQ(ver.body, trimmed(readFile(content() / "server/staticver.txt")));
    EXPECT_EQ(ver.body, server_->staticVersion());

    const Reply time = post(server_->gamePort(), "/login/time?1234", R"({"passkey":"p"})");
    ASSERT_EQ(time.status, 200);
    const auto t = json(time.body);
    ASSERT_TRUE(t.IsObject()) << time.body;
    ASSERT_TRUE(t.HasMember("time") && t["time"].IsNumber()) << time.body;
    // The time in seconds would be about 1.7e9 and fall far below this bound, so a reply in the
    // wrong unit fails.
    EXPECT_GT(t["time"].GetDouble(), 1.6e12);  // milliseconds since 1970, not seconds
    EXPECT_FALSE(t.HasMember("error"));
}

TEST_F(BundledContent, RegionListPointsAtTheLocalServers) {
    const Reply r = get(server_->platformPort(), "/site/regionals?tmp=1&deviceID=d&fuid=test&language=en");
    ASSERT_EQ(r.status, 200);
    // Searching for the opening characters finds a placeholder of whatever name that was not
    // replaced.
    EXPECT_EQ(r.body.find("${"), std::string::npos) << r.body;
    const auto d = json(r.body);
    ASSERT_TRUE(d.IsObject());
    ASSERT_TRUE(d["areas"].IsArray() && !d["areas"].Empty());
    ASSERT_TRUE(d["recommendList"].IsArray() && !d["recommendList"].Empty());
    const auto& server = d["areas"][0]["serviceList"][0];
    // The addresses include the ports this server is running on, so the fixed content must have
    // been filled in while running.
    EXPECT_EQ(std::string(server["serverURL"].GetString()), server_->gameUrl());
    EXPECT_EQ(std::string(server["serverCDN"].GetString()), server_->contentUrl());
}

TEST(LocalServerGame, RoutesAndScriptedReplies) {
    TempContent c;
    // The placeholder is the whole JSON text here, so the reply carries a number; the timezone
    // beside it must come through unchanged.
    c.write("server/replies/login/time.json", R"({"time":"${now}","timezone":8})");
    c.write("server/replies/role/get.json",
            R"({"result":{},"chat_host":"${chatHost}","chat_port":"${chatPort}","chatkey":"${chatKey}",)"
            R"("note":"at ${game} and ${now}","list":[{"url":"${content}a.png"}]})");
    c.write("server/staticver.txt", "  v42\n");
    auto o = c.options();
    o.chatKey = "k-1";
    // Low enough that the 2048-byte body near the end of this test is refused, while the short
    // bodies before it pass.
    o.maxBodyBytes = 1024;
    LocalServer s(o);
    // Counts time.json and get.json. The region list and the version file also lie under server/,
    // but not under replies/.
    EXPECT_EQ(s.replyCount(), 2u);
    // The file holds spaces before and a line end after the version, and both are gone.
    EXPECT_EQ(s.staticVersion(), "v42");

    const auto info = json(post(s.gamePort(), "/role/get?5", "{}").body);
    ASSERT_TRUE(info.IsObject());
    EXPECT_STREQ(info["chat_host"].GetString(), "127.0.0.1");
    // The file has "${chatPort}" in quotes, yet the client gets a JSON integer: a text that is
    // nothing but this placeholder loses its quotes.
    ASSERT_TRUE(info["chat_port"].IsInt());
    EXPECT_EQ(info["chat_port"].GetInt(), s.chatPort());
    EXPECT_STREQ(info["chatkey"].GetString(), "k-1");
    EXPECT_EQ(std::string(info["note"].GetString()), "at " + s.gameUrl() + " and ${now}");  // only a whole text is a time
    // Placeholders for addresses are also replaced inside a longer text and at depth, here in an
    // object within a list.
    EXPECT_EQ(std::string(info["list"][0]["url"].GetString()), s.contentUrl() + "a.png");

    const auto time = json(post(s.gamePort(), "/login/time?5", "{}").body);
    ASSERT_TRUE(time["time"].IsNumber());
    EXPECT_EQ(time["timezone"].GetInt(), 8);

    struct Case {
        const char* path;
        int status;
        const char* bodyHas;
    };
    // The first two rows ask the same thing and check two pieces of one body, the error's type and
    // the action's name. An action without a script is still answered with 200, while a path that
    // is not an area and an action in lower case gets 404, as do one segment and three. An empty
    // bodyHas is found in every body, so the 404 rows test the status alone.
    const Case cases[] = {
        {"/guilds/get_info?7", 200, "ERROR_NO_SCRIPTED_REPLY"},
        {"/guilds/get_info?7", 200, "guilds/get_info"},
        {"/staticver", 200, "v42"},
        {"/static/ships.gz", 200, "Sloop"},
        {"/static/nothing.gz", 404, ""},
        {"/static/../server/regionals.json", 404, ""},
        {"/login/../../asfuid", 404, ""},
        {"/Login/Time", 404, ""},
        {"/login", 404, ""},
        {"/a/b/c", 404, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.path);
        const Reply r = post(s.gamePort(), k.path, "{}");
        EXPECT_EQ(r.status, k.status);
        EXPECT_NE(r.body.find(k.bodyHas), std::string::npos) << r.body;
    }
    const auto unknown = json(post(s.gamePort(), "/guilds/get_info", "{}").body);
    // The client tells failure from success by the error object, so the reply has one and no
    // result beside it.
    ASSERT_TRUE(unknown.IsObject() && unknown["error"].IsObject());
    EXPECT_TRUE(unknown["error"]["message"].IsString());
    EXPECT_FALSE(unknown.HasMember("result"));

    // The body is over the limit of 1024 set above and is refused with 413; the next request shows
    // that the refusal did not harm the server.
    EXPECT_EQ(post(s.gamePort(), "/login/time", std::string(2048, 'x')).status, 413);
    EXPECT_EQ(post(s.gamePort(), "/login/time", "{}").status, 200);  // still serving
}

TEST(LocalServerGame, ScriptedRepliesEchoRequestParameters) {
    struct Case {
        const char* reply;
        const char* body;
        const char* echoed;
    };
    // A number, true or an object is echoed as its JSON text, so 3 and true give "3|true", and
    // quotes inside are escaped again to keep the reply valid. An absent or null parameter and a
    // body that is not JSON give an empty text. A placeholder without its closing brace, or with
    // an empty name or one with a space, stays as written.
    const Case cases[] = {
        {R"({"n":"${param:nickname}"})", R"({"nickname":"Mary Read"})", R"({"n":"Mary Read"})"},
        {R"({"n":"${param:nickname}"})", R"({"nickname":"a\"b\\c"})", R"({"n":"a\"b\\c"})"},
        {R"({"n":"${param:nickname}"})", R"({"nickname":"</a>\n\u00e9"})", R"({"n":"</a>\né"})"},
        {R"({"n":"${param:nickname}"})", R"({})", R"({"n":""})"},
        {R"({"n":"${param:nickname}"})", R"({"nickname":null})", R"({"n":""})"},
        {R"({"n":"${param:nickname}"})", "not json", R"({"n":""})"},
        {R"({"n":"${param:n}|${param:on}"})", R"({"n":3,"on":true})", R"({"n":"3|true"})"},
        {R"({"n":"${param:o}"})", R"({"o":{"k":[1,"x"]}})", R"({"n":"{\"k\":[1,\"x\"]}"})"},
        // What a value brings in is not replaced again.
        {R"({"n":"${param:a}"})", R"({"a":"${param:b}","b":"no"})", R"({"n":"${param:b}"})"},
        {R"({"n":"${param:a"})", R"({"a":"x"})", R"({"n":"${param:a"})"},
        {R"({"n":"${param:}${param:a b}"})", R"({"":"x","a b":"y"})", R"({"n":"${param:}${param:a b}"})"},
        {R"({"n":"plain"})", R"({"a":"x"})", R"({"n":"plain"})"},
    };
    // Calls the replacement directly and compares exact text, since parsing the reply first would
    // hide how characters were escaped.
    for (const Case& k : cases) EXPECT_EQ(testsupport::echoParams(k.reply, k.body), k.echoed) << k.reply << " " << k.body;

    TempContent c;
    c.write("server/replies/role/change_nickname.json", R"({"role":{"nickname":"${param:nickname}"}})");
    // The same replacement once more through a real request, where the quoted nickname has to
    // survive being written as JSON and parsed back.
    LocalServer s(c.options());
    const auto reply = json(post(s.gamePort(), "/role/change_nickname?9", R"({"nickname":"Anne \"B\""})").body);
    ASSERT_TRUE(reply.IsObject());
    EXPECT_STREQ(reply["role"]["nickname"].GetString(), "Anne \"B\"");
}

// "${nowSeconds+N}": whole seconds at the reply plus N, as a whole JSON text only, on the
// clock the server is given (here a manual one); a malformed N is left as written.
TEST(LocalServerGame, RepliesCarryTheSecondsFromNow) {
    rt::ManualClock manual;
    // Sets the wall clock to 2500 ms past its base, half a second off a whole one, so rounding up
    // or down gives different results.
    manual.set(2500);
    TempContent c;
    c.write("server/replies/world/games.json",
            R"({"a":"${nowSeconds+0}","b":"${nowSeconds+3600}","c":"${nowSeconds+x}","d":"${nowSeconds+}",)"
            R"("e":"ends ${nowSeconds+5}","f":"${nowSeconds-5}","out":"${now}"})");
    auto o = c.options();
    // The function refers to the local clock, so the clock is declared before the server and
    // outlives it.
    o.wallClockMs = [&manual] { return manual.wallNow(); };
    LocalServer s(o);
    const auto reply = json(post(s.gamePort(), "/world/games?1", "{}").body);
    ASSERT_TRUE(reply.IsObject());
    // 2500 ms count as two whole seconds and the remaining half is dropped. "a" must equal this
    // number and "b" exceed it by 3600.
    const auto seconds = static_cast<std::int64_t>(rt::ManualClock::kDefaultWallBase / 1000) + 2;
    ASSERT_TRUE(reply["a"].IsInt64() && reply["b"].IsInt64());
    EXPECT_EQ(reply["a"].GetInt64(), seconds);
    EXPECT_EQ(reply["b"].GetInt64(), seconds + 3600);
    EXPECT_STREQ(reply["c"].GetString(), "${nowSeconds+x}");
    EXPECT_STREQ(reply["d"].GetString(), "${nowSeconds+}");
    // Inside a longer text the placeholder stays as it is, because a number can only take the
    // place of a whole JSON string.
    EXPECT_STREQ(reply["e"].GetString(), "ends ${nowSeconds+5}");
    EXPECT_STREQ(reply["f"].GetString(), "${nowSeconds-5}");
    // The plain placeholder keeps milliseconds, so the 2500 appear in full here.
    EXPECT_EQ(reply["out"].GetInt64(), static_cast<std::int64_t>(rt::ManualClock::kDefaultWallBase) + 2500);
}

// A reply of 100,000 rows, each with the account's, the request's and the time's placeholders:
// every row filled in (the server's passes over the text keep in step with its length, so a
// test of a hostile size gets its reply, and its server stops, like any other).
TEST(LocalServerGame, AReplyOfManyRowsHasEveryPlaceholderFilled) {
    // Large enough that work growing with the square of the text's length would run into the
    // client's ten-second read limit.
    constexpr int kRows = 100000;
    TempContent c;
    c.write("server/accounts.json", R"({"accounts":[{"passkey":"test","uid":"10001","nickname":"Captain"}]})");
    // The rows are built as text and joined by commas. Placeholders that become numbers and
    // placeholders that stay texts are mixed in each row.
    std::string rows;
    for (int i = 0; i < kRows; ++i)
        rows += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) +
                R"(,"at":"${now}","ends":"${nowSeconds+60}","to":"${uid}","by":"${nickname}","page":"${param:page}"})";
    c.write("server/replies/mailbox/get_reports.json", R"({"reports":[)" + rows + "]}");
    rt::ManualClock manual;
    manual.set(2500);
    auto o = c.options();
    o.wallClockMs = [&manual] { return manual.wallNow(); };
    LocalServer s(o);
    // The account is picked by u_uid. The page is sent as the number 3 and comes back as the text
    // "3", because it is echoed into a string.
    const auto reply = json(post(s.gamePort(), "/mailbox/get_reports?1", R"({"u_uid":"10001","page":3})").body);
    ASSERT_TRUE(reply.IsObject() && reply.HasMember("reports") && reply["reports"].IsArray());
    const auto& reports = reply["reports"];
    ASSERT_EQ(reports.Size(), static_cast<rapidjson::SizeType>(kRows));
    const auto ms = static_cast<std::int64_t>(rt::ManualClock::kDefaultWallBase) + 2500;
    // Counts the bad rows instead of checking each with a macro, so a general failure prints one
    // line and not a hundred thousand.
    int wrong = 0;
    for (const auto& r : reports.GetArray()) {
        // The type is tested before the value is read, as RapidJSON asserts when a number is asked
        // of a string, which is what an unfilled placeholder would be.
        const bool filled = r["at"].IsInt64() && r["at"].GetInt64() == ms && r["ends"].IsInt64() &&
                            r["ends"].GetInt64() == ms / 1000 + 60 && std::string(r["to"].GetString()) == "10001" &&
                            std::string(r["by"].GetString()) == "Captain" && std::string(r["page"].GetString()) == "3";
        wrong += !filled;
    }
    EXPECT_EQ(wrong, 0);
    // The last row's id shows that the reply was not cut short and kept its order.
    EXPECT_EQ(reports[kRows - 1]["id"].GetInt(), kRows - 1);
}

// A sequence answers an account's requests of one action in turn, the last one repeating; each
// account (and a request without one) has its own turn, and other actions are not counted.
TEST(LocalServerGame, ASequenceAnswersEachAccountInTurnAndRepeatsItsLast) {
    TempContent c;
    // The two items can be told apart: the first gives the fixed number 2, the second the value of
    // the request as a text.
    c.write("server/replies/navigate/sail.json",
            R"({"sequence": [{"harbor": {"harbor_id": 2}}, {"harbor": {"harbor_id": "${param:harbor_id}"}}]})");
    c.write("server/replies/harbor/get.json", R"({"harbor": {"harbor_id": 9}})");
    LocalServer s(c.options());
    // Returns the harbour's id as JSON text, so 2 and "7" keep their types, or "-" when the reply
    // has another form.
    auto sail = [&](const char* body) {
        const auto r = json(post(s.gamePort(), "/navigate/sail?1", body).body);
        return r.IsObject() && r.HasMember("harbor") ? serialize(r["harbor"]["harbor_id"]) : std::string("-");
    };
    struct Turn {
        const char* body;
        const char* harbour;
    };
    // Account 10001 gets 2, then its echo, then the echo again with its new value 5, while 10002
    // starts at 2 in between. The last two requests name no account and share one count: the first
    // gets 2, the second gets the echo, which is empty because its body has no parameters.
    const Turn turns[] = {
        {R"({"u_uid": "10001", "harbor_id": 7})", "2"},
        {R"({"u_uid": "10002", "harbor_id": 8})", "2"},   // another account starts at the first
        {R"({"u_uid": "10001", "harbor_id": 7})", "\"7\""},  // the second, with its echo
        {R"({"u_uid": "10001", "harbor_id": 5})", "\"5\""},  // the last one repeats
        {"{}", "2"},                                       // no account: a turn of its own
        {"not json", "\"\""},
    };
    for (const Turn& t : turns) {
        EXPECT_EQ(sail(t.body), t.harbour) << t.body;
        // Asks another action between the turns. Its plain reply stays 9, and the sequence must
        // not have moved on by the next round.
        EXPECT_EQ(serialize(json(post(s.gamePort(), "/harbor/get?1", t.body).body)["harbor"]["harbor_id"]), "9");
    }

    // The refused forms are an empty sequence, an item that is not an object, a sequence that is
    // not a list, and a sequence with another key beside it.
    for (const char* bad : {R"({"sequence": []})", R"({"sequence": [{}, 3]})", R"({"sequence": {}})",
                            R"({"sequence": [{}], "role": {}})"})
        expectReplyRefused("server/replies/navigate/sail.json", bad);
}

// A reply by parameter answers by the value the request sends, a sequence under a value in turn
// for that value alone; a value without a reply (or none sent) gets the error object.
TEST(LocalServerGame, AReplyByParameterAnswersByTheValueSentEachSequenceInItsOwnTurn) {
    TempContent c;
    // Mixes the forms a value can have: a plain reply, a sequence whose second item echoes the
    // parameter, and a key of digits.
    c.write("server/replies/skills/getdata.json",
            R"({"byParameter": "category", "replies": {"SN": {"skills": [{"skill_id": 26}]},)"
            R"( "SM": {"sequence": [{"skills": [{"skill_id": 65}]}, {"skills": [{"skill_id": "${param:category}"}]}]},)"
            R"( "7": {"skills": [{"skill_id": 7}]}}})");
    LocalServer s(c.options());
    // Brings the three outcomes to one text: the first skill's id as JSON, the error's message, or
    // "-" when the reply is neither.
    auto ask = [&](const char* body) {
        const auto r = json(post(s.gamePort(), "/skills/getdata?1", body).body);
        if (r.IsObject() && r.HasMember("skills")) return serialize(r["skills"][0]["skill_id"]);
        return r.IsObject() && r.HasMember("error") ? std::string(r["error"]["message"].GetString()) : std::string("-");
    };
    struct Ask {
        const char* body;
        const char* answer;
    };
    // The requests for SN stand between those for SM, so a count shared by the whole action would
    // show as a wrong answer. SM gives 65 and then its echo, although SN was asked in between.
    const Ask asks[] = {
        {R"({"u_uid": "10001", "category": "SM"})", "65"},
        {R"({"u_uid": "10001", "category": "SN"})", "26"},     // another value: its own reply
        {R"({"u_uid": "10001", "category": "SM"})", "\"SM\""},  // the value's sequence goes on
        {R"({"u_uid": "10001", "category": "SN"})", "26"},
        {R"({"u_uid": "10001", "category": 7})", "7"},         // a number as its JSON text
        {R"({"u_uid": "10001", "category": "SB"})", "localserver has no scripted reply for skills/getdata with category \"SB\""},
        {R"({"u_uid": "10001"})", "localserver has no scripted reply for skills/getdata with category \"\""},
    };
    for (const Ask& a : asks) EXPECT_EQ(ask(a.body), a.answer) << a.body;

    // A reply picked by one parameter may be picked again by another: its sequence's turns are
    // counted per pair of values.
    c.write("server/replies/skills/getdata.json",
            R"({"byParameter": "category", "replies": {"SN": {"skills": [{"skill_id": 26}]},)"
            R"( "SM": {"byParameter": "level", "replies": {"1": {"skills": [{"skill_id": 61}]},)"
            R"( "2": {"sequence": [{"skills": [{"skill_id": 62}]}, {"skills": [{"skill_id": 63}]}]}}}}})");
    // A second server is started on the rewritten file; the nested form is tested on it with no
    // turns used up yet.
    LocalServer nested(c.options());
    const auto askNested = [&](const char* body) {
        const auto r = json(post(nested.gamePort(), "/skills/getdata?1", body).body);
        if (r.IsObject() && r.HasMember("skills")) return serialize(r["skills"][0]["skill_id"]);
        return r.IsObject() && r.HasMember("error") ? std::string(r["error"]["message"].GetString()) : std::string("-");
    };
    // Level 2 gives 62 and then 63, with a request for level 1 between them that must not use up a
    // turn. The last two rows show that the error names the parameter at which the choice failed:
    // the category was found, so the level is named. SN has no second choice, and the level sent
    // with it has no effect.
    const Ask nestedAsks[] = {
        {R"({"u_uid": "10001", "category": "SM", "level": 2})", "62"},
        {R"({"u_uid": "10001", "category": "SM", "level": 1})", "61"},
        {R"({"u_uid": "10001", "category": "SM", "level": 2})", "63"},
        {R"({"u_uid": "10001", "category": "SN", "level": 2})", "26"},  // the first value's reply stands alone
        {R"({"u_uid": "10001", "category": "SM", "level": 3})", "localserver has no scripted reply for skills/getdata with level \"3\""},
        {R"({"u_uid": "10001", "category": "SM"})", "localserver has no scripted reply for skills/getdata with level \"\""},
    };
    for (const Ask& a : nestedAsks) EXPECT_EQ(askNested(a.body), a.answer) << a.body;

    // A broken reply deep inside, such as an empty sequence under SN or a nested choice without
    // replies, must fail the start just as one at the top does, and not wait for the request that
    // would reach it.
    for (const char* bad : {R"({"byParameter": "category", "replies": {}})", R"({"byParameter": "", "replies": {"SN": {}}})",
                            R"({"byParameter": "category", "replies": {"SN": 3}})", R"({"byParameter": "category"})",
                            R"({"byParameter": "category", "replies": {"SN": {}}, "role": {}})",
                            R"({"byParameter": "category", "replies": {"SN": {"sequence": []}}})",
                            R"({"byParameter": "category", "replies": {"SN": {"byParameter": "level", "replies": {}}}})"})
        expectReplyRefused("server/replies/skills/getdata.json", bad);
}

TEST(LocalServerGame, TheAccountsSignInCreateRolesAndAnswerTheLoginInformation) {
    TempContent c;
    // The second account has no nickname, which makes it an account without a role. "Taken"
    // belongs to no account but is reserved as a name.
    c.write("server/accounts.json",
            R"({"accounts":[{"passkey":"test","uid":"10001","nickname":"Captain"},)"
            R"({"passkey":"fresh","uid":"10005"}],"takenNames":["Taken"]})");
    c.write("server/replies/login/getlogininfo.json", R"({"role":{"uid":"${uid}","nickname":"${nickname}"},"chat_port":"${chatPort}"})");
    c.write("server/replies/login/create.json", R"({"m_id":9,"battle_id":23976})");
    c.write("server/replies/login/idcard.json", R"({"addicted":{"yield":100,"notify":false}})");
    LocalServer s(c.options());
    auto call = [&](const std::string& action, const std::string& body) {
        return json(post(s.gamePort(), "/" + action + "?1", body).body);
    };
    // Gives the error's type, or "-" for a reply without one. The creations below write "-" for
    // success, so one comparison serves both outcomes.
    auto errorType = [](const rapidjson::Document& d) {
        return d.IsObject() && d.HasMember("error") ? std::string(d["error"]["type"].GetString()) : std::string("-");
    };

    // A known key, a session id before the key, a new key, no key at all.
    auto known = call("login/signin", R"({"passkey":"test","fuid":"local"})");
    EXPECT_STREQ(known["uid"].GetString(), "10001");
    EXPECT_TRUE(known["s_ver"].IsString());
    // The request carries both a session id and a passkey that lead to different accounts. The
    // answer 10005 shows that the session id is looked at first.
    EXPECT_STREQ(call("login/signin", R"({"sid":"fresh","fuid":"local","passkey":"test"})")["uid"].GetString(), "10005");
    auto fresh = call("login/signin", R"({"passkey":"newkey"})");
    const std::string newUid = fresh["uid"].GetString();
    // An unknown key makes a new account, numbered one past 10005, the highest in the file.
    // Signing in with the same key again must lead back to it and not to another.
    EXPECT_EQ(newUid, "10006");
    EXPECT_EQ(std::string(call("login/signin", R"({"passkey":"newkey"})")["uid"].GetString()), newUid);  // kept
    EXPECT_EQ(errorType(call("login/signin", R"({"passkey":""})")), "ERROR_PASSKEY_EMPTY");
    // A body that cannot be read counts as one without a passkey, so it ends in the same error as
    // an empty key.
    EXPECT_EQ(errorType(call("login/signin", "not json")), "ERROR_PASSKEY_EMPTY");

    // The login information of an account with a role, and of one without.
    auto info = call("login/getlogininfo", R"({"uid":"10001"})");
    EXPECT_STREQ(info["role"]["nickname"].GetString(), "Captain");
    EXPECT_STREQ(info["role"]["uid"].GetString(), "10001");
    EXPECT_EQ(info["chat_port"].GetInt(), s.chatPort());
    // The new account exists but has no role yet, and gets the same error as the unknown uid
    // below. The client learns from this that a role has to be created.
    EXPECT_EQ(errorType(call("login/getlogininfo", "{\"uid\":\"" + newUid + "\"}")), "ERROR_USER_NOT_EXISTS");
    EXPECT_EQ(errorType(call("login/getlogininfo", R"({"uid":"99"})")), "ERROR_USER_NOT_EXISTS");

    // Names: taken, an account's nickname, free.
    struct Name {
        const char* body;
        const char* error;
    };
    struct Check {
        const char* body;
        bool taken;
    };
    // "Captain" is on no list of taken names; it counts as taken because an account bears it.
    const Check checks[] = {{R"({"nickname":"Taken"})", true}, {R"({"nickname":"Captain"})", true},
                            {R"({"nickname":"Newcomer"})", false}};
    for (const auto& n : checks) {
        auto r = call("login/checkname", n.body);
        EXPECT_EQ(errorType(r), "-") << n.body;
        EXPECT_EQ(r["is_exists"].GetBool(), n.taken) << n.body;
    }

    // Creation: the name rules, then the role; the name is taken from then on.
    const std::string who = "\"u_uid\":\"" + newUid + "\"";
    // The order matters, as the attempts act on one account. The empty name, the
    // thirteen-character name and the taken name are refused and leave it without a role. The
    // fourth succeeds, and the fifth then fails because the role exists, though its name is free.
    // The quote in the fourth name tests the escaping later on.
    const Name creations[] = {{R"("nickname":"")", "ERROR_ROLE_NAME_INVALID"},
                              {R"("nickname":"ThirteenChars")", "ERROR_ROLE_NAME_INVALID"},
                              {R"("nickname":"Taken")", "ERROR_ROLE_NAME_ALREADY_EXISTS"},
                              {R"("nickname":"New\"comer")", "-"},
                              {R"("nickname":"Again")", "ERROR_ROLE_EXISTS"}};
    for (const auto& n : creations) {
        auto r = call("login/create", "{" + who + "," + n.body + "}");
        EXPECT_EQ(errorType(r), n.error) << n.body;
        // On success the scripted reply is what comes back, so its fixed battle_id must be there.
        if (std::string(n.error) == "-") {
            EXPECT_EQ(r["battle_id"].GetInt(), 23976);
        }
    }
    EXPECT_EQ(errorType(call("login/create", R"({"u_uid":"99","nickname":"Ghost"})")), "ERROR_USER_NOT_EXISTS");
    // Asks for the name just created, quote included, to show that it is compared after the JSON
    // escapes are resolved.
    EXPECT_TRUE(call("login/checkname", R"({"nickname":"New\"comer"})")["is_exists"].GetBool());
    auto created = call("login/getlogininfo", "{\"uid\":\"" + newUid + "\"}");
    // The nickname's quote, put into the reply without escaping, would break the JSON and leave a
    // null document here.
    ASSERT_TRUE(created.IsObject()) << "the nickname is written as JSON";
    EXPECT_STREQ(created["role"]["nickname"].GetString(), "New\"comer");
    // The real-name registration answers the scripted state and echoes nothing of the request.
    auto registered = call("login/idcard", R"({"truename":"Zhang Wei","idcard":"110105199001011234"})");
    ASSERT_TRUE(registered.IsObject() && registered.HasMember("addicted"));
    EXPECT_FALSE(registered["addicted"]["notify"].GetBool());
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    registered.Accept(writer);
    // Searches the whole reply as text, so a submitted value would be found under whatever key it
    // came back.
    for (const char* echoed : {"Zhang Wei", "110105199001011234"})
        EXPECT_EQ(std::string(text.GetString()).find(echoed), std::string::npos) << text.GetString();
}

TEST(LocalServerPlatform, TheSignedWebLoginGivesASessionOfThePasskeysAccount) {
    TempContent c;
    c.write("server/accounts.json", R"({"accounts":[{"passkey":"test","uid":"10001","nickname":"Captain"}]})");
    LocalServer::Options o = c.options();
    o.loginSignKey = "PLACEKEY";
    LocalServer s(o);
    // Sends one signed login and returns the status with the Location header. The client does not
    // follow redirects by default, so the 302 itself can be seen; -1 means there was no answer.
    auto login = [&](const std::string& device, const std::string& time, const std::string& sign,
                     const std::string& token = "W_Y_B") {
        httplib::Client client("127.0.0.1", s.platformPort());
        client.set_read_timeout(10, 0);
        httplib::Params q{{"game", "1"}, {"token", token}, {"time", time}, {"deviceID", device}, {"os", "Linux"},
                          {"sign", sign}};
        // Encodes the values for the query, as the device id holds a space. The signature covers
        // the id before this encoding.
        auto r = client.Get("/login?" + httplib::detail::params_to_query_str(q));
        return r ? std::make_pair(r->status, r->get_header_value("Location")) : std::make_pair(-1, std::string());
    };
    // The signature is the MD5 of the device id, the time and the shared key, joined in this order
    // with nothing between them.
    const std::string good = rt::md5Hex(std::string("dev 1") + "1700000000000" + "PLACEKEY");
    // Rows that start from the valid login in the first one and spoil a single thing. For the time
    // that is not a number the signature is computed to match, so the refusal has to come from the
    // check of the time and not from the signature.
    struct Row {
        const char* name;
        std::string device, time, sign, token;
        int status;
    } rows[] = {
        {"signed", "dev 1", "1700000000000", good, "W_Y_B", 302},
        {"another sign", "dev 1", "1700000000000", rt::md5Hex(std::string("dev 11700000000000OTHERKEY")), "W_Y_B", 403},
        {"another time", "dev 1", "1700000000001", good, "W_Y_B", 403},
        {"no token", "dev 1", "1700000000000", good, "", 403},
        {"time not a number", "dev 1", "17e12", rt::md5Hex(std::string("dev 117e12PLACEKEY")), "W_Y_B", 403},
    };
    std::string location;
    for (const Row& r : rows) {
        auto [status, to] = login(r.device, r.time, r.sign, r.token);
        EXPECT_EQ(status, r.status) << r.name;
        if (status == 302) location = to;
    }
    // One of the five attempts was valid, and the refused ones must not be counted.
    EXPECT_EQ(s.signedLogins(), 1u);
    const std::string prefix = s.platformUrl() + "W_Y_B?sid=";
    // Searching backwards from position 0 can match at the start alone, so this tests for a
    // prefix. The token sent with the login reappears as the page's path, and the session id
    // follows it.
    ASSERT_EQ(location.rfind(prefix, 0), 0u) << location;
    const std::string sid = location.substr(prefix.size());
    // Takes the session from the platform service to the game service. Both must share it for the
    // client's sign-in to work, and it has to lead to the account in the file.
    auto signin = json(post(s.gamePort(), "/login/signin?1", R"({"sid":")" + sid + R"("})").body);
    ASSERT_TRUE(signin.IsObject() && signin.HasMember("uid"));
    EXPECT_STREQ(signin["uid"].GetString(), "10001");
    EXPECT_EQ(get(s.platformPort(), "/W_Y_B?sid=" + sid).status, 200);
    EXPECT_EQ(get(s.platformPort(), "/account/password").status, 200);
    EXPECT_EQ(get(s.platformPort(), "/account/service?game=1").status, 200);

    // Without a key of its own the service signs nobody in.
    LocalServer unkeyed(c.options());
    httplib::Client client("127.0.0.1", unkeyed.platformPort());
    auto r = client.Get("/login?token=W_Y_B&time=1&deviceID=d&os=o&sign=" + rt::md5Hex(std::string("d1")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 403);
}

// Fills the accounts by signing in with new keys and checks the limit from both sides; then tries
// files the server must not start with.
TEST(LocalServerGame, TheAccountsAreBoundedAndABadAccountsFileFailsTheStart) {
    TempContent c;
    LocalServer s(c.options());
    std::string last;
    // The content has no accounts file, and each of these keys is new, so the loop takes up the
    // places up to the limit. The last reply kept must still be a success.
    for (std::size_t i = 0; i < LocalServer::kMaxAccounts; ++i)
        last = post(s.gamePort(), "/login/signin", "{\"passkey\":\"k" + std::to_string(i) + "\"}").body;
    EXPECT_NE(last.find("\"uid\""), std::string::npos) << last;
    EXPECT_NE(post(s.gamePort(), "/login/signin", R"({"passkey":"one-more"})").body.find("ERROR_TOO_MANY_ACCOUNTS"),
              std::string::npos);
    // A key that already has its account signs in even when there is no room for new ones.
    EXPECT_NE(post(s.gamePort(), "/login/signin", R"({"passkey":"k3"})").body.find("\"uid\""), std::string::npos);

    // The cases are a list at the top, accounts that are no list, an account without a uid, an
    // empty passkey and a taken name that is a number.
    for (const char* bad : {R"([1])", R"({"accounts":{}})", R"({"accounts":[{"passkey":"p"}]})",
                            R"({"accounts":[{"passkey":"","uid":"1"}]})", R"({"takenNames":[1]})"}) {
        TempContent b;
        b.write("server/accounts.json", bad);
        EXPECT_THROW(LocalServer{b.options()}, std::runtime_error) << bad;
    }
}

TEST(LocalServerContent, UnservableContentFailsAtStartNamingTheFile) {
    struct Case {
        const char* name;
        const char* file;  // written ("" = none)
        const char* text;
        // Files taken away from the default content, for the cases where absence is what must be
        // refused.
        std::vector<std::string> removed;
        // A part of the error that leads to the place: a file name, or the folder when there is no
        // table left in it.
        const char* messageHas;
    };
    // Each row changes the working default content in one respect. Names are tested as well as
    // contents: a table with a dash, a reply directly under replies/ and a reply with capitals
    // could not be asked for by the routes, so they are refused at the start.
    const Case cases[] = {
        {"table not JSON", "static/harbors.json", "[{\"harbor_id\":1,}", {}, "harbors.json"},
        {"table a number", "static/vip.json", "12", {}, "vip.json"},
        {"table name unsafe", "static/bad-name.json", "[]", {}, "bad-name.json"},
        {"reply not an object", "server/replies/login/time.json", "[1]", {}, "time.json"},
        {"reply not JSON", "server/replies/role/get.json", "{\"a\":", {}, "get.json"},
        {"reply outside an area", "server/replies/time.json", "{}", {}, "time.json"},
        {"reply name not an action", "server/replies/Login/Time.json", "{}", {}, "Time.json"},
        {"no region list", "", "", {"server/regionals.json"}, "regionals.json"},
        {"region list not JSON", "server/regionals.json", "<html>", {}, "regionals.json"},
        {"no tables", "", "", {"static/ships.json", "static/items.json"}, "static"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TempContent c;
        // An empty name means that the row only removes files.
        if (*k.file) c.write(k.file, k.text);
        for (const auto& r : k.removed) c.remove(r);
        try {
            LocalServer s(c.options());
            ADD_FAILURE() << "started";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(k.messageHas), std::string::npos) << e.what();
        }
    }
    LocalServer::Options o;
    o.contentDir = "/nonexistent/content";
    // A folder that does not exist gives the same kind of exception as bad content, so a caller
    // has one type to catch.
    EXPECT_THROW(LocalServer{o}, std::runtime_error);

    TempContent big;
    auto bo = big.options();
    bo.maxFileBytes = 64;
    // The table is valid JSON of 102 bytes, so the limit of 64 is the one thing that can refuse
    // it.
    big.write("static/ships.json", "[" + std::string(100, ' ') + "]");
    EXPECT_THROW(LocalServer{bo}, std::runtime_error);
}

// Lists and objects nested past the reader's bound fail the start, naming the file and the
// bound, however deep (100,000 levels would exhaust the stack of a recursive reader); a reply
// nested to the bound is served whole. A request nested past it reads as an empty object: the
// server answers it and serves on.
TEST(LocalServerContent, ANestingPastTheReadersBoundFailsTheStartAndOneToItIsServed) {
    // Builds lists inside one another: nested(2) is "[[]]", two levels deep, and its length is
    // twice the depth.
    const auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    const std::size_t bound = LocalServer::kMaxJsonDepth;
    // The first row is one level too deep by itself. In the replies the outer object counts as a
    // level, so nested(bound) inside it also comes to bound + 1. The rows of 100,000 levels check
    // that the depth is refused while reading, and not after a recursion that deep.
    const struct {
        const char* file;
        std::string text;
    } refused[] = {
        {"static/harbors.json", nested(bound + 1)},
        {"static/harbors.json", nested(100000)},
        {"server/replies/role/get.json", "{\"a\":" + nested(bound) + "}"},
        {"server/replies/role/get.json", "{\"a\":" + nested(100000) + "}"},
        {"server/accounts.json", "{\"takenNames\":" + nested(100000) + "}"},
    };
    for (const auto& k : refused) {
        // Gives the size and not the text, which would be up to 200,000 brackets long.
        SCOPED_TRACE(std::string(k.file) + ", " + std::to_string(k.text.size()) + " bytes");
        TempContent c;
        c.write(k.file, k.text);
        try {
            LocalServer s(c.options());
            ADD_FAILURE() << "started";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(fs::path(k.file).filename().string()), std::string::npos) << what;
            // The bound is part of the message, so whoever wrote the content learns how deep it
            // may go.
            EXPECT_NE(what.find("nested deeper than " + std::to_string(bound) + " levels"), std::string::npos) << what;
        }
    }

    TempContent c;
    // The object and bound - 1 lists together reach exactly the bound, the deepest content that
    // must be accepted.
    c.write("server/replies/role/get.json", "{\"a\":" + nested(bound - 1) + ",\"n\":\"${param:n}\"}");
    LocalServer s(c.options());
    // Compares the whole body as text, so the deep value must pass through unchanged while the
    // placeholder beside it is filled.
    EXPECT_EQ(post(s.gamePort(), "/role/get?1", R"({"n":"x"})").body, "{\"a\":" + nested(bound - 1) + ",\"n\":\"x\"}");
    // Sent as JSON: a form body is bounded far below a depth that matters.
    httplib::Client client("127.0.0.1", s.gamePort());
    client.set_read_timeout(10, 0);
    const auto deep = client.Post("/role/get?2", "{\"n\":" + nested(100000) + "}", "application/json");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->status, 200);
    // The request was too deep to be read, so its parameter counts as not sent and the echo is
    // empty.
    EXPECT_EQ(deep->body, "{\"a\":" + nested(bound - 1) + ",\"n\":\"\"}");
    EXPECT_EQ(post(s.gamePort(), "/role/get?3", R"({"n":"y"})").status, 200) << "still serving";
}

TEST(LocalServerChat, EchoesMessagesAfterTheKey) {
    TempContent c;
    auto o = c.options();
    o.chatKey = "chat-key-9";
    LocalServer s(o);

    ChatClient chat(s.chatPort());
    ASSERT_TRUE(chat.connected());
    // The key, then a message split across writes, a probe and a raw command (both ignored),
    // then a message whose text holds the characters the protocol escapes.
    chat.send("chat-");
    chat.send("key-9{\"type\":1,\"bo");
    chat.send("dy\":\"0|hello {world}\"}");
    // The message comes back with the connection's number added as the last member, "1" for the
    // first connection. The braces inside the text must not end the message early.
    const std::string expected1 = R"({"type":1,"body":"0|hello {world}","sid":"1"})";
    EXPECT_EQ(chat.read(expected1.size()), expected1);

    chat.send("<policy-file-request/>000:newkey{\"type\":4,\"body\":\"a#b=c&d\",\"to\":\"Mary\"}");
    // The characters #, = and & come back percent-encoded in the body, and the other member is
    // kept in its place.
    const std::string expected2 = R"({"type":4,"body":"a%23b%3Dc%26d","to":"Mary","sid":"1"})";
    EXPECT_EQ(chat.read(expected2.size()), expected2);

    chat.send("{\"type\":1}");  // no body: not a chat message
    chat.send("{\"type\":2,\"body\":\"x\"}");
    // An echo of the message without a body would arrive before this one and spoil the comparison,
    // so the check also shows that the message was dropped.
    const std::string expected3 = R"({"type":2,"body":"x","sid":"1"})";
    EXPECT_EQ(chat.read(expected3.size()), expected3);
}

TEST(LocalServerChat, RefusesWrongKeysFloodsAndExtraConnections) {
    TempContent c;
    auto o = c.options();
    o.chatKey = "right";
    // Connections closed before the limit is reached again no longer count, which the order of
    // this test relies on.
    o.maxChatConnections = 2;
    o.maxChatPendingBytes = 256;
    LocalServer s(o);

    ChatClient wrong(s.chatPort());
    wrong.send("wrong{\"type\":1,\"body\":\"x\"}");
    // Waiting for the close also makes sure that the place is given back before the next client
    // connects.
    EXPECT_TRUE(wrong.closedByPeer());

    ChatClient flood(s.chatPort());
    // The message has no closing brace, so its thousand characters stay pending and pass the limit
    // of 256 bytes.
    flood.send("right{\"type\":1,\"body\":\"" + std::string(1000, 'x'));  // never ends
    EXPECT_TRUE(flood.closedByPeer());

    ChatClient a(s.chatPort()), b(s.chatPort());
    a.send("right{\"type\":1,\"body\":\"a\"}");
    EXPECT_FALSE(a.read(1).empty());  // a is served, so both a and b are counted
    ChatClient extra(s.chatPort());
    EXPECT_TRUE(extra.closedByPeer());
    b.send("right{\"type\":1,\"body\":\"b\"}");
    // The number is "4" because the wrong key and the flood took 1 and 2 and a took 3: numbers are
    // not reused when a connection ends. The reply also shows that turning the extra client away
    // left b working.
    const std::string expectedB = R"({"type":1,"body":"b","sid":"4"})";
    EXPECT_EQ(b.read(expectedB.size()), expectedB);
}

TEST(LocalServerChat, PushesItsOwnNoticesAfterTheKeyAndStampsRelayedMessages) {
    TempContent c;
    // The second body holds an "=", so the notices are seen to go through the same escaping as
    // relayed messages.
    c.write("server/chat/notices.json",
            R"({"notices":[{"type":0,"body":"SYSTEM04NOTIFY_ROLE"},{"type":1,"body":"SYSTEM03a=b"}]})");
    auto o = c.options();
    o.chatKey = "k";
    LocalServer s(o);
    ChatClient first(s.chatPort()), second(s.chatPort());
    first.send("k");
    // The notices arrive in the file's order as soon as the key is accepted, with no message sent
    // first. Their number "0" marks them as the server's own.
    const std::string notices = R"({"type":0,"body":"SYSTEM04NOTIFY_ROLE","sid":"0"}{"type":1,"body":"SYSTEM03a%3Db","sid":"0"})";
    EXPECT_EQ(first.read(notices.size()), notices);
    second.send("k");
    // The second client gets the notices too, so sending them to the first did not use them up.
    EXPECT_EQ(second.read(notices.size()), notices);
    second.send(R"({"type":1,"body":"12|SYSTEM04NOTIFY_USER_QUIT@x"})");
    // A client may write a text that looks like a notice, but it is stamped with its connection's
    // number, "2", and so cannot pass for one of the server's with "0".
    const std::string relayed = R"({"type":1,"body":"12|SYSTEM04NOTIFY_USER_QUIT@x","sid":"2"})";
    EXPECT_EQ(second.read(relayed.size()), relayed);

    // Refused are a list at the top, notices that are not a list, a type given as text, and a
    // notice without a body.
    for (const char* bad : {R"([])", R"({"notices":{}})", R"({"notices":[{"type":"0","body":"x"}]})", R"({"notices":[{"type":0}]})"}) {
        SCOPED_TRACE(bad);
        TempContent b;
        b.write("server/chat/notices.json", bad);
        EXPECT_THROW(LocalServer{b.options()}, std::runtime_error);
    }
}

TEST(LocalServerLifecycle, DestructorStopsEveryServiceWithClientsConnected) {
    TempContent c;
    // Held by a pointer so that the test can destroy the server midway and go on to look at the
    // ports and the client.
    auto s = std::make_unique<LocalServer>(c.options());
    // Noted beforehand, since the server can no longer be asked once it is gone.
    const int ports[] = {s->contentPort(), s->platformPort(), s->gamePort(), s->chatPort()};
    const std::string lines = s->portLines();
    EXPECT_EQ(lines, "content " + s->contentUrl() + "\nplatform " + s->platformUrl() + "\ngame " + s->gameUrl() +
                         "\nchat 127.0.0.1:" + std::to_string(s->chatPort()) + "\n");
    ChatClient idleChat(s->chatPort());
    httplib::Client keepAlive("127.0.0.1", s->gamePort());
    keepAlive.set_keep_alive(true);
    // A finished request on a keep-alive connection leaves the server holding an open, idle
    // socket. Together with the silent chat client this is what a shutdown could wait on for ever.
    ASSERT_TRUE(keepAlive.Get("/staticver"));
    s.reset();
    // Each port must refuse by the time the destructor has returned, so nothing is left to stop in
    // the background.
    for (int p : ports) EXPECT_TRUE(refuses(p)) << p;
    // The client that never sent a key must see its connection end as well.
    EXPECT_TRUE(idleChat.closedByPeer());
}

}  // namespace

TEST(LocalServerChat, RelaysAnAccountsMessagesUnderItsNickname) {
    TempContent c;
    c.write("server/accounts.json", R"({"accounts":[{"passkey":"a","uid":"1","nickname":"Ann"},)"
                                    R"({"passkey":"b","uid":"2","nickname":"Bob"},{"passkey":"c","uid":"3","nickname":"Cy"}]})");
    c.write("server/replies/login/getlogininfo.json", R"({"chatkey":"${chatKey}"})");
    auto o = c.options();
    o.chatKey = "run";
    LocalServer s(o);
    // Gets an account's chat key the way the client does, from the login information, where the
    // placeholder is filled in per account.
    auto keyOf = [&](const char* uid) {
        auto info = json(post(s.gamePort(), "/login/getlogininfo?1", std::string(R"({"uid":")") + uid + "\"}").body);
        return std::string(info["chatkey"].GetString());
    };
    const std::string ann = keyOf("1"), bob = keyOf("2"), cy = keyOf("3");
    EXPECT_NE(ann, bob);
    EXPECT_EQ(ann.substr(0, 4), "run-") << "each account has its own key beside the run's";
    // The connections are made in this order, and the numbers 1 to 4 expected below depend on it.
    ChatClient a(s.chatPort()), b(s.chatPort()), anon(s.chatPort()), c3(s.chatPort());
    // Each connection keyed and served before the first relay: a line to oneself comes back alone.
    auto sync = [](ChatClient& client, const std::string& key, const std::string& nick, const std::string& sid) {
        client.send(key + R"({"type":4,"body":"sync","to":")" + nick + "\"}");
        const std::string back = R"({"type":4,"body":"sync","to":")" + nick + R"(","sid":")" + sid +
                                 (nick == "-" ? std::string(R"("})") : R"(","sender":")" + nick + R"(","mine":true})");
        return client.read(back.size()) == back;
    };
    ASSERT_TRUE(sync(a, ann, "Ann", "1"));
    ASSERT_TRUE(sync(b, bob, "Bob", "2"));
    ASSERT_TRUE(sync(anon, "run", "-", "3"));
    ASSERT_TRUE(sync(c3, cy, "Cy", "4"));
    a.send(R"({"type":1,"body":"0|hi"})");
    // The sender's copy carries "mine" and the others' copies do not, which is how a client tells
    // its own line from one written by somebody else.
    const std::string own = R"({"type":1,"body":"0|hi","sid":"1","sender":"Ann","mine":true})";
    const std::string other = R"({"type":1,"body":"0|hi","sid":"1","sender":"Ann"})";
    EXPECT_EQ(a.read(own.size()), own);
    EXPECT_EQ(b.read(other.size()), other);
    EXPECT_EQ(c3.read(other.size()), other);

    struct Case {
        const char* what;
        std::string to;
        bool bobGets, cyGets;
    };
    for (const auto& k : {Case{"to Bob", "Bob", true, false}, Case{"to herself: once", "Ann", false, false},
                          Case{"to nobody online", "Zed", false, false}}) {
        SCOPED_TRACE(k.what);
        a.send(R"({"type":4,"body":"psst","to":")" + k.to + "\"}");
        // The sender gets its own copy in all three cases, even when nobody of that name is
        // connected, so the client can show the line as sent.
        const std::string mine = R"({"type":4,"body":"psst","to":")" + k.to + R"(","sid":"1","sender":"Ann","mine":true})";
        const std::string theirs = R"({"type":4,"body":"psst","to":")" + k.to + R"(","sid":"1","sender":"Ann"})";
        EXPECT_EQ(a.read(mine.size()), mine);
        if (k.bobGets) {
            EXPECT_EQ(b.read(theirs.size()), theirs);
        }
    }
    // Nothing else reached Cy, and Ann got each private line once: a world line from Cy is next.
    c3.send(R"({"type":1,"body":"0|yo"})");
    const std::string fromCy = R"({"type":1,"body":"0|yo","sid":"4","sender":"Cy"})";
    const std::string cysOwn = R"({"type":1,"body":"0|yo","sid":"4","sender":"Cy","mine":true})";
    // A second copy of a private line would still be waiting here and would be read ahead of Cy's
    // line, so the exact match covers the three cases above.
    EXPECT_EQ(a.read(fromCy.size()), fromCy);
    EXPECT_EQ(c3.read(cysOwn.size()), cysOwn);
    EXPECT_EQ(b.read(fromCy.size()), fromCy);

    // A connection of the run's key hears the public lines and echoes its own, as before.
    anon.send(R"({"type":1,"body":"x"})");
    // This connection has read nothing since its first line, so the two public lines and its own
    // come in one piece. The private lines are not among them, and its own has no sender, as the
    // run's key belongs to no account.
    const std::string heard = other + fromCy + R"({"type":1,"body":"x","sid":"3"})";
    EXPECT_EQ(anon.read(heard.size()), heard);

    // "00:" and another account's key re-keys the connection.
    b.send("00:" + cy + R"({"type":3,"body":"m"})");
    // The connection keeps its number "2" but now speaks as Cy: the number belongs to the
    // connection, the name to the key last given.
    const std::string rekeyed = R"({"type":3,"body":"m","sid":"2","sender":"Cy","mine":true})";
    EXPECT_EQ(b.read(rekeyed.size()), rekeyed);

    ChatClient forged(s.chatPort());
    // The key has the run's prefix and the form of an account's key, so a check of the prefix
    // alone would let it in.
    forged.send("run-ffff{\"type\":1,\"body\":\"x\"}");
    EXPECT_TRUE(forged.closedByPeer()) << "a key of no account is refused";
}
