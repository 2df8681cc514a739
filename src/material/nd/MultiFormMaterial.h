#pragma once

#include "core/numeric/WorkArea.h"
#include "material/nd/DimensionForm.h"
#include "material/nd/NDMaterial.h"

#include <algorithm>
#include <utility>

namespace velmora {

/// A material that a script makes as a generic object, which only holds the constants, and that
/// elements use through its dimension forms: objects of the same law that know their form.
class MultiFormMaterial : public NDMaterial {
public:
    /// What tells the forms of one law apart.
    struct Identity {
        int classTag;
        const char* classType;
        const DimensionForm* form = nullptr; ///< none for the generic object
    };

    using NDMaterial::getCopy;
    using NDMaterial::setTrialStrain;

    int setTrialStrain(const Vector& strain, const Vector&) override {
        return setTrialStrain(strain);
    }
    int setTrialStrainIncr(const Vector& increment) override;
    int setTrialStrainIncr(const Vector& increment, const Vector&) override {
        return setTrialStrainIncr(increment);
    }

    std::unique_ptr<NDMaterial> getCopy() const override { refuse("getCopy"); }
    std::string_view getType() const override { return formFor("getType").type; }
    int getOrder() const override { return formFor("getOrder").order(); }
    const char* getClassType() const override { return identity->classType; }

protected:
    /// The objects in which a class hands out its results.
    struct Results {
        WorkArea<Vector> strain, stress;
        WorkArea<Matrix> tangent;
    };

    /// `identity` must outlive the material.
    MultiFormMaterial(int tag, const Identity& identity)
        : NDMaterial(tag, identity.classTag), identity(&identity) {}

    bool isGeneric() const { return !identity->form; }
    /// For a class whose form is a value of its record.
    void becomeForm(const Identity& other) { identity = &other; }
    bool hasForm(const DimensionForm& form) const { return identity->form == &form; }

    /// The form; the generic object, which cannot do `operation`, abandons the command.
    const DimensionForm& formFor(const char* operation) const {
        if (isGeneric())
            refuse(operation);
        return *identity->form;
    }

    /// A new object of the first of `Forms` that `type` names, or else an adapter or null.
    template <class... Forms, class Parameters>
    std::unique_ptr<NDMaterial> makeForm(std::string_view type, const Parameters& constants) const {
        std::unique_ptr<NDMaterial> copy;
        const bool made = ((Forms::formIdentity.form->isNamed(type) &&
                            (copy = std::make_unique<Forms>(getTag(), constants))) ||
                           ...);
        return made ? std::move(copy) : NDMaterial::getCopy(type);
    }

    /// Called on a new copy of an object in a form.
    virtual void startAsCopy() {}

private:
    [[noreturn]] void refuse(const char* operation) const;

    const Identity* identity;
};

/// A string literal as a template argument.
template <std::size_t N>
struct ClassName {
    constexpr ClassName(const char (&literal)[N]) { std::copy_n(literal, N, text); }
    char text[N];
};

/// One dimension form of `Generic`, which has a constructor (tag, parameters, identity).
template <class Generic, const DimensionForm& Form, int ClassTag, ClassName ClassType>
class MaterialForm final : public Generic {
public:
    static constexpr int classTag = ClassTag;
    static constexpr MultiFormMaterial::Identity formIdentity{ClassTag, ClassType.text, &Form};

    explicit MaterialForm(int tag = 0, const typename Generic::Parameters& parameters = {})
        : Generic(tag, parameters, formIdentity) {}

    using Generic::getCopy;
    std::unique_ptr<NDMaterial> getCopy() const override {
        auto copy = std::make_unique<MaterialForm>(*this);
        copy->startAsCopy();
        return copy;
    }
};

} // namespace velmora
