#pragma once

#include "recorder/LogFile.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class Domain;
class DomainComponent;
class Element;
class Node;

/// What the collapse recorders have taken out of the domain, and their common log. The removed
/// elements, nodes and constraints live as long as any of those recorders, since the analysis that
/// is running still refers to them.
class Removals {
public:
    /// The one that all present recorders hold, or a fresh one when there are none.
    static std::shared_ptr<Removals> shared();
    ~Removals();

    bool hasElement(int tag) const { return elements.contains(tag); }

    /// Null when the domain has no such element.
    const Element* removeElement(Domain& domain, int tag);
    /// False when the domain has no such node, or an element still uses it.
    bool removeNode(Domain& domain, int tag);
    /// Removes what acted on the elements and nodes removed since the last call.
    void removeLoadsAndConstraints(Domain& domain);

    /// Does nothing when there is a log already; false when the file cannot be created.
    bool openLog(std::string_view fileName);
    void restartLog();
    /// The absolute path of the log; empty where there is none.
    std::string logPath() const { return logFile ? logFile->getPath() : std::string(); }
    /// Negative when the line cannot be written.
    int log(double time, const char* what, int tag);

private:
    std::multimap<int, std::unique_ptr<Node>> nodes;
    std::multimap<int, std::unique_ptr<Element>> elements;
    std::vector<std::unique_ptr<DomainComponent>> constraints;
    std::set<int> newNodes, newElements;
    std::optional<LogFile> logFile;
};

} // namespace velmora
