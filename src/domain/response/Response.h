#pragma once

#include "core/Information.h"

namespace velmora {

class VLM_Stream;

/// A named result of an element, section, material or fiber, ready to be asked for again and
/// again. The initial value only fixes the kind and size of the result. A response does not own
/// what it asks: its holder keeps a ComponentPtr to the element beside it.
class Response {
public:
    Response() = default;
    explicit Response(int value) : info(value) {}
    explicit Response(double value) : info(value) {}
    explicit Response(const Vector& value) : info(value) {}
    explicit Response(const Matrix& value) : info(value) {}
    Response(const Vector& value, const ID& id) : info(id, value) {}
    Response(const Response&) = delete;
    Response& operator=(const Response&) = delete;
    virtual ~Response() = default;

    /// Refreshes the information; negative on failure.
    virtual int getResponse() = 0;
    virtual int getResponseSensitivity(int /*gradNumber*/) { return 0; }
    Information& getInformation() { return info; }

    void Print(VLM_Stream& out, int flag = 0) const { info.Print(out, flag); }

protected:
    Information info;
};

} // namespace velmora
