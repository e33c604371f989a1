#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "tests/game/hosted_game.h"

namespace testing_support {

/// One image draw as the trace lists it.
struct Drawn {
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Drawn&, const Drawn&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Drawn& d) {
        return out << d.name << "@(" << d.x << ", " << d.y << ")";
    }
};
using DrawList = std::vector<Drawn>;

/// The images drawn while `action` runs.
inline DrawList drawsDuring(HostedGame& host, const std::function<void()>& action) {
    const auto& draws = host.game.Proxy().Context().Graphics().FrameDraws();
    const std::size_t before = draws.size();
    action();
    DrawList list;
    for (std::size_t k = before; k < draws.size(); ++k)
        list.push_back({std::string(draws[k].image.Path()), draws[k].x, draws[k].y});
    return list;
}

/// The images drawn by the last frame run.
inline DrawList frameDraws(HostedGame& host) {
    DrawList list;
    for (const auto& d : host.game.Proxy().Context().Graphics().FrameDraws())
        list.push_back({std::string(d.image.Path()), d.x, d.y});
    return list;
}

/// Names only, in order.
inline std::vector<std::string> namesOf(const DrawList& list) {
    std::vector<std::string> names;
    for (const Drawn& d : list)
        names.push_back(d.name);
    return names;
}

/// Whether some draw has this name.
inline bool hasDraw(const DrawList& list, const std::string& name) {
    for (const Drawn& d : list) {
        if (d.name == name) return true;
    }
    return false;
}

/// The draws whose names start with `prefix`.
inline DrawList drawsNamed(const DrawList& list, const std::string& prefix) {
    DrawList found;
    for (const Drawn& d : list) {
        if (d.name.rfind(prefix, 0) == 0) found.push_back(d);
    }
    return found;
}

}  // namespace testing_support
