#pragma once

#include <cstdio>
#include <functional>

#include <CLI/CLI.hpp>

#include "engine/BuildInfo.h"

namespace flonk {

// Parses a program's options and runs it. Whatever goes wrong ends in one line and a non-zero exit code.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run) {
    app.set_version_flag("--version", app.get_name() + " " + BuildInfo::Version());
    try {
        app.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (try --help)\n", app.get_name().c_str(), error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
        return 1;
    }
}

} // namespace flonk
