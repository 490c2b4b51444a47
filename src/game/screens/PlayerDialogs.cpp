/*
 * Runs the dialogs for settings, choosing a player, entering a name and picking a difficulty. They
 * work on the Profiles found through the engine and do little or nothing when there are none. A
 * new player passes through three of them: the list closes and opens the name entry, which checks
 * the name and hands it to the difficulty dialog, where the player is added. Each step closes its
 * own dialog before opening the next on the same scene.
 */
#include "game/screens/PlayerDialogs.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Classes.h"
#include "game/profile/PlayerName.h"
#include "game/profile/Profiles.h"
#include "game/screens/MenuSettings.h"
#include "game/screens/MenuWidgets.h"

namespace crumb {

namespace {

// Registers all four dialogs at once; DialogSettings::bind() is the way in, so the others need no
// call of their own.
void bindPlayerDialogs(Classes& classes) {
    classes.derive<DialogSettings>("DialogSettings", "MenuDialog");
    classes.derive<DialogPlayers>("DialogPlayers", "MenuDialog")
        .field("rows", &DialogPlayers::rows)
        .field("rowHeight", &DialogPlayers::rowHeight);
    classes.derive<DialogNameEntry>("DialogNameEntry", "MenuDialog");
    classes.derive<DialogDifficulty>("DialogDifficulty", "MenuDialog");
}

} // namespace

void DialogSettings::bind(Classes& classes) {
    bindPlayerDialogs(classes);
}

// Puts the stored values into the controls and connects each to its setting. A control missing
// from the dialog's description is skipped.
void DialogSettings::onShow() {
    Profiles* profiles = profilesOf(engine());
    if (!profiles)
        return;
    // Each change starts from a fresh copy of the stored settings, so moving one control does not
    // bring back old values of the others. The callbacks keep the `profiles` pointer, which must
    // stay valid as long as the dialog does.
    auto change = [this, profiles](auto edit) {
        Settings s = profiles->settings();
        edit(s);
        profiles->setSettings(s);
        applySettings(engine(), profiles->settings());
    };
    const Settings now = profiles->settings();
    if (auto* sound = dynamic_cast<Slider*>(getChild("SLIDER_SOUND"))) {
        sound->setValue(now.soundVolume);
        sound->changed = [change](double v) { change([v](Settings& s) { s.soundVolume = v; }); };
    }
    if (auto* music = dynamic_cast<Slider*>(getChild("SLIDER_MUSIC"))) {
        music->setValue(now.musicVolume);
        music->changed = [change](double v) { change([v](Settings& s) { s.musicVolume = v; }); };
    }
    if (auto* full = dynamic_cast<CheckBox*>(getChild("CHECK_FULLSCREEN"))) {
        full->setChecked(now.fullScreen);
        full->changed = [change](bool on) { change([on](Settings& s) { s.fullScreen = on; }); };
    }
    if (auto* hints = dynamic_cast<CheckBox*>(getChild("CHECK_HINTS"))) {
        hints->setChecked(now.showHints);
        hints->changed = [change](bool on) { change([on](Settings& s) { s.showHints = on; }); };
    }
}

// Starts with the current player chosen. From then on chosen_ is the dialog's own selection, and
// the profiles learn of it only on "BUTTON_OK".
void DialogPlayers::onShow() {
    list_ = getChild("LIST");
    if (Profiles* profiles = profilesOf(engine()))
        chosen_ = profiles->currentIndex();
    list();
}

// Rebuilds the rows from the profiles; it runs again after each tap or removal, since the chosen
// row has a different image. At most `rows` players are listed.
void DialogPlayers::list() {
    Profiles* profiles = profilesOf(engine());
    if (!list_ || !profiles)
        return;
    // The rows go at the end of the frame, which may be that of a tap on one of them.
    const auto old = list_->children();
    for (const auto& row : old)
        row->removeFromParent();
    const auto& players = profiles->players();
    // Brings the choice back into range after the list has shrunk. With no players it becomes -1,
    // which hides the delete and OK buttons below.
    if (chosen_ >= static_cast<int>(players.size()))
        chosen_ = static_cast<int>(players.size()) - 1;
    for (int i = 0; i < static_cast<int>(players.size()) && i < rows; ++i) {
        const bool chosen = i == chosen_;
        auto row = list_->newChild(Record{{"class", "Button"},
                                          {"name", "PLAYER_" + std::to_string(i + 1)},
                                          {"image", chosen ? "NAME_ROW_CHOSEN:menus" : "NAME_ROW:menus"},
                                          {"x", 0},
                                          {"y", static_cast<double>(i) * rowHeight},
                                          {"tooltip", "CTOOLTIP_NAMESELECT_PLAYER"}});
        row->newChild(Record{{"class", "Label"},
                             {"text", players[static_cast<std::size_t>(i)].name},
                             {"font", "FONT_NAME:menus"},
                             {"x", row->width / 2},
                             {"y", row->height / 2},
                             {"anchor", "center"}});
        // The row's index is captured by value. It stays right because the rows are made anew
        // whenever this dialog changes the list.
        onTap(row.get(), [this, i] {
            chosen_ = i;
            engine().sound().playSample("SOUND_SELECT", {"default"});
            list();
        });
    }
    if (Node* remove = getChild("BUTTON_DELETE"))
        remove->visible = chosen_ >= 0;
    if (Node* ok = getChild("BUTTON_OK"))
        ok->visible = chosen_ >= 0;
}

// Commands that need a chosen player fall through to MenuDialog when there is none: "BUTTON_OK"
// then simply closes, and "BUTTON_DELETE" does nothing.
void DialogPlayers::handleCommand(const std::string& command, Node& sender) {
    Profiles* profiles = profilesOf(engine());
    if (command == "BUTTON_NEW") {
        // openOver() looks up the scene from this dialog after close(), so it must still be able
        // to find it at that point.
        close();
        openOver("name_entry");
    } else if (command == "BUTTON_DELETE" && profiles && chosen_ >= 0) {
        // Fixes the player the question is about, so the answer removes that one whatever chosen_
        // holds by then.
        const int who = chosen_;
        ask("CTEXT_REMOVE_PLAYER_HEADER", "CTEXT_REMOVE_PLAYER", [this, profiles, who] {
            profiles->removePlayer(who);
            // Removing a player may shift the indexes, so the choice is read again from the
            // profiles before the rows are rebuilt.
            chosen_ = profiles->currentIndex();
            list();
        });
    } else if (command == "BUTTON_OK" && profiles && chosen_ >= 0) {
        profiles->choosePlayer(chosen_);
        close();
    } else {
        MenuDialog::handleCommand(command, sender);
    }
}

void DialogNameEntry::onShow() {
    field_ = dynamic_cast<TextField*>(getChild("NAME_FIELD"));
    if (auto* keys = dynamic_cast<ScreenKeyboard*>(getChild("KEYBOARD")))
        keys->typed = [this](const KeyEvent& event) { type(event); };
}

// Handles the screen keys, which send capitals. After "An" the key N is typed as "n"; after "Ann "
// the key L stays "L". Keys from the real keyboard go through onKey() and keep their case.
void DialogNameEntry::type(const KeyEvent& event) {
    if (!field_)
        return;
    KeyEvent typed = event;
    // The keys on the screen write a capital at the start of each word and small letters after it.
    const std::string& now = field_->text();
    const bool wordStart = now.empty() || now.back() == ' ';
    if (typed.kind == KeyEvent::Kind::Text && typed.text.size() == 1 && !wordStart)
        typed.text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(typed.text[0])));
    field_->onKey(typed);
}

// The field gets the key before MenuDialog does. It answers false for escape, which therefore
// still closes the dialog.
bool DialogNameEntry::onKey(const KeyEvent& event) {
    if (event.kind == KeyEvent::Kind::Enter) {
        accept();
        return true;
    }
    if (field_ && field_->onKey(event))
        return true;
    return MenuDialog::onKey(event);
}

// "BUTTON_OK" must not reach MenuDialog, which would close the dialog even when the name is
// refused.
void DialogNameEntry::handleCommand(const std::string& command, Node& sender) {
    if (command == "BUTTON_OK")
        accept();
    else
        MenuDialog::handleCommand(command, sender);
}

// Both the enter key and "BUTTON_OK" end here. The player is not added yet; the name travels on in
// the difficulty dialog's playerName.
void DialogNameEntry::accept() {
    Profiles* profiles = profilesOf(engine());
    if (!field_ || !profiles)
        return;
    // A name that cannot be taken is told now, before the difficulty is asked; the name stays to be mended.
    const std::string typed = field_->text();
    if (auto refusal = profiles->refuseName(cleanPlayerName(typed))) {
        tell(refusal->header, refusal->text);
        return;
    }
    close();
    if (auto* difficulty = dynamic_cast<DialogDifficulty*>(openOver("difficulty")))
        difficulty->playerName = typed;
}

// Maps the three buttons to levels 0, 1 and 2. Any other command gives -1 and goes to MenuDialog,
// so going back closes the dialog without adding a player.
void DialogDifficulty::handleCommand(const std::string& command, Node& sender) {
    const int level = command == "BUTTON_EASY" ? 0 : command == "BUTTON_MEDIUM" ? 1 : command == "BUTTON_HARD" ? 2 : -1;
    Profiles* profiles = profilesOf(engine());
    if (level < 0 || !profiles) {
        MenuDialog::handleCommand(command, sender);
        return;
    }
    close();
    // addPlayer() can still refuse the name here. This dialog has closed by then, so the notice
    // comes up over the screen behind.
    if (auto refusal = profiles->addPlayer(playerName, level))
        tell(refusal->header, refusal->text);
}

} // namespace crumb
