#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/FontResource.h"
#include "engine/ImageResource.h"
#include "engine/PuppetSet.h"
#include "engine/ResourceId.h"
#include "framework/Record.h"

namespace crumb {

class Engine;

/// The resources that the resource lists name (the global `resourceList`: section -> name -> entry), made on
/// first use. What is asked for and not there is logged once and remembered, for the test rig to report.
class Resources {
public:
    explicit Resources(Engine& engine) : engine_(engine) {}

    struct Found {
        ResourceId id;       ///< with the section in which it was found
        const Record* entry; ///< the resource list's entry
    };
    /// The entry of an id. A name without a section is looked for in the given sections in turn, then in every
    /// section of the list.
    std::optional<Found> find(std::string_view id, std::initializer_list<std::string_view> sections = {}) const;
    bool has(std::string_view id, std::initializer_list<std::string_view> sections = {}) const {
        return find(id, sections).has_value();
    }

    /// An image by id, or nullptr (and a missing-resource report) when the lists have none or its class is not
    /// "Image".
    const ImageResource* image(std::string_view id, std::initializer_list<std::string_view> sections = {});
    /// A font by id, or nullptr (and a missing-resource report) when the lists have none or its class is not
    /// "Font".
    const FontResource* font(std::string_view id, std::initializer_list<std::string_view> sections = {});

    /// An animation set drawn as a puppet, read from the description file that its entry names, or nullptr (and
    /// a missing-resource report) when the lists have none, its class is not "Puppet" or its file cannot be read.
    std::shared_ptr<const PuppetSet> puppet(std::string_view id, std::initializer_list<std::string_view> sections = {});

    /// A data file that an entry names, or nothing for a path that would leave the data folder.
    std::optional<std::filesystem::path> dataFile(std::string_view path) const;

    /// Records that something asked for is not there: logged the first time only.
    void reportMissing(std::string_view kind, std::string_view id);
    const std::set<std::string>& missing() const { return missing_; }

private:
    const Record* list() const;

    Engine& engine_;
    std::map<std::string, std::unique_ptr<ImageResource>, std::less<>> images_;
    std::map<std::string, std::unique_ptr<FontResource>, std::less<>> fonts_;
    std::map<std::string, std::shared_ptr<const PuppetSet>, std::less<>> puppets_;
    std::set<std::string> missing_;
};

} // namespace crumb
