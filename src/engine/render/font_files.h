#pragma once

#include <memory>
#include <string>
#include <vector>

struct _FcCharSet;
struct _FcFontSet;

namespace driftline {

/// The file of the installed font most like the Fontconfig description; empty when there is none.
std::string FindFontFile(const std::string& description);

/// The installed fonts that draw with outlines, most like a description first, with the characters of each.
/// Fontconfig is asked once, so that finding the font for a character only reads their sets: a font of
/// bitmaps alone, such as one of coloured emoji, has none at the sizes that text is drawn at.
class FontChoices {
public:
    /// Made at the first use, and kept until the process ends.
    static const FontChoices& Like(const std::string& description);

    explicit FontChoices(const std::string& description);
    FontChoices(const FontChoices&) = delete;
    FontChoices& operator=(const FontChoices&) = delete;
    ~FontChoices();

    /// Whether any of them has the character: one look for a character that is in none.
    bool AnyHas(char32_t character) const;
    /// The first of them that has it; empty when none has.
    std::string FileWith(char32_t character) const;

private:
    struct Choice {
        std::string file;
        const _FcCharSet* characters = nullptr;
    };

    std::unique_ptr<_FcFontSet, void (*)(_FcFontSet*)> fonts;  ///< Holds the sets of the choices.
    std::vector<Choice> choices;
    _FcCharSet* everyCharacter = nullptr;
};

}  // namespace driftline
