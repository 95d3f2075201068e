/*
 * Splits a script line into words and hands them out one after another, as text or as checked
 * numbers. The constructor does all the splitting; the Take methods then move a shared position
 * forward, and ExpectEnd makes sure that nothing is left.
 */
#include "autoplay/words.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace driftline {

std::optional<double> AsNumber(std::string_view text) {
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can not use, so "12kg" would pass as 12 without
    // the check of the end. It also accepts "inf" and "nan", which isfinite refuses.
    const bool isWhole = error == std::errc{} && end == text.data() + text.size();
    return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

Words::Words(std::string_view line) {
    bool quoted = false;
    bool inWord = false;
    for (const char letter : line) {
        if (!quoted && letter == '#') {
            break;
        }
        const bool separates = !quoted && std::isspace(static_cast<unsigned char>(letter)) != 0;
        // A quote mark starts a word too, so "" gives an empty word. Quotes inside a word do not
        // split it: a"b c"d becomes the one word ab cd.
        if (!separates && !inWord) {
            words.emplace_back();
        }
        inWord = !separates;
        if (letter == '"') {
            quoted = !quoted;
        } else if (inWord) {
            words.back() += letter;
        }
    }
    if (quoted) {
        throw SyntaxError("a quote is not closed");
    }
}

std::string Words::Take(std::string_view what) {
    if (AtEnd()) {
        throw SyntaxError(fmt::format("{} is missing", what));
    }
    return words[next++];
}

bool Words::TakeIf(std::string_view word) {
    const bool matches = !AtEnd() && words[next] == word;
    next += matches ? 1 : 0;
    return matches;
}

float Words::TakeNumber(std::string_view what, float lowest, float highest) {
    const std::string word = Take(what);
    const std::optional<double> number = AsNumber(word);
    // Both limits are allowed.
    if (!number || *number < lowest || *number > highest) {
        throw SyntaxError(
            fmt::format("{} must be a number from {} to {}, not \"{}\"", what, lowest, highest, word));
    }
    return static_cast<float>(*number);
}

std::vector<std::string> Words::TakeRest(std::string_view what) {
    std::vector<std::string> rest;
    // The first Take runs even at the end of the line, and so throws when there is no word.
    do {
        rest.push_back(Take(what));
    } while (!AtEnd());
    return rest;
}

std::string Words::TakeText() {
    return fmt::format("{}", fmt::join(TakeRest("TEXT"), " "));
}

void Words::ExpectEnd() const {
    if (!AtEnd()) {
        throw SyntaxError(fmt::format("\"{}\" is one word too many; quotes keep spaces", words[next]));
    }
}

}  // namespace driftline
