#pragma once

/// A concrete law without tension for an outside host, exported from the program under this name.
/// Every argument is passed by address; the host owns the 17 real and 4 integer state values and
/// commits or restores them. Mode 1 initialises the state (and reports its sizes in `realCount`
/// and `integerCount`); any other mode applies one strain increment. Arguments 1-7 and 16-18 are
/// the host's and are neither read nor written.
extern "C" void NLU014(void* unused1, void* unused2, void* unused3, void* unused4, void* unused5,
                       void* unused6, void* unused7, const double* data, int* realCount,
                       double* real, int* integerCount, int* integer, const double* increment,
                       double* stressIncrement, double* tangent, void* unused16, void* unused17,
                       void* unused18, const int* mode);
