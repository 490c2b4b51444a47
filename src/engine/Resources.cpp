/*
 * Looks up resources in the script's global resourceList and makes images, fonts and puppet sets
 * on first use. Each getter resolves the id with find(), checks the entry's class, and then goes
 * to its cache under the resolved name and section. That order matters, because the same bare name
 * can lead to different sections depending on what the caller suggests. What cannot be given is
 * reported through reportMissing() and comes back as null.
 */
#include "engine/Resources.h"

#include "engine/Engine.h"

namespace crumb {

// Fetched at each call, so lookups follow the global's present value, while objects already made
// stay cached.
const Record* Resources::list() const {
    return engine_.env().global("resourceList").record();
}

std::optional<Resources::Found> Resources::find(std::string_view id,
                                                std::initializer_list<std::string_view> sections) const {
    const Record* all = list();
    if (!all || id.empty())
        return std::nullopt;
    const ResourceId parsed = ResourceId::parse(id);
    auto inSection = [&](std::string_view section) -> std::optional<Found> {
        const Record* s = all->get(Key(section)).record();
        if (!s)
            return std::nullopt;
        const Record* entry = s->get(Key(parsed.name)).record();
        if (!entry)
            return std::nullopt;
        return Found{{parsed.name, std::string(section)}, entry};
    };
    // A section written in the id is final: if the name is not there, no other section is tried.
    if (!parsed.section.empty())
        return inSection(parsed.section);
    for (std::string_view section : sections)
        if (!section.empty())
            if (auto f = inSection(section))
                return f;
    // Last resort, in the record's own order. The first entry of that name wins whatever its
    // class, so image() can land on a font and report the image missing.
    for (const auto& [key, value] : *all)
        if (key.isString())
            if (auto f = inSection(key.string()))
                return f;
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::dataFile(std::string_view path) const {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute())
        return std::nullopt;
    // Compares whole path components: "a..b.svg" passes, while "art/../x.svg" is refused although
    // it would end up inside the folder.
    for (const auto& part : relative)
        if (part == "..")
            return std::nullopt;
    return engine_.env().dataRoot() / relative;
}

const ImageResource* Resources::image(std::string_view id, std::initializer_list<std::string_view> sections) {
    auto found = find(id, sections);
    if (!found || found->entry->get(Key("class")).asString() != "Image") {
        reportMissing("image", id);
        return nullptr;
    }
    // The resolved id is the key, so "LOGO" found in section "ui" shares its object with
    // "LOGO:ui".
    const std::string key = found->id.text();
    if (auto it = images_.find(key); it != images_.end())
        return it->second.get();
    auto file = dataFile(found->entry->get(Key("file")).asString());
    if (!file) {
        reportMissing("image", id);
        return nullptr;
    }
    auto made = std::make_unique<ImageResource>(found->id, *file, *found->entry);
    return images_.emplace(key, std::move(made)).first->second.get();
}

const FontResource* Resources::font(std::string_view id, std::initializer_list<std::string_view> sections) {
    auto found = find(id, sections);
    if (!found || found->entry->get(Key("class")).asString() != "Font") {
        reportMissing("font", id);
        return nullptr;
    }
    const std::string key = found->id.text();
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second.get();
    auto made = std::make_unique<FontResource>(found->id, *found->entry);
    return fonts_.emplace(key, std::move(made)).first->second.get();
}

std::shared_ptr<const PuppetSet> Resources::puppet(std::string_view id,
                                                   std::initializer_list<std::string_view> sections) {
    auto found = find(id, sections);
    if (!found || found->entry->get(Key("class")).asString() != "Puppet") {
        reportMissing("animation set", id);
        return nullptr;
    }
    const std::string key = found->id.text();
    // May hold a null from an earlier failure, which is returned without running the file or
    // logging again.
    if (auto it = puppets_.find(key); it != puppets_.end())
        return it->second;
    std::shared_ptr<const PuppetSet> made;
    try {
        const Value desc = engine_.env().dofile(found->entry->get(Key("file")).asString(), true);
        if (const Record* record = desc.record()) {
            std::vector<std::string> problems;
            made = PuppetSet::from(
                key, *record, [this](std::string_view path) { return dataFile(path); }, &problems);
            // Problems are only warnings; the set is still used without the faulty items.
            for (const auto& p : problems)
                engine_.log().warning(p);
        } else {
            engine_.log().error("the animation set " + key + " gives no record");
        }
    } catch (const std::exception& e) {
        engine_.log().error(e.what());
    }
    // Covers both a file that threw and one that gave no record, after the cause itself has been
    // logged.
    if (!made)
        reportMissing("animation set", id);
    // Stored even when null, so a broken description is run once and not at every request.
    puppets_.emplace(key, made);
    return made;
}

void Resources::reportMissing(std::string_view kind, std::string_view id) {
    const std::string entry = std::string(kind) + " " + std::string(id);
    // insert() tells whether the entry is new, which limits the warning to one for each kind and
    // id. The id counts as it was asked for, so "LOGO" and "LOGO:ui" warn separately.
    if (missing_.insert(entry).second)
        engine_.log().warning("missing " + entry);
}

} // namespace crumb
