#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/DescriptionTree.h"
#include "framework/Function.h"
#include "framework/Record.h"

namespace crumb {

/// What the built-ins of a description reach; a data-only reading has no calls and needs none of it.
struct DescriptionServices {
    bool iOS = false;
    std::function<FunctionPtr(std::string_view name)> hook;
    std::function<Value(std::string_view path, bool mandatory, SourcePosition at)> include;
};

/// Runs a description's tree against the globals. Faults raise a DescriptionError at their place.
class DescriptionRunner {
public:
    using Services = DescriptionServices;

    DescriptionRunner(std::string file, Record& globals, Services services = {});

    /// Runs the statements; gives the value of the `return` that ends them, or nil.
    Value run(const Block& block);
    Value evaluate(const Expr& e);

private:
    std::optional<Value> execute(const Block& block);
    void assign(const Stmt& s);
    Value call(const Expr& e);
    Value unary(const Expr& e);
    Value binary(const Expr& e);
    Value record(const Expr& e);
    Record& indexed(const Expr& object, const Value& v, SourcePosition at) const;
    Key keyFor(const Value& v, SourcePosition at) const;
    std::string join(const Value& a, const Value& b, SourcePosition at);
    [[noreturn]] void fail(SourcePosition at, const std::string& message) const;

    std::string file_;
    Record& globals_;
    Services services_;
    std::size_t joined_ = 0;
};

} // namespace crumb
