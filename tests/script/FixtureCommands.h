#pragma once

#include "interpreter/Command.h"

namespace velmora {

/// The commands that only tests have:
/// - `captureMessages script` returns what the script writes to the error stream;
/// - `commandTypes <-spellings>` returns a dictionary of every command and its type words, and of
///   `beamIntegration` and the forms of a beam's integration; with `-spellings` each type word is
///   a list of its spellings;
/// - `limitMemory megabytes` makes a larger heap fail instead of exhausting the machine;
/// - `onCrash text` has the text printed should the process crash, or hang from now on; an empty
///   text ends the watch.
Commands fixtureCommands();

} // namespace velmora
