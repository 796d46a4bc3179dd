#pragma once
// The client's trace output as a test reads it: every line written while the recorder lives,
// with the loop time it was written at (the output goes back to standard error after).
//
//   testsupport::TraceRecorder trace;
//   fight->setReport(report);
//   advance(5000);
//   for (const auto& l : trace.tagged("Fight")) ...   // the battle screen's lines, tag cut off
//
// The game writes its log (game::utils::Log::print) only under a debugger: an end-to-end road
// reading it turns game::utils::Log::setVerbose(true) on after the start.
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class TraceRecorder {
public:
    struct Line {
        double time;
        std::string text;
    };
    TraceRecorder();
    ~TraceRecorder();
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    // The lines of one tag ("[tag] " cut off), oldest first.
    std::vector<Line> tagged(std::string_view tag) const;
    // The lines holding that text, whatever their tag (kept whole), oldest first.
    std::vector<Line> containing(std::string_view text) const;
    // The texts of the reply steps' failure lines ("step failed:") holding naming (a reply key),
    // oldest first.
    std::vector<std::string> stepFailures(std::string_view naming) const;
    // The addresses the client could not load ("Error #2035: URL Not Found. URL: <url>", a
    // picture's, a library's or a file's), each once, oldest first; a content server's address
    // is cut to the path below it ("assets/img/items/wine.png").
    std::vector<std::string> urlsNotFound() const;
    // Forgets the lines so far.
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace testsupport
