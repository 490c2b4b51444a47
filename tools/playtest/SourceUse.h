#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace crumb {
class CruLevel;
} // namespace crumb

namespace crumb::playtest {

/// Which of the room's sources went into something that a guest was given: a source that was in the room but
/// never served is a part of the menu that the day does not reach.
class SourceUse {
public:
    /// Notes the sources that are in the room now (the room changes with upgrades and stories).
    void look(CruLevel& level);
    /// The names of the sources seen whose every ingredient is in no product that was delivered, in name order.
    std::vector<std::string> unserved(const CruLevel& level) const;

private:
    std::map<std::string, std::set<std::string>> ingredients_; ///< by source name
};

} // namespace crumb::playtest
