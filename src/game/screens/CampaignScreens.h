#pragma once

#include <functional>

namespace crumb {

class Engine;
class Scene;

/// Play from the main menu: the campaign's flow says what comes next for the player who plays now. False when
/// there is no player yet, and one must be chosen first.
bool playCampaign(Engine& engine);
/// Shows the screen of the flow's stage: the level to play in the game scene, the calendar when the game has one,
/// or the main menu. A day's result and a calendar that the game lacks lead on to the next day, and a level
/// whose file the game lacks is passed over.
void showCampaign(Engine& engine);
/// Leaves the level being played, which starts over next time: for the calendar, or for the main menu.
void leaveDayForCalendar(Engine& engine);
void leaveDayForMenu(Engine& engine);
/// Opens a notice for each message of the profile that waits (a damaged save, a save that failed), one after
/// another over the scene; `then` runs once the last is closed, or at once when there is none.
void showProfileNotices(Scene& scene, std::function<void()> then = {});

} // namespace crumb
