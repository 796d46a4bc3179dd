#pragma once
// Cuts the byte stream of the chat connection into whole JSON messages. The chat server sends
// one JSON object per message with no length prefix and no separator, and TCP may deliver a
// message in several pieces or several messages in one piece, cutting anywhere, even inside a
// multi-byte UTF-8 character. push() takes each piece as it arrives and hands back every object
// completed so far, as its own bytes, in order; an unfinished object waits for the next piece.
//
// Objects are found by their braces, outside string literals (escapes honoured). Bytes between
// objects that are not white space are dropped and counted; so is an object that grows beyond
// the size limit (its closing brace counted), after which the splitter looks for the next object.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game::net {

class JsonMessageSplitter {
public:
    static constexpr std::size_t kDefaultMaxMessageBytes = 1u << 20;

    explicit JsonMessageSplitter(std::size_t maxMessageBytes = kDefaultMaxMessageBytes);

    // The objects completed by these bytes, in order.
    std::vector<std::string> push(std::string_view bytes);
    // Forgets an unfinished object (a new connection starts clean).
    void reset();
    // Bytes of the unfinished object held so far.
    std::size_t pending() const { return current_.size(); }
    // Bytes dropped so far: stray bytes between objects and oversized objects.
    std::size_t droppedBytes() const { return dropped_; }

private:
    std::size_t max_;
    std::string current_;
    int depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
    // Dropping an oversized object until its end.
    bool skipping_ = false;
    std::size_t dropped_ = 0;
};

}  // namespace game::net
