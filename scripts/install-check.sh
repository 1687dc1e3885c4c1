#!/usr/bin/env bash
# Installs the build into a temporary root and checks what a desktop makes of
# it: the entry, the AppStream data, the file types, opening a construction
# from a file manager, the Debian package, and the installed program reading
# an installed example.
#   scripts/install-check.sh [BUILD-FOLDER]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$tmp/root/usr"
id=de.vektorbau.Vektorbau
for f in bin/vektorbau share/vektorbau/vek.hlp share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/mime/packages/vektorbau.xml \
         share/icons/hicolor/scalable/apps/$id.svg; do
  [ -e "$usr/$f" ] || fail "$f not installed"
done
# The help's pictures lie beside it.
for picture in $(grep -o 'src="[^"]*"' "$usr/share/vektorbau/vek.hlp" | cut -d'"' -f2); do
  [ -s "$usr/share/vektorbau/$picture" ] || fail "help picture $picture not installed"
done
for size in 48 256; do
  for icon in apps/$id mimetypes/application-x-vektorbau-construction \
              mimetypes/application-x-vektorbau-macro; do
    [ -s "$usr/share/icons/hicolor/${size}x$size/$icon.png" ] || fail "no $size px icon $icon"
  done
done

# Hints count too: the entry is to stay clean.
out=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1) || fail "$out"
[ -z "$out" ] || fail "$out"
appstreamcli validate-tree --no-net "$tmp/root" >/dev/null \
  || fail "$(appstreamcli validate-tree --no-net --explain "$tmp/root")"

# A desktop of its own: the system's file types with ours, and our entry.
xdg="$tmp/xdg"
mkdir -p "$xdg/mime/packages" "$xdg/applications" "$tmp/home" "$tmp/config"
cp /usr/share/mime/packages/freedesktop.org.xml "$usr/share/mime/packages/vektorbau.xml" \
   "$xdg/mime/packages/"
export XDG_DATA_DIRS="$xdg" XDG_DATA_HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" \
       XDG_CONFIG_DIRS="$tmp/config" GIO_USE_VFS=local
PKGSYSTEM_ENABLE_FSYNC=0 update-mime-database "$xdg/mime"
cp "$usr/share/applications/$id.desktop" "$xdg/applications/"
update-desktop-database "$xdg/applications"

files="$tmp/Meine Dateien"
mkdir -p "$files"
cp "$usr/share/vektorbau/examples/Umkreis.vek" "$files/Über Kreise.vek"
cp "$usr/share/vektorbau/examples/Umkreis.vek" "$files/ohne-endung"
printf 'N:Mitte\r\n/*\r\n*/\r\n' > "$files/Mitte.mak"
printf 'all:\n\ttrue\n' > "$files/build.mak"
while IFS='|' read -r file type; do
  got=$(gio info -a standard::content-type "$files/$file" | sed -n 's/.*content-type: //p')
  [ "$got" = "$type" ] || fail "$file is $got, not $type"
done <<TABLE
Über Kreise.vek|application/x-vektorbau-construction
ohne-endung|application/x-vektorbau-construction
Mitte.mak|application/x-vektorbau-macro
build.mak|text/x-makefile
TABLE

# Opening a construction the way a file manager does starts the program on it;
# a stand-in program records what it was given.
mkdir "$tmp/stub"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/args"\n' "$tmp/stub" > "$tmp/stub/vektorbau"
chmod +x "$tmp/stub/vektorbau"
PATH="$tmp/stub:$PATH" gio open "$files/Über Kreise.vek"
for _ in $(seq 50); do [ -s "$tmp/stub/args" ] && break; sleep 0.1; done
[ "$(cat "$tmp/stub/args" 2>/dev/null)" = "$files/Über Kreise.vek" ] \
  || fail "opening a construction did not start the program on it"

# The Debian package holds the same files and names what the program needs
# beyond the libraries it links.
out=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" 2>&1) || fail "$out"
deb=$(ls "$tmp"/pkg/vektorbau_*.deb)
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for p in libqt6widgets6 fonts-dejavu-core qt6-translations-l10n; do
  grep -qx "$p" <<<"$depends" || fail "package does not depend on $p"
done
diff <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort) \
     <(cd "$tmp/root" && find . ! -type d | sed 's|^\./|/|' | sort) >&2 \
  || fail "package and install differ"

# The installed program, away from the build folder.
export QT_QPA_PLATFORM=offscreen
"$usr/bin/vektorbau" --version | grep -q '^Vektorbau ' || fail "no version"
for example in "$usr"/share/vektorbau/examples/*.vek; do
  out=$("$usr/bin/vektorbau" --check "$example") || fail "$out"
  [[ "$out" == *": ok ("* ]] || fail "$out"
done
# Built with its web part, the installed program finds the page template in its data folder.
if [ -e "$build/vektorbau-web.html" ]; then
  "$usr/bin/vektorbau" --web "$tmp/Umkreis.html" "$usr/share/vektorbau/examples/Umkreis.vek" \
    || fail "no web page from the installed program"
  grep -q '"construction":"' "$tmp/Umkreis.html" || fail "the web page holds no construction"
fi
echo "Install check passed."
