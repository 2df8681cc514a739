#include "support/contract/Contract.h"

#include "domain/CurrentState.h"
#include "support/ErrorCapture.h"

#include <sstream>
#include <stdexcept>

namespace velmora {

Workbench::Workbench() {
    currentTimeStep = timeStep;
}

Workbench::~Workbench() {
    currentTimeStep = 0;
}

void Workbench::run(const std::string& script) {
    ErrorCapture messages;
    if (interpreter.evaluate(script) != 0)
        throw std::runtime_error(messages.text() + std::string(interpreter.result()));
}

void Workbench::runEach(const std::string& command, const std::string& definitions) {
    std::istringstream lines(definitions);
    for (std::string line; std::getline(lines, line);)
        run(command + " " + line);
}

} // namespace velmora
