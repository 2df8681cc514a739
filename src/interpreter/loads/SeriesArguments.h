#pragma once

#include "domain/loads/motion/GroundMotion.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"

namespace velmora {

using SeriesType = CreationRow<TimeSeries>;

/// Makes the series that the words define, the type word first.
std::unique_ptr<TimeSeries> TclTimeSeriesCommand(Interpreter& interpreter, Words words);

/// Takes the next word as the tag of a registered series, which is copied, or as a list that
/// defines one. Null, after a message, when it is neither.
std::unique_ptr<TimeSeries> TclSeriesFromWord(Arguments& args);

/// Takes the next word as the name of an integration rule. Null, after a message, for any other.
std::unique_ptr<TimeSeriesIntegrator> TclSeriesIntegratorFromWord(Arguments& args);

/// Reads an option that gives a history or the integration rule of a ground motion, if one is next.
/// `usage` names the command in the messages.
bool readMotionOption(Arguments& args, GroundMotion::Definition& motion, const char* usage);

/// Reads the tag that a definition has when an odd number of words, no more than its options
/// allow, follow the required ones; 0 otherwise.
int optionalSeriesTag(Arguments& args, int numRequired, int numOptions, const char* message);

} // namespace velmora
