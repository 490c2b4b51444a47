#pragma once

namespace crumb {

class Engine;

/// Registers the start-up module `script/Main`: it loads the game's modules in their fixed order.
void registerMainModule(Engine& engine);

} // namespace crumb
