#pragma once

namespace velmora {

/// Turns a value into a colour whose components lie between 0 and 1.
class ColorMap {
public:
    virtual ~ColorMap() = default;

    virtual float getRed(float value) = 0;
    virtual float getGreen(float value) = 0;
    virtual float getBlue(float value) = 0;
    virtual int getRGB(float value, float& red, float& green, float& blue) = 0;
    /// Called at the start of every image, to fix the range of values for that image.
    virtual int startIt() = 0;
};

} // namespace velmora
