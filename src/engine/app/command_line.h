#pragma once

#include <memory>
#include <vector>

#include "engine/app/launch_options.h"

namespace CLI {
class App;
}

namespace driftline {

/// The game's options, and whatever a program adds to them. Values land in the variables that are handed in.
/// Of an option that is given twice the later one counts.
class CommandLine {
public:
    CommandLine(std::string program, std::string description, LaunchOptions& options);
    ~CommandLine();

    void AddFlag(std::string name, bool& value, std::string help);
    void AddNumber(std::string name, std::optional<int>& value, int lowest, int highest, std::string help);
    void AddRequiredArgument(std::string name, std::string& value, std::string help);

    /// False when the user only asked for help. Throws UsageError.
    bool Parse(const std::vector<std::string>& arguments);
    std::string Help() const;

private:
    std::string AllowedOptions() const;

    std::unique_ptr<CLI::App> parser;
};

}  // namespace driftline
