#pragma once

#include "PlayCommand.h"

namespace crumb::playtest {

/// `play --campaign`: the game from its start, through the calendar, the shop, the days with their banners and
/// results, and the fireworks, by pointer alone. One line for each day played, then one for the whole run.
int playCampaign(const RigOptions& options, const PlayRequest& request);

} // namespace crumb::playtest
