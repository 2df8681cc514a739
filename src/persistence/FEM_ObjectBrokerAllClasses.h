#pragma once

#include "core/channel/FEM_ObjectBroker.h"
#include "persistence/BlankClass.h"

#include <map>
#include <utility>

namespace velmora {

/// The broker that knows every class of the program that can be sent.
class FEM_ObjectBrokerAllClasses final : public FEM_ObjectBroker {
public:
    FEM_ObjectBrokerAllClasses();

    std::unique_ptr<MovableObject> getNewObject(ClassFamily family, int classTag) override;

private:
    std::map<std::pair<ClassFamily, int>, const BlankClass*> classes;
};

/// The broker of the process, made on first use.
FEM_ObjectBrokerAllClasses& theBroker();

} // namespace velmora
