#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Millis.h"
#include "framework/Point.h"

namespace crumb {

class Object;
class ProductCatalogue;

/// What puts ingredients on the tray: an ingredient source.
class TraySource {
public:
    virtual ~TraySource() = default;
    /// The ingredient id that the source adds.
    virtual std::string trayIngredient() = 0;
    /// The tray has built `product` with the source's ingredient (`last`: the ingredient added just now). True: a
    /// notify object took the product off the tray; false: the commit failed; nothing: it stays on the tray.
    virtual std::optional<bool> trayCommitted(const std::string& product, Point at, bool last) = 0;
};

/// The heroine's tray: up to `maxSize` items, each a product or the beginning of one. Ingredients go onto the item
/// in the making while they extend it to a product or the beginning of one; otherwise they start a new item. The
/// sources that made an item are told once it is a product, so that they take their stock then.
class Tray {
public:
    struct Item {
        std::string product;
        bool complete = false; ///< a product of the level, not only the beginning of one
    };
    /// The ingredient the heroine is working on, shown as it is made.
    struct Making {
        Millis duration = 0;
        Millis elapsed = 0;
        Point at;
        std::string icon;
        std::string tipType;
        bool cooker = false;
    };

    Tray(const ProductCatalogue& catalogue, int maxSize);

    const std::vector<Item>& items() const { return items_; }
    int maxSize() const { return maxSize_; }
    void setMaxSize(int size) { maxSize_ = size; }
    /// While false (a tutorial step), a tap on the tray throws nothing away.
    bool clickable = true;
    bool full() const { return static_cast<int>(items_.size()) >= maxSize_; }
    bool empty() const { return items_.empty(); }

    /// Whether the ingredient gives a product or the beginning of one, on the item in the making or alone.
    bool makesValidProductOrStart(std::string_view ingredient) const;
    /// Whether the ingredient would take a place of its own on the tray (it does not extend the item in making).
    bool makesValidProduct(std::string_view ingredient) const;
    /// Whether the ingredient goes onto the item in the making.
    bool extendsCurrent(std::string_view ingredient) const;
    /// Whether the ingredient can go onto the tray now: it makes something of the level, and there is room for it.
    bool isValidNextIngredient(std::string_view ingredient) const;

    /// Work at a source has begun: the ingredient is shown being made for `duration` ms.
    void startIngredient(Millis duration, Point at, std::string tipType, bool cooker, std::string icon = {});
    /// The work ended without giving anything: the ingredient is no longer shown being made.
    void stopIngredient() { making_.reset(); }
    /// The work is done: the source's ingredient goes onto the tray. The source hears of it before any test for
    /// room, and may clear the tray from inside. True when the commit succeeded.
    bool commitIngredient(Point at, Object& source);
    /// Drops the item that is being put together, unless it is already a product.
    void clearCurrentIngredients();
    /// The heroine starts another task: unless it is work at a source, the item in the making is closed, so that
    /// the next ingredient starts a new one.
    void checkCompoundIngredients(bool workAtSource);

    /// Takes the first complete item of that product off the tray; false when there is none.
    bool removeProduct(std::string_view product);
    /// Throws away the item at that place.
    std::optional<Item> throwAway(std::size_t index);
    /// The first source that gave the item at that place and is still there, or nullptr.
    Object* sourceOf(std::size_t index) const;
    void clear();

    const std::optional<Making>& making() const { return making_; }
    /// The place of the item in the making, or nothing.
    std::optional<std::size_t> currentIndex() const { return currentOpen() ? current_ : std::nullopt; }
    /// Grows whenever the items change, so that a view knows when to redraw.
    int version() const { return version_; }
    void update(Millis dt);

private:
    struct Contribution {
        std::weak_ptr<Object> source;
        bool committed = false;
    };
    struct Slot {
        Item item;
        std::vector<Contribution> sources;
    };
    bool currentOpen() const { return current_ && *current_ < slots_.size(); }
    void publish();

    const ProductCatalogue& catalogue_;
    int maxSize_;
    std::vector<Slot> slots_;
    std::vector<Item> items_;
    std::optional<std::size_t> current_; ///< the item in the making
    std::optional<Making> making_;
    int version_ = 0;
    bool committing_ = false;
    bool clearedInCommit_ = false;
};

} // namespace crumb
