/*
 * Describes the command line, fills in what it left open, and runs the engine until it is closed.
 * The options are bound to fields of `options`, so parsing writes straight into them, and the
 * lambda reads them only after RunProgram has parsed.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Folders.h"
#include "events/schedule/TimedEvents.h"

int main(int argc, char** argv) {
    using namespace flonk;

    EngineOptions options{.window = WindowOptions{.title = "flOnk!", .icon = "icon_2x"}};
    CLI::App app("flOnk!, a match-three puzzle game", "flonk");
    app.add_option("--data", options.dataFolder, "Keep saved files in this folder")->type_name("DIR");
    app.add_option("--config", options.configFile, "Override configuration keys from this file")->type_name("FILE");
    // The arrow is valid because the initializer above gives `window` a value.
    app.add_flag("--fullscreen", options.window->fullscreen, "Fill the screen");
    app.add_flag("--developer", options.developer, "Keep the log on and show the developer panels");

    return RunProgram(app, argc, argv, [&] {
        if (options.dataFolder.empty())
            options.dataFolder = Folders::UserData();
        if (options.configFile.empty())
            options.configFile = Config::FindUserFile();

        // Nothing of the calendar is needed before the hub is built, after the window has opened.
        TimedEvents::StartReadingCalendar();
        // Must exist before StartGame, which registers with the running engine.
        Engine engine(options);
        StartGame();
        engine.RunUntilClosed();
    });
}
