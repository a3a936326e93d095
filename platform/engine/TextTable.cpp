/*
 * Loads a JSON table of texts and looks them up by id and language. load reads the file and passes
 * its content to loadText, which checks the whole table before replacing the old one. Lookups can
 * therefore index a row by language without checking its length, and format fills in the arguments
 * on a copy of what text returns.
 */
#include "platform/engine/TextTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ah {

using Json = nlohmann::json;

std::string TextTable::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return file.string() + ": cannot be read";
    }
    std::ostringstream text;
    text << in.rdbuf();
    return loadText(text.str(), file.string());
}

std::string TextTable::loadText(std::string_view json, const std::string& source) {
    // With exceptions turned off, malformed JSON gives a discarded value, which the next test
    // turns into an error text.
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return source + ": not a JSON object of texts";
    }
    // Built aside and moved into texts_ only after the last check, so an error return leaves the
    // current table untouched. A successful load invalidates references that text returned
    // earlier.
    std::map<std::string, std::vector<std::string>, std::less<>> loaded;
    for (const auto& [id, texts] : doc.items()) {
        if (!texts.is_array() || texts.size() != kLanguages) {
            return source + ": \"" + id + "\" needs " + std::to_string(kLanguages) +
                   " texts, one for each language";
        }
        std::vector<std::string>& out = loaded[id];
        for (const Json& t : texts) {
            if (!t.is_string() || t.get<std::string>().empty()) {
                return source + ": \"" + id + "\" has a text that is empty or not a string";
            }
            out.push_back(t.get<std::string>());
        }
    }
    texts_ = std::move(loaded);
    return {};
}

void TextTable::setLanguage(int index) {
    if (index >= 0 && index < kLanguages) {
        language_ = index;
    }
}

const std::string& TextTable::text(std::string_view id, int language) const {
    auto it = texts_.find(id);
    if (it == texts_.end() || language < 0 || language >= kLanguages) {
        // The returned reference needs storage that outlives the call. The next failed lookup
        // overwrites it, so copy the result if it is to be kept. An out-of-range language also
        // ends here, even for a known id.
        missing_ = std::string(id);
        return missing_;
    }
    return it->second[static_cast<std::size_t>(language)];
}

std::string TextTable::format(std::string_view id,
                              std::initializer_list<std::string_view> args) const {
    std::string out = text(id);
    std::size_t n = 0;
    for (std::string_view arg : args) {
        const std::string mark = "{" + std::to_string(n++) + "}";
        // With "3" and "10", "{0} of {1}" becomes "3 of {1}" and then "3 of 10". The search goes
        // on behind the inserted text, so an argument that contains its own mark cannot loop
        // forever. Marks without an argument stay as they are.
        for (std::size_t at = out.find(mark); at != std::string::npos;
             at = out.find(mark, at + arg.size())) {
            out.replace(at, mark.size(), arg);
        }
    }
    return out;
}

std::vector<std::string> TextTable::ids() const {
    std::vector<std::string> out;
    // The map is ordered, so the ids come out sorted.
    for (const auto& [id, texts] : texts_) {
        out.push_back(id);
    }
    return out;
}

} // namespace ah
