#pragma once
// The reply the JSON benchmarks decode: 3.4 MB shaped like the game's lists of rows.
#include <string>

namespace benchdata {

// A reply shaped like the game's lists of rows: objects of ids, numbers, texts (some Chinese,
// some escaped), flags, nulls and small nested lists.
inline const std::string& jsonReply() {
    static const std::string text = [] {
        std::string s = "{\"code\":0,\"time\":1404748800123,\"rows\":[";
        for (int i = 0; i < 20000; ++i) {
            if (i) s += ',';
            s += "{\"id\":" + std::to_string(1000 + i) + ",\"name\":\"船只" + std::to_string(i) +
                 "号\",\"speed\":" + std::to_string(i % 50) + "." + std::to_string(i % 7) +
                 ",\"price\":" + std::to_string(123456789LL * (i % 1000)) +
                 ",\"desc\":\"Line one\\nline \\\"two\\\" \\u00e9\",\"active\":" + (i % 3 ? "true" : "false") +
                 ",\"owner\":null,\"slots\":[" + std::to_string(i % 5) + "," + std::to_string(i % 11) +
                 ",3.25],\"pos\":{\"x\":" + std::to_string(i % 640) + ",\"y\":" + std::to_string(i % 480) + "}}";
        }
        s += "]}";
        return s;
    }();
    return text;
}

}  // namespace benchdata
