package require check

scenario "a refused strut concrete says why and leaves its tag free" {
    model basic -ndm 1
    set strut "ConcretewBeta 1 -30 -0.002 -12 -0.006 -6 -0.012 3 1.5 0.0004 0.3 0.002"
    set usage "Want: uniaxialMaterial ConcretewBeta \$tag \$fpc \$ec0 \$fcint \$ecint \$fcres \$ecres \$ft \$ftint \$etint \$ftres \$etres <-lambda \$lambda> <-alpha \$alpha> <-beta \$bint \$ebint \$bres \$ebres> <-E \$E> <-conf \$fcc ecc>\n"
    foreach {words message} [list \
        [lrange $strut 0 end-1] "WARNING incorrect number of arguments\n$usage" \
        [lreplace $strut 1 1 x] "WARNING invalid uniaxialMaterial ConcretewBeta tag\n" \
        [lreplace $strut 5 5 x] "WARNING invalid uniaxialMaterial ConcretewBeta tag\n" \
        [lreplace $strut 3 3 0] "WARNING uniaxialMaterial ConcretewBeta tag 1 has ec0 = 0\n$usage" \
        "$strut -gamma 1" "WARNING invalid uniaxialMaterial ConcretewBeta flag 1\n" \
        "$strut -beta 0.6 0.002 0.3" "WARNING invalid uniaxialMaterial ConcretewBeta argument of -beta for tag 1\n" \
        "$strut -conf -36" "WARNING invalid uniaxialMaterial ConcretewBeta argument 2 of -conf for tag 1\n" \
        "$strut -conf x -0.003" "WARNING invalid uniaxialMaterial ConcretewBeta argument 1 of -conf for tag 1\n" \
        "$strut -lambda" "WARNING invalid uniaxialMaterial ConcretewBeta argument of -lambda for tag 1\n" \
    ] {
        fails [list uniaxialMaterial {*}$words] $message
    }
    silent [list uniaxialMaterial {*}$strut -M 0.1]
}

scenario "a refused Sakai-Kawashima concrete says why" {
    model basic -ndm 1
    set usage "Invalid #args, want: uniaxialMaterial ConcreteSakaiKawashima E0? sigCC? epsCC?\n"
    foreach {words message} [list \
        "1 30000 -30 -0.002 1" $usage \
        "1 30000 -30" $usage \
        "x 30000 -30 -0.002" "WARNING invalid uniaxialMaterial ConcreteSakaiKawashima tag\n" \
        "1 30000 x -0.002" "VLM_GetDoubleInput -- error reading 4\n" \
    ] {
        fails [list uniaxialMaterial ConcreteSakaiKawashima {*}$words] $message
    }
    silent {uniaxialMaterial ConcreteSakaiKawashima 1 30000 -30 -0.002}
}
