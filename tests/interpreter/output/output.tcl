package require check
source $testDirectory/../springs.tcl

scenario "print selects what it prints, and appends to a file" {
    chain 2
    set nodes [captureMessages {print node 3}]
    contains $nodes "Node: 3"
    holds {![string match "*Node: 2*" $nodes]}
    set elements [captureMessages {print -ele -flag 0}]
    contains $elements "Element: 1*Element: 2"

    print -file model.out -node 3
    print model.out ele
    equal [readFile model.out] $nodes$elements
    print whole.out
    equal [readFile whole.out] [captureMessages print]

    silent {print -integrator}
    solve
    prints {print integrator} "LoadControl"
    prints {print -algorithm 0} "NewtonRaphson"
    fails {print algorithm x} "print algorithm failed to get integer flag: \nx\n"
    prints {print -algorithm 0 extra} "WARNING print -algorithm - ignoring extra, which it does not read\n"
    prints {print integrator 1 2} "WARNING print integrator - ignoring 2, which it does not read\n"
    holds {![string match *ignoring* [captureMessages {print integrator 1}]]}
    fails {print ele -flag} "ele <flag int> no int specified"
    fails {print node 1 x} "print node failed to get integer: x\n"
    # A listed tag that the model does not hold fails the printout before any of it is written.
    foreach {command missing} {
        {print node 99} "node 99" {print -node 3 99} "node 99" {print -ele 1 7 2} "element 7"
        {print -file listed.out ele -flag 1 9} "element 9"
    } {
        equal [captureMessages {equal [catch $command] 1}] "WARNING print - $missing does not exist\n"
    }
    equal [readFile listed.out] ""
}

scenario "printA and printB" {
    chain 2
    pattern Plain 1 Linear {load 3 10}
    numberer Plain
    algorithm Linear
    solve
    writeFile a.out "old text"
    silent {printA -file a.out}
    near [readFile a.out] {300 -200 -200 200}
    near [captureMessages printB] {0 10}
    foreach {command ignored} {
        {printA -file a.out extra} {printA - ignoring extra}
        {printB -File b.out}       {printB - ignoring -File}
    } {
        prints $command "WARNING $ignored, which it does not read\n"
    }
    near [readFile a.out] {300 -200 -200 200}
}

scenario "an unwritable file fails the command" {
    foreach command {print {printA -file} {printB file} printGID logFile} {
        fails {{*}$command no/such/directory.out} "no/such/directory.out"
    }
    chain 1
    fails {printGID /dev/full}
}

scenario "printGID" {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 12345678 1.5 2
    uniaxialMaterial Elastic 1 100
    element truss 7 1 12345678 1.0 1
    element truss 8 12345678 1 1.0 1
    set head [join {
        {MESH "2NMESH" dimension 3 ElemType Linear Nnode 2} "#color 0 0 255" ""
        Coordinates "1\t\t0\t0\t0\t" "12345678\t\t1.5\t2\t0\t" "End coordinates" "" Elements
    } \n]
    silent {printGID mesh.msh -eleRange 7 7}
    prints {printGID mesh.msh -append -eleRange 1 2 -append} \
        "WARNING printGID - ignoring -append, which it does not read\n"
    equal [readFile mesh.msh] "$head\n7\t\t1\t12345678\t\nEnd elements\n$head\nEnd elements\n"
    fails {printGID mesh.msh -eleRange 1 7x} "WARNING printGID -eleRange failed to get integer: 7x\n"
}

scenario "printGID writes a block for each kind of element, bricks of any tag among them" {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 1000 0.25
    block3D 1 1 1 1000001 1 stdBrick 1 {
        1 0 0 0  2 1 0 0  3 1 1 0  4 0 1 0  5 0 0 1  6 1 0 1  7 1 1 1  8 0 1 1
    }
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1000 0.25
    block2D 1 1 1 2 quad {1 PlaneStress 1} {1 0 0  2 1 0  3 1 1  4 0 1}
    printGID mesh.msh
    contains [readFile mesh.msh] [join {
        "MESH \"4NMESH\" dimension 3 ElemType Quadrilateral Nnode 4" "#color 0 255 0" *
        Elements "2\t\t1\t2\t4\t3\t" "End elements"
        "MESH \"8NMESH\" dimension 3 ElemType Hexahedra Nnode 8" "#color 255 0 0" *
        Elements "1\t\t1000001\t1000002\t1000004\t1000003\t1000005*1000007\t" "End elements"
    } \n]
}

scenario "stripXML parts the data from its description" {
    writeFile in.xml "<Run>\n <Data>\n 1 2\n 3 4\n </Data>\n</Run>\n"
    stripXML in.xml data.out rest.xml
    equal [readFile data.out] " 1 2\n 3 4\n"
    equal [readFile rest.xml] "<Run>\n <Data>\n </Data>\n</Run>\n"
    equal [catch {stripXML missing.xml data.out}] 1
    fails {stripXML in.xml ./in.xml} "error opening output file"
    holds {[file size data.out] > 0 && [file size in.xml] > 0}
}

scenario "the converters pass their result on" {
    writeFile a.txt "1 2.5\n"
    convertTextToBinary a.txt a.bin
    convertBinaryToText a.bin b.txt
    near [readFile b.txt] {1 2.5}
    equal [catch {convertBinaryToText missing.bin b.txt}] 1
}
