#pragma once

#include "platform/engine/EngineSystem.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

// The texts that code puts together (messages, key names, the house ads) in every language
// of the interface; the scenes' labels carry their own. They come from a file of
//   { "<id>": ["<language 0>", ..., "<language 9>"], ... }
// in which every id has exactly ten texts, none empty. The language in force is whichever
// the game last chose.
class TextTable final : public EngineSystem {
public:
    static constexpr int kLanguages = 10;

    // Reads the file; an error text naming the file and the id at fault, empty on success.
    // A table that fails keeps what it had.
    std::string load(const std::filesystem::path& file);
    // From text instead of a file (tests); `source` names it in errors.
    std::string loadText(std::string_view json, const std::string& source);

    // 0 to 9; any other index leaves the language as it is.
    void setLanguage(int index);
    int language() const { return language_; }

    bool has(std::string_view id) const { return texts_.find(id) != texts_.end(); }
    // In the language in force, or the given one. A missing id gives the id itself, so a
    // text that was never written shows rather than vanishes.
    const std::string& text(std::string_view id) const { return text(id, language_); }
    const std::string& text(std::string_view id, int language) const;
    // The text with "{0}", "{1}", ... replaced by the arguments in turn.
    std::string format(std::string_view id, std::initializer_list<std::string_view> args) const;
    std::vector<std::string> ids() const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> texts_;
    int language_ = 0;
    mutable std::string missing_;
};

} // namespace ah
