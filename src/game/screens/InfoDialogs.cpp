#include "game/screens/InfoDialogs.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"

namespace crumb {

void DialogPages::bind(Classes& classes) {
    classes.derive<DialogPages>("DialogPages", "MenuDialog");
    classes.derive<DialogCredits>("DialogCredits", "MenuDialog")
        .field("clipHeight", &DialogCredits::clipHeight)
        .field("clipY", &DialogCredits::clipY)
        .field("startDelay", &DialogCredits::startDelay)
        .field("endDelay", &DialogCredits::endDelay)
        .field("scrollDuration", &DialogCredits::scrollDuration)
        .field("startSpacing", &DialogCredits::startSpacing)
        .field("preNameSpacing", &DialogCredits::preNameSpacing)
        .field("nameSpacing", &DialogCredits::nameSpacing)
        .field("postNameSpacing", &DialogCredits::postNameSpacing)
        .field("postHeadSpacing", &DialogCredits::postHeadSpacing)
        .field("noClickDelay", &DialogCredits::noClickDelay)
        .field("labelsX", &DialogCredits::labelsX)
        .field("labelMaxWidth", &DialogCredits::labelMaxWidth)
        .field("slope", &DialogCredits::slope)
        .field("kidPhotoWidth", &DialogCredits::kidPhotoWidth)
        .field("numKidPhotos", &DialogCredits::numKidPhotos)
        .field("kidPhotoDelay", &DialogCredits::kidPhotoDelay)
        .field("timePerKidPhoto", &DialogCredits::timePerKidPhoto)
        .field("kidPhotoFadeTime", &DialogCredits::kidPhotoFadeTime);
}

void DialogPages::init(const Record& desc) {
    MenuDialog::init(desc);
    if (const Record* pages = desc.get(Key("pages")).record())
        pages_ = std::make_shared<Record>(*pages);
    auto holder = newChild(Record{{"class", "GameNode"}, {"name", "PAGE"}});
    holder_ = holder.get();
}

int DialogPages::pageCount() const {
    return pages_ ? static_cast<int>(pages_->length()) : 0;
}

void DialogPages::onShow() {
    show(0);
}

void DialogPages::show(int page) {
    page_ = std::clamp(page, 0, std::max(0, pageCount() - 1));
    for (const auto& old : std::vector(holder_->children()))
        old->removeFromParent();
    if (const Record* p = pages_ ? pages_->at(static_cast<std::size_t>(page_) + 1).record() : nullptr)
        if (const Record* components = p->get(Key("components")).record())
            for (std::size_t i = 1, n = components->length(); i <= n; ++i)
                if (const Record* c = components->at(i).record())
                    holder_->newChild(*c);
    if (auto* number = label("PAGE_NUMBER"))
        number->setText(
            engine()
                .texts()
                .format("CTEXT_PAGE_FORMAT", {static_cast<double>(page_ + 1), static_cast<double>(pageCount())})
                .value_or(""));
    if (Node* prev = getChild("BUTTON_PREV"))
        prev->visible = page_ > 0;
    if (Node* next = getChild("BUTTON_NEXT"))
        next->visible = page_ + 1 < pageCount();
}

void DialogPages::handleCommand(const std::string& command, Node& sender) {
    if (command == "BUTTON_PREV")
        show(page_ - 1);
    else if (command == "BUTTON_NEXT")
        show(page_ + 1);
    else
        MenuDialog::handleCommand(command, sender);
}

bool DialogPages::onKey(const KeyEvent& event) {
    if (event.kind == KeyEvent::Kind::Enter) {
        if (page_ + 1 < pageCount())
            show(page_ + 1);
        else
            close();
        return true;
    }
    return MenuDialog::onKey(event);
}

void DialogCredits::init(const Record& desc) {
    MenuDialog::init(desc);
    if (const Record* p = desc.get(Key("kidPhotoPos")).record())
        kidPhotoPos = {p->get(Key("x")).asNumber(), p->get(Key("y")).asNumber()};
    if (const Record* p = desc.get(Key("kidPhotoOffset")).record())
        kidPhotoOffset = {p->get(Key("x")).asNumber(), p->get(Key("y")).asNumber()};
    if (const Record* photos = desc.get(Key("kidPhotos")).record())
        photos_ = std::make_shared<Record>(*photos);
    layOut(desc);
}

void DialogCredits::layOut(const Record& desc) {
    labels_ = getChild("LABELS");
    if (!labels_)
        return;
    labelsY_ = labels_->y;
    labels_->x = labelsX;
    // The names show through a band about the middle of the screen, and nowhere else; the band is the dialog's and
    // stays where it is while the names move through it.
    labels_->clipRect = Rect{0, labelsY_ - clipHeight - clipY, 1024, 2 * clipHeight};
    double at = startSpacing;
    auto line = [&](const std::string& textId, const std::string& text, const char* font) {
        Record l{
            {"class", "Label"},         {"font", font}, {"x", 0}, {"y", at}, {"anchor", "top"}, {"align", "center"},
            {"maxWidth", labelMaxWidth}};
        if (!textId.empty())
            l.set(Key("textId"), textId);
        else
            l.set(Key("text"), text);
        auto node = labels_->newChild(l);
        if (auto* label = dynamic_cast<Label*>(node.get()))
            label->refresh();
        return node->height;
    };
    if (const Record* groups = desc.get(Key("credits")).record())
        for (std::size_t g = 1, n = groups->length(); g <= n; ++g) {
            const Record* group = groups->at(g).record();
            if (!group)
                continue;
            at += line(group->get(Key("head")).asString(), "", "FONT_CREDITS_HEAD:menus") + postHeadSpacing -
                  preNameSpacing;
            at += preNameSpacing;
            if (const Record* names = group->get(Key("names")).record())
                for (std::size_t i = 1, m = names->length(); i <= m; ++i) {
                    line("", names->at(i).asString(), "FONT_CREDITS_NAME:menus");
                    at += nameSpacing;
                }
            at += postNameSpacing;
        }
    height_ = at;
}

double DialogCredits::scrolled() const {
    if (shown_ <= startDelay || scrollDuration <= 0)
        return 0;
    return std::min(1.0, static_cast<double>(shown_ - startDelay) / static_cast<double>(scrollDuration));
}

void DialogCredits::update(Millis dt) {
    MenuDialog::update(dt);
    if (!isOpen())
        return;
    shown_ += dt;
    if (labels_) {
        const double travel = height_ + 2 * clipHeight;
        labels_->y = labelsY_ - scrolled() * travel;
        labels_->x = labelsX + slope * (labels_->y - labelsY_);
    }
    showPhotos();
    if (shown_ >= startDelay + scrollDuration + endDelay)
        close();
}

void DialogCredits::showPhotos() {
    const Millis t = shown_ - kidPhotoDelay;
    const int wanted = t < 0 || numKidPhotos <= 0 || timePerKidPhoto <= 0
                           ? 0
                           : static_cast<int>(t / timePerKidPhoto) % numKidPhotos + 1;
    if (wanted != photo_) {
        if (photo_node_)
            photo_node_->removeFromParent();
        photo_node_ = nullptr;
        photo_ = wanted;
        const std::size_t count = photos_ ? photos_->length() : 0;
        const Record* look = count ? photos_->at((static_cast<std::size_t>(wanted) - 1) % count + 1).record() : nullptr;
        if (wanted > 0 && look) {
            // Each photo is a print with its picture laid in it; they lean a little, this way and that.
            Record placed = *look;
            placed.set(Key("name"), "KID_PHOTO");
            placed.set(Key("x"), kidPhotoOffset.x + kidPhotoPos.x + kidPhotoWidth / 2);
            placed.set(Key("y"), kidPhotoOffset.y + kidPhotoPos.y);
            placed.set(Key("anchor"), "center");
            placed.set(Key("rotation"), wanted % 2 ? -4 : 3);
            auto photo = newChild(placed);
            if (photo->width > 0) {
                const double s = kidPhotoWidth / photo->width;
                photo->scaleX = photo->scaleY = s;
            }
            photo_node_ = photo.get();
        }
    }
    if (!photo_node_)
        return;
    const Millis into = (shown_ - kidPhotoDelay) % timePerKidPhoto;
    const double fade = static_cast<double>(std::max<Millis>(1, kidPhotoFadeTime));
    photo_node_->alpha =
        std::clamp(std::min(static_cast<double>(into), static_cast<double>(timePerKidPhoto - into)) / fade, 0.0, 1.0);
}

bool DialogCredits::onMouseLeftDown(Point) {
    if (shown_ >= noClickDelay)
        close();
    return true;
}

} // namespace crumb
