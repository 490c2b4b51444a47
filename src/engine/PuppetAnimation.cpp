/*
 * Turns a record of key poses into a sorted key list for each view and eases between those keys at
 * any frame. from() reads the lists through readKeys() and fills gaps with shared keys, the
 * mirrored front or rest poses, while still() gives each view a single key. Both leave no list
 * empty, which sample() relies on when it reads the first and last key.
 */
#include "engine/PuppetAnimation.h"

#include <algorithm>
#include <cmath>

#include "framework/Curves.h"

namespace crumb {

namespace {

constexpr double kMaxFrames = 100000;

std::vector<PuppetAnimation::KeyPose> readKeys(const Record* list, const Pose& rest) {
    std::vector<PuppetAnimation::KeyPose> keys;
    if (!list)
        return keys;
    Pose previous = rest;
    for (std::size_t i = 1, n = list->length(); i <= n; ++i) {
        const Record* k = list->at(i).record();
        if (!k)
            continue;
        PuppetAnimation::KeyPose key;
        // A key without a frame comes one after the key kept before it: frames 0, none, 10, none
        // are read as 0, 1, 10, 11.
        key.at = k->get(Key("at")).asNumber(keys.empty() ? 0 : keys.back().at + 1);
        if (!std::isfinite(key.at))
            continue;
        key.pose = Pose::from(*k, previous);
        previous = key.pose;
        keys.push_back(std::move(key));
    }
    // Poses are inherited in written order, so the sort has to come last. Being stable, it keeps
    // keys of the same frame as written.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return keys;
}

std::vector<PuppetAnimation::KeyPose> mirrored(std::vector<PuppetAnimation::KeyPose> keys) {
    for (auto& k : keys)
        k.pose = k.pose.mirrored();
    return keys;
}

} // namespace

PuppetAnimation PuppetAnimation::from(std::string name, const Record& r, const Rest& rest) {
    PuppetAnimation a;
    a.name_ = std::move(name);
    const Pose& frontRest = rest[static_cast<std::size_t>(View::Front)];
    const Pose& sideRest = rest[static_cast<std::size_t>(View::Side)];
    const Pose& backRest = rest[static_cast<std::size_t>(View::Back)];
    const Record* shared = r.get(Key("keys")).record();
    auto front = readKeys(r.get(Key("front")).record(), frontRest);
    auto side = readKeys(r.get(Key("side")).record(), sideRest);
    auto back = readKeys(r.get(Key("back")).record(), backRest);
    if (front.empty())
        front = readKeys(shared, frontRest);
    // Shared keys are read again from the side's rest pose, so what they build on is the side, not
    // the front.
    if (side.empty())
        side = readKeys(shared ? shared : r.get(Key("front")).record(), sideRest);
    // Must run before the front gets its filler key below: with no front keys at all, the back
    // holds its own rest pose, not the front's mirrored.
    if (back.empty())
        back = front.empty() ? std::vector<KeyPose>{} : mirrored(front);
    if (front.empty())
        front.push_back({0, frontRest});
    if (side.empty())
        side.push_back({0, sideRest});
    if (back.empty())
        back.push_back({0, backRest});
    double last = 0;
    for (const auto* list : {&front, &side, &back})
        last = std::max(last, list->back().at);
    // Counts and times that no animation could mean are held to ones that it can.
    const double count = r.get(Key("frameCount")).asNumber(std::ceil(last));
    // Clamped while still a double, because casting one beyond int's range is undefined.
    a.frameCount_ = std::isfinite(count) ? static_cast<int>(clamp(count, 1, kMaxFrames)) : 1;
    const double time = r.get(Key("frameTime")).asNumber(100);
    a.frameTime_ = std::isfinite(time) ? clamp(time, 1, 60000) : 100;
    if (const Record* hold = r.get(Key("hold")).record())
        for (const auto& [key, value] : *hold)
            if (key.isString() && value.isString())
                a.hold_[key.string()] = value.asString();
    a.keys_ = {std::move(front), std::move(side), std::move(back)};
    return a;
}

PuppetAnimation PuppetAnimation::still(std::string name, const Pose& pose) {
    PuppetAnimation a;
    a.name_ = std::move(name);
    for (auto& keys : a.keys_)
        keys.push_back({0, pose});
    return a;
}

Pose PuppetAnimation::sample(View view, double frame) const {
    const auto& list = keys(view);
    if (frame <= list.front().at)
        return list.front().pose;
    // The key before the one found is at or before the frame, so span is above zero. Of two keys
    // at frame 5 the later applies from 5 on, which makes a jump.
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        if (frame < list[i + 1].at) {
            const double span = list[i + 1].at - list[i].at;
            return Pose::lerp(list[i].pose, list[i + 1].pose, scurve((frame - list[i].at) / span));
        }
    const KeyPose& last = list.back();
    if (last.at >= frameCount_ || list.size() == 1)
        return last.pose;
    // With the last key at 6 and 8 frames, frame 7 gives 0.5, on the way back to the first pose.
    const double f = clamp((frame - last.at) / (frameCount_ - last.at), 0, 1);
    return Pose::lerp(last.pose, list.front().pose, scurve(f));
}

} // namespace crumb
