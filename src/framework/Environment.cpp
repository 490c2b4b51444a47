/*
 * Finds, loads and runs descriptions against one shared record of globals. A path leads to a data
 * file or else to a code module; the text of a file is then lexed, parsed and run, and an include
 * within it comes back through the same loader. The stack of files being loaded stops cycles and
 * bounds the depth. Reading text as data takes a shorter way, with no services and without
 * touching that stack.
 */
#include "framework/Environment.h"

#include <algorithm>

#include "framework/DataPath.h"
#include "framework/DescriptionError.h"
#include "framework/DescriptionLimits.h"
#include "framework/DescriptionParser.h"
#include "framework/DescriptionRunner.h"
#include "framework/RecordCycles.h"

namespace crumb {

namespace {

// Marks a file as being loaded for as long as it runs, however its run ends.
class Loading {
public:
    // The key is pushed here and popped in the destructor, so nested loads leave in reverse order
    // and an exception cannot leave a stale key, which would make a later load of that file look
    // like a cycle.
    Loading(std::vector<std::string>& stack, std::string key) : stack_(stack) { stack_.push_back(std::move(key)); }
    ~Loading() { stack_.pop_back(); }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

private:
    std::vector<std::string>& stack_;
};

std::string tooDeep() {
    return "files are included more than " + std::to_string(kMaxIncludeDepth) + " deep";
}

} // namespace

Environment::Environment(Log& log, Options options) : log_(log), options_(std::move(options)), classes_(log) {}

// Descriptions can tie records in a cycle (`a.self = a`), which shared ownership alone never frees.
Environment::~Environment() {
    // Runs while the members still exist, since the body of a destructor comes before their
    // destruction.
    releaseCycles(globals_);
}

void Environment::registerHook(std::string name, Function::Native fn) {
    // The name is copied into the function first, because the next line moves it into the map.
    // Registering a name again replaces its hook.
    FunctionPtr hook = Function::make(name, std::move(fn));
    hooks_[std::move(name)] = std::move(hook);
}

FunctionPtr Environment::findHook(std::string_view name) const {
    auto it = hooks_.find(name);
    return it == hooks_.end() ? nullptr : it->second;
}

void Environment::registerModule(std::string path, Module module) {
    modules_[std::move(path)] = std::move(module);
}

Value Environment::dofile(std::string_view path, bool mandatory) {
    // A call from C++ has no place in a description, so faults carry the path itself with line and
    // column 0.
    return include(path, mandatory, std::string(path), 0, 0);
}

Value Environment::include(std::string_view path, bool mandatory, const std::string& file, int line, int column) {
    auto fault = [&](const std::string& message) { return DescriptionError(file, line, column, message); };
    std::optional<DataFile> found;
    try {
        found = findDataFile(options_.dataRoot, options_.language, path);
    } catch (const DataPathError& e) {
        throw fault("cannot load '" + std::string(path) + "': " + e.what());
    }
    // A file wins over a module of the same path: modules are searched only when no file was
    // found.
    auto module = found ? modules_.end() : modules_.find(path);
    if (!found && module == modules_.end()) {
        if (mandatory)
            throw fault("cannot find '" + std::string(path) + "' in " + options_.language +
                        ".lproj/, in the data folder or among the code modules");
        return Value();
    }
    // Files are told apart by the path that was found, not by the one asked for, so two spellings
    // that lead to one path count as the same file.
    const std::string key = found ? found->path.string() : std::string(path);
    const std::string name = found ? found->name : std::string(path);
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end())
        throw fault("'" + name + "' includes itself: it is already being loaded");
    // Checked before the push: with the limit already reached on the stack, one more file is
    // refused.
    if (loading_.size() >= kMaxIncludeDepth)
        throw fault(tooDeep());
    Loading loading(loading_, key);
    if (!found) {
        Module run = module->second; // a module may register modules, even its own path, while it runs
        return run(*this);
    }
    std::string text;
    try {
        text = readDataFile(*found);
    } catch (const DataPathError& e) {
        // A file that cannot be read is a fault of the including call and is reported there;
        // faults inside the text are raised by `run` under the file's own name.
        throw fault(e.what());
    }
    return run(text, name);
}

Value Environment::runText(std::string_view text, std::string_view fileName) {
    std::string name(fileName);
    if (loading_.size() >= kMaxIncludeDepth)
        throw DescriptionError(name, 1, 1, tooDeep());
    Loading loading(loading_, name);
    return run(text, name);
}

Value Environment::run(std::string_view text, const std::string& name) {
    // Checked before the lexer sees any text. The shift by 20 turns bytes into MiB for the
    // message, as 1048576 >> 20 is 1.
    if (text.size() > kMaxDescriptionBytes)
        throw DescriptionError(name, 1, 1,
                               "the description is too large: " + std::to_string(text.size()) + " bytes, at most " +
                                   std::to_string(kMaxDescriptionBytes >> 20) + " MiB");
    DescriptionLexer lexer(text, name);
    Block block = DescriptionParser(lexer, DescriptionParser::Mode::File).parseFile();
    DescriptionRunner::Services services;
    services.iOS = options_.iOS;
    services.hook = [this](std::string_view hook) { return findHook(hook); };
    // `name` is captured by reference, which holds because the runner lives and ends within this
    // call. It makes a failed include point at the including file.
    services.include = [this, &name](std::string_view path, bool mandatory, SourcePosition at) {
        return include(path, mandatory, name, at.line, at.column);
    };
    return DescriptionRunner(name, *globals_, std::move(services)).run(block);
}

Value Environment::tryParse(std::string_view text) const {
    if (text.size() > kMaxDescriptionBytes)
        return Value();
    try {
        DescriptionLexer lexer(text, "text");
        ExprPtr e = DescriptionParser(lexer, DescriptionParser::Mode::Data).parseData();
        // The runner gets empty services, so this reading has no hook or include to reach.
        return DescriptionRunner("text", *globals_).evaluate(*e);
    } catch (const std::exception&) {
        return Value(); // not data, or data that fails: either way nothing
    }
}

Value Environment::tryParseAsTable(std::string_view text) const {
    // Only a brace as the very first byte counts; a text with a blank before its brace is wrapped
    // once more.
    if (text.starts_with("{"))
        return tryParse(text);
    // The line break keeps a trailing comment from swallowing the closing brace.
    return tryParse("{" + std::string(text) + "\n}");
}

std::filesystem::path Environment::resolve(std::string_view path) const {
    try {
        auto found = findDataFile(options_.dataRoot, options_.language, path);
        // Code modules are not consulted, so a path served by a module alone gives an empty path.
        return found ? found->path : std::filesystem::path();
    } catch (const DataPathError& e) {
        throw DescriptionError(std::string(path), 0, 0, e.what());
    }
}

} // namespace crumb
