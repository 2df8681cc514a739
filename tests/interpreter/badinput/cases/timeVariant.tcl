package require badinput

# The time-variant analyses and their set-up commands.
setup {
    wipeReliability
    reliability
}
afterwards {}
valid foseries -analysis 2 -maxsim 100 -interval 10 -eps 0.01 -twoside -print
