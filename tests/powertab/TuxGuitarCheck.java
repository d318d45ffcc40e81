// Reads Power Tab files with TuxGuitar's importer (Debian's tuxguitar package) and checks
// them against what our export meant to write: for each FILE.ptb the facts in FILE.expected
// (bar count, tempo, tuning, then every beat: duration, dot, triplet, rest, notes with
// string, fret and tie). TuxGuitar places beats into bars by its own reckoning, so beats are
// compared in order, not bar by bar. Usage: java TuxGuitarCheck FILE.ptb...
import java.io.*;
import java.nio.file.*;
import java.util.*;
import org.herac.tuxguitar.io.base.*;
import org.herac.tuxguitar.song.factory.TGFactory;
import org.herac.tuxguitar.song.models.*;

public class TuxGuitarCheck {
  // The song as the importer reads it from the file, through the given reader.
  static TGSong importSong(String path, org.herac.tuxguitar.io.ptb.PTInputStream reader) throws Exception {
    TGSongReaderHandle handle = new TGSongReaderHandle();
    handle.setFactory(new TGFactory());
    handle.setContext(new TGSongStreamContext());
    try (InputStream in = new BufferedInputStream(new FileInputStream(path))) {
      handle.setInputStream(in);
      reader.read(handle);
    }
    return handle.getSong();
  }

  static List<String> read(String path) throws Exception {
    TGSong song = importSong(path, new org.herac.tuxguitar.io.ptb.PTInputStream());
    List<String> facts = new ArrayList<>();
    facts.add("bars " + song.countMeasureHeaders());
    facts.add("tempo " + song.getMeasureHeader(0).getTempo().getValue());
    TGTrack track = song.getTrack(0);
    StringBuilder tuning = new StringBuilder("tuning");
    for (TGString string : track.getStrings()) tuning.append(' ').append(string.getValue());
    facts.add(tuning.toString());
    for (int m = 0; m < track.countMeasures(); m++) {
      TGMeasure measure = track.getMeasure(m);
      for (int b = 0; b < measure.countBeats(); b++) {
        TGVoice voice = measure.getBeat(b).getVoice(0);
        if (voice.isEmpty()) continue;
        TGDuration d = voice.getDuration();
        StringBuilder beat = new StringBuilder("beat ").append(d.getValue());
        if (d.isDotted()) beat.append('.');
        if (d.getDivision().getEnters() != 1)
          beat.append('/').append(d.getDivision().getEnters()).append(':').append(d.getDivision().getTimes());
        if (voice.isRestVoice()) beat.append(" rest");
        for (TGNote n : voice.getNotes()) {
          beat.append(" n").append(n.getString()).append(':').append(n.getValue());
          if (n.isTiedNote()) beat.append('~');
        }
        facts.add(beat.toString());
      }
    }
    return facts;
  }

  // A length in whole notes as a fraction in lowest terms, "3/4" or "10/1", as the .bars file
  // has it.
  static String fraction(long numerator, long denominator) {
    long divisor = java.math.BigInteger.valueOf(numerator).gcd(java.math.BigInteger.valueOf(denominator)).longValue();
    if (divisor == 0) divisor = 1;
    return numerator / divisor + "/" + denominator / divisor;
  }

  // The bars as the importer reads them: the length of the meter on each system's bar line
  // (TuxGuitar keeps it in its own Power Tab model, not in the song's measure headers, which
  // it reckons as 4/4) and, for every bar but the last, whether the beats fill it exactly.
  // The importer reads a meter of 17 to 32 beats (the top bit of the meter's word set) as one
  // of no note value: such a meter's length is then what a full bar of it holds, as every bar
  // but the last must be full.
  static List<String> readBars(String path) throws Exception {
    org.herac.tuxguitar.io.ptb.PTInputStream reader = new org.herac.tuxguitar.io.ptb.PTInputStream();
    importSong(path, reader);
    java.lang.reflect.Field songField = reader.getClass().getDeclaredField("song");
    songField.setAccessible(true);
    org.herac.tuxguitar.io.ptb.base.PTSong song = (org.herac.tuxguitar.io.ptb.base.PTSong) songField.get(reader);
    List<String> bars = new ArrayList<>();
    Map<String, Long> fullBarOf = new HashMap<>();  // a misread meter: what a full bar of it holds, in 1/5760
    List<org.herac.tuxguitar.io.ptb.base.PTSection> sections = song.getTrack1().getSections();
    for (int s = 0; s < sections.size(); s++) {
      int numerator = 0, denominator = 0;
      double filled = 0;
      for (org.herac.tuxguitar.io.ptb.base.PTPosition position : sections.get(s).getPositions()) {
        for (org.herac.tuxguitar.io.ptb.base.PTComponent component : position.getComponents()) {
          if (component instanceof org.herac.tuxguitar.io.ptb.base.PTBar) {
            org.herac.tuxguitar.io.ptb.base.PTBar bar = (org.herac.tuxguitar.io.ptb.base.PTBar) component;
            if (numerator == 0) { numerator = bar.getNumerator(); denominator = bar.getDenominator(); }
          } else if (component instanceof org.herac.tuxguitar.io.ptb.base.PTBeat) {
            org.herac.tuxguitar.io.ptb.base.PTBeat beat = (org.herac.tuxguitar.io.ptb.base.PTBeat) component;
            double length = 1.0 / beat.getDuration();
            if (beat.isDotted()) length *= 1.5;
            if (beat.getEnters() > 0 && beat.getTimes() > 0) length *= (double) beat.getTimes() / beat.getEnters();
            filled += length;
          }
        }
      }
      boolean last = s + 1 == sections.size();
      String line;
      if (denominator > 0) {
        line = "bar " + fraction(numerator, denominator);
        if (!last && Math.abs(filled - (double) numerator / denominator) > 1e-9) line += " filled " + filled;
      } else {
        String misread = numerator + "/" + denominator;
        if (!last) fullBarOf.putIfAbsent(misread, Math.round(filled * 5760));
        Long full = fullBarOf.get(misread);
        line = full == null ? "bar of an unreadable meter " + misread : "bar " + fraction(full, 5760);
      }
      bars.add(line);
    }
    return bars;
  }

  // Where the importer starts the last note that is not tied, in whole notes from the start
  // of the song. It places each bar after the content of the one before, so a bar that holds
  // less or more than its meter moves every later note.
  static double lastOnset(String path) throws Exception {
    TGTrack track = importSong(path, new org.herac.tuxguitar.io.ptb.PTInputStream()).getTrack(0);
    long start = -1;
    for (int m = 0; m < track.countMeasures(); m++) {
      TGMeasure measure = track.getMeasure(m);
      for (int b = 0; b < measure.countBeats(); b++) {
        TGVoice voice = measure.getBeat(b).getVoice(0);
        if (!voice.isEmpty() && !voice.isRestVoice() && !voice.getNotes().isEmpty() && !voice.getNotes().get(0).isTiedNote())
          start = measure.getBeat(b).getStart();
      }
    }
    return (start - TGDuration.QUARTER_TIME) / (4.0 * TGDuration.QUARTER_TIME);
  }

  static int compare(String path, List<String> expected, List<String> actual) {
    if (expected.equals(actual)) return 0;
    System.out.println("FAIL " + path);
    int n = Math.max(expected.size(), actual.size());
    for (int i = 0; i < n; i++) {
      String e = i < expected.size() ? expected.get(i) : "(nothing)";
      String a = i < actual.size() ? actual.get(i) : "(nothing)";
      if (!e.equals(a)) System.out.println("  line " + (i + 1) + ": expected [" + e + "] read [" + a + "]");
    }
    return 1;
  }

  public static void main(String[] args) throws Exception {
    int failures = 0;
    for (String path : args) {
      String expectedPath = path.replaceAll("\\.ptb$", ".expected");
      List<String> expected = Files.readAllLines(Paths.get(expectedPath));
      List<String> actual;
      try {
        actual = read(path);
      } catch (Throwable t) {
        System.out.println("FAIL " + path + ": the importer failed: " + t);
        failures++;
        continue;
      }
      int mismatched = compare(path, expected, actual);
      failures += mismatched;
      if (mismatched == 0) System.out.println("ok " + path + " (" + (actual.size() - 3) + " beats)");
      // For a converted MIDI file, the bars of the music (meters from its map, bars from
      // tick 0 to its last note's end) against the bars the importer reads.
      Path barsPath = Paths.get(path.replaceAll("\\.ptb$", ".bars"));
      if (Files.exists(barsPath)) {
        List<String> bars = readBars(path);
        int failed = compare(path + " (bars)", Files.readAllLines(barsPath), bars);
        failures += failed;
        if (failed == 0) System.out.println("ok " + path + " (" + bars.size() + " bars where the music has them)");
      }
      // The last note where the MIDI file starts it: its tick rounded to a triplet
      // sixty-fourth, and within one more where the export takes fewer values so.
      Path onsetPath = Paths.get(path.replaceAll("\\.ptb$", ".onset"));
      if (Files.exists(onsetPath)) {
        double midiOnset = Double.parseDouble(Files.readAllLines(onsetPath).get(0).trim());
        double readOnset = lastOnset(path);
        if (Math.abs(readOnset - midiOnset) > 1.5 / 96 + 1e-9) {
          System.out.println("FAIL " + path + ": the last note starts at " + readOnset + " whole notes, the MIDI file's at " + midiOnset);
          failures++;
        } else {
          System.out.println("ok " + path + " (last note at " + readOnset + " whole notes, the MIDI file's at " + midiOnset + ")");
        }
      }
    }
    System.exit(failures == 0 ? 0 : 1);
  }
}
