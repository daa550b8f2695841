#!/bin/bash
# Renders the nine physicist portraits and the gallery cartoon from the SVG
# drawings in tools/art/portraits/ into resources/pictures/.
# Needs rsvg-convert (librsvg2-bin), ImageMagick 6 and openclipart-svg.
# Re-runnable: every output is rewritten, nothing else is touched.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
src=$here/portraits
out=$root/resources/pictures
OC=/usr/share/openclipart/svg

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file:slot size:drawing. The gallery places each picture unscaled, so the
# sizes are exact; every drawing's viewBox already has its slot's proportion.
portraits=(
    portrait1.jpg:299x401:newton
    portrait2.jpg:300x333:galileo
    portrait3.jpg:300x314:pascal
    portrait4.jpg:235x311:faraday
    portrait5.jpg:228x314:maxwell
    portrait6.jpg:336x448:popov
    portrait7.jpg:336x411:kurchatov
    portrait8.gif:256x448:einstein
    portrait9.jpg:360x489:volta
)

# The quiz asks for the surname under each portrait, so no drawing may carry
# text; only the cartoon has captions, and those are years and places.
if grep -l '<text' "$src"/*.svg | grep -v '/cartoon\.svg$'; then
    echo "portraits.sh: the portrait drawings above contain text" >&2
    exit 1
fi
if grep -Eiq 'newton|galile|pascal|faraday|maxwell|popov|kurchatov|einstein|volta|[Нн]ьютон|[Гг]алиле|[Пп]аскал|[Фф]араде|[Мм]аксвел|[Пп]опов|[Кк]урчатов|[Ээ]йнштейн|[Вв]ольт' \
        <(grep -o '<text[^>]*>[^<]*' "$src/cartoon.svg"); then
    echo "portraits.sh: a surname is written on the cartoon" >&2
    exit 1
fi

cp "$src"/*.svg "$work/"
# Props and the one physicist Debian has, referenced by the drawings by bare name:
# librsvg only loads images that sit beside (or below) the SVG being rendered.
cp "$OC/food/fruit/apple.svg" "$work/apple.svg"
# The Einstein drawing is grey; give it skin, a white mane and a green jumper.
sed -e 's/fill:#ffffff/fill:#f2cfae/' \
    -e 's/fill:#777777/fill:#5a6e48/' \
    -e 's/fill:#aaaaaa/fill:#e2e2e2/' \
    "$OC/people/einstein_01.svg" > "$work/einstein_colour.svg"

# render NAME WxH OUT: SVG at an exact pixel size, flattened on white.
render() {
    rsvg-convert -w "${2%x*}" -h "${2#*x}" "$work/$1.svg" -o "$work/$1.png"
    convert "$work/$1.png" -background white -flatten -resize "$2!" "$work/$1_flat.png"
    case $3 in
        *.gif) convert "$work/$1_flat.png" -dither FloydSteinberg -colors 256 "$3" ;;
        *.jpg) convert "$work/$1_flat.png" -strip -quality 90 "$3" ;;
    esac
}

mkdir -p "$out"
status=0
check() {
    local got
    got=$(identify -format '%wx%h' "$1")
    if [ "$got" != "$2" ]; then
        echo "portraits.sh: $1 is $got, wants $2" >&2
        status=1
    fi
}

for entry in "${portraits[@]}"; do
    IFS=: read -r file size drawing <<<"$entry"
    render "$drawing" "$size" "$out/$file"
    check "$out/$file" "$size"
done
render cartoon 422x386 "$out/gallery_cartoon.jpg"
check "$out/gallery_cartoon.jpg" 422x386

exit $status
