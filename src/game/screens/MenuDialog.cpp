/*
 * Gives the menu dialogs their shared behaviour: closing by button or escape, a callback after
 * closing, and a question or notice opened on the same scene. A command reaches handleCommand(),
 * which closes the dialog; onClose() then runs whenClosed. ask() and tell() open a dialog by name,
 * check its type and fill it in, and quietly do nothing when that fails.
 */
#include "game/screens/MenuDialog.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Classes.h"

namespace crumb {

// Replaces the node's "onClick" with a function that runs the action and answers true. A null node
// is accepted, so callers can pass the result of a lookup directly.
void onTap(Node* node, std::function<void()> action) {
    if (!node)
        return;
    node->set("onClick", Function::make("onTap", [action = std::move(action)](Object*, Args) {
                  action();
                  return Value(true);
              }));
}

Dialog* openMenuDialog(Scene& scene, std::string_view name) {
    auto dialog = scene.createDialog(name);
    return dialog ? &scene.openDialog(std::move(dialog)) : nullptr;
}

void MenuDialog::bind(Classes& classes) {
    classes.derive<MenuDialog>("MenuDialog", "Dialog");
    DialogQuestion::bind(classes);
    DialogNotice::bind(classes);
}

void MenuDialog::handleCommand(const std::string& command, Node&) {
    if (command == "BUTTON_BACK" || command == "BUTTON_OK")
        close();
}

bool MenuDialog::onKey(const KeyEvent& event) {
    if (event.kind != KeyEvent::Kind::Escape)
        return false;
    close();
    return true;
}

// The callback is taken out of whenClosed before it runs, so it runs once, and it may set a new
// whenClosed without that being wiped afterwards.
void MenuDialog::onClose() {
    if (auto after = std::exchange(whenClosed, nullptr))
        after();
}

Scene* MenuDialog::scene() {
    return Scene::of(*this);
}

Dialog* MenuDialog::openOver(std::string_view dialog) {
    Scene* s = scene();
    return s ? openMenuDialog(*s, dialog) : nullptr;
}

// When the question cannot be opened, `yes` is dropped without running: no answer never counts as
// a yes.
void MenuDialog::ask(std::string_view header, std::string_view text, std::function<void()> yes) {
    if (auto* question = dynamic_cast<DialogQuestion*>(openOver("question")))
        question->put(header, text, std::move(yes));
}

void MenuDialog::tell(std::string_view header, std::string_view text, std::function<void()> after) {
    if (auto* notice = dynamic_cast<DialogNotice*>(openOver("notice"))) {
        notice->put(header, text);
        notice->whenClosed = std::move(after);
    }
}

Label* MenuDialog::label(std::string_view childName) const {
    return dynamic_cast<Label*>(getChild(childName));
}

Button* MenuDialog::button(std::string_view childName) const {
    return dynamic_cast<Button*>(getChild(childName));
}

void DialogQuestion::bind(Classes& classes) {
    classes.derive<DialogQuestion>("DialogQuestion", "MenuDialog");
}

void DialogQuestion::put(std::string_view header, std::string_view text, std::function<void()> yes) {
    if (Label* h = label("HEADER"))
        h->setTextId(std::string(header));
    if (Label* t = label("TEXT"))
        t->setTextId(std::string(text));
    yes_ = std::move(yes);
}

// Other commands are ignored here instead of going to MenuDialog. The escape key still closes the
// question through MenuDialog::onKey(), which leaves yes_ uncalled and so counts as a no.
void DialogQuestion::handleCommand(const std::string& command, Node&) {
    if (command != "BUTTON_YES" && command != "BUTTON_NO")
        return;
    // The answer closes the question first, so that what it opens comes over the screen behind.
    close();
    if (command == "BUTTON_YES")
        if (auto yes = std::exchange(yes_, nullptr))
            yes();
}

void DialogNotice::bind(Classes& classes) {
    classes.derive<DialogNotice>("DialogNotice", "MenuDialog");
}

void DialogNotice::put(std::string_view header, std::string_view text) {
    if (Label* h = label("HEADER"))
        h->setTextId(std::string(header));
    if (Label* t = label("TEXT"))
        t->setTextId(std::string(text));
}

} // namespace crumb
