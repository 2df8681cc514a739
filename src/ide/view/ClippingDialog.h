#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLayout;
class QLineEdit;
class QSpinBox;

namespace velmora {

class VelmoraRenderer;
struct ClipSettings;

/// Restricts the model view to a box, and sets its point sizes and axes. It shows the settings of
/// the moment it was made, and deletes itself when it is closed.
class ClippingDialog final : public QDialog {
public:
    explicit ClippingDialog(VelmoraRenderer& view);

    void ok();
    void apply();
    void cancel();

private:
    struct AxisFields {
        QLineEdit *min, *max;
        QCheckBox* clip;
    };

    QGroupBox* makeAxisGroup(int axis, const ClipSettings& settings);
    QGroupBox* makePointSizeGroup(const ClipSettings& settings);
    QGroupBox* makeDrawAxisGroup(const ClipSettings& settings);
    QLayout* makeButtons();

    VelmoraRenderer& view;
    std::array<AxisFields, 3> axes{};
    QSpinBox *nodePointSize = nullptr, *elementPointSize = nullptr;
    QCheckBox* drawAxis = nullptr;
};

} // namespace velmora
