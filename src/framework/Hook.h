#pragma once

namespace crumb {

/// The typed name of an operation that content or an event may replace on one object.
/// `object.call(hooks::onClick)` asks the object's own handler first, then its class chain.
template <class Signature>
struct Hook;

template <class R, class... A>
struct Hook<R(A...)> {
    const char* name;
};

} // namespace crumb
