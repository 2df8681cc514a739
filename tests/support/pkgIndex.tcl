package ifneeded check 1.0 [list source [file join $dir check.tcl]]
package ifneeded badinput 1.0 [list source [file join $dir badinput.tcl]]
package ifneeded statics 1.0 [list source [file join $dir statics.tcl]]
package ifneeded oscillator 1.0 [list source [file join $dir oscillator.tcl]]
