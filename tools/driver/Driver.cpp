/*
 * Carries out text commands on the running engine and answers in JSON. The constructor fills a map
 * from names to handlers; Run splits a line and calls the handler of that name, and Answer wraps
 * Run, turning its text or its exception into a single object.
 */
#include "driver/Driver.h"

#include "driver/BoardCommands.h"
#include "driver/HubCommands.h"
#include "engine/Engine.h"
#include "engine/data/Json.h"
#include "engine/data/Text.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Input.h"

namespace flonk {
namespace {

struct Failure {
    bool ok = false;
    std::string error;

    void Fields(FieldVisitor& field) {
        field("ok", ok);
        field("error", error);
    }
};

struct LogReport {
    std::vector<std::string> lines;
    std::vector<std::string> sounds;

    void Fields(FieldVisitor& field) {
        field("lines", lines);
        field("sounds", sounds);
    }
};

template <class Number>
Number Require(std::optional<Number> number, const std::string& word) {
    if (!number)
        throw DriverError("not a number: " + word);
    return *number;
}

} // namespace

// The split reads the member, not the parameter, which has been moved from by then. This relies on
// text being declared before words.
CommandArguments::CommandArguments(std::string whole)
    : text(std::move(whole)), words(Text::Split(text, ' ', Text::EmptyPieces::Drop)) {}

const std::string& CommandArguments::Word(std::size_t index) const {
    if (index >= words.size())
        throw DriverError("too few arguments");
    return words[index];
}

// Word checks the index first, so a missing argument and a word that is no number give different
// errors.
int CommandArguments::Int(std::size_t index) const {
    return Require(Text::ParseInt(Word(index)), Word(index));
}

float CommandArguments::Float(std::size_t index) const {
    return Require(Text::ParseFloat(Word(index)), Word(index));
}

// The handlers hold this, so the driver must stay at its address. A name added again replaces the
// earlier handler.
Driver::Driver() {
    using Arguments = const CommandArguments&;
    AddAction("wait", [this](Arguments args) { Wait(args.Float(0)); });
    AddAction("press", [this](Arguments args) { Press({args.Float(0), args.Float(1)}); });
    AddAction("move", [this](Arguments args) { Move({args.Float(0), args.Float(1)}); });
    AddAction("release", [this](Arguments) { Release(); });
    AddAction("shot", [this](Arguments args) { Shot(args.Whole()); });
    AddCommand("log", [this](Arguments) { return TakeLog(); });
    AddHubCommands(*this);
    AddBoardCommands(*this);
    AddScreenCommands();
}

// The empty text tells Answer that there are no fields to add.
void Driver::AddAction(const std::string& name, std::function<void(const CommandArguments&)> action) {
    AddCommand(name, [action = std::move(action)](const CommandArguments& args) {
        action(args);
        return std::string();
    });
}

// Puts "ok" in front of the command's own fields by dropping their opening brace: {"score":5}
// becomes {"ok":true,"score":5}. An empty text or {} has at most two characters and gives
// {"ok":true} alone, without a stray comma. After a failure, the steps already carried out stay
// done.
std::string Driver::Answer(const std::string& line) {
    try {
        const std::string fields = Run(line);
        return fields.size() > 2 ? R"({"ok":true,)" + fields.substr(1) : R"({"ok":true})";
    } catch (const std::exception& error) {
        return ToJson(Failure{.error = error.what()});
    }
}

// For "wait 0.5" the name is "wait" and the arguments are "0.5". Without a space the whole line is
// the name and the arguments are empty.
std::string Driver::Run(const std::string& line) {
    const std::string trimmed = Text::Trim(line);
    const std::string name = trimmed.substr(0, trimmed.find(' '));
    const auto command = commands.find(name);
    if (command == commands.end())
        throw DriverError("unknown command: " + name);
    return command->second(CommandArguments(Text::Trim(trimmed.substr(name.size()))));
}

void Driver::Wait(double seconds) {
    Engine::Current().RunFor(seconds);
}

void Driver::Press(Vec2 pixel) {
    Input::PointerDown(pixel);
    Engine::Current().RunFrame();
}

void Driver::Move(Vec2 pixel) {
    Input::PointerMove(pixel);
    Engine::Current().RunFrame();
}

void Driver::Release() {
    Input::PointerUp();
    Engine::Current().RunFrame();
}

void Driver::Shot(const std::string& pngFile) {
    if (!Engine::Current().GetRenderer().Capture().SavePng(pngFile))
        throw DriverError("cannot write " + pngFile);
}

// Log lines and sounds are separate lists, so the answer does not tell their order relative to
// each other.
std::string Driver::TakeLog() {
    LogReport report{.sounds = sounds.Take()};
    for (LogLine& line : log.Take())
        report.lines.push_back(std::move(line.text));
    return ToJson(report);
}

} // namespace flonk
