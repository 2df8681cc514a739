#pragma once

#include <span>

/// Declares and calls `std::span<const Row> function()`, so that listing a table takes one line.
/// It names a function of the namespace that it stands in, so it cannot stand in an unnamed one.
#define VELMORA_TABLE(Row, function)                                                               \
    [] {                                                                                           \
        extern std::span<const Row> function();                                                    \
        return function();                                                                         \
    }()
