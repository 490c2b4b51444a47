#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Record.h"

namespace crumb {

class Engine;

/// Brings the game up from its component list: a description file that returns a list of records, each
/// naming a component (`name`) and giving its settings. Components are built in list order; what building
/// one means is registered by the layer that owns it (the engine, the platform, the game).
class Startup {
public:
    using Builder = std::function<void(const Record& settings)>;

    explicit Startup(Engine& engine);

    /// Registers what building the named component does (replacing an earlier registration).
    void add(std::string name, Builder builder);
    /// Builds every component of the list at `path`, in order. An unknown component or a list that is not a
    /// list of named records is a ScriptError: the game cannot come up without knowing what it is missing.
    void run(std::string_view path = "script/Application");
    /// The names of the components built so far, in order.
    const std::vector<std::string>& built() const { return built_; }

private:
    void addEngineComponents();

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::string> built_;
};

} // namespace crumb
