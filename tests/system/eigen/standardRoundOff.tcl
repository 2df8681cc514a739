package require check

# The standard problem, every DOF a unit mass, of models whose stiff parts round-off has left the
# soft stiffness beside them to: the eigenvalues that the solver gives there are its round-off,
# and the check must not take them for the model's.

# A bar on a support held by a penalty, then bars of 7e52 and 1e59: the three DOFs move as one,
# and the only soft mode is that motion on the penalty, α/3.
proc stiffChain {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1 -mass 1e2
    node 3 2 -mass 1e3
    uniaxialMaterial Elastic 1 3.5e52
    element truss 1 1 2 2 1
    uniaxialMaterial Elastic 2 5e58
    element truss 2 2 3 2 2
    fix 1 1
}

scenario "a support's penalty that the stiff bars ate is no mode of theirs' round-off" {
    # A penalty of 1e6 and of 1e12 keeps no digit beside 7e52, even in quadruple precision: the
    # banded solver gave 1.983459e+30, and then 0, with success for 333333.3. One of 1e30 keeps
    # its digits in the elements' K, which gives the motion's quotient where the solver's shape
    # leaves the check one, and else the mode is refused: in the reverse order it came out 0.
    foreach {penalty numberer system expected} {
        1e6 RCM SparseGeneral {}
        1e6 Plain BandGeneral {}
        1e6 RCM ProfileSPD {}
        1e12 RCM Diagonal {}
        1e12 Plain UmfPack {}
        1e30 RCM SparseSYM {}
        1e30 Plain SparseSYM 3.333333e+29
        1e30 Plain SparseGeneral 3.333333e+29
    } {
        stiffChain
        constraints Penalty $penalty $penalty
        numberer $numberer
        system $system
        if {$expected eq ""} {
            fails {eigen -symmBandLapack -standard 1} "round-off has eaten the stiffness at node 1 DOF 1"
        } else {
            near [eigen -symmBandLapack -standard 1] $expected 1e-6
        }
    }
}
