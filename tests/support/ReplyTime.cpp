/*
 * Replaces the time placeholders of a reply text in a single scan from left to right, copying all
 * other text unchanged.
 */
#include "support/ReplyTime.h"

#include <string_view>

namespace testsupport {

// One pass over the text, so that a reply of many rows takes time in step with its length.
std::string withReplyTime(std::string text, double wallMs) {
    // Both placeholders begin with this text, so one search finds either; the quote in it rules
    // out a placeholder that follows other words.
    static constexpr std::string_view kEither = "\"${now";
    static constexpr std::string_view kNow = "\"${now}\"";
    static constexpr std::string_view kSeconds = "\"${nowSeconds+";
    std::size_t at = text.find(kEither);
    if (at == std::string::npos) return text;
    const auto ms = static_cast<long long>(wallMs);
    const std::string msText = std::to_string(ms);
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    for (; at != std::string::npos; at = text.find(kEither, done)) {
        out.append(text, done, at - done);
        if (text.compare(at, kNow.size(), kNow) == 0) {
            out += msText;
            done = at + kNow.size();
            continue;
        }
        if (text.compare(at, kSeconds.size(), kSeconds) == 0) {
            const std::size_t digits = at + kSeconds.size();
            std::size_t end = digits;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            // At most 12 digits keep stoll and the sum in range. With ms 5000, a placeholder
            // adding 30 becomes 5 + 30 = 35, without quotes.
            if (end > digits && end - digits <= 12 && text.compare(end, 2, "}\"") == 0) {
                out += std::to_string(ms / 1000 + std::stoll(text.substr(digits, end - digits)));
                done = end + 2;
                continue;
            }
        }
        out += text[at];  // not a time: kept as written
        // Only one character is passed over, so the search resumes right behind it.
        done = at + 1;
    }
    out.append(text, done);
    return out;
}

}  // namespace testsupport
