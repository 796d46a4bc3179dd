/*
 * Cuts a byte stream into top-level JSON objects by counting brackets outside strings. The scan
 * state stays in the members between calls, so a message may be spread over several pushes, and
 * one push may return several messages.
 */
#include "game/net/JsonMessageSplitter.h"

namespace game::net {

JsonMessageSplitter::JsonMessageSplitter(std::size_t maxMessageBytes) : max_(maxMessageBytes) {}

void JsonMessageSplitter::reset() {
    // dropped_ is left alone, so its count runs on across connections.
    current_.clear();
    depth_ = 0;
    inString_ = false;
    escaped_ = false;
    skipping_ = false;
}

std::vector<std::string> JsonMessageSplitter::push(std::string_view bytes) {
    std::vector<std::string> out;
    for (char ch : bytes) {
        if (depth_ == 0) {
            // Between objects: only the opening brace of the next one counts.
            if (ch == '{') {
                depth_ = 1;
                current_.assign(1, ch);
                skipping_ = false;
            } else if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') {
                ++dropped_;
            }
            continue;
        }
        // The limit holds for every byte, the closing brace too.
        if (skipping_) {
            ++dropped_;
        } else {
            current_.push_back(ch);
            if (current_.size() > max_) {
                dropped_ += current_.size();
                current_.clear();
                skipping_ = true;
            }
        }
        // Still tracked while skipping, so the end of an oversized object is found. In {"a":"}\""}
        // the first brace after the colon is text, the escaped quote does not end the string, and
        // only the last brace closes.
        if (inString_) {
            if (escaped_) escaped_ = false;
            else if (ch == '\\') escaped_ = true;
            else if (ch == '"') inString_ = false;
        } else if (ch == '"') {
            inString_ = true;
        } else if (ch == '{' || ch == '[') {
            ++depth_;
        } else if ((ch == '}' || ch == ']') && --depth_ == 0) {
            if (!skipping_) out.push_back(std::move(current_));
            // A moved-from string has unspecified content, so it is emptied explicitly.
            current_.clear();
            skipping_ = false;
        }
    }
    return out;
}

}  // namespace game::net
