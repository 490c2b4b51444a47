/*
 * Takes a find from the tap to the end of its dialog. The tap records the find with the level,
 * pauses play and starts a blink, and the blink ends by opening the dialog and removing the
 * object. The pause taken at the tap is given back once: when the dialog hides, or at once when no
 * dialog can be made.
 */
#include "game/objects/QuillmereObject.h"

#include <array>

#include "engine/Animate.h"
#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"

namespace crumb {

namespace {
// Names of the dialog's children, from top to bottom in the order in which they are laid out.
constexpr std::array<const char*, 4> kParts{"HEAD", "PIC", "TEXT", "OK"};
constexpr double kMargin = 10;
} // namespace

void QuillmereObject::bind(Classes& classes) {
    classes.derive<QuillmereObject>("QuillmereObject", "Object")
        .field("quillmereId", &QuillmereObject::quillmereId)
        .field("floaterPosition", &QuillmereObject::floaterPosition);
}

void QuillmereObject::init(const Record& desc) {
    // The base goes first, so that the settings below win over what the descriptor says.
    LevelObject::init(desc);
    // A glow would give the hiding place away.
    set("drawOutline", false);
    clickable = true;
}

void QuillmereObject::onLevelInitialized() {
    LevelObject::onLevelInitialized();
    if (CruLevel* l = level(); l && l->finds().hasFoundQuillmereObject(quillmereId))
        visible = false;
}

bool QuillmereObject::onClick() {
    CruLevel* l = level();
    if (!visible || !clickable || !l)
        return false;
    // Cleared before anything else, so that a second tap during the blink is turned away and the
    // find is recorded, and the level paused, only once.
    clickable = false;
    l->finds().foundQuillmereObject(quillmereId);

    Node& floaters = l->floaterLayer();
    // The floater layer has its own coordinates, so the point goes through world space; without a
    // local point there is no floater.
    const auto topCentre = floaters.toLocal(toWorld({width / 2, 0}));
    if (topCentre)
        l->effects().createFloater(floaters, engine().texts().getString("QM_FOUND").value_or(""),
                                   topCentre->x + floaterPosition.x, topCentre->y + floaterPosition.y);
    l->incPaused();
    if (Scene* scene = Scene::of(*this)) {
        const Point centre = toWorld({width / 2, height / 2});
        if (auto at = scene->toLocal(centre))
            scene->newChild(Record{{"class", "ParticleEffect"},
                                   {"library", "flash_effect"},
                                   {"section", "memories_ingame"},
                                   {"x", at->x},
                                   {"y", at->y}});
    }
    // Six rounds of two 1 ms fades and two 80 ms waits, about 972 ms before the dialog opens.
    std::vector<Step> blink;
    for (int i = 0; i < kBlinks; ++i) {
        blink.push_back(Step::fade(0, 1));
        blink.push_back(Step::delay(kBlinkTime));
        blink.push_back(Step::fade(1, 1));
        blink.push_back(Step::delay(kBlinkTime));
    }
    // Must come before the removal: the dialog code finds the level by walking up the object's
    // parents.
    blink.push_back(Step::call([](Node& n) { static_cast<QuillmereObject&>(n).openInfoDialog(); }));
    blink.push_back(Step::remove());
    animate(*this, std::move(blink));
    return false;
}

void QuillmereObject::openInfoDialog() {
    CruLevel* l = level();
    Scene* scene = Scene::of(*this);
    std::shared_ptr<Dialog> dialog = scene ? scene->createDialog("quillmere_object") : nullptr;
    if (!dialog) {
        // Without its dialog the find still counts, and play must not stay paused.
        if (l)
            l->decPaused();
        return;
    }
    // The number picks the texts and the picture: 3 gives QM_OBJ_HEAD3, QMOBJECT3_BIG and
    // QM_OBJ_TEXT3.
    const std::string id = std::to_string(quillmereId);
    if (auto* head = dynamic_cast<Label*>(dialog->getChild("HEAD")))
        head->setTextId("QM_OBJ_HEAD" + id);
    if (auto* pic = dynamic_cast<Sprite*>(dialog->getChild("PIC")))
        pic->setImage("QMOBJECT" + id + "_BIG:gamescene");
    if (auto* text = dynamic_cast<Label*>(dialog->getChild("TEXT")))
        text->setTextId("QM_OBJ_TEXT" + id);
    if (Node* ok = dialog->getChild("OK")) {
        const Ref<Dialog> closing(dialog);
        ok->set("onClick", Function::make("close", [closing](Object*, Args) {
                    if (Dialog* d = closing.get())
                        d->close();
                    return Value(true);
                }));
    }
    // Refers to the level, not to this object, which leaves the room right after the dialog opens.
    const Ref<CruLevel> paused(l ? std::static_pointer_cast<CruLevel>(l->shared_from_this()) : nullptr);
    dialog->set("onHide", Function::make("resume", [paused](Object*, Args) {
                    if (CruLevel* pausedLevel = paused.get())
                        pausedLevel->decPaused();
                    return Value();
                }));
    spreadOut(scene->openDialog(dialog));
}

void QuillmereObject::spreadOut(Dialog& dialog) {
    std::array<Node*, kParts.size()> parts{};
    double sum = 0;
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        parts[i] = dialog.getChild(kParts[i]);
        // Refreshed before its height is read, as its text has only just been set.
        if (auto* label = dynamic_cast<Label*>(parts[i]))
            label->refresh();
        if (parts[i])
            sum += parts[i]->height;
    }
    // Four parts leave five gaps. In a dialog 400 high with parts of 40, 150, 100 and 40, the gap
    // is (400 - 20 - 330) / 5 = 10; the first part starts at 20 and the last ends at 380.
    const double gap = (dialog.height - 2 * kMargin - sum) / (kParts.size() + 1);
    double top = kMargin + gap;
    for (Node* part : parts) {
        if (!part)
            continue;
        // With the anchor in the middle, y is the part's centre, hence the half height added
        // below.
        part->anchor = Anchor::fraction(0.5, 0.5);
        part->y = top + part->height / 2;
        top += part->height + gap;
    }
}

} // namespace crumb
