/*
 * Stands in for the C allocation functions and counts the calls made to them. The replacements
 * hand each request on to glibc's own allocator and pass the pointer through counted(), so that
 * one counter, read by allocations(), serves them all.
 */
#include "Meter.h"

#include <cerrno>
#include <cstddef>

namespace {

long count = 0;

// A failed request counts too, since the pointer is not looked at.
void* counted(void* memory) {
    ++count;
    return memory;
}

} // namespace

long velmora::meter::allocations() {
    return count;
}

extern "C" {

// The C library's allocator under its second names. Looking it up with dlsym would allocate.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t number, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    return counted(__libc_malloc(size));
}

void* calloc(std::size_t number, std::size_t size) noexcept {
    return counted(__libc_calloc(number, size));
}

void* realloc(void* memory, std::size_t size) noexcept {
    return counted(__libc_realloc(memory, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return counted(__libc_memalign(alignment, size));
}

// Counted once, inside aligned_alloc.
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    *memory = aligned_alloc(alignment, size);
    return *memory ? 0 : ENOMEM;
}
}
