#pragma once

#include "interpreter/TypeTable.h"

namespace velmora {

class StaticIntegrator;
class TransientIntegrator;

using StaticIntegratorType = CreationRow<StaticIntegrator>;
using TransientIntegratorType = CreationRow<TransientIntegrator>;
using NewStaticIntegrator = std::unique_ptr<StaticIntegrator>;
using NewTransientIntegrator = std::unique_ptr<TransientIntegrator>;

/// The creation routine of a scheme that reads no words.
template <class Scheme>
NewTransientIntegrator withoutArguments(Arguments&) {
    return std::make_unique<Scheme>();
}

} // namespace velmora
