#pragma once

#include <memory>
#include <string>

#include "engine/Dialog.h"
#include "game/memories/AlbumPlaces.h"

namespace crumb {

class Label;
class MemoryProfile;

/// The memories album: a page for each restaurant, on which the memories lie where `memoriesConfig` places
/// them. A captured memory shows the photo the player took, or its drawing when the profile kept no photo; the
/// others leave an empty frame. "prev" and "next" turn the page, "back" closes the album, and a tap on a
/// captured memory asks whether to replay it: the memory comes up large, with its stars and the camera's flash.
class DialogMemories : public Dialog {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// The profile whose memories the album shows; without one it shows those of the level on its scene.
    void useProfile(std::shared_ptr<MemoryProfile> profile) { profile_ = std::move(profile); }
    /// The page to open on, that of a restaurant the screen behind shows; without one, the profile's room.
    void openOnPage(int page) { openOn_ = page; }

    void onShow() override;
    bool onMouseLeftDown(Point at) override;
    void handleCommand(const std::string& command, Node& sender) override;
    void update(Millis dt) override;

    int page() const { return page_; }
    int pages() const { return places_.pages(); }
    /// Turns to a page, 1 to `pages()`; the page turns over `flipDuration`.
    void turnTo(int page);
    /// The memory whose frame lies under a screen point on the page shown, or 0.
    int memoryAt(Point at) const;
    /// The memory asked about, or replayed; 0 for none.
    int asking() const { return asking_; }
    int replaying() const { return replaying_; }

    Millis flipDuration = 200;

private:
    void buildPage();
    void updateButtons();
    void ask(int memory);
    void replay(int memory);
    void endReplay();
    /// A memory's picture in a frame of `side` units: the player's photo, or the drawing of the moment.
    std::shared_ptr<Node> picture(int memory, double side);

    std::shared_ptr<MemoryProfile> profile_;
    AlbumPlaces places_;
    Node* sheet_ = nullptr; ///< the page's frames, turned as a whole
    int page_ = 1;
    int openOn_ = 0;
    int shownPage_ = 0;
    std::optional<Millis> flipping_; ///< how far the turn has come
    int asking_ = 0;
    int replaying_ = 0;
    Millis replayFor_ = 0;
};

} // namespace crumb
