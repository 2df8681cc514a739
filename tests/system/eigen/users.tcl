package require check

# What reads the modes after an eigen analysis that was refused: none of it may go on with the
# modes of the search before.

# A bar of three equal segments held at one end, a unit mass at each free node; the middle
# segment of EA `middle`.
proc chain {{middle 1000}} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0
    fix 1 1
    foreach tag {2 3 4} {
        node $tag [expr {$tag - 1}] -mass 1
    }
    uniaxialMaterial Elastic 1 1000
    uniaxialMaterial Elastic 2 $middle
    element truss 1 1 2 1 1
    element truss 2 2 3 1 2
    element truss 3 3 4 1 1
}

# Ways to have the search refused after it found two modes: more modes than DOFs with mass,
# a model whose masses are gone, and a stiffness that round-off eats.
set refusals {
    {eigen 4}
    {eigen -fullGenLapack 4}
    {eigen -findLargest 4}
    {eigen -standard 4}
    {foreach tag {2 3 4} {mass $tag 0}; eigen 1}
    {element truss 4 3 4 1 1; uniaxialMaterial Elastic 3 1e300; element truss 5 2 3 1 3
        eigen -standard 2}
}

proc refusedAfterTwoModes {refusal} {
    chain
    eigen 2
    fails {uplevel #0 $refusal}
}

scenario "a refused eigen leaves no modes to query, damp or record" {
    foreach refusal $refusals {
        refusedAfterTwoModes $refusal
        fails {nodeEigenvector 4 1} "the last eigen failed"
        fails {nodeEigenvector 4 2 1} "the last eigen failed"
        fails {modalDamping 0.05} "the last eigen failed"
        fails {modalDampingQ 0.05} "the last eigen failed"
        recorder Node -file eigenUsers.out -node 4 -dof 1 eigen1
        fails {record} "the last eigen failed"
        remove recorders
    }
    # A search that succeeds after the refusal gives its own modes again.
    chain
    catch {eigen 4}
    near [lindex [eigen 1] 0] 198.0623 1e-6
    near [expr {abs([nodeEigenvector 4 1 1])}] 0.73697623 1e-6
    fails {nodeEigenvector 4 2}
}

scenario "a transient analysis damped by the modes of a refused eigen fails, and runs after a new one" {
    foreach refusal [lrange $refusals 0 1] {
        chain
        eigen 2
        modalDamping 0.05
        integrator Newmark 0.5 0.25
        analysis Transient
        fails {uplevel #0 $refusal}
        fails {analyze 1 0.01} "the last eigen failed"
        eigen 2
        equal [analyze 2 0.01] 0
    }
}
