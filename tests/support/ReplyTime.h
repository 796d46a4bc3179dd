#pragma once
// The reply-time placeholders of the scripted replies, as the bundled game server fills them in
// each reply it sends: a JSON text that is exactly "${now}" becomes the reply's time in
// milliseconds since 1970 (UTC), and one that is exactly "${nowSeconds+N}" (N a plain decimal of
// at most 12 digits, 0 allowed) that time in whole seconds plus N. Anything else, such as
// "${nowSeconds+x}" or a placeholder inside a longer text, stays as written.
#include <string>

namespace testsupport {

std::string withReplyTime(std::string text, double wallMs);

}  // namespace testsupport
