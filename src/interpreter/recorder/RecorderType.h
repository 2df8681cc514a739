#pragma once

#include "domain/response/Recorder.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"

namespace velmora {

class EquiSolnAlgo;

/// A type of the `recorder` and `algorithmRecorder` commands. The routine finds the cursor after
/// the type word; it is given the algorithm that is to call the recorder, or null for the domain.
using RecorderType = TypeRow<std::unique_ptr<Recorder> (*)(Arguments&, EquiSolnAlgo*)>;

} // namespace velmora
