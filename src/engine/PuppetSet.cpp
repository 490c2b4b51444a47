/*
 * Builds a puppet set from its description and answers lookups by name in it. from() reads section
 * by section, reports what it cannot use and carries on, so a set comes back even from a faulty
 * record. The rest poses have to be read before the animations that start from them, and names
 * that refer to animations are checked only once all of these are in. Lookups then go through
 * animation(), which follows aliases and is also how emotionPose() and animationNames() tell
 * whether a name plays.
 */
#include "engine/PuppetSet.h"

#include <algorithm>
#include <cmath>

namespace crumb {

namespace {

// Takes a single string or a list of them. List items of another type are passed over without a
// report, and any other value gives an empty list.
std::vector<std::string> strings(const Value& v) {
    std::vector<std::string> out;
    if (v.isString())
        out.push_back(v.asString());
    else if (const Record* list = v.record())
        for (std::size_t i = 1, n = list->length(); i <= n; ++i)
            if (list->at(i).isString())
                out.push_back(list->at(i).asString());
    return out;
}

} // namespace

std::unique_ptr<PuppetSet> PuppetSet::from(std::string name, const Record& r, const FileResolver& resolve,
                                           std::vector<std::string>* problems) {
    // Reads name until the end of from(), so the constructor call below copies the name and must
    // not move it away.
    auto problem = [&](std::string text) {
        if (problems)
            problems->push_back(name + ": " + std::move(text));
    };
    const Record* buildRecord = r.get(Key("build")).record();
    const Build build = buildRecord ? Build::from(*buildRecord) : Build{};
    std::vector<std::filesystem::path> files;
    // The order is kept, because PuppetArt uses the first file that has a part.
    for (const auto& file : strings(r.get(Key("art")))) {
        if (auto path = resolve(file))
            files.push_back(*path);
        else
            problem("the drawing '" + file + "' lies outside the data folder");
    }
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<PuppetSet> set(
        new PuppetSet(name, build, PuppetArt(std::move(files), r.get(Key("style")).asString())));

    if (const Record* views = r.get(Key("views")).record())
        for (std::size_t v = 0; v < kViewCount; ++v)
            for (const auto& entry : strings(views->get(Key(viewName(static_cast<View>(v)))))) {
                const auto space = entry.find(' ');
                // "armL arm-upper far" gives the bone armL, the id "arm-upper" and far. An entry
                // without a space is all bone, and its empty id is refused below.
                const auto bone = boneNamed(entry.substr(0, space));
                std::string id = space == std::string::npos ? std::string() : entry.substr(space + 1);
                // The space belongs to the suffix, so in "armL far" the word is the drawing's id
                // and the slot is not a far one.
                const bool far = id.ends_with(" far");
                if (far)
                    id.resize(id.size() - 4);
                // A space left in the id means too many words or a doubled space, and the entry is
                // reported and skipped.
                if (!bone || id.empty() || id.find(' ') != std::string::npos) {
                    problem("'" + entry + "' should be a bone and a drawing");
                    continue;
                }
                set->views_[v].push_back({*bone, std::move(id), far});
            }
    if (const Record* face = r.get(Key("face")).record())
        set->face_ = Face::from(*face);
    if (r.get(Key("blink")).isString())
        set->blink_ = r.get(Key("blink")).asString();
    if (const Record* emotions = r.get(Key("emotions")).record())
        for (const auto& [key, value] : *emotions)
            if (key.isString() && value.record()) {
                // Kept as the emotion's own features; emotion() lays them over the neutral face at
                // each call.
                set->emotions_[key.string()] = Face::from(*value.record());
                if (const Value pose = value.record()->get(Key("pose")); pose.isString())
                    set->emotionPoses_[key.string()] = pose.asString();
            }
    if (const Record* props = r.get(Key("props")).record())
        for (const auto& [key, value] : *props)
            if (const Record* p = value.record(); key.isString() && p) {
                // `x` and `y` place it in the front view; `side` and `back` may place it otherwise there.
                // so may `id` there: a child held in a hug is seen from behind, side on from the side.
                Prop prop{p->get(Key("id")).asString(),
                          {},
                          {},
                          p->get(Key("rotation")).asNumber(),
                          p->get(Key("upright")).truthy()};
                // Every view starts with the common id and point, so the loop below only has to
                // overwrite what a view changes.
                prop.ids.fill(prop.id);
                if (const double scale = p->get(Key("scale")).asNumber(1); scale > 0 && std::isfinite(scale))
                    prop.scale = scale;
                prop.at.fill(toPoint(*p));
                for (View v : {View::Side, View::Back})
                    if (const Record* at = p->get(Key(viewName(v))).record()) {
                        // A view's record replaces the whole point, even if it was written only to
                        // change the id.
                        prop.at[static_cast<std::size_t>(v)] = toPoint(*at);
                        if (at->get(Key("id")).isString())
                            prop.ids[static_cast<std::size_t>(v)] = at->get(Key("id")).asString();
                    }
                set->props_[key.string()] = std::move(prop);
            }
    if (const Record* hold = r.get(Key("hold")).record())
        for (const auto& [key, value] : *hold)
            if (key.isString() && value.isString())
                set->hold_[key.string()] = value.asString();
    if (const Record* walk = r.get(Key("walk")).record()) {
        if (walk->get(Key("animation")).isString())
            set->walk_.animation = walk->get(Key("animation")).asString();
        // The comparison is false for NaN and isfinite() refuses infinity, so the default stride
        // stays unless a usable one is given.
        if (const double stride = walk->get(Key("stride")).asNumber(); stride > 0 && std::isfinite(stride))
            set->walk_.stride = stride;
    }
    if (const Record* rest = r.get(Key("rest")).record()) {
        // The front rest is the record itself; the side has its own changes to it; the back is the front mirrored.
        const Pose front = Pose::from(*rest, {});
        const Record* side = rest->get(Key("side")).record();
        const Record* back = rest->get(Key("back")).record();
        // A back of its own is read from a blank pose and inherits nothing from the front, unlike
        // the side.
        set->rest_ = {front, side ? Pose::from(*side, front) : front, back ? Pose::from(*back, {}) : front.mirrored()};
    }

    if (const Record* animations = r.get(Key("animations")).record())
        for (const auto& [key, value] : *animations) {
            if (!key.isString())
                continue;
            // A string makes the key another name for an animation, a record makes it an animation
            // itself.
            if (value.isString())
                set->aliases_[key.string()] = value.asString();
            else if (const Record* a = value.record())
                set->animations_.emplace(key.string(), PuppetAnimation::from(key.string(), *a, set->rest_));
            else
                problem("the animation '" + key.string() + "' is neither poses nor another animation's name");
        }
    // Waits until all animations are read, since an alias may come before its target. A bad alias
    // is reported but stays in the map, where animation() gives nullptr for it.
    for (const auto& [alias, target] : set->aliases_)
        if (!set->animation(alias))
            problem("the animation '" + alias + "' stands for '" + target + "', which is not there");
    for (const auto& [emotion, pose] : set->emotionPoses_)
        if (!set->animation(pose))
            problem("the emotion '" + emotion + "' holds the pose '" + pose + "', which is not there");
    return set;
}

std::optional<Face> PuppetSet::emotion(std::string_view name) const {
    if (name.empty())
        return face_;
    auto it = emotions_.find(name);
    if (it == emotions_.end())
        return std::nullopt;
    return face_.with(it->second);
}

const std::string& PuppetSet::emotionPose(std::string_view emotion) const {
    // Gives the returned reference something lasting to point to when there is no pose.
    static const std::string none;
    auto it = emotionPoses_.find(emotion);
    return it == emotionPoses_.end() || !animation(it->second) ? none : it->second;
}

const PuppetSet::Prop* PuppetSet::prop(std::string_view name) const {
    auto it = props_.find(name);
    return it == props_.end() ? nullptr : &it->second;
}

const PuppetAnimation* PuppetSet::animation(std::string_view name) const {
    // A name may stand for another, which may stand for a third; a loop of names plays nothing.
    std::string current(name);
    // A chain can use each alias once and needs one more pass to find the animation, hence <=.
    // With A to B and B to WALK, the third pass finds WALK; with A to B and B to A, three passes
    // run out and nothing is found.
    for (std::size_t hops = 0; hops <= aliases_.size(); ++hops) {
        // Animations are looked up first, so a real one wins over an alias of the same name.
        if (auto it = animations_.find(current); it != animations_.end())
            return &it->second;
        auto alias = aliases_.find(current);
        if (alias == aliases_.end())
            return nullptr;
        current = alias->second;
    }
    return nullptr;
}

std::vector<std::string> PuppetSet::animationNames() const {
    std::vector<std::string> names;
    for (const auto& [n, a] : animations_)
        names.push_back(n);
    for (const auto& [n, target] : aliases_)
        if (animation(n))
            names.push_back(n);
    // Both maps are ordered by themselves, but the aliases were appended after the animations.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace crumb
