# plate.tcl quad|shell|record|remove DIVISIONS
# A square mesh, clamped along one edge.
#   quad    plane-strain J2 quads, sheared into the plastic range in ten steps
#   shell   elastic shells, bent in ten steps
#   record  elastic quads; 100 steps with the motion of every node and the stresses recorded
#   remove  elastic quads; after a step, the elements and inner nodes are loaded and removed

source [file dirname [info script]]/../measure.tcl
lassign $argv job divisions

# Makes the nodes and `element type tag nodes... properties...`; gives the nodes of the free edge.
proc mesh {divisions height fixity type properties} {
    set row [expr {$divisions + 1}]
    foreach j [range 0 $divisions] {
        foreach i [range 0 $divisions] {
            set tag [expr {1 + $i + $row * $j}]
            node $tag [expr {double($i) / $divisions}] [expr {double($j) / $divisions}] {*}$height
            if {$j == 0} {
                fix $tag {*}$fixity
            } elseif {$i > 0} {
                set below [expr {$tag - $row}]
                element $type $tag [expr {$below - 1}] $below $tag [expr {$tag - 1}] {*}$properties
            }
        }
    }
    range [expr {$tag - $divisions}] $tag
}

if {$job eq "shell"} {
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 2e5 0.3 0.05
    set edge [mesh $divisions 0 {1 1 1 1 1 1} ShellMITC4 1]
    set force [list [expr {0.1 / $divisions}] 0 [expr {0.1 / $divisions}] 0 0 0]
} else {
    model basic -ndm 2 -ndf 2
    if {$job eq "quad"} {
        nDMaterial J2Plasticity 1 1.6e5 8e4 250 350 20 2000
    } else {
        nDMaterial ElasticIsotropic 1 2e5 0.3
    }
    set edge [mesh $divisions {} {1 1} quad {1 PlaneStrain 1}]
    set force [list [expr {110.0 / $divisions}] 0]
}
pattern Plain 1 Linear {
    foreach tag $edge {
        load $tag {*}$force
    }
}

constraints Plain
numberer RCM
system SparseSYM
test NormDispIncr 1e-10 20
algorithm {*}[expr {$job eq "record" ? "Linear -factorOnce" : "Newton"}]
integrator LoadControl 0.1
analysis Static
switch $job {
    record {
        recorder Node -file $scratch.nodes -time -node {*}[getNodeTags] -dof 1 2 disp
        recorder Node -file $scratch.reactions -time -node {*}[getNodeTags] -dof 1 2 reaction
        recorder Element -file $scratch.stresses -time -ele {*}[getEleTags] stresses
        advance 100
    }
    remove {advance 1}
    default {advance 10}
}
figure answer [nodeDisp [lindex $edge end] 1]

if {$job eq "remove"} {
    pattern Plain 2 Constant {
        eleLoad -ele {*}[getEleTags] -type -selfWeight 0 -1
        foreach tag [getNodeTags] {
            load $tag 0 -1
        }
    }
    timed removal {
        foreach tag [getEleTags] {
            remove element $tag
        }
        foreach tag [range [expr {$divisions + 2}] [expr {[lindex $edge 0] - 1}]] {
            remove node $tag
        }
    }
}
