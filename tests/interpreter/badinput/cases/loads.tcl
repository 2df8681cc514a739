package require badinput

set oscillator {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 0 -mass 1 1
    fix 1 0 1
    fix 2 0 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1 1
    element truss 2 1 2 1 1
    writeFile numbers "0 1 2 3 4 5"
}

proc shake {} {
    constraints Penalty 1e12 1e12
    analysis Transient
    analyze 2 0.1
    print
    saveAndRestore
}

setup $oscillator
afterwards {pattern Plain 1 1 {load 2 1 0}; shake}
valid timeSeries Constant 1 -factor 2
valid timeSeries Linear 1 -factor 2
valid timeSeries Rectangular 1 0 1 -factor 2
valid timeSeries Trig 1 0 1 0.5 -shift 1 -factor 2 -zeroShift 1
valid timeSeries Triangle 1 0 1 0.5 -shift 1 -factor 2 -zeroShift 1
valid timeSeries Pulse 1 0 1 0.5 -width 0.2 -shift 1
valid timeSeries Path 1 -dt 0.1 -values {1 2} -startTime 0.05 -factor 2 -useLast -prependZero
valid timeSeries Path -tag 1 -time 0.1 -values 2
valid timeSeries Path 1 -fileTime numbers -filePath numbers
valid timeSeries Path 1 -file numbers

afterwards {}
valid timeSeries DiscretizedRandomProcess 2 1

afterwards shake
valid pattern Plain 1 Linear -fact 2 {load 2 1 0}
valid pattern Fire 1 {*}[lrepeat 9 Linear] {}
valid pattern UniformExcitation 1 1 -accel Linear -vel Linear -int Simpson -vel0 1 -fact 2
valid pattern Uniform 1 X 2 -accel numbers 0.1 {}
valid pattern MultiSupport 1 {}
valid pattern DRMLoadPattern 1 -dt 0.1 -numSteps 2 -cache 1 -gridSize 1 1 1 -factor 2 \
    -DRMBoxCrds 0 1 0 1 0 1 -gridDataFace1 0 0 -gridDataFace2 0 0 -gridDataFace3 0 0 \
    -gridDataFace4 0 0 -gridDataFace5 0 0 -filePathFace1 numbers -filePathFace2 numbers \
    -filePathFace3 numbers -filePathFace4 numbers -filePathFace5a numbers -fileFace5aGridPoints 1

setup "$oscillator; pattern Plain 1 Linear {}"
afterwards shake
valid load 2 1 0
valid eleLoad -range 1 2 -type -beamUniform 1 2 0.1 0.9
valid eleLoad -ele 1 2 -type -beamPoint 1 0.5 2
valid eleLoad -ele 1 -type -selfWeight 0 1 0
valid eleLoad -ele 1 -type -beamTemp 1 2 3 4
valid eleLoad -ele 1 -type -beamThermal 100 -1 20 1
valid eleLoad -ele 1 -type -BrickW
valid eleLoad -ele 1 -type -surfaceLoad

setup "$oscillator; pattern MultiSupport 1 {groundMotion 1 Plain -accel Linear}"
afterwards {imposedMotion 1 1 2; shake}
valid groundMotion 2 Plain -accel Linear -int Simpson -dtInt 0.05 -fact 2
valid groundMotion 2 Interpolated 1 -fact 2
afterwards shake
valid imposedMotion 1 1 1
valid imposedSupportMotion 1 1 1 -other

unset -nocomplain env(VELMORA_RECORD_SERVER)
setup {}
refused timeSeries DravikMotion 1 quake station ACCEL 2.0 -dT step -nPts count
refused timeSeries DravikRQVMotion 1 a/1 2.0 -dT step -nPts count
refused searchDravikRQV -fault normal -magLo 6 -latSW 3
