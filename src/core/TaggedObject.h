#pragma once

namespace velmora {

class VLM_Stream;

/// Something that is known within its family by a number.
class TaggedObject {
public:
    explicit TaggedObject(int tag) : ownTag(tag) {}
    virtual ~TaggedObject() = default;

    int getTag() const { return ownTag; }

    /// Not const, since printing a result may have to work it out first.
    virtual void Print(VLM_Stream& stream, int flag) = 0;

protected:
    TaggedObject(const TaggedObject&) = default;
    TaggedObject& operator=(const TaggedObject&) = default;

    void setTag(int tag) { ownTag = tag; }
    /// The tag as a field of a record, for `transfer`.
    int& tagField() { return ownTag; }

private:
    int ownTag;
};

inline VLM_Stream& operator<<(VLM_Stream& stream, TaggedObject& object) {
    object.Print(stream, 0);
    return stream;
}

} // namespace velmora
