package require check

scenario "the smooth hysteretic laws refuse what gives them no answer" {
    fails {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0} \
        "WARNING insufficient arguments\nInput command: *Want: uniaxialMaterial BoucWen tag? alpha? ko? n? gamma?\n beta? Ao? deltaA? deltaNu? deltaEta?"
    fails {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 x} \
        "WARNING invalid deltaEta\nuniaxialMaterial BoucWen: 1\n"
    fails {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 x} \
        "WARNING invalid tolerance\nuniaxialMaterial BoucWen: 1e-08\n"
    fails {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 1e-8 x} \
        "WARNING invalid maxNumIter\nuniaxialMaterial BoucWen: 20\n"
    fails {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 1e-8 0} "maxNumIter 0"
    fails {uniaxialMaterial BWBN 1 0.1 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8 0} \
        "maxNumIter 0"
    fails {uniaxialMaterial BWBN 1 0.1 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8} \
        "WARNING invalid maxNumIter"
    fails {uniaxialMaterial BWBN 1 0.1 100 1 0.5 0.5 1 0.25 0.8 2 x 0.1 0.3 1e-8 10} \
        "WARNING invalid Double Values"
    fails {uniaxialMaterial BWBN 1 0.1 100 0 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8 10} "n is 0"
    fails {uniaxialMaterial BWBN 1 0.1 100 1 0.5 -0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8 10} \
        "gamma + beta is 0"
    fails {uniaxialMaterial BWBN 1 0.1 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0 1e-8 10} \
        "pinchWidth * widthCoupling is 0"
    silent {uniaxialMaterial BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 1e-8 1}
    silent {uniaxialMaterial BWBN 2 0.1 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-8 10}
}

# No increment takes the loop at sgn(0) = -1: with gamma = beta, Psi is 0, so that dz/dstrain is
# Ao and the tangent ko, however often the strain is held; the stress stays.
scenario "a Bouc-Wen law held at its strain has the tangent of no increment" {
    model test 1
    uniaxialMaterial BoucWen 1 0.1 100 2 0.5 0.5 1 0 0 0 1e-12 50
    uniaxialTest 1
    strainUniaxialTest 0.25
    strainUniaxialTest 0.75
    set stress [stressUniaxialTest]
    foreach hold {1 2} {
        strainUniaxialTest 0.75
        near [tangUniaxialTest] 100 1e-12
        near [stressUniaxialTest] $stress 1e-12
    }
}

scenario "the resilience laws take exactly their values and refuse a backbone without slopes" {
    fails {uniaxialMaterial ResilienceMaterialHR x} \
        "WARNING invalid uniaxialMaterial ResilienceMaterialHR tag\n"
    fails {uniaxialMaterial ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100} \
        "Invalid #args, want: uniaxialMaterial ResilienceMaterialHR 1 DY PY DPmax Pmax Ke Kd coefficient\n"
    fails {uniaxialMaterial ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100 x} \
        "Invalid #args, want: uniaxialMaterial ResilienceMaterialHR 1 DY*"
    fails {uniaxialMaterial ResilienceMaterialHR 1 0.05 10 0.05 20 1000 100 0.5} "DPmax equals DY"
    fails {uniaxialMaterial ResilienceMaterialHR 1 0.01 10 0.05 20 0 100 0.5} "Ke is 0"
    fails {uniaxialMaterial ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100 0} "coefficient is 0"
    fails {uniaxialMaterial ResilienceLow x} "WARNING invalid uniaxialMaterialtag\n"
    fails {uniaxialMaterial ResilienceLow 1 10 0.05 20 1000 100 1} \
        "Invalid #args, want: uniaxialMaterial ResilienceLow 1  PY DPmax Pmax Ke Kd\n"
    fails {uniaxialMaterial ResilienceLow 1 10 0.05 20 0 100} "Ke is 0"
    fails {uniaxialMaterial ResilienceLow 1 10 0.01 20 1000 100} "DPmax equals PY / Ke"
    fails {uniaxialMaterial ResilienceLow 1 10 0.008 20 1000 100} "DPmax 0.008 is not beyond*"
    silent {uniaxialMaterial ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100 0.5}
    silent {uniaxialMaterial ResilienceLow 2 10 0.05 20 1000 100}
}

set backbone "10 0.01 15 0.03 18 0.06 20 0.1"
set rest "0.5 0.3 0.1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 10"

scenario "reset names once each resilience law that cannot go back to its start" {
    model basic -ndm 2 -ndf 2
    foreach n {1 2 3 4} { node $n 0 0 }
    fix 1 1 1
    uniaxialMaterial Elastic 2 1000
    element zeroLength 1 1 2 -mat 2 -dir 1
    equal [silent reset] ""
    uniaxialMaterial ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100 0.5
    uniaxialMaterial ResilienceMaterialHR 4 0.01 10 0.05 20 1000 100 0.5
    uniaxialMaterial ResilienceMaterialHR 5 0.01 10 0.05 20 1000 100 0.5
    element zeroLength 2 1 3 -mat 1 -dir 1
    element zeroLength 3 1 4 -mat 1 4 -dir 1 2
    set said [captureMessages {equal [reset] ""}]
    equal $said "WARNING reset - ResilienceMaterialHR 1 (elements 2 3) cannot go back to its start\
        and stays where it is\nWARNING reset - ResilienceMaterialHR 4 (element 3) cannot go back\
        to its start and stays where it is\n"
    # Each reset says it again, and only for what it reverts.
    remove element 3
    equal [captureMessages reset] "WARNING reset - ResilienceMaterialHR 1 (element 2) cannot go\
        back to its start and stays where it is\n"
    wipe
}

scenario "Pinching4 takes 40 or 29 values, a damage word and a backbone that is one-to-one" {
    silent "uniaxialMaterial Pinching4 1 $backbone $rest Energy"
    silent "uniaxialMaterial Pinching4 2 $backbone -10 -0.01 -15 -0.03 -18 -0.06 -20 -0.1 0.5 0.3 0.1 $rest DamageCycle"
    fails "uniaxialMaterial Pinching4 3 $backbone $rest" \
        "WARNING insufficient arguments\nInput command: *Want: uniaxialMaterial Pinching4 tag?*CycleOrEnergyDamage? "
    fails "uniaxialMaterial Pinching4 3 $backbone $rest energy 1" "WARNING insufficient arguments*"
    fails "uniaxialMaterial Pinching4 3 $backbone $rest CYCLE" \
        "WARNING invalid type of damage calculation specified\nPinching4 material: 3\n"
    fails "uniaxialMaterial Pinching4 3 10 0.01 x 0.03 18 0.06 20 0.1 $rest cycle" \
        "WARNING invalid stress2p\nPinching4 material: 3\n"
    fails "uniaxialMaterial Pinching4 3 10 0 15 0.03 18 0.06 20 0.1 $rest cycle" \
        "ERROR: -- input backbone is not unique (one-to-one) , Pinching4Material::Pinching4Material\a"
    fails "uniaxialMaterial Pinching4 3 10 0.01 15 0.03 18 0.03 20 0.1 $rest cycle" \
        "*input backbone is not unique*"
    fails "uniaxialMaterial Pinching4 3 $backbone -10 -0.01 -15 0.03 -18 -0.06 -20 -0.1 0.5 0.3 0.1 $rest energy" \
        "*input backbone is not unique*"
}

set bars "30 400 200000 600 2000 20 500 4 300 500"

scenario "BarSlip reads its bars, their bond, place, damage and unit" {
    silent "uniaxialMaterial BarSlip 1 $bars strong beam"
    silent "uniaxialMaterial BarSlip 2 $bars Weak beamBot NoDamage KSF"
    silent "uniaxialMaterial BarSlip 3 $bars strong beambottom damage2 Pa"
    silent "uniaxialMaterial BarSlip 4 $bars strong Column Damage1 mPa"
    fails "uniaxialMaterial BarSlip 5 $bars strong beam damage1" \
        "WARNING insufficient arguments\nInput command: *Want: uniaxialMaterial BarSlip tag? fc? fy? Es? fu? Eh? db? ld? nb? width? depth? bsflag? type? <damage? unit?>\n"
    fails "uniaxialMaterial BarSlip x $bars strong beam" "WARNING invalid tag\nBarSlip: 0\n"
    fails "uniaxialMaterial BarSlip 5 30 400 200000 600 2000 20 500 4.5 300 500 strong beam" \
        "WARNING invalid nbars\nBarSlip: 5\n"
    fails "uniaxialMaterial BarSlip 5 $bars good beam" \
        "WARNING invalid bond strength specified\nBarSlip: 5\n"
    fails "uniaxialMaterial BarSlip 5 $bars strong wall" \
        "WARNING invalid location of bar specified\nBarSlip: 5\n"
    fails "uniaxialMaterial BarSlip 5 $bars strong beam damage3 psi" \
        "WARNING invalid damage specified\nBarSlip: 5\n"
    fails "uniaxialMaterial BarSlip 5 $bars strong beam damage1 kPa" \
        "WARNING invalid unit specified\nBarSlip: 5\n"
    fails "uniaxialMaterial BarSlip 5 0 400 200000 600 2000 20 500 4 300 500 strong beam" \
        "WARNING : BAR-SLIP -- fc should be positive entry\n"
    fails "uniaxialMaterial BarSlip 5 30 400 200000 400 2000 20 500 4 300 500 strong beam damage1 MPa" \
        "Error: -- input backbone not unique, BarSlipMaterial::BarSlipMaterial\a"
}

scenario "the cold-formed steel panels take fifteen numbers and a known sheathing" {
    prints {uniaxialMaterial CFSSSWP 1 2440 1220 450 345 1.37 500 400 300 0.76 1 4.166 0 152 0 0} \
        "CFSSSWP: the hysteresis of a cold-formed steel wall sheathed with steel"
    prints {uniaxialMaterial CFSWSWP 2 2440 1219.9 450 1.37 1e5 1e5 11 1 4.166 2000 152 1.5 3.7 0 0} \
        "CFSWSWP: the hysteresis of a cold-formed steel wall sheathed with wood"
    silent {uniaxialMaterial CFSWSWP 4 2440 1220 450 1.37 1e5 1e5 11 1 4.166 2000 152 1.5 1 0 0}
    fails {uniaxialMaterial CFSSSWP x} "WARNING invalid uniaxialMaterial CFSSSWP tag\n"
    fails {uniaxialMaterial CFSWSWP 3 2440 1220 450 1.37 1e5 1e5 11 1 4.166 2000 152 1.5 1 0} \
        "WARNING invalid Material parameters\n"
    fails {uniaxialMaterial CFSWSWP 3 2440 1220 450 1.37 1e5 1e5 11 1 4.166 2000 152 1.5 4 0 0} \
        "sheathing type 4 - the type must be 1, 2 or 3"
    fails {uniaxialMaterial CFSSSWP 3 2440 1220 450 345 1.37 500 400 300 0.76 1 4.166 0 0 0 0} \
        "CFSSSWP - the panel gives the backbone point*which has no value"
    fails {uniaxialMaterial CFSSSWP 3 2440 1e12 450 345 1.37 500 400 300 0.76 1 4.166 0 152 0 0} \
        "the width 1e+12 is out of range"
    fails {uniaxialMaterial CFSWSWP 3 0 1220 450 1.37 1e5 1e5 11 1 4.166 2000 152 1.5 1 0 0} \
        "CFSWSWP: H 0 - it must be positive"
    fails {uniaxialMaterial CFSWSWP 3 2440 1220 450 1.37 1e5 1e5 11 1 4.166 2000 152 1e-12 1 0 0} \
        "the fastener layout*has no end"
}
