package require check
source $testDirectory/../column.tcl

# The numbers of a data array.
proc dataArray {text name} {
    if {![regexp "Name=\"$name\"\[^>\]*>(\[^<\]*)<" $text -> numbers]} {
        error "no array $name"
    }
    join $numbers
}

proc listedFiles {collection} {
    lmap {match name} [regexp -all -inline {file="([^"]*)"} [readXml $collection]] {set name}
}

scenario "the parts agree with the model" {
    column
    node 7 5 5
    fix 7 1 1
    mass 3 0 4
    recorder pvd out/a&b/ disp reaction mass pressure -precision 3 eleResponse axialForce
    analyze 2

    equal [llength [listedFiles out/a&b.pvd]] 4
    contains [readFile out/a&b.pvd] \
        {    <DataSet timestep="2.000e+00" group="" part="1" file="a&amp;b/a&amp;b_T2.000e+00_P1.vtu"/>}

    set nodes [readXml out/a&b/a&b_T2.000e+00_P0.vtu]
    contains $nodes {<Piece NumberOfPoints="4" NumberOfCells="1">}
    foreach {name numbers} {connectivity {0 1 2 3} offsets 4 types 2 NodeTag {1 2 3 7} ElementTag 0} {
        near [dataArray $nodes $name] $numbers
    }

    set bars [readXml out/a&b/a&b_T2.000e+00_P1.vtu]
    contains $bars {<Piece NumberOfPoints="3" NumberOfCells="2">}
    foreach {name numbers} {
        Points {0 0 0  0 2 0  0 6 0}  connectivity {0 1 1 2}  offsets {2 4}  types {3 3}
        NodeTag {1 2 3}  ElementTag {1 2}  Pressure {0 0 0}  TrussaxialForce {-40 -40}
        Displacement {0 0 0  0 -.8 0  0 -2.4 0}
        Reaction {0 40 0  0 0 0  0 0 0}
        NodeMass {0 0 0  0 0 0  0 4 0}
    } {
        near [dataArray $bars $name] $numbers
    }
}

scenario "the grid names the words that it passes over, and a response that no element gives" {
    column
    prints {recorder pvd w disp velocity mass} \
        "WARNING recorder pvd - ignoring velocity, which it does not read\n"
    silent {recorder pvd v disp vel mass -precision 3}
    remove recorders
    recorder pvd f disp eleResponse forse
    prints {analyze 1} "WARNING PVDRecorder::record() - no element gives a response to \"forse\"\n"
    silent {analyze 1}
}

scenario "classes keep their part numbers, and a reset starts the collection again" {
    column
    recorder pvd m -precision 0
    analyze 1
    element corotTruss 3 1 2 1.0 1
    remove element 1
    remove element 2
    record
    equal [listedFiles m.pvd] {m/m_T1e+00_P0.vtu m/m_T1e+00_P1.vtu m/m_T1e+00_P0.vtu m/m_T1e+00_P2.vtu}
    reset
    record
    equal [listedFiles m.pvd] {m/m_T0e+00_P0.vtu m/m_T0e+00_P2.vtu}
}

scenario "a step that fails is not listed" {
    column
    mass 2 0 1
    mass 3 0 1
    recorder pvd m eigen 2
    eigen -fullGenLapack 2
    analyze 1
    eigen -fullGenLapack 1
    prints {equal [analyze 1] -4} "eigenvector 2 is too large"
    equal [llength [listedFiles m.pvd]] 2
    # Two DOFs with mass have no third mode: the refused search leaves none of the first.
    catch {eigen 3}
    prints {equal [analyze 1] -4} "the last eigen failed"
    equal [llength [listedFiles m.pvd]] 2
    wipe
    column
    recorder pvd before eigen 1
    prints {equal [analyze 1] -4} "eigenvector 1 is too large"
}

scenario "solids, shells and springs get their cells and their own responses" {
    model basic -ndm 3 -ndf 3
    set square {0 0  1 0  1 1  0 1}
    set tag 0
    foreach z {0 1} {
        foreach {x y} $square {node [incr tag] $x $y $z}
    }
    node 9 0 0 0
    fixZ 0 1 1 1
    nDMaterial ElasticIsotropic 1 100 0
    uniaxialMaterial Elastic 1 1
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    element zeroLength 2 9 1 -mat 1 -dir 1
    model basic -ndm 3 -ndf 6
    foreach tag {14 13 12 11} {x y} $square {node $tag $x $y 5}
    foreach tag {14 13} {fix $tag 1 1 1 1 1 1}
    section ElasticMembranePlateSection 1 100 0 0.1 0
    element ShellMITC4 3 14 13 12 11 1
    pattern Plain 1 Linear {foreach tag {5 6 7 8} {load $tag 0 0 1}}
    recorder pvd m -precision 3 disp eleResponse stresses
    analysis Static
    equal [analyze 1] 0

    lassign [lmap name [listedFiles m.pvd] {readXml $name}] nodes spring shell brick
    foreach {part name numbers} [list \
        $spring types 2   $spring connectivity {1 0} \
        $shell types 9    $shell connectivity {3 2 1 0} \
        $brick types 12   $brick connectivity {0 1 2 3 4 5 6 7} \
        $brick Brickstresses [lrepeat 8 0 0 4 0 0 0] \
        $brick Displacement [concat [lrepeat 24 0] [lrepeat 4 0 0 0.04 0 0 0]]] {
        near [dataArray $part $name] $numbers
    }
    contains $shell {Name="ShellMITC4stresses" NumberOfComponents="32"}
    holds {![string match *stresses* $spring]}
}
