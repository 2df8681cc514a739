#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

/// Which analysis runs over the reliability domain and the model, and what the scripts that it
/// runs asked to change meanwhile. While one runs, the domain refuses to change, and so do the
/// commands that would destroy what the analysis holds (the model, its parameters, the command
/// set); the analysis then ends after the script that asked, naming what it asked for.
///
/// Shared by the domain and the evaluators that run scripts, which may outlive it.
class DomainUse {
public:
    /// Marks the domain as used by the analysis while it lives. A use begun while another runs
    /// is refused as a change.
    class Hold {
    public:
        Hold(std::shared_ptr<DomainUse> use, std::string analysis);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        std::shared_ptr<DomainUse> use;
    };

    bool inUse() const { return !analysis.empty(); }
    const std::string& getAnalysis() const { return analysis; }

    /// Empty while no analysis runs; otherwise the message, ending in a newline, that refuses the
    /// change, which is kept for the analysis to end on. `change` is what was asked, as "wipe",
    /// and `removes` what it would remove, as "the model and its parameters", or empty.
    std::string refusal(std::string_view change, std::string_view removes = {});
    /// Refuses, after the message, a change of the domain while an analysis runs.
    bool refuses(std::string_view change, std::string_view removes = {});
    /// Abandons the running command, an analysis, once a script that it ran has asked for a
    /// change that was refused.
    void endIfRefused();
    /// The message on which the present analysis ended, or empty.
    const std::string& getEnding() const { return ending; }

private:
    std::string analysis;
    /// The first change refused during the present analysis.
    std::string refused;
    std::string ending;
};

} // namespace velmora
