#pragma once

#include <list>
#include <map>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace flonk {

// The delayed calls and routines of one scene. The work of a destroyed owner is dropped unrun.
class Scheduler {
public:
    void Schedule(Node& owner, std::string_view name, double seconds, double interval, VoidDelegate call);
    void Cancel(const Node& owner, std::string_view name);
    void CancelAll(const Node& owner);
    bool IsPending(const Node& owner, std::string_view name) const;
    void RunDueCalls();

    RoutineId Start(Node& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Node& owner);
    void ResumeRoutines();

private:
    struct Call {
        Ref<Node> owner;
        std::string name;
        double interval;
        VoidDelegate call;
    };

    // A routine may stop itself, so stopping only marks it.
    struct Running {
        Ref<Node> owner;
        RoutineId id;
        Routine routine;
        bool stopped = false;
    };

    // Calls run in the order of their times, and in the order of asking when those are equal.
    using Turn = std::pair<double, std::uint64_t>;

    std::map<Turn, Call> calls;
    std::list<Running> routines;
    std::uint64_t lastId = 0;
};

} // namespace flonk
