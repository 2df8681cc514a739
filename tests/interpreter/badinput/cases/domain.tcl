package require badinput

setup {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 3 4
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 0.5 1
    pattern Plain 1 Linear {load 2 1 0}
    parameter 1 element 1 E
    database File store
    save 1
}
afterwards {
    foreach tag [getParamTags] {updateParameter $tag 2.0}
    reactions -dynamic
}

valid parameter 2 1.5
valid parameter 2 element 1 A
valid parameter 2 node 2 coord 1
valid parameter 2 node 2 mass 1
valid parameter 2 node 2 disp 1
valid parameter 2 loadPattern 1 loadAtNode 2 1
valid addToParameter 1 element 1 A
valid updateParameter 1 200
valid updateMaterials -material 1 E 300 -parameter 4
valid region 1 -ele 1 -eleRange 1 3 -rayleigh 0.1 0.1 0.1 0.1
valid region 1 -node 1 2 -nodeRange 1 3
refused region 1 -ele 1 3x -rayleigh 0.1 0.1 0.1 0.1
refused region 1 -node 1 2.5
valid database File other
valid save 2
valid restore 1
