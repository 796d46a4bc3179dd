// The two executables of one build: the client carries no developer console (none of its code is
// linked, and it has no --console setting); the developer client runs console lines after its
// start-up against the bundled local servers and prints the debug console's text.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/LocalServer.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

// Runs the two built clients as child processes and judges them by exit status and printed text
// alone. run() starts a shell command, gathers everything it prints and returns once it has ended;
// quoted() prepares paths for that shell, and count() tallies a text in the result. The tests go
// from the symbols linked in, through the command-line settings, to a full start-up against local
// servers in this process.
struct Outcome {
    int status = -1;
    std::string output;  // standard output and standard error
};

Outcome run(const std::string& command) {
    Outcome r;
    // Standard error is joined to standard output, so refusals and ordinary lines arrive in one
    // text. If no pipe opens, the status stays -1, which no test accepts.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) r.output.append(buf.data(), n);
    const int status = pclose(pipe);
    // Only a normal exit has a code to read; an end by a signal becomes -1 and cannot pass for
    // success.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Single quotes keep the shell from splitting or expanding a path with spaces or dollar signs. The
// text itself must hold no single quote.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search resumes after the whole match, so matches do not overlap: "aa" is counted twice
    // in "aaaa". The part must not be empty, or the search would never advance.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(ClientExecutablesTest, OnlyTheDeveloperClientLinksTheConsole) {
    const Outcome client = run("nm -C " + quoted(NAVAL_CLIENT_PATH));
    const Outcome dev = run("nm -C " + quoted(NAVAL_CLIENT_DEV_PATH));
    // A failed nm would print no class names, and the absence check below would then pass for the
    // wrong reason.
    ASSERT_EQ(client.status, 0) << client.output;
    ASSERT_EQ(dev.status, 0) << dev.output;
    EXPECT_EQ(client.output.find("DeveloperManager"), std::string::npos);
    // Finding the name here also shows that nm can list such symbols at all, which gives its
    // absence from the client meaning.
    EXPECT_NE(dev.output.find("game::utils::DeveloperManager::parseTextClickToDo"), std::string::npos);
}

TEST(ClientExecutablesTest, OnlyTheDeveloperClientHasTheConsoleSetting) {
    const Outcome refused = run(quoted(NAVAL_CLIENT_PATH) + " --console @@help@@");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.output.find("client: unknown argument: --console"), std::string::npos) << refused.output;
    EXPECT_EQ(run(quoted(NAVAL_CLIENT_PATH) + " --help").output.find("--console"), std::string::npos);
    EXPECT_NE(run(quoted(NAVAL_CLIENT_DEV_PATH) + " --help").output.find("--console LINE"), std::string::npos);
    // The setting stands last, so no argument is left to serve as its line.
    const Outcome missing = run(quoted(NAVAL_CLIENT_DEV_PATH) + " --console");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("client_dev: --console needs a line"), std::string::npos) << missing.output;
}

TEST(ClientExecutablesTest, DeveloperClientRunsConsoleLinesAfterItsStartUp) {
    testsupport::LocalServer::Options options;
    options.contentDir = testsupport::bundledContent();
    options.loginSignKey = "E2EPLACE";  // a placeholder shared with the client's web login
    testsupport::LocalServer server(options);
    testsupport::TempDir storage;
    // The variable set in front of the command reaches this child only. The --until setting makes
    // the client end by itself, which run() relies on, as it reads until the output closes.
    const Outcome dev = run("NAVAL_LOGIN_SIGN_KEY=E2EPLACE " + quoted(NAVAL_CLIENT_DEV_PATH) +
                        " --language en --content " + quoted(testsupport::bundledContent().string()) +
                        " --storage " + quoted((storage.path() / "state").string()) + " --platform " +
                        quoted(server.platformUrl()) + " --game " + quoted(server.gameUrl()) +
                        " --headless --debug --until serverTime" +  // the console answers in a debug run
                        " --console @@help@@ --console @@ping@@ --console hello");
    ASSERT_EQ(dev.status, 0) << dev.output;
    const std::string& out = dev.output;
    // The echoed line and the start of its answer are searched as one text, so the answer must
    // follow its command directly.
    const auto help = out.find("console: @@help@@ (command)\ndebug console:\n@@ctid@@  改变当前任务id(id)\n");
    const auto ping = out.find("console: @@ping@@ (command)\ndebug console:\n客户端与服务器的通讯时间\n");
    const auto hello = out.find("console: hello (not a command: sent as typed)\n");
    ASSERT_NE(help, std::string::npos) << out;
    ASSERT_NE(ping, std::string::npos) << out;
    ASSERT_NE(hello, std::string::npos) << out;
    // Each position is a first occurrence, so rising positions show that the lines ran in the
    // order given.
    EXPECT_LT(help, ping);
    EXPECT_LT(ping, hello);
    EXPECT_NE(out.find("@@scfd@@ 显示当前战报格式化数据 \n", help), std::string::npos);
    // The run's one clock check, printed after the "@@ping@@" line.
    EXPECT_EQ(count(out.substr(ping, hello - ping), "客户端时间:"), 1u) << out.substr(ping, hello - ping);
    EXPECT_NE(out.find("start-up stopped after serverTime"), std::string::npos);
}

}  // namespace
