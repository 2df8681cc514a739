#pragma once

#include "material/nd/contact/ContactMaterial.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <span>

namespace velmora {

class Element;
class Information;
class Parameter;
class Transfer;
struct MemberKey;
struct RecordFailure;

/// Checks that the nodes of an element have these numbers of DOFs, in order; negative, after a
/// message, when one does not.
int checkNodeDOFs(const Element& element, const char* className, std::initializer_list<int> counts);

/// The DOFs from `first` to before `first + N`.
template <int N>
constexpr std::array<int, N> dofRange(int first) {
    std::array<int, N> dofs{};
    for (int k = 0; k < N; ++k)
        dofs[k] = first + k;
    return dofs;
}

/// Minus the resisting force at these DOFs.
int answerReaction(const Element& element, std::span<const int> dofs, Information& info);

/// Sends or receives the contact material of an element, whose stress has `stressSize` entries.
/// A receiver makes it of the key's class first, keeping one that is so already.
int transferContactMaterial(Transfer& io, std::unique_ptr<ContactMaterial>& material,
                            const MemberKey& key, int stressSize, const RecordFailure& failure);

/// Registers with a parameter the element whose word is "friction", which switches the friction of
/// its contact material, and tells the material's stage.
int setFrictionParameter(std::string_view word, Parameter& parameter, MovableObject& element,
                         const ContactMaterial& material);

} // namespace velmora
