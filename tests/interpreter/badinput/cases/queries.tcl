package require badinput

setup {
    node 1 0
    node 2 2 -mass 1
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 0.5 1
    parameter 1 element 1 A
    system FullGeneral
    eigen -fullGenLapack 1
    recorder Node -xml run.xml -node 2 -dof 1 disp
    writeFile run.txt "1 2\n"
    convertTextToBinary run.txt run.bin
    writeFile empty.tcl ""
    setPrecision 6
}

foreach query {
    nodeDisp nodeVel nodeAccel nodeReaction nodeUnbalance nodeCoord eleForce eleDynamicalForce
} {
    valid $query 1 1
}
foreach query {
    nodePressure eleNodes basicDeformation basicForce basicStiffness getParamValue
} {
    valid $query 1
}
foreach query {
    nodeMass sectionStiffness sectionFlexibility sectionLocation sectionWeight sensNodePressure
} {
    valid $query 1 1
}
foreach query {
    nodeEigenvector sectionForce sectionDeformation sensNodeDisp sensNodeVel sensNodeAccel
} {
    valid $query 1 1 1
}
foreach query {getEleTags getNodeTags getParamTags nodeBounds version getPID getNP} {
    valid $query
}
valid nodeResponse 2 1 1
refused sensSectionForce 1 1 1 1
valid eleResponse 1 material stress
valid reactions -dynamic
valid modalDamping 0.05
valid modalDampingQ 0.05

valid print -file model.out -ele -flag 1 1
valid print -node -flag 1 1 2
valid print -integrator 0
valid print -algorithm 0
valid printA -file a.out
valid printB -file b.out
valid printGID mesh.msh -append -eleRange 1 2
valid stripXML run.xml data.out rest.xml
valid convertBinaryToText run.bin text.out
valid convertTextToBinary run.txt binary.out

afterwards print
valid setPrecision 10
valid setMaxOpenFiles 100
valid pset name value
valid start
valid stop
valid puts -nonewline stderr {}
valid source empty.tcl
valid defaultUnits -force kN -length m -time sec
valid metaData -title Bridge -modelType frame
valid palvonUpload -user u -pass p -projID 1 -expID 2 -title t
valid logFile run.log -append
