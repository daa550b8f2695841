# shellcheck shell=bash disable=SC2034  # the names are for the scripts that source this
# Shared helpers for the picture and icon recipes. Source it from bash:
#   . "$(dirname "$0")/common.sh"
# Needs rsvg-convert (librsvg2-bin), ImageMagick 6 and icoutils.

OC=/usr/share/openclipart/svg
TG=/usr/share/icons/Tango/scalable
FONT_COMFORTAA=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
FONT_COMFORTAA_REG=/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
FONT_DEJAVU=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
FONT_DEJAVU_BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
FONT_DEJAVU_SERIF_BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf

# svgpng SVG SIZE OUT.png: transparent square PNG, proportions kept, centred.
# No date chunks, so re-runs give byte-identical icons.
svgpng() {
    rsvg-convert -w "$2" -h "$2" --keep-aspect-ratio "$1" |
        convert - -background none -gravity center -extent "$2x$2" \
            -define png:exclude-chunk=date,time PNG32:"$3"
}

# Icon images of a fixed colour depth from a 32-bit PNG. The alpha is cut to
# on/off first: 4- and 8-bit icon images only have a 1-bit mask.
to16()  { convert "$1" -channel A -threshold 50% +channel -colors 15  PNG8:"$2"; }
to256() { convert "$1" -channel A -threshold 50% +channel -colors 255 PNG8:"$2"; }
tobw()  { convert "$1" -background white -flatten -colorspace gray -threshold 60% -type bilevel PNG8:"$2"; }

# tojpg IN OUT.jpg [QUALITY]: flatten on white, drop metadata.
tojpg() { convert "$1" -background white -flatten -strip -quality "${3:-90}" "$2"; }
