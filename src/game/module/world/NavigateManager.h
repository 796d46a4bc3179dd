#pragma once
// The route search over the sea graph of the world map. So far it holds the harbour list of the
// graph (pointNameList, empty until the world map fills it), names the route of an ordered
// harbour pair (getLineName) and records the route questions it is asked (find answers an empty
// route); the graph and its search come with the world map.
#include <cstdint>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class Array;
}

namespace game::module::world {

class NavigateManager : public rt::Object, public rt::Singleton<NavigateManager> {
    RT_CLASS(NavigateManager, rt::Object)
public:
    explicit NavigateManager(Token);
    ~NavigateManager() override;

    // The harbour ids of the navigation graph.
    rt::Ref<rt::Array> pointNameList;

    // "harbor" + from + "_harbor" + to.
    rt::String getLineName(std::uint32_t from, std::uint32_t to) const;
    // The route from one harbour to another, as harbour ids.
    rt::Ref<rt::Array> find(std::uint32_t from, std::uint32_t to);

    struct Question {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        bool operator==(const Question&) const = default;
    };
    // Every find, in order.
    const std::vector<Question>& questions() const { return _questions; }

private:
    std::vector<Question> _questions;
};

}  // namespace game::module::world
