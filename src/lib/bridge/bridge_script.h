#pragma once

#include <string>
#include <string_view>

namespace meridel::desktop {

// The injected bridge script with this run's invoke key filled in.
std::string bridge_script(std::string_view invoke_key);

// 16 random bytes, as 32 lower-case hex digits: the key of this run's invoke channel.
std::string new_invoke_key();

}  // namespace meridel::desktop
