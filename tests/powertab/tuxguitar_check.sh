#!/bin/bash
# Exports sample tabs (and a tab converted from a real MIDI file) as Power Tab files and
# reads them back with TuxGuitar's importer. Usage: tuxguitar_check.sh SAMPLE_WRITER SOURCE_DIR
set -eu
writer=$1
here=$2
if [ ! -d /usr/share/tuxguitar ] || ! command -v javac >/dev/null; then
  echo "tuxguitar and a JDK are needed (deps/debian-packages.txt: tuxguitar, default-jdk-headless)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Real tunes: two of abcmidi's examples (4/4 and 6/8) made into MIDI files.
midis=()
for tune in daramud coleraine; do
  abc=/usr/share/doc/abcmidi/examples/$tune.abc
  if command -v abc2midi >/dev/null && [ -f "$abc" ]; then
    abc2midi "$abc" -o "$work/$tune.mid" >/dev/null 2>&1 || true
    [ -s "$work/$tune.mid" ] && midis+=("$work/$tune.mid")
  fi
done
[ ${#midis[@]} -gt 0 ] || echo "note: abc2midi or its examples are missing; only the hand-made tabs are checked" >&2

"$writer" "$work" "${midis[@]}"

CP=$(ls /usr/share/tuxguitar/lib/*.jar /usr/share/tuxguitar/plugins/*.jar | tr '\n' ':')
javac -nowarn -cp "$CP" -d "$work" "$here/TuxGuitarCheck.java"
java -Djava.awt.headless=true -cp "$work:$CP" TuxGuitarCheck "$work"/*.ptb
