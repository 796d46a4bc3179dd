#include "support/ReplyTime.h"

#include <string_view>

namespace testsupport {

std::string withReplyTime(std::string text, double wallMs) {
    if (text.find("\"${now") == std::string::npos) return text;
    const auto ms = static_cast<long long>(wallMs);
    static constexpr std::string_view kNow = "\"${now}\"";
    const std::string msText = std::to_string(ms);
    for (std::size_t at = text.find(kNow); at != std::string::npos; at = text.find(kNow, at + msText.size()))
        text.replace(at, kNow.size(), msText);
    static constexpr std::string_view kSeconds = "\"${nowSeconds+";
    for (std::size_t at = text.find(kSeconds); at != std::string::npos; at = text.find(kSeconds, at + 1)) {
        const std::size_t digits = at + kSeconds.size();
        std::size_t end = digits;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == digits || end - digits > 12 || text.compare(end, 2, "}\"") != 0) continue;
        const long long value = ms / 1000 + std::stoll(text.substr(digits, end - digits));
        text.replace(at, end + 2 - at, std::to_string(value));
    }
    return text;
}

}  // namespace testsupport
