#pragma once

#include <set>
#include <string>
#include <string_view>

namespace crumb {

/// What the hints ask of the player's profile: a never-show mark for each hint id.
class HintProfile {
public:
    virtual ~HintProfile() = default;
    /// False once the hint's never-show mark is set.
    virtual bool mayShowHint(std::string_view hintId) const = 0;
    virtual void setNeverShowHint(std::string_view hintId) = 0;
    virtual void removeNeverShowHint(std::string_view hintId) = 0;
};

/// Never-show marks kept in memory for as long as their holder lives.
class NeverShowMarks : public HintProfile {
public:
    bool mayShowHint(std::string_view hintId) const override { return !marks_.contains(hintId); }
    void setNeverShowHint(std::string_view hintId) override { marks_.emplace(hintId); }
    void removeNeverShowHint(std::string_view hintId) override {
        if (auto it = marks_.find(hintId); it != marks_.end())
            marks_.erase(it);
    }

private:
    std::set<std::string, std::less<>> marks_;
};

} // namespace crumb
