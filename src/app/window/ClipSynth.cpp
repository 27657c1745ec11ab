#include "app/window/ClipSynth.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kRate = ClipSynth::kSampleRate;

size_t Samples(double seconds) {
    return static_cast<size_t>(seconds * kRate);
}

/// Equal temperament from MIDI note numbers (69 = A4 = 440 Hz).
double Note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

/// A small fixed noise source, so every run sounds the same.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

void Mix(ClipSynth::Buffer& out, size_t at, float value, bool wrap) {
    if (wrap) at %= out.size();
    if (at < out.size()) out[at] += value;
}

}  // namespace

const std::vector<std::string>& ClipSynth::Names() {
    static const std::vector<std::string> names = {"shot1", "shot2", "shot3",    "landing",
                                                   "win",   "lose",  "purchase", "music"};
    return names;
}

std::vector<int16_t> ClipSynth::Make(const std::string& name, bool* known) {
    if (known) *known = true;
    if (name == "shot1") return ToPcm(Shot(1.0f, 1.0f), 0.85f);
    if (name == "shot2") return ToPcm(Shot(1.18f, 0.8f), 0.85f);
    if (name == "shot3") return ToPcm(Shot(0.86f, 1.25f), 0.85f);
    if (name == "landing") return ToPcm(Landing(), 0.8f);
    if (name == "win") return ToPcm(Win(), 0.75f);
    if (name == "lose") return ToPcm(Lose(), 0.6f);
    if (name == "purchase") return ToPcm(Purchase(), 0.75f);
    if (name == "music") return ToPcm(Music(), 0.42f, false);
    if (known) *known = false;
    return ToPcm(Blip(), 0.5f);
}

ClipSynth::Buffer ClipSynth::Shot(float pitch, float body) {
    // The club meeting the ball: a bright click, a hollow wooden tock and a
    // short low thump under it.
    Buffer out(Samples(0.32), 0.0f);
    Noise noise;
    float lowpass = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        lowpass += 0.35f * (noise.Next() - lowpass);
        float click = lowpass * static_cast<float>(std::exp(-t * 180.0));
        float tock = static_cast<float>(std::sin(kTau * 1150.0 * pitch * t) * std::exp(-t * 38.0));
        float ring =
            static_cast<float>(std::sin(kTau * 2310.0 * pitch * t) * std::exp(-t * 60.0)) * 0.35f;
        double sweep = 190.0 * pitch * (1.0 + 0.6 * std::exp(-t * 40.0));
        float thump =
            static_cast<float>(std::sin(kTau * sweep * t) * std::exp(-t * 22.0)) * 0.6f * body;
        out[i] = click * 0.9f + tock * 0.7f + ring + thump;
    }
    return out;
}

ClipSynth::Buffer ClipSynth::Landing() {
    // A soft bump on the platform, then a small bright chime.
    Buffer out(Samples(0.7), 0.0f);
    Noise noise;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double frequency = 95.0 + 80.0 * std::exp(-t * 25.0);
        float bump = static_cast<float>(std::sin(kTau * frequency * t) * std::exp(-t * 14.0));
        float dust = noise.Next() * static_cast<float>(std::exp(-t * 60.0)) * 0.25f;
        out[i] = bump + dust;
    }
    Bell(out, 0.03, Note(84), 0.5, 0.35f);
    Bell(out, 0.09, Note(91), 0.45, 0.22f);
    return out;
}

ClipSynth::Buffer ClipSynth::Win() {
    // A rising major arpeggio that lands on a held chord.
    Buffer out(Samples(2.0), 0.0f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Bell(out, 0.11 * i, Note(notes[i]), 0.9, 0.5f);
    for (int midi : {72, 76, 79, 84, 88}) Bell(out, 0.5, Note(midi), 1.5, 0.28f);
    return out;
}

ClipSynth::Buffer ClipSynth::Lose() {
    // Four falling notes, the last one drooping with a slow wobble.
    Buffer out(Samples(2.6), 0.0f);
    const int notes[] = {67, 66, 65};
    for (int k = 0; k < 3; ++k) Pad(out, 0.3 * k, Note(notes[k]), 0.32, 0.5f, false);
    size_t start = Samples(0.9);
    for (size_t i = start; i < out.size(); ++i) {
        double t = static_cast<double>(i - start) / kRate;
        double frequency = Note(64) * (1.0 - 0.06 * t) * (1.0 + 0.012 * std::sin(kTau * 5.5 * t));
        double envelope = std::min(t * 40.0, 1.0) * std::exp(-t * 1.8);
        double phase = kTau * frequency * t;
        out[i] +=
            static_cast<float>((std::sin(phase) + 0.3 * std::sin(2.0 * phase)) * envelope * 0.5);
    }
    return out;
}

ClipSynth::Buffer ClipSynth::Purchase() {
    // The till: two quick high notes and a sparkle.
    Buffer out(Samples(0.9), 0.0f);
    Bell(out, 0.0, Note(83), 0.35, 0.55f);
    Bell(out, 0.08, Note(88), 0.8, 0.6f);
    Bell(out, 0.08, Note(95), 0.5, 0.2f);
    return out;
}

ClipSynth::Buffer ClipSynth::Blip() {
    Buffer out(Samples(0.2), 0.0f);
    Bell(out, 0.0, Note(81), 0.18, 0.5f);
    return out;
}

ClipSynth::Buffer ClipSynth::Music() {
    // Eight bars at 100 beats a minute over C, A minor, F and G: a soft pad, a
    // round bass and a pentatonic melody of plucks. Tails run over the end into
    // the start, so the loop has no seam.
    const double beat = 60.0 / 100.0;
    const int bars = 8;
    Buffer out(Samples(beat * 4 * bars), 0.0f);
    const int roots[] = {48, 45, 41, 43};
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int scale[] = {72, 74, 76, 79, 81, 84};
    Noise pattern;
    for (int bar = 0; bar < bars; ++bar) {
        int chord = (bar / 2) % 4;
        double barStart = bar * 4 * beat;
        if (bar % 2 == 0)
            for (int midi : chords[chord]) Pad(out, barStart, Note(midi), 8 * beat, 0.12f, true);
        for (int b = 0; b < 4; b += 2)
            Pluck(out, barStart + b * beat, Note(roots[chord]), 1.6 * beat, 0.42f, true);
        for (int eighth = 0; eighth < 8; ++eighth) {
            // A sparse melody: most eighths rest, and it leans on the chord's notes.
            float roll = pattern.Next();
            if (roll < 0.1f && eighth != 0) continue;
            int pick = static_cast<int>((pattern.Next() * 0.5f + 0.5f) * 5.99f);
            int midi = (eighth % 4 == 0) ? chords[chord][eighth / 4 % 3] + 12 : scale[pick];
            if (roll > 0.55f || eighth % 2 == 0)
                Pluck(out, barStart + eighth * beat * 0.5, Note(midi), 0.9 * beat, 0.16f, true);
        }
    }
    // A light shaker on the off-beats keeps it moving.
    Noise noise;
    for (int step = 0; step < bars * 8; ++step) {
        if (step % 2 == 0) continue;
        size_t at = Samples(step * beat * 0.5);
        for (size_t i = 0; i < Samples(0.05); ++i) {
            double t = static_cast<double>(i) / kRate;
            Mix(out, at + i, noise.Next() * static_cast<float>(std::exp(-t * 90.0)) * 0.05f, true);
        }
    }
    return out;
}

void ClipSynth::Bell(Buffer& out, double start, double frequency, double length, float gain,
                     bool wrap) {
    size_t at = Samples(start);
    for (size_t i = 0; i < Samples(length); ++i) {
        double t = static_cast<double>(i) / kRate;
        double envelope = std::min(t * 300.0, 1.0) * std::exp(-t * 4.5 / length);
        double phase = kTau * frequency * t;
        double tone = std::sin(phase) + 0.4 * std::sin(2.0 * phase) * std::exp(-t * 8.0) +
                      0.12 * std::sin(3.0 * phase);
        Mix(out, at + i, static_cast<float>(tone * envelope) * gain, wrap);
    }
}

void ClipSynth::Pluck(Buffer& out, double start, double frequency, double length, float gain,
                      bool wrap) {
    size_t at = Samples(start);
    for (size_t i = 0; i < Samples(length); ++i) {
        double t = static_cast<double>(i) / kRate;
        double envelope = std::min(t * 200.0, 1.0) * std::exp(-t * 5.0 / length);
        double phase = kTau * frequency * t;
        // Overtones die faster than the fundamental, as on a plucked string.
        double tone = std::sin(phase) + 0.5 * std::sin(2.0 * phase) * std::exp(-t * 12.0) +
                      0.25 * std::sin(3.0 * phase) * std::exp(-t * 20.0);
        Mix(out, at + i, static_cast<float>(tone * envelope) * gain, wrap);
    }
}

void ClipSynth::Pad(Buffer& out, double start, double frequency, double length, float gain,
                    bool wrap) {
    size_t at = Samples(start);
    size_t count = Samples(length);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double fadeIn = std::min(t / 0.25, 1.0);
        double fadeOut = std::min((length - t) / 0.35, 1.0);
        double envelope = std::max(0.0, std::min(fadeIn, fadeOut));
        // Two voices a hair apart give the pad its slow shimmer.
        double tone = std::sin(kTau * frequency * t) +
                      0.6 * std::sin(kTau * frequency * 1.003 * t) +
                      0.2 * std::sin(kTau * frequency * 2.0 * t);
        Mix(out, at + i, static_cast<float>(tone * envelope) * gain, wrap);
    }
}

std::vector<int16_t> ClipSynth::ToPcm(Buffer samples, float peak, bool oneShot) {
    // A one-shot ends on a short fade, so whatever still rings is not cut off
    // with a click; a loop's end runs on into its start instead.
    if (oneShot) {
        size_t fade = std::min(samples.size(), Samples(0.04));
        for (size_t i = 0; i < fade; ++i)
            samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    float loudest = 1e-6f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    float scale = peak / loudest * 32767.0f;
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(samples[i] * scale, -32767.0f, 32767.0f));
    return pcm;
}

}  // namespace app
