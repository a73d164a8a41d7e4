#pragma once

namespace meridel::platform {

/// The program: parses the command line, runs `init` or `serve`, returns the exit status.
int run(int argc, char** argv);

}  // namespace meridel::platform
