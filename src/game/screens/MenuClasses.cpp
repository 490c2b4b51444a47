/*
 * Gathers the class registrations of the menu screens into one call, which leaves each class to
 * describe its own fields in its bind().
 */
#include "game/screens/MenuClasses.h"

#include "framework/Classes.h"
#include "game/screens/GameMenus.h"
#include "game/screens/InfoDialogs.h"
#include "game/screens/MenuWidgets.h"
#include "game/screens/PlayerDialogs.h"
#include "game/screens/SceneSelection.h"

namespace crumb {

// MenuDialog goes before the dialogs derived from it by name.
void bindMenuClasses(Classes& classes) {
    SceneSelection::bind(classes);
    MenuDialog::bind(classes);
    DialogSettings::bind(classes);
    DialogPages::bind(classes);
    DialogMenu::bind(classes);
    Slider::bind(classes);
    CheckBox::bind(classes);
    TextField::bind(classes);
    ScreenKeyboard::bind(classes);
}

} // namespace crumb
