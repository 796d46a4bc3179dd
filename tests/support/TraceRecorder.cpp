/*
 * Collects the trace lines the game's log writes while a recorder exists and lets a test query
 * them. The constructor gives Log a sink that appends each line to lines_ with the loop's current
 * time, and the queries scan that one list in order of arrival, returning copies.
 */
#include "support/TraceRecorder.h"

#include <algorithm>
#include <regex>

#include "game/utils/Log.h"
#include "rt/EventLoop.h"
#include "rt/String.h"

namespace testsupport {

// The sink captures this object's address, so the destructor has to take it off before lines_ is
// gone.
TraceRecorder::TraceRecorder() {
    game::utils::Log::setTraceSink(
        [this](const rt::String& line) { lines_.push_back({rt::EventLoop::current().now(), line.toUtf8()}); });
}

TraceRecorder::~TraceRecorder() { game::utils::Log::setTraceSink(nullptr); }

// The prefix runs through the space after the bracket: for tag Fight, "[Fight] hit" gives "hit"
// and "[Fighter] hit" is left out.
std::vector<TraceRecorder::Line> TraceRecorder::tagged(std::string_view tag) const {
    const std::string prefix = "[" + std::string(tag) + "] ";
    std::vector<Line> out;
    for (const Line& l : lines_)
        if (l.text.starts_with(prefix)) out.push_back({l.time, l.text.substr(prefix.size())});
    return out;
}

std::vector<TraceRecorder::Line> TraceRecorder::containing(std::string_view text) const {
    std::vector<Line> out;
    for (const Line& l : lines_)
        if (l.text.find(text) != std::string::npos) out.push_back(l);
    return out;
}

std::vector<std::string> TraceRecorder::stepFailures(std::string_view naming) const {
    std::vector<std::string> out;
    for (const Line& l : containing("step failed:"))
        if (l.text.find(naming) != std::string::npos) out.push_back(l.text);
    return out;
}

// Scheme and host match outside the captured group, and an address already in out is skipped.
std::vector<std::string> TraceRecorder::urlsNotFound() const {
    // The URL ends where the event's description closes its text (a quote) or the line ends.
    static const std::regex notFound(R"re(URL Not Found\. URL: (?:https?://[^/"\s]+/)?([^"\s\]]+))re");
    std::vector<std::string> out;
    for (const Line& l : lines_)
        for (std::sregex_iterator m(l.text.begin(), l.text.end(), notFound), end; m != end; ++m)
            if (std::find(out.begin(), out.end(), (*m)[1].str()) == out.end()) out.push_back((*m)[1].str());
    return out;
}

}  // namespace testsupport
