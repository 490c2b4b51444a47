// Feeds arbitrary bytes to the description reader: as a file, as data and as a record's inside.
// A DescriptionError is the expected answer to bad input; anything else that escapes is a finding.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/DescriptionError.h"
#include "framework/Environment.h"

namespace {

class QuietLog : public crumb::Log {
public:
    void write(Level, std::string_view) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietLog log;
    crumb::Environment env(log, {CRUMBELLA_FUZZ_DATA});
    env.registerHook("fuzz.hook", [](crumb::Object*, crumb::Args) { return crumb::Value(); });
    env.registerModule("script/fuzz", [](crumb::Environment& e) { return e.tryParse("{ 1, x = 2 }"); });

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    env.tryParse(text);
    env.tryParseAsTable(text);
    try {
        env.runText(text, "fuzz");
    } catch (const crumb::DescriptionError& e) {
        // Every fault of a description has a place in some file.
        if (e.file().empty() || e.line() < 1 || e.column() < 1)
            __builtin_trap();
    }
    return 0;
}
