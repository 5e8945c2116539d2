# Prints what keeps a Debian copyright file from being read by machine: the header names the format, each Files
# paragraph its copyright and licence, and each licence named has its text. Usage: awk -v RS= -f copyright.awk FILE
function want(names, n, i, each) {
    n = split(names, each, / (and|or) /)
    for (i = 1; i <= n; i++) wanted[each[i]]
}
{
    n = split($0, lines, "\n")
    files = copyright = text = 0
    licence = ""
    for (i = 1; i <= n; i++) {
        files += lines[i] ~ /^Files:/
        copyright += lines[i] ~ /^Copyright:/
        if (lines[i] ~ /^License:/) {
            licence = substr(lines[i], 10)
            text = lines[i + 1] ~ /^ /
        }
    }
}
NR == 1 {
    if (lines[1] !~ /^Format: https:\/\/www\.debian\.org\/doc\/packaging-manuals\/copyright-format\/1\.0\/$/)
        print "the header names no format"
    next
}
files && !(copyright && licence != "") { print "a paragraph lacks its copyright or licence: " lines[1] }
!files && licence == "" { print "a paragraph is neither of files nor of a licence: " lines[1] }
text { given[licence] }
!text { want(licence) }
END { for (name in wanted) if (!(name in given)) print "the licence " name " has no text" }
