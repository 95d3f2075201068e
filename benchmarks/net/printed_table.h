#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace driftline::net {

/// A table of what the run measured, printed in Markdown when the program ends, to be pasted into a guide.
/// The first `keys` columns name a row: a row that comes again under the same name, as from another build of
/// the server, is merged into the first cell by cell, "first → second", with one figure where both agree.
class PrintedTable {
public:
    PrintedTable(std::string title, std::vector<std::string> columns, std::size_t keys = 1)
        : title(std::move(title)), columns(std::move(columns)), keys(keys) {}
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

    void Add(const std::vector<std::string>& row) {
        for (auto& earlier : rows) {
            if (std::equal(row.begin(), row.begin() + Keys(), earlier.begin())) {
                Merge(earlier, row);
                return;
            }
        }
        rows.push_back(row);
    }

private:
    std::ptrdiff_t Keys() const { return static_cast<std::ptrdiff_t>(keys); }

    void Merge(std::vector<std::string>& earlier, const std::vector<std::string>& later) const {
        for (std::size_t cell = keys; cell < earlier.size() && cell < later.size(); ++cell) {
            if (earlier[cell] != later[cell]) {
                earlier[cell] += " → " + later[cell];
            }
        }
    }

    static std::string Line(const std::vector<std::string>& cells) {
        std::string line = "|";
        for (const std::string& cell : cells) {
            line += " " + cell + " |";
        }
        return line;
    }

    std::string title;
    std::vector<std::string> columns;
    std::size_t keys;
    std::vector<std::vector<std::string>> rows;
};

}  // namespace driftline::net
