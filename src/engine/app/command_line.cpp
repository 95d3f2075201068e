/*
 * Builds the parser for the program's options on CLI11 and turns bad input into UsageError
 * messages that say what is allowed. The constructor registers the game's own options, the Add
 * methods register more, and Parse then runs the stored callbacks, which write straight into the
 * caller's variables. Those variables must therefore outlive Parse. Values arrive as text and are
 * checked by the helpers here, so that the wording of a rejected value is decided here and not by
 * the library.
 */
#include "engine/app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>

namespace driftline {
namespace {

// Both bounds are inclusive, and width and height are checked separately against them.
constexpr ScreenSize smallestSize{320, 200};
constexpr ScreenSize largestSize{7680, 4320};

// The whole text must be the number: "12" is taken, while "12x", " 12", "+12", an empty text and a
// value too large for the type give nullopt. A minus sign is read for signed types only, so "-1"
// is no seed.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Zero stands for a part that is missing or unreadable, since it lies below the smallest size and
// so fails the same range check. "1280x720" gives 1280 and 720; "1280" has no cross and gets
// height 0; in "1280x720x2" the second part is "720x2", which also becomes 0.
ScreenSize ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = WholeNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross != text.npos ? WholeNumber<int>(text.substr(cross + 1)).value_or(0) : 0;
    if (width < smallestSize.width || width > largestSize.width || height < smallestSize.height ||
        height > largestSize.height) {
        throw UsageError(fmt::format("--size takes WxH from {}x{} to {}x{}, not \"{}\"", smallestSize.width,
                                     smallestSize.height, largestSize.width, largestSize.height, text));
    }
    return {width, height};
}

NetAddress ParseAddress(std::string_view option, std::string_view text) {
    if (const std::optional<NetAddress> address = NetAddress::Parse(text)) {
        return *address;
    }
    throw UsageError(fmt::format("{} takes HOST or HOST:PORT, not \"{}\"", option, text));
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const std::optional<std::uint64_t> seed = WholeNumber<std::uint64_t>(text)) {
        return *seed;
    }
    throw UsageError(fmt::format("--seed takes a whole number from 0 up, not \"{}\"", text));
}

}  // namespace

// The callbacks hold `options` by reference and run during Parse, not here.
CommandLine::CommandLine(std::string program, std::string description, LaunchOptions& options)
    : parser(std::make_unique<CLI::App>(std::move(description), std::move(program))) {
    // The defaults are copied into an option when it is added, so this has to come before the
    // first one.
    parser->option_defaults()->take_last();
    const auto add = [this](const char* name, const char* form, const char* help,
                            const std::function<void(const std::string&)>& take) {
        parser->add_option_function<std::string>(name, take, help)->type_name(form);
    };
    add("--scene", "NAME", "Start there and not in the main menu",
        [&options](const std::string& text) { options.scene = text; });
    add("--data-dir", "DIR", "Where progress and settings are kept",
        [&options](const std::string& text) { options.dataFolder = text; });
    add("--size", "WxH", "The size of the window",
        [&options](const std::string& text) { options.size = ParseSize(text); });
    AddFlag("--touch", options.touch, "Show the on-screen driving controls");
    add("--server", "HOST[:PORT]", "The multiplayer service to use",
        [&options](const std::string& text) { options.server = ParseAddress("--server", text); });
    add("--listen", "ADDR[:PORT]", "Where the built-in service listens; default 127.0.0.1",
        [&options](const std::string& text) { options.listen = ParseAddress("--listen", text); });
    add("--seed", "N", "The seed of the random numbers",
        [&options](const std::string& text) { options.seed = ParseSeed(text); });
}

// Defined here because the header only declares CLI::App, and the unique_ptr needs the complete
// type to delete it.
CommandLine::~CommandLine() = default;

// The callback can only set the variable to true; without the flag it keeps the value it came
// with.
void CommandLine::AddFlag(std::string name, bool& value, std::string help) {
    parser->add_flag_callback(
        std::move(name), [&value] { value = true; }, std::move(help));
}

void CommandLine::AddNumber(std::string name, std::optional<int>& value, int lowest, int highest,
                            std::string help) {
    // Name and bounds are copied because the callback outlives this call; `value` stays a
    // reference to the caller's variable. With bounds 1 to 8, "8" is accepted, while "9" and "abc"
    // throw, the latter through the empty optional, which is tested before it is dereferenced.
    const auto take = [=, &value](const std::string& text) {
        value = WholeNumber<int>(text);
        if (!value || *value < lowest || *value > highest) {
            throw UsageError(fmt::format("{} takes {} to {}, not \"{}\"", name, lowest, highest, text));
        }
    };
    parser->add_option_function<std::string>(name, take, std::move(help))
        ->type_name(fmt::format("{}..{}", lowest, highest));
}

// A name without leading dashes makes the argument positional in CLI11. Leaving it out raises a
// ParseError, which Parse turns into a UsageError.
void CommandLine::AddRequiredArgument(std::string name, std::string& value, std::string help) {
    parser->add_option(std::move(name), value, std::move(help))->required();
}

// `arguments` must not contain the program's name. A UsageError from a callback is no
// CLI::ParseError, so it passes through with its own message.
bool CommandLine::Parse(const std::vector<std::string>& arguments) {
    try {
        // CLI11 takes a vector from its back, so "--seed 7" has to be handed over as "7",
        // "--seed".
        parser->parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
        return true;
    } catch (const CLI::CallForHelp&) {
        return false;
    } catch (const CLI::ParseError& error) {
        throw UsageError(fmt::format("{}; allowed: {}", error.what(), AllowedOptions()));
    }
}

std::string CommandLine::Help() const {
    return parser->help();
}

std::string CommandLine::AllowedOptions() const {
    std::vector<std::string> forms;
    for (const CLI::Option* option : parser->get_options()) {
        // Flags expect no items and positional arguments have no dashes, so both are listed by
        // name alone; the others get their form, as in "--size WxH".
        const bool takesValue = option->nonpositional() && option->get_items_expected_max() > 0;
        forms.push_back(takesValue ? option->get_name() + ' ' + option->get_type_name() : option->get_name());
    }
    return fmt::format("{}", fmt::join(forms, ", "));
}

}  // namespace driftline
