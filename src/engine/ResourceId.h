#pragma once

#include <string>
#include <string_view>

namespace crumb {

/// A resource's name and section, written "NAME:section". A name without a section is looked for in the
/// sections that the asking node suggests, then everywhere.
struct ResourceId {
    std::string name;
    std::string section;

    static ResourceId parse(std::string_view text, std::string_view defaultSection = {});
    std::string text() const { return section.empty() ? name : name + ":" + section; }
    bool empty() const { return name.empty(); }
    friend bool operator==(const ResourceId&, const ResourceId&) = default;
};

} // namespace crumb
