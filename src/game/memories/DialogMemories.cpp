/*
 * Shows the memories album as a dialog whose frames are children of one sheet node. onShow()
 * settles the profile, layout and page, and buildPage() fills the sheet. turnTo() changes page_
 * and starts a timer, which update() runs, swapping the frames at mid-turn. A tap goes through
 * memoryAt() to ask(), and handleCommand() takes the answer and starts replay() or drops the
 * question. asking_ and replaying_ hold memory numbers, 0 when idle, and decide which input
 * counts.
 */
#include "game/memories/DialogMemories.h"

#include <cmath>
#include <numbers>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ParticleEffect.h"
#include "engine/Scene.h"
#include "engine/Step.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/memories/MemoryProfile.h"
#include "game/memories/Photo.h"
#include "game/screens/GameScene.h"

namespace crumb {

namespace {

constexpr Point kPageOrigin{16, 28};
constexpr double kFrameWidth = 240;
constexpr double kFrameHeight = 290;
constexpr double kPictureInset = 14;
constexpr double kPictureSide = 212;
constexpr double kReplayScale = 1.7;
constexpr int kReplayStars = 8;
constexpr const char* kSection = "memories";

/// Each memory leans a little its own way, as photos stuck in by hand.
double tiltOf(int memory) {
    // Ranges from -3.6 to 3.6 and depends on the number alone, so a rebuilt page leans as before.
    // Memory 1 gives 37 % 9 = 1, then (1 - 4) * 0.9 = -2.7.
    return static_cast<double>((memory * 37) % 9 - 4) * 0.9;
}

} // namespace

void DialogMemories::bind(Classes& classes) {
    classes.derive<DialogMemories>("DialogMemories", "Dialog").field("flipDuration", &DialogMemories::flipDuration);
}

void DialogMemories::init(const Record& desc) {
    Dialog::init(desc);
    auto sheet = newChild(
        Record{{"class", "GameNode"}, {"name", "sheet"}, {"width", 1024}, {"height", 700}, {"pivot", "center"}});
    sheet_ = sheet.get();
    // Behind the dialog's other children, so that the frames do not cover the buttons and the page
    // label.
    sheet_->sendToBack();
}

void DialogMemories::onShow() {
    // A profile set through useProfile() wins. The level's is looked up when there is none, and is
    // then kept for later showings.
    if (!profile_)
        if (auto* game = dynamic_cast<GameScene*>(Scene::of(*this)); game && game->level())
            profile_ = game->level()->sharedMemories();
    places_ = AlbumPlaces::from(engine().env().global("memoriesConfig"));
    // A requested page goes before the profile's room. One beyond the last page opens page 1, not
    // the profile's room. pages() depends on places_, so the layout has to be read first.
    const int room = openOn_ >= 1 ? openOn_ : profile_ ? profile_->room() : 0;
    page_ = room >= 1 && room <= pages() ? room : 1;
    buildPage();
}

// Memories count from 1 and the drawing's frames from 0, hence memory - 1 when the profile has no
// photo.
std::shared_ptr<Node> DialogMemories::picture(int memory, double side) {
    if (const Pixels* photo = profile_ ? profile_->photo(memory) : nullptr) {
        auto shown = engine().build(Record{{"class", "Photo"}, {"width", side}, {"height", side}});
        auto node = std::dynamic_pointer_cast<Photo>(shown);
        node->setPixels(*photo);
        return node;
    }
    return std::dynamic_pointer_cast<Node>(engine().build(Record{{"class", "Sprite"},
                                                                 {"image", std::string("pictures:") + kSection},
                                                                 {"frame", memory - 1},
                                                                 {"width", side},
                                                                 {"height", side}}));
}

void DialogMemories::buildPage() {
    sheet_->removeAllChildren();
    // Records what the sheet holds, which lets update() tell that the frames are out of date after
    // page_ has moved on.
    shownPage_ = page_;
    for (int k = 1; k <= AlbumPlaces::kPerRoom; ++k) {
        // Page 2 covers (2 - 1) * 5 + 1 = 6 to 10.
        const int memory = (page_ - 1) * AlbumPlaces::kPerRoom + k;
        const AlbumPlace* place = places_.place(memory);
        // A last page with fewer than five entries runs past the end of the list; those numbers
        // get no frame.
        if (!place)
            continue;
        const bool captured = profile_ && profile_->hasMemory(memory);
        // memoryAt() reads the number back out of this name, so the prefix and the digits must
        // stay as they are.
        auto holder =
            sheet_->newChild(Record{{"class", "Sprite"},
                                    {"name", "memory" + std::to_string(memory)},
                                    {"image", std::string(captured ? "frame_photo:" : "frame_empty:") + kSection},
                                    {"x", kPageOrigin.x + place->at.x},
                                    {"y", kPageOrigin.y + place->at.y},
                                    {"width", kFrameWidth},
                                    {"height", kFrameHeight},
                                    {"pivot", "center"},
                                    {"rotation", tiltOf(memory)}});
        if (captured) {
            auto shown = picture(memory, kPictureSide);
            // 14 + 212 + 14 fills the frame's width of 240; of its height of 290, 64 stay free
            // below the picture.
            shown->x = shown->y = kPictureInset;
            holder->addChild(shown);
        }
    }
    updateButtons();
}

// Goes by page_, not shownPage_, so the buttons and the label change as soon as a turn starts,
// ahead of the frames.
void DialogMemories::updateButtons() {
    if (Node* prev = child("prev"))
        prev->visible = page_ > 1;
    if (Node* next = child("next"))
        next->visible = page_ < pages();
    if (auto* label = dynamic_cast<Label*>(child("page")))
        label->setText(engine()
                           .texts()
                           .format("CTEXT_PAGE_FORMAT", {static_cast<double>(page_), static_cast<double>(pages())})
                           .value_or(std::to_string(page_) + "/" + std::to_string(pages())));
}

void DialogMemories::turnTo(int page) {
    // An empty album has 0 pages; the inner max keeps the upper bound from falling below the lower
    // one, which std::clamp does not allow.
    page = std::clamp(page, 1, std::max(1, pages()));
    if (page == page_)
        return;
    page_ = page;
    // Giving the optional a value, even 0, is what starts the flip. A turn asked for during
    // another starts the flip over.
    flipping_ = 0;
    updateButtons();
}

int DialogMemories::memoryAt(Point at) const {
    // Goes backwards, so that where leaning frames overlap the one added last wins.
    const auto& frames = sheet_->children();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        const Node& holder = **it;
        if (holder.isRemoved() || !holder.name.starts_with("memory"))
            continue;
        // The point is taken into the frame's own axes, where a plain box test holds for a leaning
        // frame too.
        if (auto local = holder.toLocal(at);
            local && local->x >= 0 && local->y >= 0 && local->x < holder.width && local->y < holder.height)
            return std::stoi(holder.name.substr(6));
    }
    return 0;
}

bool DialogMemories::onMouseLeftDown(Point at) {
    if (replaying_) {
        endReplay();
        return true;
    }
    // flipping_ is tested for having a value, so a turn at 0 ms counts too. The tap is still
    // reported as handled, as on all paths here.
    if (asking_ || flipping_)
        return true;
    const int memory = memoryAt(at);
    if (memory > 0 && profile_ && profile_->hasMemory(memory))
        ask(memory);
    return true;
}

void DialogMemories::handleCommand(const std::string& command, Node&) {
    // replay() takes the number by value, which matters because it clears asking_ before it stores
    // the number.
    if (command == "yes" && asking_) {
        replay(asking_);
        return;
    }
    if (command == "no" && asking_) {
        if (Node* question = child("question"))
            question->removeFromParent();
        asking_ = 0;
        return;
    }
    // The album's own commands wait until the question is answered or the replay has ended.
    if (asking_ || replaying_)
        return;
    if (command == "prev")
        turnTo(page_ - 1);
    else if (command == "next")
        turnTo(page_ + 1);
    else if (command == "back" || command == "BACK")
        close();
}

void DialogMemories::ask(int memory) {
    asking_ = memory;
    Value setup;
    if (const Record* setups = engine().env().global("setups").record())
        setup = setups->get(Key("btn"));
    auto question = newChild(Record{{"class", "Sprite"},
                                    {"name", "question"},
                                    {"image", std::string("question:") + kSection},
                                    {"x", 512},
                                    {"y", 370},
                                    {"anchor", "center"}});
    // No width is given in the record above, so it is read from the built sprite, and the children
    // are laid out from it.
    const double w = question->width;
    question->newChild(Record{{"class", "Label"},
                              {"name", "header"},
                              {"font", "FONT_DIALOG_HEADER:default"},
                              {"textId", "TEXT_GOTO_MEMORY_HEADER"},
                              {"x", w / 2},
                              {"y", 58},
                              {"anchor", "center"},
                              {"align", "center"}});
    question->newChild(Record{{"class", "Label"},
                              {"name", "text"},
                              {"font", "FONT_TEXT:default"},
                              {"textId", "TEXT_GOTO_MEMORY"},
                              {"x", w / 2},
                              {"y", 124},
                              {"anchor", "center"},
                              {"align", "center"},
                              {"maxWidth", w - 80},
                              {"wrapStyle", "word"}});
    // On a question 400 wide the buttons stand at 130 and 270, 70 to either side of the middle.
    for (const auto& [button, image, at] :
         {std::tuple{"yes", "BALLOON_YES:gamescene", w / 2 - 70}, std::tuple{"no", "BALLOON_NO:gamescene", w / 2 + 70}})
        question->newChild(Record{{"class", "Button"},
                                  {"name", button},
                                  {"image", image},
                                  {"setup", setup},
                                  {"x", at},
                                  {"y", question->height - 56},
                                  {"anchor", "center"}});
}

void DialogMemories::replay(int memory) {
    if (Node* question = child("question"))
        question->removeFromParent();
    asking_ = 0;
    replaying_ = memory;
    replayFor_ = 0;
    // The whole replay hangs under this one node, so endReplay() clears it by removing a single
    // child.
    auto cover = newChild(Record{{"class", "GameNode"}, {"name", "replay"}, {"width", 1024}, {"height", 768}});
    cover->newChild(Record{{"class", "Sprite"},
                           {"name", "shade"},
                           {"draw", "color"},
                           {"color", 0x2a1a10},
                           {"width", 1024},
                           {"height", 768},
                           {"alpha", 0}});
    auto holder = cover->newChild(Record{{"class", "Sprite"},
                                         {"name", "frame"},
                                         {"image", std::string("frame_photo:") + kSection},
                                         {"x", 512},
                                         {"y", 370},
                                         {"width", kFrameWidth},
                                         {"height", kFrameHeight},
                                         {"anchor", "center"},
                                         {"pivot", "center"}});
    auto shown = picture(memory, kPictureSide);
    shown->x = shown->y = kPictureInset;
    holder->addChild(shown);
    // The stars get no position here; update() finds them by name and sets them on their ring.
    for (int i = 0; i < kReplayStars; ++i)
        cover->newChild(Record{{"class", "Sprite"},
                               {"name", "star" + std::to_string(i + 1)},
                               {"image", "MEMORY_STAR:memories_ingame"},
                               {"anchor", "center"},
                               {"pivot", "center"}});
    Burst flash;
    flash.library = "flash_effect:memories_ingame";
    flash.at = {512, 300};
    ParticleEffect::startAt(*cover, flash);
    engine().sound().playSample("SOUND_MEMORY_SHUTTER", {"sound"});
}

void DialogMemories::endReplay() {
    if (Node* cover = child("replay"))
        cover->removeFromParent();
    replaying_ = 0;
}

void DialogMemories::update(Millis dt) {
    Dialog::update(dt);
    if (flipping_) {
        *flipping_ += dt;
        // A duration of 0 or less gives 1 at once, so the swap and the end of the flip fall into
        // one update.
        const double f = flipDuration > 0 ? std::min(1.0, static_cast<double>(*flipping_) / flipDuration) : 1.0;
        // Checking shownPage_ keeps the second half of the turn from rebuilding the page on each
        // update.
        if (f >= 0.5 && shownPage_ != page_)
            buildPage();
        // Narrows, then widens: 0.25 gives 0.5, the middle would give 0 and is held at 0.02, and
        // 0.75 gives 0.5 again.
        sheet_->scaleX = std::max(0.02, std::abs(1 - 2 * f));
        if (f >= 1) {
            sheet_->scaleX = 1;
            flipping_.reset();
        }
    }
    Node* cover = replaying_ ? child("replay") : nullptr;
    if (!cover)
        return;
    replayFor_ += dt;
    const double t = static_cast<double>(replayFor_);
    // Quick at first, then slowing, over 500 ms: at 250 ms it is 1 - 0.5^3 = 0.875, which puts the
    // print's scale at 1 + 0.7 * 0.875 = 1.6125.
    const double grown = 1 - std::pow(1 - std::min(1.0, t / 500), 3);
    if (Node* shade = cover->child("shade"))
        shade->alpha = 0.75 * grown;
    if (Node* holder = cover->child("frame")) {
        holder->scaleX = holder->scaleY = 1 + (kReplayScale - 1) * grown;
        holder->rotation = -3 * (1 - grown);
    }
    for (int i = 0; i < kReplayStars; ++i)
        if (Node* star = cover->child("star" + std::to_string(i + 1))) {
            // Eight stars stand 45 degrees apart, and the ring turns 20 degrees a second.
            const double degrees = 360.0 * i / kReplayStars + t * 0.02;
            const double radians = degrees * std::numbers::pi / 180;
            const double distance = 1 + 0.4 * (1 - grown); // round the enlarged print, just clear of it
            star->x = 512 + std::cos(radians) * distance * 250;
            star->y = 370 + std::sin(radians) * distance * 275;
            star->rotation = t * 0.08 + 45 * i;
            // Full once grown reaches 0.5, about 100 ms in, well before the print has its final
            // size.
            star->alpha = std::min(1.0, grown * 2);
        }
}

} // namespace crumb
