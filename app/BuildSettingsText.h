#pragma once

#include <string_view>

namespace app {

// The deployment settings this build was configured with, as the JSON text of their file.
std::string_view buildSettingsText();

} // namespace app
