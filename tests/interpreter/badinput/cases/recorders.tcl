package require badinput

setup {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 0 2 -mass 1 1
    fix 1 1 1
    fix 2 1 0
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    section Uniaxial 1 1 P
    element trussSection 3 1 2 1
    damageModel NormalizedPeak 9 1 -1 deformation
    region 1 -ele 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 0 10}
    test NormDispIncr 1e-10 5
    algorithm Newton
    analysis Static
}
afterwards {
    analyze 2
    reset
}

valid recorder Node -file a.out -precision 8 -dT 0.5 -time -node 2 -dof 1 2 -timeSeries 0 1 disp
valid recorder Node -binary a.bin -nodeRange 1 2 -dof 2 -sensitivity 0 -buffer 10 disp
valid recorder EnvelopeNode -xml a.xml -region 1 -dof 2 reaction
valid recorder Element -fileCSV a.csv -ele 1 -dof 2 globalForce
valid recorder EnvelopeElement -database a.out -time -eleRange 1 2 material stress
valid recorder NormElement -file a.xml -xml -region 1 globalForce
valid recorder NormEnvelopeElement -fileAdd a.out -ele all globalForce
# A tag or a dof mistyped is no word of a response.
refused recorder Element -file a.out -ele 1 3x globalForce
refused recorder EnvelopeElement -file a.out -ele 1 3.5 globalForce
refused recorder Element -file a.out -ele 1 3 -dof 1 2x globalForce
valid recorder Damage 3 -time -file a.out -section 1 -dof 0 -damage 9
valid recorder Drift -file a.out -iNode 1 -jNode 2 -dof 2 -perpDirn 2
valid recorder EnvelopeDrift -file a.out -time -iNode 1 -jNode 2 -dof 2 -perpDirn 2
valid recorder Pattern a.out -time 1
valid recorder Collapse -ele 1 -sec 1 -crit maxStrain 0.1 -mass 1 -g 9.81 2 1 -dT 0.1 -file a.log
valid recorder Collapse -node 2 -slave -eleRange 1 1 -checknodes 1 2 2 -global_gravaxis 2 -crit 7
valid recorder pvd model disp eigen 0 -precision 4 eleResponse axialForce
refused recorder increments Title 0 0 100 100 -file a.out
valid algorithmRecorder Node -file a.out -node 1 -dof 2 reaction
valid algorithmRecorder increments Title 0 0 100 100 -file a.out

valid damageModel Mehanny 1 1 1.5 6 0.1 -0.1 0 0 1 1
valid damageModel Kratzig 1 10 -10
valid damageModel NormalizedPeak 1 0.1 -0.1 deformation
valid damageModel HystereticEnergy 1 100 1
valid damageModel ParkAng 1 0.1 0.15 200

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 2
    geomTransf Linear 1
    section Elastic 1 100 2 0.5
    element forceBeamColumn 1 1 2 3 1 1
    damageModel ParkAng 1 0.1 0.15 200
}
afterwards record

valid recorder Damage 1 -time -file a.out -section 1 3 -dof 1 -damage 1

# A recorder's tag is never given out again, so no fixed one can be removed twice.
refused remove recorder 100000
