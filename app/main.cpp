/*
 * Turns the command line into options, then either validates everything or starts the runtime and
 * runs it, with the outcome as the process's exit code.
 */
#include "app/CommandLine.h"
#include "app/Runtime.h"

#include <iostream>

int main(int argc, char** argv) {
    const app::ParseResult parsed =
        app::parseCommandLine(std::vector<std::string>(argv, argv + argc));
    // Without options the program ends here; exit code 0 sends the message to stdout, any other to
    // stderr.
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }
    app::Runtime runtime(*parsed.options);
    if (parsed.options->validate) {
        return runtime.validateAll();
    }
    const std::string error = runtime.start();
    if (!error.empty()) {
        std::cerr << "afterhours: " << error << "\n";
        return 1;
    }
    return runtime.run();
}
