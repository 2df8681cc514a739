package require check

# Each command fails with its message and adds nothing.
scenario "the builders refuse what they cannot read" {
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 3 4  3 0 4} {node $tag $x $y}
    foreach {command message} {
        {element actuator 1 1 2 100}
            "Want: element actuator eleTag iNode jNode EA ipPort <-doRayleigh> <-rho rho>"
        {element corotActuator 1 1 2 100 x}
            "WARNING invalid ipPort\ncorotActuator element: 1"
        {element actuator 1 1 2 100 47311 -rho x}
            "WARNING invalid rho\nactuator element: 1"
        {element adapter 1 -node 1 2 -dof 1 2 -dof 1 2 -stif 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 47311}
            "WARNING incorrect number of stiffness terms\nadapter element: 1"
        {element adapter 1 -node 1 2 -dof 1 -stif 1 0 0 1 47311 x}
            "WARNING expect -dof\nadapter element: 1"
        {element adapter 1 -node 1 -dof 1 -stif 1 47311 -mass}
            "WARNING incorrect number of mass terms"
        {element genericClient 1 -node 1 2 -dof 1 -dof 1 -noRayleigh 47312}
            "WARNING expecting -server string but got -noRayleigh"
        {element genericClient 1 -node 1 -dof 1 -server 47312 -dataSize}
            "WARNING invalid dataSize"
        {element genericCopy 1 -node 1 2 -src}
            "WARNING invalid srcTag\ngenericCopy element: 1"
        {element genericCopy 1 -node 1 2 3 4}
            "WARNING expect -src"
        {element PFEMElement2D pressureGradient 1 1 2 3 1000 1e-3 0}
            "Invalid #args: want element PFEMElement2D typetag nd1 nd2 nd3 rho mu b1 b2"
        {element PFEMElement2D bubble 1 1 2 x 1000 1e-3 0 -10}
            "WARNING invalid nd3 x: element PFEMElement2D"
        {element PFEMElement2D Pressuregradient 1 1 2 3 1000 1e-3 0 -10}
            "WARNNG: unknown type for PFEMElement2D"
        {element PFEMElement3D 1 1 2 3 4 water 1e-3 0 -10 0}
            "WARNING invalid rho water: element PFEMElement3D"
    } {
        fails $command $message
    }
    equal [getEleTags] {}
}

scenario "an actuator reads -rho only with a value, and -doRayleigh anywhere after the port" {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 3 4
    # The port is taken, so the element is refused after its words were read.
    socket -server {} 47313
    fails {element actuator 1 1 2 100 47313 -rho} "Actuator::update() - failed to setup connection"
    fails {element actuator 1 1 2 100 0 -doRayleigh -rho 2} "could not create channel"
}
