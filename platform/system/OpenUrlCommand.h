#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ah {

// The program and arguments that open a web address in the user's browser, one element per
// argument, for posix_spawnp: no shell ever sees the address. Only a plain http or https
// address of printable characters is accepted; otherwise the result is empty and `refusal`
// says why.
std::vector<std::string> openUrlCommand(std::string_view url, std::string& refusal);

} // namespace ah
