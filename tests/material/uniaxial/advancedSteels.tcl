package require check

scenario "a refused advanced steel says why and leaves its tag free" {
    model basic -ndm 1
    foreach {words message} {
        {SteelMPF 1 400 350 200000 0.02 0.01 20 0.925 0.15 0.1}
            "Incorrect # args, Want: uniaxialMaterial SteelMPF tag? sigyieldp?"
        {SteelMPF 1 400 350 200000 0.02 x 20 0.925 0.15}
            "Invalid data for uniaxialMaterial SteelMPF 1"
        {UniaxialJ2Plasticity 1 200000 400 7000} "WARNING invalid number of arguments\n*Want: uniaxialMaterial UniaxialJ2Plasticity tag? E? sigmaY? Hkin? <Hiso?>"
        {UniaxialJ2Plasticity 1 200000 400 7000 x} "WARNING invalid Hiso\nuniaxialMaterial UniaxialJ2Plasticity: 1"
        {SteelMP 1 400 200000} "WARNING insufficient arguments\n*Want: uniaxialMaterial SteelMP tag? fy? E0? b?  <coeffR1?"
        {SteelMP 1 400 200000 0.02 20} "insufficient number of hardening parameters\nuniaxialMaterial SteelMP: 1"
        {SteelMP 1 400 200000 0.02 20 18.5 0.15 0} "insufficient number of hardening parameters"
        {SteelMP 1 400 200000 0.02 20 18.5 x 0 0} "WARNING invalid CR2\nuniaxialMaterial SteelMP: 1"
        {Steel03 1 400 200000 0.02 20 0.925} "WARNING insufficient arguments\n*Want: uniaxialMaterial Steel03 tag? fy? E0? b? r? cR1 cR2? <a1?"
        {Steel03 1 400 200000 0.02 20 0.925 0.15 0} "insufficient number of hardening parameters\nuniaxialMaterial Steel03: 1"
        {Steel03 1 400 200000 0.02 20 0.925 0.15 0 55 0} "insufficient number of hardening parameters"
        {SteelBRB 1 200000 300 400 0.5 0.02 0.01 450 0.5 0.02} "Warning Insufficient args: unixialMaterial SteelBRB tag E sigmaY0"
        {SteelBRB 1 200000 300 400 0.5 0.02 0.01 450 0.5 0.02 x} "invalid material values for uniaxialMaterial SteelBRB 1"
        {Steel01Thermal 1 400 200000 0.02 0.1} "Invalid #args, want: uniaxialMaterial Steel01Thermal 1 fy? E? b?"
        {Steel02Thermal 1 400 200000 0.02 18} "Invalid #args, want: uniaxialMaterial Steel02Thermal 1 fy?"
        {Steel02Thermal 1 400 200000 x} "Invalid arggs: uniaxialMaterial Steel02Thermal 1 fy?"
        {Steel4 1 400} "want at least two args for Steel4 in the following format:\nuniaxialMaterial Steel41 E0? fy?"
        {Steel4 1 400 x} "Invalid args; E0 and fy for Steel4 (tag: 1) shall be given as floating point numbers"
        {Steel4 1 400 200000 -mem -1} "WARNING invalid -mem args for Steel4 (tag: 1)"
        {Steel4 1 400 200000 -kin 0.02 20 x 0.15} "WARNING invalid -kin args for Steel4 (tag: 1)"
        {Dodd_Restrepo 1 460 650 0.01 0.12 200000 0.05} "WARNING wrong # args: uniaxialMaterial $tag $Fy"
        {Restrepo 1 460 650 0.01 0.12 200000 0.05 x} "invalid material values for uniaxialMaterial Dodd_Restrepo 1"
    } {
        fails [list uniaxialMaterial {*}$words] $message
    }
    silent {uniaxialMaterial Elastic 1 100}
}

scenario "a bilinear thermal steel at ambient temperature is the bilinear steel" {
    model test 1
    uniaxialMaterial Steel01 1 400 200000 0.02 0.1 2 0.1 2
    uniaxialMaterial Steel01Thermal 2 400 200000 0.02 0.1 2 0.1 2
    set paths {}
    foreach tag {1 2} {
        uniaxialTest $tag
        set path {}
        foreach strain {0.001 0.004 0.002 -0.003 -0.006 0.001 0.008} {
            strainUniaxialTest $strain
            lappend path [stressUniaxialTest] [tangUniaxialTest]
        }
        lappend paths $path
    }
    near [lindex $paths 1] [lindex $paths 0] 1e-12
}
