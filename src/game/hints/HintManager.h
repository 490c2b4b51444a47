#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/Record.h"
#include "framework/Ref.h"
#include "game/hints/ClickWrappers.h"
#include "game/hints/HintArrow.h"
#include "game/hints/HintBubble.h"
#include "game/hints/HintProfile.h"

namespace crumb {

class CruLevel;

/// The level's hint bubbles and pointing arrows. A bubble opens only while the profile may show its hint, and
/// one bubble of an id shows at a time; closing it marks the hint never to show again and lets the level go on
/// with its chain (`onHintClosed`). So `openHint` may be asked every frame.
class HintManager {
public:
    explicit HintManager(CruLevel& level) : level_(level) {}
    HintManager(const HintManager&) = delete;
    HintManager& operator=(const HintManager&) = delete;

    /// The never-show marks: the player's profile's, else the level's own.
    HintProfile& profile() { return lent_ ? *lent_ : marks_; }
    void useProfile(std::shared_ptr<HintProfile> profile) { lent_ = std::move(profile); }

    /// Opens a bubble on the level's top layer; nullptr when the hint may not show or shows already.
    HintBubble* openHint(HintRequest request);
    /// The same from a hint record: `hintId`, `x`, `y`, `target` and `subject` (objects or names of level
    /// objects), `showButton`, `closeOnClickAnywhere`, `blockInputToLevel` and `offset`.
    HintBubble* openHint(const Record& desc);
    /// The bubble of that id while it shows, or nullptr.
    HintBubble* openBubble(std::string_view hintId) const;

    /// Places an arrow; one that shows already with the same id at the same place is given back instead.
    HintArrow* placeArrow(ArrowRequest request);
    /// The same from an arrow record: `hintId`, `parent` (a node or the name of a level object), `x`, `y`, `type`.
    HintArrow* placeArrow(const Record& desc);
    /// Takes down every arrow of the id ("" every arrow); true when there was one.
    bool removeArrows(std::string_view arrowId, bool animated = true);
    /// Takes down that one arrow; true when it was showing.
    bool removeArrow(HintArrow& arrow, bool animated = true);
    bool hasArrow(std::string_view arrowId) const;

    /// What the click wrappers use: these arrows, the marks and the level's arrow chain.
    HintServices services();

private:
    void closed(HintBubble& bubble);
    void forgetGone();

    CruLevel& level_;
    NeverShowMarks marks_;
    std::shared_ptr<HintProfile> lent_;
    std::vector<Ref<HintBubble>> bubbles_;
    std::vector<Ref<HintArrow>> arrows_;
};

} // namespace crumb
