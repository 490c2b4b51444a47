#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Point.h"

namespace crumb {
class CruLevel;
class CustomerGroup;
class IngredientButton;
class Node;
class Scene;
} // namespace crumb

namespace crumb::playtest {

/// What a player sees of the room, and where on the screen a finger must go to tap a thing. A thing that no
/// point of its box reaches (it is covered, or off the screen) cannot be tapped.
class RoomView {
public:
    RoomView(Scene& scene, CruLevel& level) : scene_(scene), level_(level) {}

    /// A screen point whose tap lands on the node (or on something inside it), or nothing.
    std::optional<Point> tapPoint(Node& target) const;

    /// The sources and what each gives: its ingredient, and the cooked form when a cooker takes it.
    struct Source {
        IngredientButton* button;
        std::string gives;
        std::string cooks; ///< empty unless a cooker turns it into this
        /// What it gives tap after tap, from now on, when that changes with each tap (a dispenser's round).
        std::vector<std::string> turns;
        const std::string& givesAt(int taps) const {
            return turns.empty() ? gives : turns[static_cast<std::size_t>(taps) % turns.size()];
        }
    };
    std::vector<Source> sources() const;

    /// A source whose goods fill a collector rather than the tray: a fruit and its tree fill a crate, a laid egg
    /// fills the basket. The player taps it to keep the collector stocked.
    struct Feeder {
        IngredientButton* button;
        IngredientButton* collector;
        /// The sources between it and the collector (a fruit's tree), which take the work for it.
        std::vector<IngredientButton*> through;
    };
    std::vector<Feeder> feeders() const;

    /// The next tap that brings the product closer, given what the tray holds; nothing when the room cannot make
    /// it now (a cooker is busy, a source is out).
    IngredientButton* nextSourceFor(const std::string& product) const;
    /// The taps, in order, that put these products on the tray one after another, as far as they can be made
    /// now without waiting for a cooker; at most `room` new items. Stops before a tap that would land on the
    /// wrong item.
    std::vector<IngredientButton*> plan(const std::vector<std::string>& products, int room) const;
    /// The source whose piece of the product goes into a cooker that has room, when `next`, the next tap for the
    /// product, begins its cooking: it is that source, or what goes onto the tray before its piece. Nothing while
    /// the product cooks already.
    IngredientButton* startsCooking(const std::string& product, const IngredientButton& next) const;
    /// Whether the product is being cooked (it will be ready without another tap).
    bool cooking(const std::string& product) const;

    std::vector<CustomerGroup*> groups() const;
    Scene& scene() const { return scene_; }
    CruLevel& level() const { return level_; }

private:
    IngredientButton* giving(const std::string& ingredient) const;
    /// Whether a cooker takes what the source gives onto the item being made, rather than letting it go on raw.
    bool cooksOn(const Source& s, const std::string& making) const;
    /// The feeder's way to its collector, when its notify objects lead to a source that keeps stock.
    static std::optional<Feeder> feederOf(IngredientButton& button);

    Scene& scene_;
    CruLevel& level_;
};

} // namespace crumb::playtest
