/*
 * Swaps itself in as the buffer of both standard streams and as error listener, gathering their
 * text in one string.
 */
#include "ide/console/MessageCapture.h"

#include "core/Error.h"

#include <iostream>

namespace velmora {

MessageCapture::MessageCapture(std::function<void()> onLineCompleted)
    : onLineCompleted(std::move(onLineCompleted)), savedListener(theErrorStream.setListener(this)),
      savedOutputBuffer(std::cout.rdbuf(this)), savedErrorBuffer(std::cerr.rdbuf(this)) {}

MessageCapture::~MessageCapture() {
    std::cerr.rdbuf(savedErrorBuffer);
    std::cout.rdbuf(savedOutputBuffer);
    theErrorStream.setListener(savedListener);
}

// No put area is set, so even a long write arrives here character by character.
MessageCapture::int_type MessageCapture::overflow(int_type character) {
    if (character != traits_type::eof())
        text += traits_type::to_char_type(character);
    if (character == '\n')
        lineCompleted();
    // Returning eof would signal failure, even when eof was passed in.
    return traits_type::not_eof(character);
}

} // namespace velmora
