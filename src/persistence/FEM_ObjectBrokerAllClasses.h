#pragma once

#include "core/channel/FEM_ObjectBroker.h"
#include "persistence/BlankClass.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class DomainDecompositionAnalysis;
class ID;
class Matrix;
class Subdomain;
class UniaxialMaterial;
class Vector;

/// The broker that knows every class of the program that can be sent.
class FEM_ObjectBrokerAllClasses final : public FEM_ObjectBroker {
public:
    FEM_ObjectBrokerAllClasses();

    std::unique_ptr<MovableObject> getNewObject(ClassFamily family, int classTag) override;
    std::unique_ptr<IncrementalIntegrator> getNewIncrementalIntegrator(int classTag) override;
    std::unique_ptr<LinearSOE> getNewLinearSOE(int classTag, int domainSolverTag) override;
    DomainSolver* getNewDomainSolver() override { return lastDomainSolver; }

    std::unique_ptr<DomainDecompositionAnalysis> getNewDomainDecompAnalysis(int classTag,
                                                                            Subdomain& subdomain);
    std::unique_ptr<Matrix> getPtrNewMatrix(int classTag, int rows, int cols);
    std::unique_ptr<Vector> getPtrNewVector(int classTag, int size);
    std::unique_ptr<ID> getPtrNewID(int classTag, int size);

    /// A routine of a package that makes a blank material with `new`.
    using MaterialFactory = UniaxialMaterial* (*)();
    /// Looks a routine up in a package; null when there is none.
    using RoutineFinder = void* (*)(std::string_view libName, std::string_view funcName);

    /// Makes a package's routine the maker of the uniaxial materials with a class tag that no
    /// built-in class has. Without `factory` the routine is looked up by its name.
    int addUniaxialMaterial(int classTag, std::string_view libName, std::string_view funcName,
                            MaterialFactory factory = nullptr);
    void setRoutineFinder(RoutineFinder finder) { findRoutine = finder; }

private:
    struct LibraryMaterialFactory {
        int classTag;
        std::string libName, funcName;
        MaterialFactory factory;
    };

    /// Newest first.
    std::vector<LibraryMaterialFactory> libraryFactories;
    RoutineFinder findRoutine = nullptr;
    DomainSolver* lastDomainSolver = nullptr;
    std::map<std::pair<ClassFamily, int>, const BlankClass*> classes;
};

/// The broker of the process, made on first use.
FEM_ObjectBrokerAllClasses& theBroker();

} // namespace velmora
