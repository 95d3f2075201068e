#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace driftline::net {

/// A table of what the run measured, printed in Markdown when the program ends, to be pasted into a guide.
class PrintedTable {
public:
    PrintedTable(std::string title, std::vector<std::string> columns)
        : title(std::move(title)), columns(std::move(columns)) {}
    PrintedTable(const PrintedTable&) = delete;
    PrintedTable& operator=(const PrintedTable&) = delete;

    ~PrintedTable() {
        if (rows.empty()) {
            return;
        }
        fmt::print("\n{}\n\n{}\n|", title, Line(columns));
        for (std::size_t column = 0; column < columns.size(); ++column) {
            fmt::print("---|");
        }
        fmt::print("\n");
        for (const auto& row : rows) {
            fmt::print("{}\n", Line(row));
        }
    }

    void Add(std::vector<std::string> row) { rows.push_back(std::move(row)); }

private:
    static std::string Line(const std::vector<std::string>& cells) {
        std::string line = "|";
        for (const std::string& cell : cells) {
            line += " " + cell + " |";
        }
        return line;
    }

    std::string title;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

}  // namespace driftline::net
