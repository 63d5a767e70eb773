#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/ScreenReport.h"
#include "engine/audio/SoundCapture.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace flonk {

// A command that could not be carried out.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What follows a command's name on its line. Reading what is not there throws a DriverError.
class CommandArguments {
public:
    explicit CommandArguments(std::string text);

    const std::string& Whole() const { return text; }
    std::size_t Count() const { return words.size(); }
    const std::string& Word(std::size_t index) const;
    int Int(std::size_t index) const;
    float Float(std::size_t index) const;

private:
    std::string text;
    std::vector<std::string> words;
};

// Plays the game on the running headless engine as a player would, through the real pointer and hit testing.
// flonk-drive feeds it lines; tests call it directly. What cannot be done throws a DriverError.
class Driver {
public:
    // A command gives the JSON object of its answer's fields, or an empty text when it has none.
    using Command = std::function<std::string(const CommandArguments&)>;

    Driver();

    // Carries out one line and answers with one line of JSON. It never throws.
    std::string Answer(const std::string& line);

    // Carries out one line and gives the command's own answer.
    std::string Run(const std::string& line);

    void AddCommand(const std::string& name, Command command) { commands[name] = std::move(command); }
    void AddAction(const std::string& name, std::function<void(const CommandArguments&)> action);

    void Wait(double seconds);

    // In window pixels. A frame runs after each.
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();

    // The topmost label with this text or, for "#name", widget with that name.
    void Tap(const std::string& target);
    void Type(const std::string& text);
    void PressKey(const std::string& key);

    ScreenReport ReadScreen();
    void Shot(const std::string& pngFile);

private:
    void AddScreenCommands();
    std::string TakeLog();

    std::map<std::string, Command> commands;
    LogCapture log;
    SoundCapture sounds;
};

} // namespace flonk
