/*
 * Finds installed font files through Fontconfig. A description is parsed and completed with the
 * configuration's rules, then either matched to a single font or sorted into a list by likeness.
 * The list is made once per description and kept, along with the characters of each outline font
 * and the union of them all, so later lookups only test sets.
 */
#include "engine/render/font_files.h"

#include <fontconfig/fontconfig.h>

#include <unordered_map>

namespace driftline {

namespace {

using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;

FcConfig* FontConfig() {
    // Loaded at the first call; a failed load is kept as null too, and Wanted then gives null for
    // every description.
    static const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    return config.get();
}

/// Ready to match, with what the configuration adds; null when it does not parse.
Pattern Wanted(const std::string& description) {
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())), FcPatternDestroy);
    if (!wanted || FontConfig() == nullptr) {
        return {nullptr, FcPatternDestroy};
    }
    // Both substitutions must come before a match or a sort, which expect a completed pattern.
    FcConfigSubstitute(FontConfig(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    return wanted;
}

std::string FileOf(const FcPattern& font) {
    FcChar8* file = nullptr;
    return FcPatternGetString(&font, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<const char*>(file)
                                                                         : "";
}

/// Every installed font, most like the description first.
FcFontSet* SortedLike(const std::string& description) {
    const Pattern wanted = Wanted(description);
    FcResult result{};
    // FcFalse turns trimming off, so a font stays in the list even if those before it cover all
    // its characters.
    return wanted ? FcFontSort(FontConfig(), wanted.get(), FcFalse, nullptr, &result) : nullptr;
}

bool HasOutlines(const FcPattern& font) {
    FcBool outline = FcFalse;
    return FcPatternGetBool(&font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

}  // namespace

std::string FindFontFile(const std::string& description) {
    const Pattern wanted = Wanted(description);
    FcResult result{};
    const Pattern match(wanted ? FcFontMatch(FontConfig(), wanted.get(), &result) : nullptr,
                        FcPatternDestroy);
    return match ? FileOf(*match) : "";
}

const FontChoices& FontChoices::Like(const std::string& description) {
    static std::unordered_map<std::string, FontChoices> byDescription;
    // The choices are built in place, only for a new description. Rehashing does not move the
    // map's elements, so references given out earlier still hold.
    return byDescription.try_emplace(description, description).first->second;
}

FontChoices::FontChoices(const std::string& description)
    : fonts(SortedLike(description), FcFontSetDestroy), everyCharacter(FcCharSetCreate()) {
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern& font = *fonts->fonts[i];
        FcCharSet* characters = nullptr;
        if (HasOutlines(font) && FcPatternGetCharSet(&font, FC_CHARSET, 0, &characters) == FcResultMatch) {
            // The set is borrowed from the font's pattern, so it lasts as long as `fonts` and is
            // not destroyed here.
            choices.push_back({FileOf(font), characters});
            FcCharSetMerge(everyCharacter, characters, nullptr);
        }
    }
}

FontChoices::~FontChoices() {
    FcCharSetDestroy(everyCharacter);
}

bool FontChoices::AnyHas(char32_t character) const {
    return FcCharSetHasChar(everyCharacter, character) != FcFalse;
}

std::string FontChoices::FileWith(char32_t character) const {
    for (const Choice& choice : choices) {
        if (FcCharSetHasChar(choice.characters, character) != FcFalse) {
            return choice.file;
        }
    }
    return {};
}

}  // namespace driftline
