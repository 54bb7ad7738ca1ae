/*
 * Turns chord lists, step strings and hand-written phrases into two music clips. Each music
 * function spells its chords by note name and lines them up as a progression with one chord per
 * bar. Generators derive the pad, bass and chord-figure tracks from that progression, while drums
 * and melodies are placed by bar number. Positions are counted in beats from the start of the
 * loop, so tempo enters only through the Sequencer. Tracks are added first, and renderLoop comes
 * last to turn them into the clip.
 */
#include "game/audio/MusicLoops.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/audio/Pitch.h"
#include "engine/audio/Sequencer.h"

namespace game {
namespace {

using engine::Instrument;
using engine::Note;
using engine::Sequencer;
using engine::Track;

// Must agree with beatsPerBar in both music forms: notes are placed with this constant, but the
// Sequencer is given the form's value. If only one changed, the notes would drift away from the
// song's bars.
constexpr float kBeatsPerBar = 4.0f;

// A chord as its close voicing around middle C and the bass root an octave or two below.
struct Chord {
    // Order matters: the arpeggio picks tones by index and needs at least three of them.
    std::vector<int> tones;
    int root;
};

Chord chord(std::initializer_list<std::string_view> tones, std::string_view root) {
    Chord result{{}, engine::midiNote(root)};
    for (std::string_view tone : tones) result.tones.push_back(engine::midiNote(tone));
    return result;
}

// A written note: pitch name, beat within the bar, length in beats.
struct Written {
    // A view, not a copy: the names passed in are string literals, and addPhrase turns them into
    // note numbers before it returns.
    std::string_view name;
    // Counted from zero, so 3.5 is the second half of the bar's fourth beat.
    float beat;
    float length;
};

// Bars count from zero: bar 4 starts at beat 16, after four whole bars.
float barStart(int bar) {
    return static_cast<float>(bar) * kBeatsPerBar;
}

// Each inner list is one bar, in order from firstBar. With firstBar 4, a note at beat 1.5 of the
// second list lands at 5 * 4 + 1.5 = 21.5 beats. Nothing checks that a note ends within its bar or
// that the phrase fits the form, so the caller has to count.
void addPhrase(Track& track, int firstBar,
               std::initializer_list<std::initializer_list<Written>> bars) {
    int bar = firstBar;
    for (const auto& notes : bars) {
        for (const Written& note : notes) {
            track.notes.push_back(
                {barStart(bar) + note.beat, note.length, engine::midiNote(note.name), 1.0f});
        }
        // Advances once per list, even an empty one, so an empty list leaves a bar of rest.
        ++bar;
    }
}

void addPattern(Track& track, std::string_view steps, int firstBar, int bars) {
    for (int bar = firstBar; bar < firstBar + bars; ++bar) {
        // A step is 4 / 16 = 0.25 beat, so a string of sixteen characters fills the bar exactly.
        // The string is laid out afresh for each bar, shifted by that bar's start.
        const std::vector<Note> notes =
            engine::stepPattern(steps, kBeatsPerBar / 16.0f, barStart(bar));
        track.notes.insert(track.notes.end(), notes.begin(), notes.end());
    }
}

Track padTrack(const std::vector<Chord>& progression, float gain) {
    Track pad{Instrument::Pad, gain, 0.0f, {}, {}};
    for (std::size_t bar = 0; bar < progression.size(); ++bar) {
        for (int tone : progression[bar].tones) {
            // Every tone lasts the whole bar, so one chord ends just as the next begins and the
            // pad leaves no gap.
            pad.notes.push_back({barStart(static_cast<int>(bar)), kBeatsPerBar, tone, 1.0f});
        }
    }
    return pad;
}

// Eighth notes walking up and down the chord an octave higher; the downbeat leans in.
Track arpeggioTrack(const std::vector<Chord>& progression, float gain, float pan) {
    Track arpeggio{Instrument::Pluck, gain, pan, {}, {}};
    // Indices 0 to 2 pick a chord tone raised one octave; 3 stands for the first tone raised two.
    // A chord of C4, E4, G4 thus plays C5, E5, G5, C6, G5, E5, G5, E5.
    constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (std::size_t bar = 0; bar < progression.size(); ++bar) {
        const std::vector<int>& tones = progression[bar].tones;
        for (int step = 0; step < 8; ++step) {
            const int index = kOrder[step];
            // A chord with fewer than three tones would be read out of range here.
            const int tone =
                index < 3 ? tones[static_cast<std::size_t>(index)] + 12 : tones[0] + 24;
            arpeggio.notes.push_back(
                {barStart(static_cast<int>(bar)) + 0.5f * static_cast<float>(step), 0.5f, tone,
                 step % 4 == 0 ? 1.0f : 0.7f});
        }
    }
    return arpeggio;
}

// Chord stabs on the off-beats: the "and" of every beat.
Track offbeatStabTrack(const std::vector<Chord>& progression, float gain, float pan) {
    Track stabs{Instrument::Pluck, gain, pan, {}, {}};
    for (std::size_t bar = 0; bar < progression.size(); ++bar) {
        // Each stab lasts a quarter of a beat, so it is over before the next beat, where the kick
        // and the bass root fall.
        for (float beat : {0.5f, 1.5f, 2.5f, 3.5f}) {
            for (int tone : progression[bar].tones) {
                stabs.notes.push_back(
                    {barStart(static_cast<int>(bar)) + beat, 0.25f, tone + 12, 1.0f});
            }
        }
    }
    return stabs;
}

// Root, a push into the fifth: unhurried.
Track walkingBassTrack(const std::vector<Chord>& progression, float gain) {
    Track bass{Instrument::Bass, gain, 0.0f, {}, {}};
    for (std::size_t bar = 0; bar < progression.size(); ++bar) {
        const float start = barStart(static_cast<int>(bar));
        const int root = progression[bar].root;
        // Offsets from the root are in semitones: 7 is the fifth, 12 the octave. Over C2 the bar
        // runs C2, C2, G2, C3. Each note stops 0.1 beat before the next one starts (0 + 1.4
        // against 1.5, 3.5 + 0.4 against the next bar), which keeps repeated pitches apart.
        bass.notes.push_back({start, 1.4f, root, 1.0f});
        bass.notes.push_back({start + 1.5f, 0.4f, root, 0.7f});
        bass.notes.push_back({start + 2.0f, 1.4f, root + 7, 0.9f});
        bass.notes.push_back({start + 3.5f, 0.4f, root + 12, 0.6f});
    }
    return bass;
}

// Eighth notes jumping between the root and its octave: the dance-floor bounce.
Track octaveBassTrack(const std::vector<Chord>& progression, float gain) {
    Track bass{Instrument::Bass, gain, 0.0f, {}, {}};
    for (std::size_t bar = 0; bar < progression.size(); ++bar) {
        for (int step = 0; step < 8; ++step) {
            const int root = progression[bar].root;
            // Even steps fall on the beat and take the root at full strength; odd steps take the
            // octave, softer. Length 0.4 in a 0.5-beat step leaves a short gap between notes.
            bass.notes.push_back({barStart(static_cast<int>(bar)) + 0.5f * static_cast<float>(step),
                                  0.4f, step % 2 == 0 ? root : root + 12,
                                  step % 2 == 0 ? 1.0f : 0.75f});
        }
    }
    return bass;
}

// The pattern sounds from firstBar up to, but not including, firstBar + bars, so a late entry must
// shorten bars by the same amount to end with the song.
Track drumTrack(Instrument instrument, float gain, float pan, std::string_view steps, int firstBar,
                int bars) {
    Track drums{instrument, gain, pan, {}, {}};
    addPattern(drums, steps, firstBar, bars);
    return drums;
}

}  // namespace

engine::AudioClipData menuMusic() {
    const Chord c = chord({"C4", "E4", "G4"}, "C2");
    const Chord am = chord({"C4", "E4", "A4"}, "A1");
    const Chord f = chord({"C4", "F4", "A4"}, "F2");
    const Chord g = chord({"B3", "D4", "G4"}, "G2");
    const Chord em = chord({"B3", "E4", "G4"}, "E2");
    // Sixteen chords for the form's sixteen bars. The pad, arpeggio and bass take their length
    // from this list, not from the form, so the two must be changed together. The closing G leads
    // back to the opening C when the loop repeats.
    const std::vector<Chord> progression{c, am, f, g, c, am, f, g, f, g, em, am, f, g, c, g};

    // The same form feeds loopFrames for the catalogue's length: 16 * 4 beats at 100 bpm make 38.4
    // seconds.
    const auto& form = kMenuMusicForm;
    Sequencer song(form.bpm, form.beatsPerBar, form.bars);
    song.addTrack(padTrack(progression, 0.16f));
    song.addTrack(arpeggioTrack(progression, 0.16f, 0.35f));
    song.addTrack(walkingBassTrack(progression, 0.32f));
    song.addTrack(drumTrack(Instrument::Kick, 0.45f, 0.0f, "x.......x.....o.", 0, form.bars));
    // Enters at bar 4 together with the bells, hence four bars fewer; its hits are on steps 4 and
    // 12, the second and fourth beats.
    song.addTrack(drumTrack(Instrument::Clap, 0.12f, 0.1f, "....x.......x...", 4, form.bars - 4));
    song.addTrack(drumTrack(Instrument::Shaker, 0.08f, -0.3f, "x.o.x.o.x.o.x.o.", 0, form.bars));

    // The melody passes between two instruments: bells in bars 4 to 7 and 12 to 15, flute in bars
    // 8 to 11, with bars 0 to 3 left to the accompaniment. Each phrase is written over the chords
    // of its own bars, so moving one means rechecking it against the progression.
    Track bells{Instrument::Bell, 0.3f, -0.2f, {}, {1, 0.75f, 0.3f}};
    addPhrase(bells, 4,
              {{{"E5", 0, 1}, {"G5", 1, 1}, {"C6", 2, 1.5f}, {"B5", 3.5f, 0.5f}},
               {{"A5", 0, 1.5f}, {"G5", 1.5f, 0.5f}, {"E5", 2, 2}},
               {{"F5", 0, 1}, {"A5", 1, 1}, {"C6", 2, 1}, {"A5", 3, 1}},
               {{"G5", 0, 2}, {"F5", 2, 1}, {"D5", 3, 1}}});
    addPhrase(bells, 12,
              {{{"F5", 0, 1}, {"A5", 1, 1}, {"C6", 2, 1}, {"A5", 3, 1}},
               {{"B5", 0, 1}, {"D6", 1, 1}, {"G5", 2, 2}},
               {{"C6", 0, 1.5f}, {"B5", 1.5f, 0.5f}, {"G5", 2, 1}, {"E5", 3, 1}},
               {{"D5", 0, 2}, {"G4", 2, 1}, {"B4", 3, 1}}});
    song.addTrack(std::move(bells));

    Track flute{Instrument::Lead, 0.2f, 0.15f, {}, {1, 0.75f, 0.25f}};
    addPhrase(flute, 8,
              {{{"A4", 0, 1.5f}, {"C5", 1.5f, 0.5f}, {"F5", 2, 2}},
               {{"D5", 0, 1}, {"B4", 1, 1}, {"G4", 2, 2}},
               {{"E5", 0, 1.5f}, {"G5", 1.5f, 0.5f}, {"B5", 2, 1}, {"G5", 3, 1}},
               {{"A5", 0, 3}, {"E5", 3, 1}}});
    song.addTrack(std::move(flute));
    return song.renderLoop(1.0f);
}

engine::AudioClipData gameplayMusic() {
    const Chord g = chord({"B3", "D4", "G4"}, "G2");
    const Chord d = chord({"A3", "D4", "F#4"}, "D2");
    const Chord em = chord({"B3", "E4", "G4"}, "E2");
    const Chord c = chord({"C4", "E4", "G4"}, "C2");
    const Chord bm = chord({"B3", "D4", "F#4"}, "B1");
    // Again one chord for each of the form's sixteen bars, here in G major, with the last D
    // pulling back to the opening G.
    const std::vector<Chord> progression{g, d, em, c, g, d, em, c, c, d, bm, em, c, d, g, d};

    // 64 beats at 125 bpm make 30.72 seconds.
    const auto& form = kGameplayMusicForm;
    Sequencer song(form.bpm, form.beatsPerBar, form.bars);
    song.addTrack(octaveBassTrack(progression, 0.3f));
    song.addTrack(offbeatStabTrack(progression, 0.09f, -0.3f));
    song.addTrack(padTrack(progression, 0.07f));
    song.addTrack(drumTrack(Instrument::Kick, 0.5f, 0.0f, "x...x...x...x...", 0, form.bars));
    song.addTrack(drumTrack(Instrument::Clap, 0.2f, 0.05f, "....x.......x...", 0, form.bars));
    song.addTrack(drumTrack(Instrument::ClosedHat, 0.1f, 0.3f, "o.x.o.x.o.x.o.x.", 0, form.bars));
    // A single hit at step 14, beat 3.5 of the bar, in the bars just before the flute enters at 4
    // and 12.
    song.addTrack(drumTrack(Instrument::OpenHat, 0.06f, -0.3f, "..............x.", 3, 1));
    song.addTrack(drumTrack(Instrument::OpenHat, 0.06f, -0.3f, "..............x.", 11, 1));

    // Both flute phrases go into one track, which is moved into the song only after the second is
    // added. The bells fill bars 8 to 11 between them.
    Track flute{Instrument::Lead, 0.22f, 0.1f, {}, {1, 0.75f, 0.3f}};
    addPhrase(flute, 4,
              {{{"D5", 0, 0.5f},
                {"G5", 0.5f, 0.5f},
                {"B5", 1, 1},
                {"A5", 2, 0.5f},
                {"G5", 2.5f, 0.5f},
                {"D5", 3, 1}},
               {{"F#5", 0, 0.5f}, {"A5", 0.5f, 0.5f}, {"D6", 1, 1}, {"A5", 2, 1}, {"F#5", 3, 1}},
               {{"G5", 0, 0.5f},
                {"B5", 0.5f, 0.5f},
                {"E6", 1, 1},
                {"D6", 2, 0.5f},
                {"B5", 2.5f, 0.5f},
                {"G5", 3, 1}},
               {{"E5", 0, 1}, {"G5", 1, 0.5f}, {"A5", 1.5f, 0.5f}, {"G5", 2, 2}}});
    addPhrase(
        flute, 12,
        {{{"E5", 0, 0.5f},
          {"G5", 0.5f, 0.5f},
          {"C6", 1, 1},
          {"B5", 2, 0.5f},
          {"A5", 2.5f, 0.5f},
          {"G5", 3, 1}},
         {{"F#5", 0, 0.5f}, {"A5", 0.5f, 0.5f}, {"D6", 1, 1.5f}, {"C6", 2.5f, 0.5f}, {"A5", 3, 1}},
         {{"B5", 0, 1}, {"D6", 1, 1}, {"G6", 2, 1}, {"D6", 3, 1}},
         {{"C6", 0, 0.5f}, {"B5", 0.5f, 0.5f}, {"A5", 1, 1}, {"F#5", 2, 1}, {"D5", 3, 1}}});
    song.addTrack(std::move(flute));

    Track bells{Instrument::Bell, 0.22f, -0.25f, {}, {}};
    addPhrase(bells, 8,
              {{{"G5", 0, 1}, {"E5", 1, 1}, {"C6", 2, 2}},
               {{"A5", 0, 1}, {"F#5", 1, 1}, {"D6", 2, 2}},
               {{"B5", 0, 1}, {"F#5", 1, 1}, {"D6", 2, 2}},
               {{"E6", 0, 1}, {"B5", 1, 1}, {"G5", 2, 2}}});
    song.addTrack(std::move(bells));
    return song.renderLoop(1.0f);
}

}  // namespace game
