package require check
source $testDirectory/grids.tcl

# The linear field of displacements that the patches are held to at their corners, and the stress
# that Hooke's law gives it in plane strain with E = 1e6 and ν = 0.25, with σ33 third.
set gradient {{1e-3 0.5e-3} {0.5e-3 -0.5e-3}}
set hooke {1000 -200 200 400}

# Holds the corners to the field, the components `dofs` of a node's DOFs, and checks that every
# other node follows it.
proc holdPatch {corners {dofs {1 2}} {coordinates {0 1}}} {
    pattern Plain 1 Linear {
        foreach tag $corners {
            set position [lmap k $coordinates {lindex [nodeCoord $tag] $k}]
            foreach dof $dofs value [times $::gradient $position] {sp $tag $dof $value}
        }
    }
    solve
    foreach tag [getNodeTags] {
        set position [lmap k $coordinates {lindex [nodeCoord $tag] $k}]
        near [lmap dof $dofs {nodeDisp $tag $dof}] [times $::gradient $position] 1e-12
    }
}

proc patchModel {{ndf 2}} {
    model basic -ndm 2 -ndf $ndf
    nDMaterial ElasticIsotropic 1 1e6 0.25
    foreach {tag x y} $::patchNodes {node $tag $x $y}
}

# The stresses of every point of every element, as `components` of each in turn.
proc eachPointCarries {stress {count 3}} {
    foreach tag [getEleTags] {
        set values [eleResponse $tag stresses]
        holds {[llength $values] % $count == 0}
        for {set i 0} {$i < [llength $values]} {incr i $count} {
            near [lrange $values $i [expr {$i + $count - 1}]] $stress 1e-7
        }
    }
}

scenario "ten triangles of the patch, on nodes of two or three DOFs, carry Hooke's stress" {
    foreach ndf {2 3} {
        wipe
        patchModel $ndf
        set tag 0
        foreach {cell nodes} $patchCells {
            lassign $nodes a b c d
            element tri31 [incr tag] $a $b $c 1 PlaneStrain 1
            element Tri31 [incr tag] $a $c $d 1 PlaneStrain2D 1
        }
        if {$ndf == 3} {foreach tag [getNodeTags] {fix $tag 0 0 1}}
        holdPatch {1 2 3 4}
        eachPointCarries {1000 -200 400}
    }
}

scenario "quad3d passes the patch in the planes x = 2 and y = -1" {
    foreach {coordinates across} {{1 2} 0  {0 2} 1} {
        wipe
        model basic -ndm 3 -ndf 3
        nDMaterial ElasticIsotropic 1 1e6 0.25
        foreach {tag x y} $patchNodes {
            set position [list 2 -1 2]
            lset position [lindex $coordinates 0] $x
            lset position [lindex $coordinates 1] $y
            node $tag {*}$position
        }
        foreach {tag nodes} $patchCells {element quad3d $tag {*}$nodes 1 PlaneStrain 1}
        set fixed {0 0 0}
        lset fixed $across 1
        foreach tag [getNodeTags] {fix $tag {*}$fixed}
        holdPatch {1 2 3 4} [lmap k $coordinates {expr {$k + 1}}] $coordinates
        eachPointCarries {1000 -200 400}
    }
}
