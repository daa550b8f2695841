#!/usr/bin/env bash
# Builds the program's built-in pictures and icons (all but the physicist
# portraits) from public-domain clip art in Debian packages and from the SVG
# sources next to this script. Re-runnable: every output is overwritten.
#
# Needs: openclipart-svg tango-icon-theme xplanet xplanet-images librsvg2-bin
#        imagemagick icoutils fonts-dejavu-core fonts-liberation2 fonts-comfortaa
#
# Usage: tools/art/make_pictures.sh            (from anywhere)
set -euo pipefail

ART=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$ART/../.." && pwd)
PIC=$ROOT/resources/pictures
ICO=$ROOT/resources/icons
# shellcheck source=common.sh
. "$ART/common.sh"

mkdir -p "$PIC" "$ICO"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"

# trimmed SVG WIDTH OUT.png: a large render cropped to its drawn part, so clip
# art with wide empty margins still fills the space it is given.
trimmed() { rsvg-convert -w "$2" --keep-aspect-ratio "$1" | convert - -trim +repage PNG32:"$3"; }

ATOM=$ART/atom.svg

# ---------------------------------------------------------------- main menu
# Sun, Earth and Moon on a little orrery stand.
rsvg-convert -w 110 -h 110 --keep-aspect-ratio "$OC/signs_and_symbols/weather/sun02.svg" -o sun.png
rsvg-convert -w 64 -h 64 --keep-aspect-ratio "$OC/geography/earth_globe_dan_gerhrads_01.svg" -o earth.png
rsvg-convert -w 26 -h 26 --keep-aspect-ratio "$OC/science/astronomy/full_moon_dan_gerhards_01.svg" -o moon.png
convert -size 235x283 xc:white \
    -stroke '#6b6b6b' -strokewidth 4 -draw 'line 117,150 117,262' -strokewidth 6 -draw 'line 62,266 172,266' \
    -strokewidth 2 -draw 'line 117,150 185,200' -draw 'line 185,200 212,178' \
    sun.png -geometry +62+40 -composite earth.png -geometry +153+168 -composite \
    moon.png -geometry +199+163 -composite \
    -strip -quality 90 "$PIC/form1_background.jpg"

# Title in hand lettering over five classroom pictures pinned up as photos.
# Each card: a tinted photo face, white margin, thin edge, a drop shadow, a
# slight tilt and a drawing pin.
card() { # card SVG TINT ANGLE OUT.png
    trimmed "$1" 900 art.png
    convert -size 252x206 xc:"$2" \( art.png -resize 236x194 \) -gravity center -composite \
        -bordercolor white -border 10 -bordercolor '#a0a0a0' -border 1 face.png
    convert face.png -background none -rotate "$3" \
        \( +clone -background '#000' -shadow 45x4+5+6 \) +swap -background none -layers merge +repage \
        -gravity north \
        \( -size 22x22 xc:none -fill '#b01818' -stroke '#600' -strokewidth 1 -draw 'circle 10,10 10,2' \
           -fill '#ff8a8a' -stroke none -draw 'circle 8,7 8,5' \) -geometry +0+2 -composite \
        PNG32:"$4"
}
card "$OC/computer/teacher_zazou.svg"                   '#e3efd9' -3 p1.png
card "$OC/people/inservice_presentation_01.svg"         '#fff1d6'  2 p2.png
card "$OC/computer/munch_student_zazou.svg"             '#e0ebf8' -2 p3.png
card "$OC/people/a_youngster_01.svg"                    '#f3e4f0'  3 p4.png
card "$OC/education/school_country__abiclipa_01.svg"    '#dff0f5' -2 p5.png
convert -size 950x713 xc:'#fdf6e3' \
    -font "$FONT_COMFORTAA" -pointsize 112 -gravity north \
    -fill '#9ab4dc' -annotate +4+18 'Орвента' \
    -fill '#1c4fa0' -stroke '#123a7a' -strokewidth 1 -annotate +0+14 'Орвента' -stroke none \
    -gravity northwest \
    p1.png -geometry +22+160 -composite  p2.png -geometry +326+150 -composite \
    p3.png -geometry +630+160 -composite  p4.png -geometry +170+430 -composite \
    p5.png -geometry +480+430 -composite \
    -strip -quality 88 "$PIC/form1_collage.jpg"

# Program icon, white ring of short dashes on green.
for s in 48 32 16; do
    r=$((s * 3 / 10)); c=$((s / 2)); w=$((s / 12 + 1))
    convert -size "${s}x${s}" xc:'#1e9e3a' -fill none -stroke white -strokewidth $w \
        -draw "stroke-dasharray $((s / 12 + 1)) $((s / 12 + 1)) circle $c,$c $c,$((c - r))" PNG32:g$s.png
    convert g$s.png -colors 255 PNG8:g${s}_8.png
done
icotool -c -o "$ICO/form1.ico" -b 8 g16_8.png -b 8 g32_8.png -b 8 g48_8.png

# ------------------------------------------------------------------ authors
# Desktop computer; Tango's hand-tuned bitmaps at 16 and 32.
svgpng "$TG/devices/computer.svg" 48 c48.png
convert /usr/share/icons/Tango/32x32/devices/computer.png PNG32:c32.png
convert /usr/share/icons/Tango/16x16/devices/computer.png PNG32:c16.png
for s in 16 32 48; do to256 c$s.png c${s}_8.png; to16 c$s.png c${s}_4.png; done
icotool -c -o "$ICO/form4.ico" -b 8 c16_8.png -b 8 c32_8.png -b 8 c48_8.png \
    -b 4 c16_4.png -b 4 c32_4.png -b 4 c48_4.png

# Neutral pupil figures in place of the authors' photographs.
author() { # author SVG W H OUT.jpg
    trimmed "$1" 1400 fig.png
    convert -size "$2x$3" gradient:'#eef4fb'-'#c9d9ee' \
        \( fig.png -resize "$(($2 * 90 / 100))x$(($3 * 90 / 100))" \) -gravity center -composite \
        -strip -quality 88 "$4"
}
author "$OC/people/boy_astrid_graeber_.svg"        768 779  "$PIC/author_left.jpg"
author "$OC/people/io_bambina_architetto_fr_01.svg" 681 1024 "$PIC/author_right.jpg"

# Night sky with snow (fixed seeds keep it reproducible).
# Two layers of flakes: small far ones, fewer soft near ones. The light greeting is drawn over
# it, so the flakes stay fine, sparse and dimmer than its letters.
convert -size 510x340 gradient:'#06123a'-'#1b3a8a' -compose screen \
    \( -size 510x340 xc:black -seed 7 +noise Random -channel G -separate +channel \
       -threshold 99.7% -morphology Dilate Disk:1 -blur 0x0.5 -evaluate multiply 0.45 \) -composite \
    \( -size 510x340 xc:black -seed 11 +noise Random -channel R -separate +channel \
       -threshold 99.93% -morphology Dilate Disk:1.5 -blur 0x0.8 -evaluate multiply 0.7 \) -composite \
    -strip -quality 88 "$PIC/authors_snow.jpg"

# ------------------------------------------------------------- credits box
# Backpack, 32-bit.
for s in 16 24 32 48 64 128 256; do svgpng "$OC/unsorted/zaino_per_montagna.svg" $s b$s.png; done
icotool -c -o "$ICO/backpack.ico" -b 32 b16.png -b 32 b24.png -b 32 b32.png -b 32 b48.png \
    -b 32 b64.png -b 32 b128.png -b 32 -r b256.png

# Purple letter i, 32-bit. One large render, trimmed and scaled, keeps
# the outline in proportion; at 16 px the glyph's dot would merge with the
# stem, so that size is drawn by hand.
convert -size 512x512 xc:none -font "$FONT_COMFORTAA" -pointsize 520 -fill '#8e2bd6' \
    -stroke '#3d0b66' -strokewidth 44 -gravity center -annotate +0+0 i -stroke none -annotate +0+0 i \
    -trim +repage PNG32:i_big.png
for s in 24 32 48 64 128 256; do
    convert i_big.png -resize x$((s - 2 - s / 16)) -background none -gravity center -extent "${s}x${s}" \
        -define png:exclude-chunk=date,time PNG32:i$s.png
done
convert -size 16x16 xc:none -fill '#8e2bd6' -stroke '#3d0b66' -strokewidth 1 \
    -draw 'circle 7.5,2.6 7.5,0.6' -draw 'roundrectangle 5.5,6.5 9.5,15 2,2' PNG32:i16.png
icotool -c -o "$ICO/info_i.ico" -b 32 i16.png -b 32 i24.png -b 32 i32.png -b 32 i48.png \
    -b 32 i64.png -b 32 i128.png -b 32 -r i256.png

# Yellow diamond road sign with a black arrow pointing down.
convert -size 32x32 xc:none -fill '#ffd500' -stroke black -strokewidth 1.5 -draw 'polygon 16,1 31,16 16,31 1,16' \
    -fill black -stroke none -draw 'polygon 14,7 18,7 18,17 22,17 16,25 10,17 14,17' PNG32:sign.png
to16 sign.png sign_4.png
icotool -c -o "$ICO/roadsign.ico" -b 4 sign_4.png

# ------------------------------------------------------- calculator icons
# Blue i on a yellow disc.
convert -size 32x32 xc:none -fill '#ffd800' -stroke '#a08000' -strokewidth 1 -draw 'circle 15.5,15.5 15.5,1' \
    -font "$FONT_DEJAVU_SERIF_BOLD" -pointsize 24 -fill '#0030c0' -stroke none -gravity center -annotate +0+0 i \
    PNG32:yi.png
to16 yi.png yi_4.png
icotool -c -o "$ICO/form7.ico" -b 4 yi_4.png

# Document page with a small tree diagram in front of a blue grid.
# Drawn separately at 16 px: scaling the 32 px image down smears the tree.
grid=()
for i in 1 5 9 13 17 21 25 29; do grid+=(-draw "line 0,$i 31,$i" -draw "line $i,0 $i,31"); done
convert -size 32x32 xc:'#e6efff' -stroke '#2f6fd0' -strokewidth 1 "${grid[@]}" PNG32:grid.png
svgpng "$TG/mimetypes/x-office-document.svg" 26 page.png
convert page.png -fill white -draw 'rectangle 5,5 20,21' \
    -stroke '#303030' -strokewidth 1 -draw 'line 13,9 8,17' -draw 'line 13,9 18,17' -draw 'line 13,9 13,17' \
    -fill '#d02020' -stroke '#600000' -draw 'rectangle 11,6 15,10' \
    -fill '#20a020' -stroke '#005000' -draw 'rectangle 6,16 9,19' -draw 'rectangle 11,16 14,19' -draw 'rectangle 16,16 19,19' \
    PNG32:page_t.png
convert grid.png page_t.png -geometry +5+4 -composite PNG32:f32.png
grid=()
for i in 1 5 9 13; do grid+=(-draw "line 0,$i 15,$i" -draw "line $i,0 $i,15"); done
convert -size 16x16 xc:'#e6efff' -stroke '#2f6fd0' -strokewidth 1 "${grid[@]}" \
    -fill white -stroke '#707070' -draw 'rectangle 3,2 13,14' -stroke none \
    -fill '#d02020' -draw 'rectangle 7,4 9,5' \
    -fill '#404040' -draw 'point 8,6' -draw 'line 5,7 11,7' -draw 'point 5,8' -draw 'point 8,8' -draw 'point 11,8' \
    -fill '#20a020' -draw 'rectangle 4,9 5,10' -draw 'rectangle 7,9 9,10' -draw 'rectangle 11,9 12,10' \
    -fill '#a0a0a0' -draw 'line 5,12 11,12' PNG32:f16.png
to16 f32.png f32_4.png; to16 f16.png f16_4.png
icotool -c -o "$ICO/form9.ico" -b 4 f32_4.png -b 4 f16_4.png

# Three upright panels (green, yellow, blue) crossed by an arrow to the
# right. The arrow is drawn red: Tango's green one vanishes on the green panel.
convert -size 32x32 xc:none -stroke '#303030' -strokewidth 1 \
    -fill '#2fb52f' -draw 'rectangle 2,4 10,28' -fill '#ffd800' -draw 'rectangle 12,4 20,28' \
    -fill '#2f5fd0' -draw 'rectangle 22,4 30,28' \
    -fill '#e02020' -stroke '#600000' -draw 'polygon 1,13 19,13 19,7 30,16 19,25 19,19 1,19' PNG32:s32.png
convert -size 16x16 xc:none -stroke none \
    -fill '#2fb52f' -draw 'rectangle 1,2 5,13' -fill '#ffd800' -draw 'rectangle 6,2 10,13' \
    -fill '#2f5fd0' -draw 'rectangle 11,2 15,13' \
    -fill '#e02020' -stroke '#600000' -strokewidth 1 -draw 'polygon 0.5,6 9.5,6 9.5,3 15,8 9.5,13 9.5,10 0.5,10' \
    PNG32:s16.png
to16 s16.png s16_4.png; to16 s32.png s32_4.png
icotool -c -o "$ICO/form11.ico" -b 4 s16_4.png -b 4 s32_4.png

# Monitor with a green screen and a yellow arrow.
svgpng "$TG/apps/utilities-terminal.svg" 32 mon.png
convert mon.png -fill '#17c017' -draw 'rectangle 5,6 26,20' PNG32:mon_g.png
svgpng "$TG/actions/go-next.svg" 14 arr_s.png
convert arr_s.png -fill '#ffe000' -colorize 100 PNG32:arr_y.png
convert mon_g.png arr_y.png -geometry +9+6 -composite PNG32:m32.png
convert m32.png -resize 16x16 PNG32:m16.png
to16 m32.png m32_4.png; to16 m16.png m16_4.png
icotool -c -o "$ICO/form12.ico" -b 4 m32_4.png -b 4 m16_4.png

# Metal barrel with a radiation sign.
convert -size 32x32 xc:none -fill '#9aa3ab' -stroke '#4a5158' -strokewidth 1 \
    -draw 'roundrectangle 6,3 26,30 3,3' -draw 'line 6,11 26,11' -draw 'line 6,22 26,22' \
    -fill '#c9d0d6' -draw 'ellipse 16,4 10,2 0,360' PNG32:barrel.png
svgpng "$OC/signs_and_symbols/radioactive_sign_01.svg" 14 rad.png
convert barrel.png rad.png -geometry +9+10 -composite PNG32:brl.png
to256 brl.png brl_8.png
icotool -c -o "$ICO/form8.ico" -b 8 brl_8.png

# ---------------------------------------------------------------- crossword
# Grey speech bubble with a blue letter i, drawn at both sizes.
convert -size 32x32 xc:none -fill '#c4c4c4' -stroke '#585858' -strokewidth 1 \
    -draw 'roundrectangle 1.5,1.5 30.5,22.5 7,7' -draw 'polygon 8,21 6,30.5 16,21' \
    -stroke none -draw 'rectangle 8.5,20 15,23' \
    -fill '#1040d0' -draw 'circle 16,6.5 16,4.3' -draw 'roundrectangle 14,10 18,19 1,1' \
    -draw 'rectangle 12,10 15,11.5' -draw 'rectangle 12,17.5 20,19' PNG32:bub32.png
convert -size 16x16 xc:none -fill '#c4c4c4' -stroke '#585858' -strokewidth 1 \
    -draw 'roundrectangle 0.5,0.5 15.5,11.5 3,3' -draw 'polygon 3,11 2.5,15.5 8,11' \
    -stroke none -draw 'rectangle 3.5,10 7.5,11.6' \
    -fill '#1040d0' -draw 'rectangle 7,2 8,3' -draw 'rectangle 7,5 8,9' -draw 'point 6,5' -draw 'rectangle 6,9 9,9' \
    PNG32:bub16.png
to16 bub16.png bub16_4.png; to16 bub32.png bub32_4.png
icotool -c -o "$ICO/crossword.ico" -b 4 bub16_4.png -b 4 bub32_4.png

# Crossword line drawings, kept as SVG next to this script.
rsvg-convert "$ART/crossword_motor.svg" | convert - -background white -flatten -type TrueColor -strip -quality 90 "$PIC/crossword_motor.jpg"
rsvg-convert "$ART/crossword_jar.svg" | convert - -background white -flatten -type TrueColor -strip -quality 90 "$PIC/crossword_jar.jpg"

# A big light bulb with its parts named, and a child holding a small one.
svgpng "$TG/status/dialog-information.svg" 132 bulb.png
svgpng "$TG/status/dialog-information.svg" 18 bulb_s.png
trimmed "$OC/people/kid_01.svg" 600 kid.png
convert kid.png -resize x50 PNG32:kid_s.png
convert -size 155x160 xc:white \
    bulb.png -geometry -16-2 -composite \
    kid_s.png -gravity southeast -geometry +6+1 -composite \
    bulb_s.png -gravity southeast -geometry +0+37 -composite -gravity northwest \
    -fill none -stroke '#7a3b10' -strokewidth 1 \
    -draw 'line 84,22 104,16' -draw 'line 48,62 104,46' -draw 'line 64,100 84,104' \
    -stroke none -fill '#c0301e' -font "$FONT_COMFORTAA" -pointsize 13 \
    -annotate +105+8 'колба' -annotate +105+39 'нить' -pointsize 12 -annotate +86+97 'цоколь' \
    -strip -quality 90 "$PIC/crossword_bulb.jpg"

# ------------------------------------------------------ gallery and quiz
# Lined note pad in front of a CD. The pad covers the CD's lower left
# so that enough of the disc shows even at 16 px.
for s in 16 24 32 48; do
    svgpng "$TG/devices/media-optical.svg" $((s * 13 / 16)) cd.png
    svgpng "$TG/apps/accessories-text-editor.svg" $((s * 11 / 16)) pad.png
    convert -size "${s}x${s}" xc:none cd.png -gravity northeast -composite \
        pad.png -gravity southwest -composite PNG32:n$s.png
    to16 n$s.png n${s}_4.png; to256 n$s.png n${s}_8.png
done
icotool -c -o "$ICO/form5.ico" -b 4 n16_4.png -b 8 n16_8.png -b 4 n24_4.png -b 8 n24_8.png \
    -b 4 n32_4.png -b 8 n32_8.png -b 4 n48_4.png -b 8 n48_8.png

# Magnifying glass with a blue lens.
sed 's/fill:#eaffff/fill:#5aa0ff/' "$OC/tools/magnificator.svg" > mag.svg
for s in 16 24 32 48 64 128 256; do svgpng mag.svg $s mag$s.png; done
for s in 16 24 32 48; do to256 mag$s.png mag${s}_8.png; done
icotool -c -o "$ICO/quiz.ico" -b 8 mag16_8.png -b 8 mag24_8.png -b 8 mag32_8.png -b 8 mag48_8.png \
    -b 32 mag16.png -b 32 mag24.png -b 32 mag32.png -b 32 mag48.png -b 32 mag64.png -b 32 mag128.png -b 32 -r mag256.png

# Two hands in black outline around the atom. The hand prints are solid
# black; filling them white with a black stroke gives a clean outline.
for h in left_hand_print_benji_pa_01 right_hand_print_benji_p_01; do
    sed 's|<g transform="matrix|<g fill="#fff" stroke="#000" stroke-width="10" stroke-linejoin="round" transform="matrix|' \
        "$OC/people/$h.svg" > $h.svg
    grep -q 'stroke-width="10"' $h.svg    # fail loudly if the clip art ever changes
    rsvg-convert -h 270 --keep-aspect-ratio $h.svg -o $h.png
done
rsvg-convert -w 210 -h 210 "$ATOM" -o atom210.png
convert -size 640x427 xc:white \
    \( left_hand_print_benji_pa_01.png -background none -rotate 18 \) -gravity center -geometry -198+42 -composite \
    \( right_hand_print_benji_p_01.png -background none -rotate -18 \) -gravity center -geometry +198+42 -composite \
    atom210.png -gravity center -geometry +0-20 -composite \
    -type TrueColor -strip -quality 90 "$PIC/atom.jpg"

# -------------------------------------------------------- puzzle windows
# Red serif G on blue.
convert -size 32x32 xc:'#1f3fbf' -font /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf \
    -pointsize 30 -fill '#e01010' -gravity center -annotate +0+1 G PNG32:bigG.png
to16 bigG.png bigG_4.png
icotool -c -o "$ICO/form3.ico" -b 4 bigG_4.png

# Atom on a light violet disc. A JPEG has no transparent ground, so the ground is
# the face colour that the view gives the button (the scroll-bar system colour:
# the application palette's button colour, darker by 8%).
rsvg-convert -w 46 -h 46 "$ATOM" -o a46.png
convert -size 60x60 xc:'#dddddd' -fill '#c9b6ff' -stroke none -draw 'circle 29.5,29.5 29.5,1' \
    a46.png -gravity center -composite -strip -quality 90 "$PIC/atom_button.jpg"

# The Earth (NASA map via xplanet) ringed by glowing orbits, rays of
# light behind it, stars. Only the top-left 554x362 shows in the window, so
# the Earth sits in that part. HOME points at the temp dir so xplanet neither
# reads nor writes ~/.xplanet.
CX=277 CY=181 R=138    # the Earth's centre and radius as xplanet draws it
HOME=$WORK xplanet -num_times 1 -output xp.png -geometry 1024x768 -body earth -center +$CX+$CY -radius 18 \
    -latitude 15 -longitude 30 -starfreq 0 -date 20240321.120000 >/dev/null
# Our own stars (xplanet drew none here): many faint, a few bright.
convert -size 1024x768 xc:black -seed 21 +noise Random -channel G -separate +channel -threshold 99.85% \
    \( -size 1024x768 xc:black -seed 22 +noise Random -channel R -separate +channel -level 0,60% \) \
    -compose multiply -composite \
    \( -size 1024x768 xc:black -seed 23 +noise Random -channel B -separate +channel -threshold 99.97% \
       -morphology Dilate Disk:1 -blur 0x0.7 \) -compose screen -composite PNG24:stars.png
# Rays: thin wedges from the Earth's centre, fading outwards.
rays=()
while read -r poly; do rays+=(-draw "$poly"); done < <(awk -v cx=$CX -v cy=$CY 'BEGIN {
    pi = atan2(0, -1); L = 1400; d = 1.4 * pi / 180
    n = split("8 31 52 77 101 128 158 196 222 251 283 312 338", a, " ")
    for (i = 1; i <= n; i++) { t = a[i] * pi / 180
        printf "polygon %d,%d %d,%d %d,%d\n", cx, cy, cx + L * cos(t - d), cy + L * sin(t - d),
            cx + L * cos(t + d), cy + L * sin(t + d) } }')
convert -size 1024x768 xc:black -fill '#e0d8b4' -stroke none "${rays[@]}" -blur 0x5 \
    \( -size 1024x768 radial-gradient:white-black -distort SRT "512,384 1.3 0 $CX,$CY" \) \
    -compose multiply -composite PNG24:rays.png
# Orbits: drawn flat, split into the half behind the Earth and the half in
# front of it, then both tilted the same way.
convert -size 1024x768 xc:none -fill none -stroke '#39ff6a' -strokewidth 4 \
    -draw "ellipse $CX,$CY 215,58 0,360" -draw "ellipse $CX,$CY 190,84 0,360" PNG32:orb.png
convert orb.png -crop 1024x$CY+0+0 -background none -flatten -extent 1024x768 PNG32:orb_back.png
convert orb.png -region 1024x$CY+0+0 -alpha transparent +region PNG32:orb_front.png
for p in orb_back orb_front; do
    convert $p.png -virtual-pixel transparent -distort SRT "$CX,$CY 1 -16" PNG32:$p.png
    convert $p.png -channel RGBA -blur 0x9 PNG32:${p}_glow.png
done
convert xp.png \( -size 1024x768 xc:black -fill white -draw "circle $CX,$CY $CX,$((CY - R))" -blur 0x1 \) \
    -alpha off -compose copy-opacity -composite PNG32:earth_disc.png
convert -size 1024x768 xc:black -fill '#4f8cff' -draw "circle $CX,$CY $CX,$((CY - R - 4))" -blur 0x12 PNG24:halo.png
convert stars.png rays.png -compose screen -composite halo.png -compose screen -composite -compose over \
    orb_back_glow.png -composite orb_back_glow.png -composite orb_back.png -composite \
    earth_disc.png -composite \
    orb_front_glow.png -composite orb_front_glow.png -composite orb_front.png -composite \
    -strip -quality 88 "$PIC/frm3_background.jpg"

# Question mark in a circle: green, black and white, dark green.
rsvg-convert -w 32 -h 32 "$TG/apps/help-browser.svg" -o q.png
convert q.png -modulate 100,100,33 -channel A -threshold 50% +channel -colors 15 PNG8:q_green.png
tobw q.png q_bw.png
convert q.png -modulate 55,100,33 -channel A -threshold 50% +channel -colors 15 PNG8:q_dark.png
icotool -c -o "$ICO/sample.ico" -b 4 q_green.png -b 1 q_bw.png -b 4 q_dark.png

# Chalkboard. Clip art becomes chalk lines: edges of the drawing,
# whitened, softened.
CHALK='#f2f2ea'
chalk() { # chalk SVG SIZE OUT.png
    svgpng "$1" "$2" src.png
    convert src.png -background white -alpha remove -colorspace gray -edge 1 -threshold 12% \
        -morphology Dilate Disk:0.7 -blur 0x0.5 src_e.png
    convert -size "$2x$2" xc:"$CHALK" src_e.png -alpha off -compose copy-opacity -composite PNG32:"$3"
}
chalk "$OC/electronics/battery/battery_01.svg"            110 ch_battery.png
chalk "$OC/electronics/bulb/lightbulb_jon_phillips_01.svg" 115 ch_bulb.png
chalk "$OC/transportation/vehicles/rocket.svg"            120 ch_rocket.png
chalk "$OC/science/astronomy/saturn_dan_gerhards_01.svg"  120 ch_saturn.png
chalk "$OC/science/astronomy/jupiter_dan_gerhards_01.svg"  70 ch_jupiter.png
rsvg-convert -w 120 -h 120 "$ATOM" | convert - -fill "$CHALK" -colorize 100 PNG32:ch_atom.png
convert -size 600x399 xc:none \
    -font "$FONT_DEJAVU_BOLD" -pointsize 96 -fill "$CHALK" -gravity center -annotate +0-30 'PHYSICS' \
    -gravity northwest \
    ch_battery.png -geometry +36+28 -composite   ch_bulb.png -geometry +450+22 -composite \
    ch_rocket.png -geometry +36+250 -composite   ch_saturn.png -geometry +440+250 -composite \
    ch_jupiter.png -geometry +200+35 -composite  ch_atom.png -geometry +240+255 -composite PNG32:chalk_raw.png
# Chalk leaves gaps along the stroke: streaky noise knocked out of the alpha.
convert -size 600x399 xc:white -seed 4 +noise Random -colorspace gray -motion-blur 0x5+20 -normalize \
    -threshold 30% -blur 0x0.6 -level 0,80% streaks.png
convert chalk_raw.png \( +clone -alpha extract streaks.png -compose multiply -composite \) \
    -alpha off -compose copy-opacity -composite PNG32:chalk.png
# Grey grain (coloured noise would look like confetti) and faint wiped smears.
convert -size 600x399 xc:'#24412f' \
    \( -size 600x399 xc:gray50 -seed 3 -attenuate 0.6 +noise Gaussian -colorspace gray \) -compose overlay -composite \
    \( -size 600x399 xc:none -fill '#ffffff14' -draw 'ellipse 180,140 160,40 -8,352' \
       -draw 'ellipse 420,250 170,45 0,360' -blur 0x18 \) -compose over -composite \
    chalk.png -composite \
    -fill none -stroke '#7a4a1e' -strokewidth 16 -draw 'rectangle 0,0 599,398' \
    -stroke '#5a3410' -strokewidth 2 -draw 'rectangle 8,8 591,390' \
    -strip -quality 90 "$PIC/board.jpg"

# The same board, smaller.
convert "$PIC/board.jpg" -resize '448x298!' -strip -quality 90 "$PIC/sample.jpg"

# Puzzle board icon.
svgpng "$TG/categories/applications-games.svg" 32 games.png
to16 games.png games_4.png
icotool -c -o "$ICO/board.ico" -b 4 games_4.png

# ------------------------------------------------------------------ check
# Window layouts depend on these exact sizes and icon images.
bad=0
while read -r f want; do
    got=$(identify -format '%m %wx%h' "$PIC/$f")
    [ "$got" = "$want" ] || { echo "$f: $got, want $want" >&2; bad=1; }
done <<'LIST'
form1_background.jpg JPEG 235x283
form1_collage.jpg JPEG 950x713
author_left.jpg JPEG 768x779
author_right.jpg JPEG 681x1024
authors_snow.jpg JPEG 510x340
crossword_motor.jpg JPEG 160x75
crossword_jar.jpg JPEG 89x160
crossword_bulb.jpg JPEG 155x160
atom.jpg JPEG 640x427
atom_button.jpg JPEG 60x60
frm3_background.jpg JPEG 1024x768
board.jpg JPEG 600x399
sample.jpg JPEG 448x298
LIST
# Each icon's images as SIZExBITS, in file order
while read -r f want; do
    got=$(icotool -l "$ICO/$f" | sed -E 's/.*--width=([0-9]+).*--bit-depth=([0-9]+).*/\1x\2/' | paste -sd' ')
    [ "$got" = "$want" ] || { echo "$f: $got, want $want" >&2; bad=1; }
done <<'LIST'
form1.ico 16x8 32x8 48x8
form4.ico 16x8 32x8 48x8 16x4 32x4 48x4
backpack.ico 16x32 24x32 32x32 48x32 64x32 128x32 256x32
info_i.ico 16x32 24x32 32x32 48x32 64x32 128x32 256x32
roadsign.ico 32x4
form7.ico 32x4
form9.ico 32x4 16x4
form11.ico 16x4 32x4
form12.ico 32x4 16x4
form8.ico 32x8
crossword.ico 16x4 32x4
form5.ico 16x4 16x8 24x4 24x8 32x4 32x8 48x4 48x8
quiz.ico 16x8 24x8 32x8 48x8 16x32 24x32 32x32 48x32 64x32 128x32 256x32
form3.ico 32x4
sample.ico 32x4 32x1 32x4
board.ico 32x4
LIST
[ $bad = 0 ] || exit 1

echo "pictures: $PIC"
echo "icons:    $ICO"
