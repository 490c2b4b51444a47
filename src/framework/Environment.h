#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Classes.h"
#include "framework/Function.h"
#include "framework/Log.h"
#include "framework/Record.h"

namespace crumb {

/// The script environment of one game: its globals, its classes, the hooks and code modules that
/// descriptions may name, and the loader of description files under one data folder.
class Environment {
public:
    struct Options {
        std::filesystem::path dataRoot;   ///< the loader's root; nothing outside it is read
        std::string language = "English"; ///< its folder, "English.lproj", is looked in first
        bool iOS = true;                  ///< the touch build: `_iOS(a, b)` gives a
    };
    using Module = std::function<Value(Environment&)>;

    Environment(Log& log, Options options);
    /// Frees the globals, also records that descriptions made to hold each other.
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    Log& log() const { return log_; }
    Classes& classes() { return classes_; }
    const Classes& classes() const { return classes_; }
    Record& globals() { return *globals_; }
    const RecordPtr& globalsPtr() const { return globals_; }
    Value global(std::string_view name) const { return globals_->get(Key(name)); }
    void setGlobal(std::string_view name, Value v) { globals_->set(Key(name), std::move(v)); }

    bool iOS() const { return options_.iOS; }
    const std::string& language() const { return options_.language; }
    void setLanguage(std::string language) { options_.language = std::move(language); }
    const std::filesystem::path& dataRoot() const { return options_.dataRoot; }

    /// A C++ function that descriptions name as `hook("name")`.
    void registerHook(std::string name, Function::Native fn);
    FunctionPtr findHook(std::string_view name) const;
    /// A module that is code: `dofile(path)` runs it as it would run a file.
    void registerModule(std::string path, Module module);

    /// Runs the description file at a path relative to the data folder (".desc" implied), looking in the
    /// language's folder first, or the code module of that path. Gives what the file returns. A missing file
    /// gives nil, or raises a DescriptionError when `mandatory`. Faults in the file raise DescriptionError.
    Value dofile(std::string_view path, bool mandatory = false);
    /// Runs description text as though it were the file `fileName`.
    Value runText(std::string_view text, std::string_view fileName);
    /// The value of one expression of the description language, read without calling anything: data only.
    /// A bare name gives the global of that name. Gives nil when the text is no such expression.
    Value tryParse(std::string_view text) const;
    /// `tryParse`, with braces added around a text that does not begin with "{".
    Value tryParseAsTable(std::string_view text) const;

    /// The file that `dofile(path)` would read, or empty when there is none. Raises for a path that would leave
    /// the data folder.
    std::filesystem::path resolve(std::string_view path) const;

private:
    /// `dofile` as a description calls it: a fault of the call itself is reported at `file:line:column`.
    Value include(std::string_view path, bool mandatory, const std::string& file, int line, int column);
    /// Reads and runs text as the file `name`, which is already on `loading_`.
    Value run(std::string_view text, const std::string& name);

    Log& log_;
    Options options_;
    Classes classes_;
    RecordPtr globals_ = Record::make();
    std::map<std::string, FunctionPtr, std::less<>> hooks_;
    std::map<std::string, Module, std::less<>> modules_;
    std::vector<std::string> loading_; ///< the files being run, innermost last
};

} // namespace crumb
