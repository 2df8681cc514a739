# The elements that exchange with an outside program, and the copy of another element. No program
# listens on port 47312, which the clients are given, and port 47311 of the servers is taken, so
# each fails as it tries to connect.

package require badinput

setup {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 3 4
    catch {socket -server {} 47311}
}

refused element actuator 1 1 2 100 47311 -doRayleigh -rho 2
refused element corotActuator 1 1 2 100 47311 -rho 2 -doRayleigh
refused element adapter 1 -node 1 2 -dof 1 2 -dof 1 -stif 1 0 0 0 1 0 0 0 1 47311 -mass 1 0 0 0 1 0 0 0 1
refused element genericClient 1 -node 1 2 -dof 1 2 -dof 1 -server 47312 127.0.0.1 -dataSize 300
refused element genericClient 1 -node 1 -dof 1 -server 47312 -udp -noRayleigh
refused element genericClient 1 -node 1 -dof 1 -server 47312 -ssl

setup {
    model basic -ndm 1
    node 1 0
    node 2 2
    node 3 5
    node 4 7
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    fix 1 1
    fix 3 1
}
afterwards useModel

valid element genericCopy 2 -node 3 4 -src 1
