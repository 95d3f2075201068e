#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace driftline {

/// Says what a line of the script lacks.
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Empty unless the whole text is one finite number.
std::optional<double> AsNumber(std::string_view text);

/// The words of one line, taken from left to right. Quotes keep spaces, and # starts a comment outside them.
/// Everything here throws SyntaxError.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return next == words.size(); }
    bool NextIsNumber() const { return !AtEnd() && AsNumber(words[next]); }

    /// `what` names the missing word in the message.
    std::string Take(std::string_view what);
    /// Takes the next word only if it is this one.
    bool TakeIf(std::string_view word);
    float TakeNumber(std::string_view what, float lowest = -largestNumber, float highest = largestNumber);
    float TakeSeconds() { return TakeNumber("SECONDS", 0.0f); }
    /// At least one word.
    std::vector<std::string> TakeRest(std::string_view what);
    /// The rest, with single spaces between the words.
    std::string TakeText();
    void ExpectEnd() const;

private:
    static constexpr float largestNumber = 1e6f;

    std::vector<std::string> words;
    std::size_t next = 0;
};

}  // namespace driftline
