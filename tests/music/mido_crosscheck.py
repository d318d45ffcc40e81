#!/usr/bin/python3
"""Compares what Quarvel's MIDI reader (through music_midi_dump) finds in a file with what
Debian's python3-mido finds: header facts, tempo and time-signature maps, meta counters,
texts, and per track the length, counters and every note (pitch, velocity, start, end).

The files come from abc2midi (abcmidi's example tunes, converted at test time) and from
mido itself (a seeded file with chords, running notes, overlapping notes of one pitch,
several channels, tempo changes and system-exclusive data).

Where our reader decides things mido leaves open, this script follows our reader's rules
and says so:
- mido does not pair note-ons with note-offs. We pair here the way our reader does: a
  note-off (or a note-on with velocity 0) closes the oldest still-sounding note of its
  pitch on any channel, and notes still sounding at the end of a track end there.
- Our tracks hold at most 8192 notes; only the first 8192 are compared.
- Chord groups are ours alone. We derive them here from mido's messages by our reader's
  rule: a note-on (velocity above 0) keeps the current group when the track's previous
  note started on the same tick, whatever messages lie between; otherwise it flips the
  group. The value starts at 0, carries over from track to track, and the first note of
  the file has group 1.
- A tempo of 0 microseconds is ignored by our reader and by this script. The maps hold the
  changes of all tracks in tick order, of several at one tick the one read last, and at
  most the first 128 of them.
Exit codes: 0 agree, 1 disagree, 77 when mido or abc2midi is not installed (skipped).
"""
import glob
import gzip
import os
import random
import shutil
import subprocess
import sys
import tempfile

try:
    import mido
except ImportError:
    print("python3-mido is not installed: skipped")
    sys.exit(77)

MAX_NOTES = 8192
MAX_MAP = 128
EXAMPLES = "/usr/share/doc/abcmidi/examples"


def read_with_mido(path):
    mid = mido.MidiFile(path)
    facts = {"format": mid.type, "division": mid.ticks_per_beat, "tempos": [], "timesigs": [],
             "keysigs": 0, "markers": 0, "cues": 0, "ports": 0, "prefixes": 0, "tracks": [],
             "title": "", "lyrics": None}
    group = 0
    for index, track in enumerate(mid.tracks):
        tick = 0
        notes, sounding, groups = [], {}, []
        counts = {"program_change": 0, "polytouch": 0, "control_change": 0, "aftertouch": 0, "pitchwheel": 0}
        name = "Untitled"
        length = 0
        for msg in track:
            tick += msg.time
            kind = msg.type
            if kind == "note_on" and msg.velocity > 0:
                if not (notes and notes[-1][2] == tick):
                    group ^= 1
                if len(notes) < MAX_NOTES:
                    groups.append(group)
                sounding.setdefault(msg.note, []).append(len(notes))
                notes.append([msg.note, msg.velocity, tick, -1])
            elif kind in ("note_off", "note_on"):
                stack = sounding.get(msg.note)
                if stack:
                    notes[stack.pop(0)][3] = tick
            elif kind in counts:
                counts[kind] += 1
            elif kind == "set_tempo":
                if msg.tempo:
                    facts["tempos"].append((tick, 60000000 // msg.tempo))
            elif kind == "time_signature":
                facts["timesigs"].append((tick, msg.numerator, msg.denominator))
            elif kind == "key_signature":
                facts["keysigs"] += 1
            elif kind == "marker":
                facts["markers"] += 1
            elif kind == "cue_marker":
                facts["cues"] += 1
            elif kind == "midi_port":
                facts["ports"] += 1
            elif kind == "channel_prefix":
                facts["prefixes"] += 1
            elif kind == "track_name":
                if msg.name:
                    name = msg.name
                    if index == 0 and not facts["title"]:
                        facts["title"] = msg.name
            elif kind == "end_of_track":
                length = tick
        for stack in sounding.values():
            for i in stack:
                notes[i][3] = length
        facts["tracks"].append({"length": length, "notes": notes[:MAX_NOTES], "groups": groups, "name": name,
                                "counts": [counts["program_change"], counts["polytouch"],
                                           counts["control_change"], counts["aftertouch"],
                                           counts["pitchwheel"]]})
    for key in ("tempos", "timesigs"):
        last_at_tick = {}
        for change in facts[key]:
            last_at_tick[change[0]] = change
        facts[key] = [last_at_tick[tick] for tick in sorted(last_at_tick)][:MAX_MAP]
    return facts


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "r": "\r"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def timeout_scale():
    """The factor of the test's time limit, which the waits here stretch by too."""
    try:
        return max(1, int(os.environ.get("QUARVEL_TEST_TIMEOUT_SCALE", "1")))
    except ValueError:
        return 1


def read_with_quarvel(tool, path):
    out = subprocess.run([tool, path], check=True, capture_output=True, text=True,
                         timeout=20 * timeout_scale()).stdout
    facts = {"tempos": [], "timesigs": [], "tracks": []}
    for line in out.splitlines():
        word, _, rest = line.partition(" ")
        fields = rest.split(" ")
        if word == "header":
            fmt, ntracks, division, parsed, is_midi, valid = map(int, fields)
            facts.update(format=fmt, ntracks=ntracks, division=division, parsed=parsed, valid=valid)
        elif word == "tempo":
            facts["tempos"].append((int(fields[0]), int(fields[1])))
        elif word == "timesig":
            facts["timesigs"].append(tuple(map(int, fields)))
        elif word == "metacounts":
            (facts["keysigs"], facts["markers"], facts["cues"], facts["ports"], facts["prefixes"],
             facts["unknown"]) = map(int, fields)
        elif word == "title":
            facts["title"] = unescape(rest)
        elif word == "track":
            facts["tracks"].append({"length": int(fields[1]), "notes": [], "groups": []})
        elif word == "name":
            facts["tracks"][int(fields[0])]["name"] = unescape(rest.partition(" ")[2])
        elif word == "counts":
            facts["tracks"][int(fields[0])]["counts"] = list(map(int, fields[1:]))
        elif word == "note":
            t, pitch, velocity, start, end, group = map(int, fields)
            facts["tracks"][t]["notes"].append([pitch, velocity, start, end])
            facts["tracks"][t]["groups"].append(group)
    return facts


def compare(name, ours, theirs):
    problems = []

    def check(what, a, b):
        if a != b:
            problems.append("%s: ours %r, mido %r" % (what, a, b))

    if not ours.get("parsed"):
        return ["%s: our reader did not parse the file" % name]
    for key in ("format", "division", "tempos", "timesigs", "keysigs", "markers", "cues", "ports",
                "prefixes"):
        check(key, ours[key], theirs[key])
    check("track count", len(ours["tracks"]), len(theirs["tracks"]))
    if all(ord(c) < 128 for c in theirs["title"]):
        check("title", ours["title"], theirs["title"])
    for t, (a, b) in enumerate(zip(ours["tracks"], theirs["tracks"])):
        check("track %d length" % t, a["length"], b["length"])
        check("track %d counters" % t, a["counts"], b["counts"])
        if all(ord(c) < 128 for c in b["name"]):
            check("track %d name" % t, a["name"], b["name"])
        check("track %d note count" % t, len(a["notes"]), len(b["notes"]))
        for i, (x, y) in enumerate(zip(a["notes"], b["notes"])):
            if x != y:
                problems.append("track %d note %d: ours %r, mido %r" % (t, i, x, y))
                break
        for i, (x, y) in enumerate(zip(a["groups"], b["groups"])):
            if x != y:
                problems.append("track %d note %d: chord group ours %d, expected %d" % (t, i, x, y))
                break
    return ["%s: %s" % (name, p) for p in problems]


def abc_sources(workdir):
    sources = []
    for path in sorted(glob.glob(os.path.join(EXAMPLES, "*.abc")) + glob.glob(os.path.join(EXAMPLES, "*.abc.gz"))):
        if path.endswith(".gz"):
            plain = os.path.join(workdir, os.path.basename(path)[:-3])
            with gzip.open(path, "rb") as src, open(plain, "wb") as dst:
                shutil.copyfileobj(src, dst)
            path = plain
        sources.append(path)
    return sources


def convert_abc(sources, workdir):
    made = []
    for source in sources:
        target = os.path.join(workdir, os.path.splitext(os.path.basename(source))[0] + ".mid")
        try:
            subprocess.run(["abc2midi", source, "-o", target], capture_output=True, timeout=20 * timeout_scale())
        except (OSError, subprocess.TimeoutExpired):
            continue
        if os.path.exists(target) and os.path.getsize(target) > 0:
            made.append(target)
    return made


def mido_made_file(workdir):
    """A seeded file with what abc2midi does not write: chords on several channels,
    overlapping notes of one pitch, running notes, tempo changes and system-exclusive data."""
    rng = random.Random(1214)
    mid = mido.MidiFile(type=1, ticks_per_beat=384)
    conductor = mido.MidiTrack()
    conductor.append(mido.MetaMessage("track_name", name="Conductor", time=0))
    conductor.append(mido.MetaMessage("set_tempo", tempo=500000, time=0))
    conductor.append(mido.MetaMessage("time_signature", numerator=6, denominator=8, time=0))
    conductor.append(mido.MetaMessage("set_tempo", tempo=700000, time=1536))
    conductor.append(mido.MetaMessage("marker", text="B", time=0))
    conductor.append(mido.MetaMessage("key_signature", key="D", time=0))
    conductor.append(mido.MetaMessage("time_signature", numerator=2, denominator=2, time=768))
    mid.tracks.append(conductor)
    for channel in range(2):
        track = mido.MidiTrack()
        track.append(mido.MetaMessage("track_name", name="Part %d" % channel, time=0))
        track.append(mido.Message("program_change", channel=channel, program=24, time=0))
        pending = 0
        for _ in range(300):
            chord = rng.sample(range(40, 80), rng.randint(1, 4))
            for i, pitch in enumerate(chord):
                track.append(mido.Message("note_on", channel=channel, note=pitch, velocity=rng.randint(1, 127),
                                          time=pending if i == 0 else 0))
                pending = 0
            if rng.random() < 0.2:
                track.append(mido.Message("sysex", data=[0x7E, 0x7F, 0x09, 0x01], time=0))
            if rng.random() < 0.3:
                track.append(mido.Message("control_change", channel=channel, control=7, value=100, time=3))
            if rng.random() < 0.2:
                track.append(mido.Message("pitchwheel", channel=channel, pitch=rng.randint(-8192, 8191), time=1))
            length = rng.choice([96, 192, 384])
            for i, pitch in enumerate(chord):
                off = "note_off" if rng.random() < 0.5 else "note_on"
                track.append(mido.Message(off, channel=channel, note=pitch, velocity=0, time=length if i == 0 else 0))
            pending = rng.choice([0, 0, 48])
        track.append(mido.Message("note_on", channel=channel, note=60, velocity=90, time=0))
        track.append(mido.Message("note_on", channel=channel, note=60, velocity=91, time=10))
        track.append(mido.Message("note_off", channel=channel, note=60, time=10))
        track.append(mido.Message("note_on", channel=channel, note=62, velocity=92, time=10))
        track.append(mido.MetaMessage("end_of_track", time=50))
        mid.tracks.append(track)
    path = os.path.join(workdir, "mido-made.mid")
    mid.save(path)
    return path


def main():
    if len(sys.argv) != 2:
        print("usage: mido_crosscheck.py PATH/TO/music_midi_dump")
        return 2
    tool = sys.argv[1]
    if shutil.which("abc2midi") is None:
        print("abc2midi is not installed: skipped")
        return 77
    workdir = tempfile.mkdtemp(prefix="quarvel-mido-")
    try:
        files = convert_abc(abc_sources(workdir), workdir)
        if len(files) < 3:
            print("abc2midi made only %d files from %s" % (len(files), EXAMPLES))
            return 1
        files.append(mido_made_file(workdir))
        problems = []
        notes = 0
        for path in files:
            ours = read_with_quarvel(tool, path)
            theirs = read_with_mido(path)
            notes += sum(len(t["notes"]) for t in ours["tracks"])
            problems += compare(os.path.basename(path), ours, theirs)
        for p in problems:
            print(p)
        print("%d files, %d notes compared, %d problems" % (len(files), notes, len(problems)))
        return 1 if problems else 0
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
