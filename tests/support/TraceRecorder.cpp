#include "support/TraceRecorder.h"

#include "game/utils/Log.h"
#include "rt/EventLoop.h"
#include "rt/String.h"

namespace testsupport {

TraceRecorder::TraceRecorder() {
    game::utils::Log::setTraceSink(
        [this](const rt::String& line) { lines_.push_back({rt::EventLoop::current().now(), line.toUtf8()}); });
}

TraceRecorder::~TraceRecorder() { game::utils::Log::setTraceSink(nullptr); }

std::vector<TraceRecorder::Line> TraceRecorder::tagged(std::string_view tag) const {
    const std::string prefix = "[" + std::string(tag) + "] ";
    std::vector<Line> out;
    for (const Line& l : lines_)
        if (l.text.starts_with(prefix)) out.push_back({l.time, l.text.substr(prefix.size())});
    return out;
}

}  // namespace testsupport
