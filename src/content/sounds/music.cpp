/*
 * Renders two music loops from text patterns. A Song holds chords and Parts; for each struck
 * symbol PlayPart finds the bar's chord, turns the symbol into a frequency and adds the
 * instrument's layers at that step's time. Record wraps this in a recipe for Loop that plays the
 * parts in two passes around AddEcho, so the order of those calls decides what is echoed.
 * MenuMusic and DrivingMusic supply just the data.
 */
#include "content/sounds/music.h"

#include <array>

#include "content/kit/synthesis.h"

namespace driftline::sounds {
namespace {

using namespace synth;
using enum Wave;

constexpr int stepsPerBar = 16;
// The length of a loop, whatever its chords. Both songs have eight chords, which go round exactly
// twice, so the last bar leads back to the first chord.
constexpr int bars = 16;

/// The bass note, and the four notes above it that the other parts play.
struct Chord {
    // Notes are numbered in semitones: NoteFrequency adds 12 for an octave.
    int root;
    std::array<int, 4> notes;
};

/// A pattern has one character for each sixteenth, and repeats. '.' is a rest, a digit picks a note of the
/// bar's chord (4 to 7 an octave higher), and '-' holds it.
struct Part {
    // Must not be empty, since PlayPart takes the step modulo its size. The text is not copied and
    // has to outlive the song; the literals used here last as long as the program.
    std::string_view pattern;
    Patch instrument;  ///< Frequencies are factors of the note's, except for drums, whose pattern is of 'x'.
    bool isBass = false;
    bool echoes = false;
    // The part sounds from this bar up to, but not including, toBar, both counted from zero.
    int fromBar = 0;
    int toBar = bars;
};

struct Song {
    float beatsPerMinute;
    std::vector<Chord> chords;  ///< One to a bar, repeating.
    std::vector<Part> parts;

    // A beat lasts 60 / beatsPerMinute and a sixteenth is a quarter of that: at 100 beats a
    // minute, 15 / 100 = 0.15 s.
    float StepSeconds() const { return 15.0f / beatsPerMinute; }
};

// Expects 'x' or a digit, as PlayPart has already skipped rests and holds. For 'x' it returns 1,
// which leaves a drum's layers at their own frequencies in hertz.
float NoteFrequency(const Part& part, const Chord& chord, char symbol) {
    if (symbol == 'x') {
        return 1.0f;
    }
    const int degree = symbol - '0';
    // With the notes {57, 60, 64, 67}, '6' is degree 6: index 2 gives 64, and one octave more
    // makes 76. A bass part uses the root for every index, so '0' to '3' sound alike and '4' is
    // the root an octave up.
    return NoteHz((part.isBass ? chord.root : chord.notes[degree % 4]) + 12 * (degree / 4));
}

int HeldSteps(std::string_view pattern, std::size_t position) {
    // For "0---..0-" and position 0 the first other character is at 4, so the note is held for 3
    // further steps. When dashes run to the end, the search finds nothing and the pattern's size
    // is used instead; a hold does not carry over into the next repeat.
    const std::size_t next = std::min(pattern.find_first_not_of('-', position + 1), pattern.size());
    return static_cast<int>(next - position - 1);
}

void PlayPart(Samples& ring, const Song& song, const Part& part, RandomSource& chance) {
    for (int step = part.fromBar * stepsPerBar; step < part.toBar * stepsPerBar; ++step) {
        // The position is counted from the start of the song, not from fromBar, so a part that
        // enters late is still in step with the others. From bar 8 the first step is 128, which is
        // position 0 of a 32-step pattern.
        const std::size_t position = step % part.pattern.size();
        const char symbol = part.pattern[position];
        if (symbol == '.' || symbol == '-') {
            continue;
        }
        // The division gives the bar, and the chords repeat under it: with eight chords, step 150
        // is in bar 9 and takes the chord at index 1.
        const float hz = NoteFrequency(part, song.chords[step / stepsPerBar % song.chords.size()], symbol);
        // A copy on purpose: the changes below belong to one note, and the instrument must stay as
        // it was for the next.
        for (Layer layer : part.instrument) {
            // Only hz is scaled. An endHz stays in hertz, which suits the drums, whose factor is
            // 1; the pitched instruments here set none.
            layer.hz *= hz;
            layer.start += static_cast<float>(step) * song.StepSeconds();
            layer.hold += static_cast<float>(HeldSteps(part.pattern, position)) * song.StepSeconds();
            AddLayer(ring, layer, chance);
        }
    }
}

void PlayParts(Samples& ring, const Song& song, bool echoing, RandomSource& chance) {
    for (const Part& part : song.parts) {
        if (part.echoes == echoing) {
            PlayPart(ring, song, part, chance);
        }
    }
}

// Turns a song into a clip of 256 steps: 38.4 s at 100 beats a minute, about 30.5 s at 126.
AudioClipPtr Record(std::string_view name, const Song& song) {
    // The recipe keeps its own copy of the song, so it does not depend on the caller's temporary
    // still being there when it runs.
    const auto recipe = [song](Samples& ring, RandomSource& chance) {
        PlayParts(ring, song, true, chance);
        // Works on what the ring holds so far, so the echoing parts must be in it already and the
        // dry ones must not. Three steps are 0.45 s at 100 beats a minute, which sets the repeats
        // between the beats.
        AddEcho(ring, 3.0f * song.StepSeconds(), 0.38f);
        PlayParts(ring, song, false, chance);
    };
    return Loop(name, bars * stepsPerBar * song.StepSeconds(), recipe, {.peak = 0.6f, .drive = 1.2f});
}

Patch Kick(float gain) {
    return {{.wave = Sine, .hz = 150, .endHz = 44, .decay = 0.28f, .gain = gain}};
}

Patch Snare(float gain) {
    return {{.wave = Noise, .hz = 2600, .decay = 0.22f, .gain = gain, .sharpness = 0.6f},
            {.wave = Triangle, .hz = 220, .endHz = 160, .decay = 0.12f, .gain = 0.5f * gain}};
}

Patch HiHat(float decay, float gain) {
    return {{.wave = Hiss, .hz = 7500, .decay = decay, .gain = gain}};
}

/// Two saws a little out of tune with each other.
Patch Chorus(float attack, float decay, float gain, float cutoff) {
    const Layer saw{.wave = Saw, .attack = attack, .decay = decay, .gain = gain, .cutoff = cutoff};
    Patch pair = {saw, saw};
    // Around a note of 440 Hz the pair lies at about 438.7 and 441.3 Hz, and the difference makes
    // it waver some 2.6 times a second.
    pair[0].hz = 0.997f;
    pair[1].hz = 1.003f;
    return pair;
}

// A part sounds one note at a time, so a full chord takes four parts, one for each chord note. The
// rests that end the patterns let a chord go before the next bar brings its own.
std::vector<Part> WithPad(std::vector<Part> parts, float gain, float cutoff) {
    for (const char* pattern :
         {"0------------...", "1------------...", "2------------...", "3------------..."}) {
        parts.push_back({.pattern = pattern, .instrument = Chorus(0.35f, 0.9f, gain, cutoff)});
    }
    return parts;
}

}  // namespace

AudioClipPtr MenuMusic() {
    const Patch keys = {{.wave = Sine, .hz = 1, .attack = 0.004f, .decay = 0.9f, .gain = 0.22f},
                        {.wave = Sine, .hz = 4, .decay = 0.15f, .gain = 0.04f}};
    const Patch bass = {{.wave = Triangle, .hz = 1, .attack = 0.01f, .decay = 0.35f, .gain = 0.4f}};
    const Patch flute = {{.wave = Triangle, .hz = 1, .attack = 0.05f, .decay = 0.5f, .gain = 0.11f}};
    // The arrangement grows by fromBar: the snare joins at bar 4, and the flute at bar 8, when the
    // chords begin their second round. The 32-step patterns span two bars and so two chords.
    const std::vector<Part> parts = {
        {.pattern = "x.....x...x.....", .instrument = Kick(0.6f)},
        {.pattern = "....x.......x...", .instrument = Snare(0.22f), .fromBar = 4},
        {.pattern = "..x...x...x...xx", .instrument = HiHat(0.06f, 0.1f)},
        {.pattern = "0---..0-..0-..4.", .instrument = bass, .isBass = true},
        {.pattern = "0..2..3..1..2...0..2..4..3..1.2.", .instrument = keys, .echoes = true},
        {.pattern = "6-----5-4---....5---4-3-4-----..", .instrument = flute, .echoes = true, .fromBar = 8},
    };
    const std::vector<Chord> chords = {{41, {57, 60, 64, 67}}, {40, {55, 59, 62, 67}}, {38, {57, 60, 62, 65}},
                                       {36, {55, 59, 60, 64}}, {41, {57, 60, 64, 67}}, {43, {55, 59, 62, 64}},
                                       {45, {57, 60, 64, 67}}, {43, {55, 60, 62, 67}}};
    return Record("Menu music",
                  {.beatsPerMinute = 100, .chords = chords, .parts = WithPad(parts, 0.03f, 900)});
}

AudioClipPtr DrivingMusic() {
    const Patch bass = {
        {.wave = Saw, .hz = 1, .attack = 0.004f, .hold = 0.04f, .decay = 0.14f, .gain = 0.3f, .cutoff = 620},
        {.wave = Sine, .hz = 1, .attack = 0.004f, .hold = 0.04f, .decay = 0.14f, .gain = 0.25f}};
    const Patch pluck = {
        {.wave = Pulse, .hz = 1, .attack = 0.003f, .decay = 0.2f, .gain = 0.14f, .cutoff = 2400}};
    // The last part, the lead, waits for bar 8, the second round of the chords. Short patterns
    // such as "x..." simply repeat four times a bar.
    const std::vector<Part> parts = {
        {.pattern = "x...", .instrument = Kick(0.85f)},
        {.pattern = "....x.......x...", .instrument = Snare(0.45f)},
        {.pattern = "..x.", .instrument = HiHat(0.14f, 0.16f)},
        {.pattern = ".x.x", .instrument = HiHat(0.04f, 0.1f), .fromBar = 4},
        {.pattern = "..00..04..00.040", .instrument = bass, .isBass = true},
        {.pattern = "0.23.24.0.23.532", .instrument = pluck, .echoes = true},
        {.pattern = "6--5--4-5---..4-6--5--4-3---4-..",
         .instrument = Chorus(0.015f, 0.3f, 0.07f, 2800),
         .echoes = true,
         .fromBar = 8},
    };
    const std::vector<Chord> chords = {{38, {57, 62, 65, 69}}, {34, {58, 62, 65, 70}}, {41, {57, 60, 65, 69}},
                                       {36, {55, 60, 64, 67}}, {38, {57, 62, 65, 69}}, {34, {58, 62, 65, 70}},
                                       {43, {58, 62, 67, 70}}, {45, {57, 61, 64, 69}}};
    return Record("Driving music",
                  {.beatsPerMinute = 126, .chords = chords, .parts = WithPad(parts, 0.025f, 1400)});
}

}  // namespace driftline::sounds
