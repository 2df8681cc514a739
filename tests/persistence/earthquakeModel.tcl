# A nonlinear model with a member of every family, under an earthquake. A family joins it with one
# `part`: a body that builds its own nodes and elements, with tags in a hundred of its own. Every
# node of the model is compared after a restore, so a part should have mass and leave its elastic
# range within the first second of shaking along x, which peaks at 3.

set parts {}
proc part {name ndm ndf body} {
    lappend ::parts $ndm $ndf $body
}

part "trusses and uniaxial materials" 2 2 {
    uniaxialMaterial Steel01 101 1.5 400 0.05
    uniaxialMaterial ElasticPP 102 300 0.004
    uniaxialMaterial Elastic 103 20 0.5
    uniaxialMaterial Parallel 104 102 103
    node 101 0 0
    node 102 2 0
    node 103 1 1 -mass 1 1
    node 104 3 1 -mass 0.5 0.5
    node 105 4 0
    foreach tag {101 102 105} {fix $tag 1 1}
    element truss 101 101 103 1.0 101 -rho 0.1 -doRayleigh 1
    element corotTruss 102 102 103 1.0 104 -doRayleigh 1
    element truss 103 102 104 1.0 101
    element truss 104 105 104 1.0 104
    equalDOF 103 104 1
    parameter 101 element 101 A
    pattern Plain 101 Constant {load 103 0 -0.4}
    pattern Plain 102 {Sine 0 10 0.7} {sp 105 2 0.002}
    remove sp 105 2
}

part "plane frames" 2 3 {
    uniaxialMaterial Steel01 1201 40 20000 0.05
    section Fiber 1201 {patch rect 1201 4 1 -0.2 -0.2 0.2 0.2}
    section Elastic 1202 20000 0.16 0.002 8000 0.8
    geomTransf Linear 1201 -jntOffset 0 0.1 0 -0.1
    geomTransf PDelta 1202
    geomTransf Corotational 1203
    foreach tag {1201 1211 1221 1231 1241 1251} {type words} {
        forceBeamColumn {4 1201 1203}
        forceBeamColumn {1201 RegularizedHinge Lobatto 4 1201 0.2 0.05 1201 0.2 0.05 1202}
        dispBeamColumn {3 1201 1202 -cMass}
        elasticBeamColumn {0.16 20000 0.002 1203 -cMass}
        ModElasticBeam2d {0.16 20000 0.002 4.5 3.5 2 1201}
        ElasticTimoshenkoBeam {20000 8000 0.16 0.002 0.13 1202 -cMass}
    } {
        set top [expr {$tag + 1}]
        node $tag 0 0
        node $top 0.2 2 -mass 0.15 0.15 0.01
        fix $tag 1 1 1
        element $type $tag $tag $top {*}$words -mass 0.05
        pattern Plain $tag Constant {eleLoad -ele $tag -type -beamUniform 0.05 -0.1}
    }
}

part "space frames" 3 6 {
    uniaxialMaterial Steel01 1401 40 20000 0.05
    uniaxialMaterial Elastic 1402 30
    section Fiber 1401 {patch rect 1401 3 3 -0.2 -0.2 0.2 0.2}
    section Aggregator 1402 1402 T -section 1401
    geomTransf PDelta 1401 1 1 0
    geomTransf Corotational 1402 1 1 0
    foreach tag {1401 1411 1421 1431} {type words} {
        forceBeamColumn {3 1402 1402}
        dispBeamColumn {3 1402 1401 -cMass}
        elasticBeamColumn {0.16 20000 8000 0.003 0.001 0.002 1402 -cMass}
        ElasticTimoshenkoBeam {20000 8000 0.16 0.003 0.001 0.002 0.13 0.13 1401 -cMass}
    } {
        set top [expr {$tag + 1}]
        node $tag 0 0 0
        node $top 0.2 0.1 2 -mass 0.15 0.15 0.15 0.01 0.01 0.01
        fix $tag 1 1 1 1 1 1
        element $type $tag $tag $top {*}$words -mass 0.05
        pattern Plain $tag Constant {eleLoad -ele $tag -type -beamUniform 0.05 0.02 -0.1}
    }
}

part "cyclic laws in space, on a moving support" 3 3 {
    uniaxialMaterial Steel02 201 1.0 200 0.05 18 0.925 0.15
    uniaxialMaterial Concrete01 202 -1.0 -0.004 -0.5 -0.02
    uniaxialMaterial Hysteretic 203 0.5 0.002 0.8 0.02 -0.5 -0.002 -0.8 -0.02 0.8 0.3 0 0
    uniaxialMaterial Elastic 204 150
    uniaxialMaterial Series 205 201 204
    node 201 0 0 0
    node 202 2 0.5 0.5 -mass 2 2 2
    fix 201 0 1 1
    fix 202 0 1 1
    foreach tag {201 202 203 205} {
        element truss $tag 201 202 1.0 $tag
    }
    pattern MultipleSupport 201 {
        groundMotion 1 Plain -accel {Sine 0 10 0.4 -factor 0.2}
        imposedMotion 201 1 1
    }
}

part "plane continua" 2 2 {
    nDMaterial J2Plasticity 1301 300 150 0.3 0.5 20 10
    nDMaterial PlaneStress 1302 1301
    nDMaterial ElasticIsotropic 1303 400 0.25 0.5
    block2D 1 3 1301 1301 quad {1.0 PlaneStress 1301 0.01 0.4 0 -0.02} {1 0 0 2 1 0 3 1.1 2 4 0 2}
    fix 1301 1 1
    fix 1302 1 1
    element SSPquad 1304 1301 1302 1304 1303 1302 PlaneStress 0.5 0 -0.01
    element quad 1305 1305 1306 1308 1307 0.2 PlaneStrain 1303
}

part "solids" 3 3 {
    nDMaterial J2Plasticity 1351 300 150 0.3 0.5 20 10
    block3D 1 1 1 1351 1351 stdBrick {1351 0 0 -0.1} {
        1 0 0 0  2 1 0 0  3 1 1 0  4 0 1 0  5 0 0 1  6 1 0 1.1  7 1 1 1  8 0 1.1 1
    }
    foreach tag {1351 1352 1353 1354} {fix $tag 1 1 1}
    foreach tag {1355 1356 1357 1358} {mass $tag 0.05 0.05 0.05}
    set tag 1360
    foreach z {0 1} {
        foreach {x y} {2 0  3 0  3 1  2 1.1} {node [incr tag] $x $y $z}
    }
    foreach tag {1361 1362 1363 1364} {fix $tag 1 1 1}
    foreach tag {1365 1366 1367 1368} {mass $tag 0.05 0.05 0.05}
    element SSPbrick 1361 1361 1362 1363 1364 1365 1366 1367 1368 1351 0 0 -0.1
}

part "saturated soil in the plane" 2 3 {
    nDMaterial J2Plasticity 1701 300 150 0.3 0.5 20 10
    nDMaterial ElasticIsotropic 1702 400 0.25 1.8
    foreach {tag x y} {1701 0 0  1702 1 0  1703 1 1  1704 0 1  1705 1 2  1706 0 2} {node $tag $x $y}
    foreach tag {1701 1702} {fix $tag 1 1 0}
    foreach tag {1705 1706} {fix $tag 0 0 1}
    element SSPquadUP 1701 1701 1702 1703 1704 1702 1 2.2e4 1 1e-3 1e-3 0.7 1e-4 0 -10 0 0 0 0.5
    element SSPquadUP 1702 1704 1703 1705 1706 1701 1 2.2e4 1 1e-3 1e-3 0.7 1e-4 0 -10 0.2
    foreach tag {1705 1706} {mass $tag 0.05 0.05 0}
    foreach {tag x y} {1711 2 0  1712 3 0  1713 3 1  1714 2 1} {node $tag $x $y}
    foreach {tag x y} {1715 2.5 0  1716 3 0.5  1717 2.5 1  1718 2 0.5  1719 2.5 0.5} {
        node $tag $x $y -ndf 2
    }
    foreach tag {1711 1712} {fix $tag 1 1 0}
    fix 1715 1 1
    foreach tag {1713 1714} {fix $tag 0 0 1}
    element 9_4_QuadUP 1703 1711 1712 1713 1714 1715 1716 1717 1718 1719 1 1702 2.2e4 1 1e-3 1e-3 \
        0 -10
    nDMaterial PressureIndependMultiYield 1703 2 1.8 300 600 2 0.01
    foreach {tag x y} {1721 4 0  1722 5 0  1723 5 1  1724 4 1} {node $tag $x $y}
    foreach tag {1721 1722} {fix $tag 1 1 0}
    foreach tag {1723 1724} {fix $tag 0 0 1}
    element bbarQuadUP 1704 1721 1722 1723 1724 1 1703 2.2e4 1 1e-3 1e-3 0 -10 0.1
    updateMaterialStage -material 1703 -stage 1
}

part "saturated soil in space" 3 4 {
    nDMaterial ElasticIsotropic 1751 400 0.25 1.8
    nDMaterial J2Plasticity 1752 300 150 0.3 0.5 20 10
    set tag 1750
    foreach z {0 1 2} {
        foreach {x y} {0 0  1 0  1 1  0 1} {node [incr tag] $x $y $z}
    }
    foreach tag {1751 1752 1753 1754} {fix $tag 1 1 1 0}
    foreach tag {1759 1760 1761 1762} {
        fix $tag 0 0 0 1
        mass $tag 0.05 0.05 0.05 0
    }
    element brickUP 1751 1751 1752 1753 1754 1755 1756 1757 1758 1751 2.2e4 1 1e-3 1e-3 1e-3 0 0 -10
    element bbarBrickUP 1752 1755 1756 1757 1758 1759 1760 1761 1762 1752 2.2e4 1 1e-3 2e-3 2e-3
    set tag 1770
    foreach z {0 1} {
        foreach {x y} {2 0  3 0  3 1  2 1.1} {node [incr tag] $x $y $z}
    }
    foreach tag {1771 1772 1773 1774} {fix $tag 1 1 1 0}
    foreach tag {1775 1776 1777 1778} {
        fix $tag 0 0 0 1
        mass $tag 0.05 0.05 0.05 0
    }
    element SSPbrickUP 1753 1771 1772 1773 1774 1775 1776 1777 1778 1752 2.2e4 1 1e-3 1e-3 1e-3 0.7 \
        1e-4 0 0 -10
    # A twenty-node brick whose corners carry the pressure, its middles of edges in the order of
    # the edges 1-2, 2-3, 3-4, 4-1 below and above, then 1-5, 2-6, 3-7, 4-8.
    set tag 1780
    foreach z {0 1} {
        foreach {x y} {4 0  5 0  5 1  4 1} {node [incr tag] $x $y $z}
    }
    foreach {x y z} {4.5 0 0  5 0.5 0  4.5 1 0  4 0.5 0  4.5 0 1  5 0.5 1  4.5 1 1  4 0.5 1
                     4 0 0.5  5 0 0.5  5 1 0.5  4 1 0.5} {node [incr tag] $x $y $z -ndf 3}
    foreach tag {1781 1782 1783 1784} {fix $tag 1 1 1 0}
    foreach tag {1789 1790 1791 1792} {fix $tag 1 1 1}
    foreach tag {1785 1786 1787 1788} {
        fix $tag 0 0 0 1
        mass $tag 0.05 0.05 0.05 0
    }
    set nodes {}
    for {set tag 1781} {$tag <= 1800} {incr tag} {lappend nodes $tag}
    element 20_8_BrickUP 1754 {*}$nodes 1751 2.2e4 1 1e-3 1e-3 1e-3 0 0 -10
}

part "blocks that slide in the plane, one on a soil spring" 2 2 {
    nDMaterial ContactMaterial2D 751 0.2 200 0.05 0.05
    foreach {tag x} {751 -2 752 2 753 0} {node $tag $x 0; fix $tag 1 1}
    foreach tag {754 755 756 757} {node $tag 0 0 -mass 1 0}
    node 758 0 0
    element zeroLengthContact2D 751 754 753 1000 200 0.2 -normal 0 1
    element zeroLengthContactNTS2D 752 -sNdNum 1 -mNdNum 2 -Nodes 755 752 751 1000 200 12
    element zeroLengthInterface2D 753 -sNdNum 1 -mNdNum 2 -dof 2 2 -Nodes 756 752 751 1000 200 9
    element SimpleContact2D 754 751 752 757 758 751 1e-10 1e-10
    element PY_Macro2D 755 751 754 20 1 2 0.5 0.5 1 3 20 1 0 0.1 0 0 0
    pattern Plain 751 Constant {foreach tag {754 755 756 757} {load $tag 0 -5}}
}

part "blocks that slide in space" 3 3 {
    nDMaterial ContactMaterial3D 771 0.2 200 0.01 0.01
    foreach {tag x y} {771 -2 -2 772 2 -2 773 2 2 774 -2 2 775 0 0} {
        node $tag $x $y 0
        fix $tag 1 1 1
    }
    foreach tag {776 777} {node $tag 0 0 0 -mass 1 1 0}
    node 778 0 0 0
    uniaxialMaterial Elastic 771 1e3
    element zeroLengthContact3D 771 776 775 1000 200 0.2 0.1 3
    element SimpleContact3D 772 771 772 773 774 777 778 771 1e-10 1e-10
    element zeroLength 773 775 777 -mat 771 -dir 3
    pattern Plain 771 Constant {load 776 0 0.3 -5; load 777 0 0.3 -5}
}

part "a pile toe" 3 6 {
    node 791 0 0 0
    node 792 0 0 1
    fix 791 1 1 0 0 0 1
    fix 792 1 1 1 1 1 1
    geomTransf Linear 791 1 0 0
    element PileToe3D 791 791 791 792 0.5 1000 791
    pattern Plain 791 Constant {load 791 0 0 -5 1 0 0}
}

part "springs and links" 2 3 {
    uniaxialMaterial Steel01 701 1.0 300 0.05
    uniaxialMaterial Elastic 702 900 0.5
    node 701 0 0
    node 702 0 0 -mass 1 1 0.1
    node 703 0.2 1 -mass 0.5 0.5 0.1
    node 704 0.2 2 -mass 0.5 0.5 0.1
    fix 701 1 1 1
    element zeroLength 701 701 702 -mat 701 702 702 -dir 1 2 3 -orient 4 1 0 0 1 0 -doRayleigh
    element twoNodeLink 702 702 703 -mat 702 701 702 -dir 1 2 3 -pDelta 0.3 0.4 -mass 0.2
    element twoNodeLink 703 703 704 -mat 701 702 -dir 2 1 -orient 0 1 0 -1 0 0 -shearDist 0.2
    fix 704 0 0 1
    node 705 0 0 -mass 1 1 0.1
    section Aggregator 701 701 P 702 Vy 702 Mz
    element zeroLengthSection 704 701 705 701 -orient 4 1 0 0 1 0
    pattern Plain 701 Constant {load 704 0 -0.4 0}
}

part "soil springs in liquefying ground" 1 1 {
    timeSeries Path 1901 -time {0 1.2 3} -values {-80 -10 -60}
    uniaxialMaterial PySimple2 1901 2 1.0 0.005 0.2 0.1
    uniaxialMaterial QzSimple1 1902 1 1.0 0.005 0.1
    uniaxialMaterial PyLiq1 1903 1 1.0 0.002 0.3 0 0.3 -timeSeries 1901
    uniaxialMaterial TzLiq1 1904 1 1.0 0.002 0 -timeSeries 1901
    node 1901 0
    node 1902 1 -mass 1
    fix 1901 1
    foreach tag {1901 1902 1903 1904} {
        element truss $tag 1901 1902 1.0 $tag
    }
    foreach tag {1903 1904} {
        updateMaterialStage -material $tag -stage 1
    }
}

part "shells" 3 6 {
    nDMaterial J2Plasticity 1381 600 300 0.5 0.8 20 20
    section PlateFiber 1381 1381 0.5
    block2D 1 2 1381 1381 ShellMITC4 1381 {1 0 0 0  2 0.5 1 0  3 0.5 1 1  4 0 0 1}
    foreach tag {1381 1382} {fix $tag 1 1 1 1 1 1}
    foreach tag {1385 1386} {mass $tag 0.01 0.01 0.01 0 0 0}
}

part "sections" 2 2 {
    uniaxialMaterial Steel01 1101 0.2 60 0.05
    nDMaterial J2Plasticity 1101 40 25 0.2 0.3 10 5
    section Fiber 1101 {patch rect 1101 2 1 0 0 1 1}
    section Aggregator 1102 1101 Vy -section 1101
    section RCTBeamSection2d 1103 1101 1101 1101 1 0.5 1 0.4 0.1 0.2 0.1 0.1 1 1 1 1 1 1
    section Bidirectional 1104 60 0.2 2 3
    node 1101 0 0
    node 1102 1 0 -mass 1 1
    fix 1101 1 1
    fix 1102 0 1
    foreach tag {1102 1103 1104} {
        element trussSection $tag 1101 1102 $tag
    }
}

proc buildModel {} {
    foreach {ndm ndf body} $::parts {
        model basic -ndm $ndm -ndf $ndf
        eval $body
    }
    set record {}
    for {set i 0} {$i <= 150} {incr i} {
        lappend record [expr {3 * sin(0.21 * $i) * cos(0.05 * $i)}]
    }
    timeSeries Path 1 -dt 0.02 -values $record
    pattern UniformExcitation 1 1 -accel 1 -vel0 0.01
    rayleigh 0.2 0.001 0.001 0.002
}

proc defineAnalysis {} {
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
}

# Shakes the model for a second and returns the displacements of all its nodes.
proc shake {} {
    if {[analyze 100 0.01] != 0} {
        error "the analysis failed"
    }
    concat {*}[lmap tag [getNodeTags] {nodeDisp $tag}]
}
