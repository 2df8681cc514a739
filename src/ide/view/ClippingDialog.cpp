/*
 * Shows a copy of the view's clip settings in widgets and hands the edited values back through
 * `setClipSettings`. The constructor stacks the groups from top to bottom, and on the way the make
 * functions store pointers to the editable fields, which `apply` later reads. The widgets belong
 * to Qt's parent tree and go when the dialog goes. Edits reach the view on Apply or OK, not while
 * they are typed.
 */
#include "ide/view/ClippingDialog.h"

#include "ide/view/VelmoraRenderer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace velmora {
namespace {

constexpr QSize dialogSize(320, 539);
// Upper ends of the two spin boxes, which start at 0. At size 0 the frame draws no points of that
// kind.
constexpr int largestNodePoint = 99, largestElementPoint = 50;

QString translated(const char* text) {
    return QCoreApplication::translate("ClippingDialog", text);
}

// The widget starts without a parent. The layout that takes it in gives it one, so it must end up
// in a layout of the dialog, or nothing deletes it.
template <class Widget, class... Values>
Widget* named(const QString& name, const Values&... values) {
    auto* widget = new Widget(values...);
    widget->setObjectName(name);
    return widget;
}

QGroupBox* groupOf(const QString& name, const char* title, std::initializer_list<QWidget*> row) {
    auto* group = named<QGroupBox>(name, translated(title));
    auto* layout = new QHBoxLayout(group);
    for (QWidget* widget : row)
        layout->addWidget(widget);
    return group;
}

// QSpinBox keeps its value within the range: an element point size of 60 shows as 50, and 50 is
// what `apply` then sends back.
QSpinBox* makeSpinBox(const QString& name, int largest, int value) {
    auto* box = named<QSpinBox>(name);
    box->setRange(0, largest);
    box->setValue(value);
    return box;
}

/// Nothing reads these fields, and they are greyed to say so.
QGroupBox* makeMaterialGroup() {
    QGroupBox* group =
        groupOf("materials", "Material",
                {named<QLabel>("matTagsLabel", translated("tags")), named<QLineEdit>("maxTags"),
                 named<QCheckBox>("clipMat", translated("Clip"))});
    // Disabling the group disables the widgets inside it as well.
    group->setEnabled(false);
    return group;
}

} // namespace

ClippingDialog::ClippingDialog(VelmoraRenderer& view)
    : QDialog(&view, Qt::Dialog | Qt::WindowStaysOnTopHint), view(view) {
    setWindowTitle(translated("Dialog"));
    // `close` therefore ends the dialog's life, so it must be created with `new` and not be used
    // after it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(dialogSize);

    const ClipSettings settings = view.getClipSettings();
    auto* layout = new QVBoxLayout(this);
    for (int axis = 0; axis < 3; ++axis)
        layout->addWidget(makeAxisGroup(axis, settings));
    layout->addWidget(makeMaterialGroup());
    layout->addWidget(makePointSizeGroup(settings));
    layout->addWidget(makeDrawAxisGroup(settings));
    layout->addLayout(makeButtons());
}

QGroupBox* ClippingDialog::makeAxisGroup(int axis, const ClipSettings& settings) {
    // Axes count from 0 in the arrays but from 1 in names and titles: axis 0 gives `dirn1`,
    // `min1`, `min1Label` and `clip1`.
    const QString number = QString::number(axis + 1);
    auto* group = named<QGroupBox>("dirn" + number, translated(" %1 Dirn").arg(number));
    auto* grid = new QGridLayout(group);
    const auto addBound = [&](int row, const char* name, double value) {
        auto* field = named<QLineEdit>(name + number, QString::number(value));
        grid->addWidget(named<QLabel>(name + number + "Label", translated(name)), row, 0);
        grid->addWidget(field, row, 1);
        return field;
    };
    AxisFields& fields = axes[axis];
    fields.min = addBound(0, "min", settings.clipRange[axis].min);
    fields.max = addBound(1, "max", settings.clipRange[axis].max);
    fields.clip = named<QCheckBox>("clip" + number, translated("Clip"));
    fields.clip->setChecked(settings.clipAxis[axis]);
    // The check box spans both rows, since it switches the lower and the upper bound together.
    grid->addWidget(fields.clip, 0, 2, 2, 1);
    return group;
}

QGroupBox* ClippingDialog::makePointSizeGroup(const ClipSettings& settings) {
    nodePointSize = makeSpinBox("nodePointSize", largestNodePoint, settings.nodePointSize);
    elementPointSize =
        makeSpinBox("elementPointSize", largestElementPoint, settings.elementPointSize);
    return groupOf("PointSize", "Point Sizes",
                   {named<QLabel>("label", translated("Node")), nodePointSize,
                    named<QLabel>("label_2", translated("Element")), elementPointSize});
}

QGroupBox* ClippingDialog::makeDrawAxisGroup(const ClipSettings& settings) {
    drawAxis = named<QCheckBox>("drawAxis", translated("Display"));
    drawAxis->setChecked(settings.drawAxis);
    return groupOf("Axis", "Axis", {drawAxis});
}

QLayout* ClippingDialog::makeButtons() {
    auto* row = new QHBoxLayout;
    const auto add = [&](const char* name, const char* text, void (ClippingDialog::*slot)()) {
        auto* button = named<QPushButton>(name, translated(text));
        // Connecting by member pointer lets plain methods serve as slots, with no Q_OBJECT in the
        // class. `pressed` fires when the mouse button goes down, before it is released.
        connect(button, &QPushButton::pressed, this, slot);
        row->addWidget(button);
        return button;
    };
    add("cancelButton", "Cancel", &ClippingDialog::cancel);
    add("applyButton", "Apply", &ClippingDialog::apply);
    // As the default button, OK also answers the Enter key while a text field has the focus.
    add("okButton", "OK", &ClippingDialog::ok)->setDefault(true);
    return row;
}

// Fills a fresh `ClipSettings`, so a member added to that struct must be read here too, or Apply
// resets it to its default. Text that is no number, an empty field included, reads as 0.
void ClippingDialog::apply() {
    ClipSettings settings;
    for (int axis = 0; axis < 3; ++axis) {
        const AxisFields& fields = axes[axis];
        settings.clipRange[axis] = {fields.min->text().toDouble(), fields.max->text().toDouble()};
        settings.clipAxis[axis] = fields.clip->isChecked();
    }
    settings.nodePointSize = nodePointSize->value();
    settings.elementPointSize = elementPointSize->value();
    settings.drawAxis = drawAxis->isChecked();
    view.setClipSettings(settings);
}

// The fields must be read first, because closing sets off the dialog's deletion.
void ClippingDialog::ok() {
    apply();
    close();
}

// Drops only the edits made since the last Apply; what was applied before stays in force.
void ClippingDialog::cancel() {
    close();
}

} // namespace velmora
