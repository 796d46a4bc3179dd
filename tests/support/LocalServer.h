#pragma once
// The bundled local servers over one content folder, all on 127.0.0.1 with ports the system
// picks, each on its own threads, bounded in connections and sizes, stopped by stop() or the
// destructor:
//
//   content   static files of the folder (queries ignored)
//   platform  "/site/regionals" from server/regionals.json; each request's query is recorded
//             (regionQueries: the decoded values by key, in the order they came)
//             "/login": the publisher's login page. A request with token "W_Y_B", a decimal
//             time, deviceID, os and sign = MD5(deviceID + time + loginSignKey) gets 302 to
//             "<platform>W_Y_B?sid=<new session id>", the session registered for the account
//             of Options::passkey (so login/signin with that sid finds it; signedLogins counts
//             them); any other (or without a key) gets 403 and a page. "/W_Y_B" and the account
//             pages "/account/password", "/account/service" are small pages;
//             "/account/email" redirects to "/account/email/done?emailapp=player%40example.org".
//             "/pay" (the web payment page) redirects a request with "merchanturl" to
//             "/pay/done?back=<merchanturl>&gold=<gold>" (a small page), one without it gets
//             400; "/mm/wyb/exchange.ashx" (the MM exchange) answers "true" to a report with
//             orderid, tradeid and paycode, else "false".
//             "/fb/login" (the servers' fbURL): {"sid": <new session id of the passkey's
//             account>} for the Facebook id "100001234567890", 403 for any other.
//             The Mobage payment service under "/mobiles/mobage/android/wyb/":
//             "gettemptoken.ashx" answers "TT-<n>", "getsid.ashx" (temptoken, oauthverifier)
//             "SS-<n>", "closetrans.ashx" (transid, sessionid, sid) the next scripted answer
//             (scriptMobageClose; "500" is an HTTP error) or "OK"; each request is recorded
//             (mobageRequests: "<file>?<query>").
//   game      "staticver", "static/data.gz" (a ZIP built at start from static/*.json, one entry
//             "<name>.gz" per table), "static/<name>.gz" (one table), and a scripted reply per
//             action from server/replies/<area>/<verb>.json; an action without a script gets
//             a reply whose error object says so
//             The login actions answer from the accounts (server/accounts.json, optional:
//             {"accounts":[{"passkey","uid","nickname"}],"takenNames":[...]}), kept in memory
//             for one run, at most kMaxAccounts:
//               login/signin        {"uid","s_ver"} of the account of the request's sid, else
//                                   of its passkey; an unknown key gets a new account without
//                                   a role; neither given: an error object
//               login/getlogininfo  replies/login/getlogininfo.json with "${uid}",
//                                   "${nickname}", "${header}" and "${gender}" filled for an
//                                   account with a role (a seeded one has no portrait or
//                                   gender: ""), else the error "ERROR_USER_NOT_EXISTS"
//               login/checkname     {"is_exists": true} for a taken name or an account's
//                                   nickname, else {"is_exists": false}
//               login/create        the signed-in account (u_uid) gets its role (a free
//                                   nickname of 1 to 12 UTF-16 code units) with the request's
//                                   portrait ("header") and "gender": replies/login/create.json
//               login/idcard        {}
//             Any other action's script may hold the same four placeholders: they are filled
//             for the signed-in account of the request (its "u_uid"), else left as they are.
//             It may also hold "${param:NAME}" inside a text: the request's parameter NAME
//             (a text as it is, any other value as its JSON text), JSON-escaped; a missing
//             parameter gives "" (echoParams).
//             A reply file may instead be {"sequence": [reply, reply, ...]}: the replies are
//             served in turn per account (its "u_uid") and action, and the last one repeats.
//             Or {"byParameter": NAME, "replies": {VALUE: reply or sequence, ...}}: the
//             request's parameter NAME (read as "${param:NAME}" reads it) picks the reply, a
//             sequence's turns counted per value; a value without one gets an error object. A
//             reply so picked may itself be one by another parameter (a ship, then the piece
//             put on it).
//   chat      TCP: the chat key first; then the server writes its own messages of
//             server/chat/notices.json (optional: {"notices":[{"type","body"}]}) with sid "0",
//             and echoes chat messages (JSON objects with "type" and "body") back one object per
//             write, each stamped with the connection's user id as its sid (1, 2, ... in the
//             order the connections came). Each account's login information (the "chatkey" of
//             login/getlogininfo) is its own chat key, the run's key + "-" + four hex digits; a
//             connection keyed so relays instead of echoing: every message carries "sender" =
//             the account's nickname, and "mine" true on the sender's own copy; a message with
//             "to" goes to the connections of that nickname and once back to the sender, any
//             other to every keyed connection. "00:" + an account's key re-keys the connection
//             (answered by nothing). A connection of the run's own key echoes its messages only
//             (and hears the relayed public ones); a key of no account closes the connection.
//             Options::chatSilent makes it a server that accepts, records what it receives
//             (chatReceived; the silence probe is recorded, never answered) and writes nothing
//             unless the test asks (sendChatRaw); dropChatConnections closes every connection.
//             While it has a connection to accept or input to read and answer, it tells
//             testsupport::serverWork, so settleNetwork holds the client's clock meanwhile.
//
// The JSON files under server/ may hold placeholders, replaced when the servers start:
// "${content}", "${platform}", "${game}" (base URLs ending in "/"), "${chatHost}", "${chatKey}"
// inside texts; a text that is exactly "${chatPort}" becomes the port number, and one that is
// exactly "${now}" becomes the time of the reply in milliseconds since 1970 (UTC), and one that is
// exactly "${nowSeconds+N}" that time in whole seconds plus N (testsupport::withReplyTime,
// tests/support/ReplyTime.h).
//
// The static-data version is the trimmed text of server/staticver.txt, or, without that file,
// the CRC-32 of the archive in hex. The chat key is random per start unless Options sets one.
//
// Content that cannot be served (missing folder or file, a JSON file that does not parse or
// nests lists and objects deeper than kMaxJsonDepth, a reply that is not an object, a reply file
// whose path names no action) fails the constructor with std::runtime_error naming the file;
// nothing is left listening. A request (or chat message) nested deeper is read as an empty
// object.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class ContentServer;

class LocalServer {
public:
    static constexpr std::size_t kMaxAccounts = 1000;
    // The deepest nesting of lists and objects read (twice the client's own bound, so a reply
    // the client refuses for its depth can still be served).
    static constexpr unsigned kMaxJsonDepth = 1024;

    struct Options {
        std::filesystem::path contentDir = "content";
        std::size_t maxConnections = 16;          // per HTTP service (worker threads)
        std::size_t maxBodyBytes = 1u << 20;      // larger request bodies to the game server get 413
        std::size_t maxFileBytes = 16u << 20;     // a JSON file read from the content folder
        std::size_t maxTables = 256;              // files under static/
        std::size_t maxReplies = 4096;            // files under server/replies/
        std::size_t maxChatConnections = 16;      // later ones are closed at once
        std::size_t maxChatPendingBytes = 64u << 10;  // unparsed input per chat connection
        std::string chatKey{};                    // empty: a random key
        bool chatSilent = false;                  // the chat server reads, records and never writes
        std::string loginSignKey{};               // the web login's signing key (empty: none signs)
        std::string passkey = "test";             // the account a web login signs in
        // Epoch ms at a reply, for "${now}" and "${nowSeconds+N}" (empty: the system clock);
        // called on the game server's threads.
        std::function<double()> wallClockMs{};
        // Actions ("skills/upgrade") whose replies the game server sends this many milliseconds
        // of real time after the request came (a slow server, or a loaded machine).
        std::map<std::string, int> replyDelayMs{};
    };

    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int contentPort() const;
    int platformPort() const;
    // Web logins answered with a session id so far.
    std::size_t signedLogins() const;
    int gamePort() const;
    int chatPort() const;
    std::string contentUrl() const;   // "http://127.0.0.1:PORT/"
    std::string platformUrl() const;
    std::string gameUrl() const;
    // The queries of the region list requests so far, oldest first: each the decoded
    // (key, value) pairs in the order the client sent them.
    std::vector<std::vector<std::pair<std::string, std::string>>> regionQueries() const;
    // The Mobage payment service's requests so far ("closetrans.ashx?transid=..."), and the
    // answers of its next closing requests ("OK", "1001", an error text, "500").
    std::vector<std::string> mobageRequests() const;
    void scriptMobageClose(std::vector<std::string> answers);
    // Every action asked of the game service so far, in order ("battle/show").
    std::vector<std::string> gameActions() const;
    // Every path asked of the content service so far, in order (without the leading "/").
    std::vector<std::string> contentRequests() const;
    // The content service itself, for injected failures (failNext, truncateNext, corruptNext).
    ContentServer& content();

    const std::string& chatKey() const;
    // The chat connections accepted so far, and the bytes each has received (key and probes
    // included), in the order the connections came.
    std::size_t chatConnections() const;
    std::vector<std::string> chatReceived() const;
    // Closes every open chat connection (the client sees the peer close); returns once done.
    void dropChatConnections();
    // Writes the bytes as they are, in one write, to every chat connection past its key (every
    // connection of a silent server); returns once written.
    void sendChatRaw(const std::string& bytes);
    const std::string& staticVersion() const;
    std::size_t tableCount() const;
    std::size_t replyCount() const;

    // One line per service, "NAME URL" ("chat 127.0.0.1:PORT" for the TCP service), each ending
    // in a line break: content, platform, game, chat.
    std::string portLines() const;

    // Stops every service and joins its threads. Idempotent.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The reply text with each "${param:NAME}" (NAME of letters, digits and "_") replaced by the
// request body's member NAME: a text
// as it is, a number, Boolean, list or object as its JSON text, null or a missing member as "";
// JSON-escaped. One pass: what a value brings in is never replaced again. A body that is no
// JSON object has no members.
std::string echoParams(const std::string& reply, const std::string& requestBody);

}  // namespace testsupport
