#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace velmora {

/// What a topic's commands keep between calls, such as the analysis or the datastore.
class CommandState {
public:
    virtual ~CommandState() = default;

    /// The topic's share of the `wipe` command.
    virtual void wipe() {}
};

/// Owns one state of each type, made when it is first asked for.
class CommandStates {
public:
    ~CommandStates() { clear(); }

    template <class State>
    State& get() {
        static char key;
        for (const auto& [stateKey, state] : states)
            if (stateKey == &key)
                return static_cast<State&>(*state);
        states.emplace_back(&key, std::make_unique<State>());
        return static_cast<State&>(*states.back().second);
    }

    void wipe() {
        for (std::size_t i = states.size(); i-- > 0;)
            states[i].second->wipe();
    }

    /// Destroys the states, the newest first.
    void clear() {
        while (!states.empty())
            states.pop_back();
    }

private:
    std::vector<std::pair<const void*, std::unique_ptr<CommandState>>> states;
};

} // namespace velmora
