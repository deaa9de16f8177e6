# Reads a plain PPM (P3) screenshot of the main window, finds the drawing area
# by the black 0 dB circle of the centred polar grid and checks the pixels a
# user sees there. Prints one "ok"/"FAIL" line per check; fails if any failed.
# Drawing-area pixels of the circle (radius 200 around 266.5, 206.5): left
# x = 67 on rows 206 and 207, top y = 7 and bottom y = 406 on columns 266, 267.

function at(x, y) { return pix[ox + x, oy + y] }
function check(what, x, y, want) {
    got = at(x, y)
    if (got == want) print "ok   " what " (" x "," y ") is " want
    else { print "FAIL " what " (" x "," y ") is " got ", not " want; failed++ }
}

NR == 1 { next }
{ for (i = 1; i <= NF; i++) v[n++] = $i }
END {
    W = v[0]; H = v[1]
    for (y = 0; y < H; y++)
        for (x = 0; x < W; x++) {
            p = 3 + 3 * (y * W + x)
            pix[x, y] = v[p] "," v[p + 1] "," v[p + 2]
        }
    black = "0,0,0"; white = "255,255,255"; grey = "128,128,128"; blue = "0,0,128"
    found = 0
    for (y = 206; y + 207 < H; y++)
        for (x = 67; x + 400 < W; x++) {
            if (pix[x, y] != black) continue
            cx = x - 67; cy = y - 206
            if (pix[cx + 67, cy + 207] == black && pix[cx + 266, cy + 7] == black && pix[cx + 267, cy + 7] == black \
                && pix[cx + 266, cy + 406] == black && pix[cx + 267, cy + 406] == black) {
                found++; ox = cx; oy = cy
            }
        }
    if (found != 1) {
        print "FAIL the 0 dB circle was found " found " times in the " W "x" H " screenshot"
        exit 1
    }
    print "ok   drawing area found at window pixel (" ox "," oy ")"
    if (ox == 10) print "ok   drawing area starts 8+2 pixels from the window's left edge"
    else { print "FAIL drawing area starts at x " ox ", not 8+2"; failed++ }
    check("0 dB circle, left end of the centre row", 67, 206, black)
    check("outside the 0 dB circle", 65, 206, white)
    check("0 dB circle, top", 266, 7, black)
    check("outside the 0 dB circle, above it", 266, 5, white)
    check("end of the 270 degree spoke", 267, 6, grey)
    check("H trace at 0 degrees", 466, 207, blue)
    check("H trace at 0 degrees, second pixel of the pen", 467, 208, blue)
    exit failed > 0
}
