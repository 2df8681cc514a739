# The fluid elements of the particle method, which make their pressure nodes as they join.

package require badinput

setup {
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {node $tag $x $y}
}
# A step and a print, but no save: nothing makes a fluid element again from its record.
afterwards {
    fix 1 1 1
    fix 2 1 1
    system UmfPack
    integrator Newmark 0.5 0.25
    analysis Transient
    analyze 1 0.01
    print ele
}

valid element PFEMElement2D pressureGradient 1 1 2 3 1000 1e-3 0 -10
valid element PFEMElement2D PressureGradient 1 1 2 3 1000 1e-3 0 -10 0.5
valid element PFEMElement2D quasi-incompressible 1 1 2 3 1000 1e-3 0 -10 1 2e9
valid element PFEMElement2D Bubble 1 1 2 3 1000 1e-3 0 -10 1 0
refused element PFEMElement2D PRESSUREGRADIENT 1 1 2 3 1000 1e-3 0 -10

setup {
    model basic -ndm 3 -ndf 3
    foreach {tag x y z} {1 0 0 0  2 1 0 0  3 0 1 0  4 0 0 1} {node $tag $x $y $z}
}

valid element PFEMElement3D 1 1 2 3 4 1000 1e-3 0 -10 0
