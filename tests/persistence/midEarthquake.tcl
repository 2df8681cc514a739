package require check
source $testDirectory/earthquakeModel.tcl

proc saveInMidEarthquake {} {
    buildModel
    defineAnalysis
    shake
    set uninterrupted [shake]

    wipe
    buildModel
    defineAnalysis
    shake
    database File quake
    silent {save 1}
    return $uninterrupted
}

scenario "restored in the same run, the model goes on as if it had not stopped" {
    set expected [saveInMidEarthquake]
    set tag [recorder Node -file kept.out -node 103 -dof 1 disp]
    near [shake] $expected 1e-7
    silent {restore 1}
    near [getTime] 1.0
    near [shake] $expected 1e-7

    # A changed model is rebuilt, under the same analysis but without its recorders.
    remove element 103
    prints {restore 1} "WARNING restore - the saved state rebuilds the model, which removes\
        recorders $tag:"
    near [shake] $expected 1e-7
    equal [llength [readLines kept.out]] 200
}

scenario "restored by a new process, the model goes on as if it had not stopped" {
    set expected [saveInMidEarthquake]
    writeFile resume.tcl "
        source [list $testDirectory/earthquakeModel.tcl]
        database File quake
        restore 1
        defineAnalysis
        set file \[open result w\]
        puts \$file \[shake\]
        close \$file"
    exec [info nameofexecutable] resume.tcl 2>@1
    near [readFile result] $expected 1e-7
}
