# The time-variant reliability analyses from a script: their set-up commands, the analyses and
# their reports.
package require check

proc reliabilityScenario {name body} {
    scenario $name "wipeReliability\nreliability\n$body"
}

reliabilityScenario "foseries needs its analysis type and takes its options" {
    fails {foseries} "ERROR: analysisType must be either of 0, 1, or 2\n"
    fails {foseries -analysis 3} "ERROR: analysisType must be either of 0, 1, or 2\n"
    fails {foseries -analysis 1 -maxsim x} "ERROR: invalid input maxsim to FOSeriesSimulation \n"
    fails {foseries -analysis 1 -eps} "ERROR: invalid input eps to FOSeriesSimulation \n"
    fails {foseries -analysis 1 -bogus} "ERROR: Invalid input to FOSeriesSimulation: -bogus\n"
    foseries -analysis 0 -print
    holds {[file exists FOSeries.txt]}
    foseries -analysis 2 -maxsim 10 -interval 5 -eps 0.1 -twoside
}
