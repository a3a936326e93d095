/*
 * Asks fontconfig for a regular and a bold face and returns their file paths. findInterfaceFonts()
 * initialises the library, then calls findFace() once per weight, which takes the single best
 * match and checks that it has the letters needed. The first failure ends the search with its
 * reason in `error`, so a result holds both faces.
 */
#include "platform/ui/SystemFonts.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace ah {

namespace {

// Lets unique_ptr release fontconfig's patterns on each return path; it does not call the deleter
// for null.
struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

const FcChar8* text(const char* s) {
    return reinterpret_cast<const FcChar8*>(s);
}

// Letters of the game's languages that not every Latin or Cyrillic face has: Turkish,
// Polish, Portuguese, Russian and Ukrainian ones.
constexpr FcChar32 kNeededLetters[] = {U'A', U'z', U'ı', U'ş', U'ł', U'ã', U'Ж', U'я', U'ї', U'є'};

std::optional<std::filesystem::path> findFace(int weight, std::string& error) {
    const Pattern wanted(FcPatternCreate());
    if (!wanted) {
        error = "the font configuration cannot be asked (out of memory)";
        return std::nullopt;
    }
    // Families are tried in the order they are added, so the generic one is the fallback.
    FcPatternAddString(wanted.get(), FC_FAMILY, text("DejaVu Sans"));
    FcPatternAddString(wanted.get(), FC_FAMILY, text("sans-serif"));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
    FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    FcPatternAddString(wanted.get(), FC_LANG, text("ru"));
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    // The string belongs to `match`, so it is copied into the path or the message before `match`
    // goes out of scope. The character set below is borrowed in the same way and must not be
    // destroyed here.
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        error = "no font is installed";
        return std::nullopt;
    }
    FcCharSet* letters = nullptr;
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &letters) != FcResultMatch) {
        error = reinterpret_cast<const char*>(file) + std::string(" says nothing of its letters");
        return std::nullopt;
    }
    // Fontconfig returns the nearest face, not an exact one, so asking for a language does not
    // guarantee its letters.
    for (FcChar32 letter : kNeededLetters) {
        if (!FcCharSetHasChar(letters, letter)) {
            error = "the nearest font installed, " +
                    std::string(reinterpret_cast<const char*>(file)) +
                    ", lacks letters of the game's languages";
            return std::nullopt;
        }
    }
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

} // namespace

std::optional<InterfaceFonts> findInterfaceFonts(std::string& error) {
    if (FcInit() == FcFalse) {
        error = "the system's font configuration cannot be read";
        return std::nullopt;
    }
    std::optional<std::filesystem::path> regular = findFace(FC_WEIGHT_REGULAR, error);
    if (!regular) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> bold = findFace(FC_WEIGHT_BOLD, error);
    if (!bold) {
        return std::nullopt;
    }
    return InterfaceFonts{std::move(*regular), std::move(*bold)};
}

} // namespace ah
