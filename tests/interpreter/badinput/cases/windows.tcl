package require badinput

pretendWindows

setup {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 3 4
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    recorder Node -file curve.out -time -node 2 -dof 1 disp
    recorder display Model 0 0 100 100
}
afterwards {
    record
    record
}

valid recorder display Other 0 0 100 100 -wipe -dT 0.5 -file picture
valid recorder plot curve.out Curve 0 0 100 100 -columns 1 2 -dT 0
valid recorder plotDifferent curve.out curve.out Curve 0 0 100 100 -columns 1 2
valid vrp 1 2 3
valid vpn 0 0 1
valid vup 0 1 0
valid prp 0 0 10
valid viewWindow -1 1 -1 1
valid plane 1 -1
valid port -1 1 -1 1
valid projection parallel
valid fill wire
valid display 1 1 10
valid clearImage
valid saveImage -image Model -file picture

setup {
    set record [open film.rec w]
    puts $record "Film\n0 0 100 100\nStartImage VRP 0 0 0 VPN 0 0 1 VUV 0 1 0 COP 0 0 9"
    puts $record "PROJECTIONMODE 0 VPWINDOW -1 1 -1 1 PLANES 1 -1 PORTWINDOW -1 1 -1 1"
    puts $record "Line 0 0 0 0 0 0 1 1 0 0 0 0 DoneImage"
    close $record
}
afterwards {play}
valid video -window Film -file film.rec -image picture -offset film.rec

setup {
    set record [open film.rec w]
    puts $record "Film\n0 0 100 100\nStartImage VRP 0 0 0 VPN 0 0 1 VUV 0 1 0 COP 0 0 9"
    puts $record "Line 0 0 0 0 0 0 1 1 0 0 0 0 DoneImage"
    close $record
    video -window Film -file film.rec
}
valid play
