#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace app {

/// The game's sounds, made in code: "shot1", "shot2", "shot3" (the club's
/// tock), "landing", "win", "lose", "purchase" and "music" (a gentle loop that
/// joins up seamlessly). Mono, 16-bit.
class ClipSynth {
public:
    static constexpr int kSampleRate = 44100;

    /// The clip's samples; an unknown name gives a short soft blip (`known` says which).
    static std::vector<int16_t> Make(const std::string& name, bool* known = nullptr);
    static const std::vector<std::string>& Names();

    /// Samples while a clip is made, -1..1 and beyond before the final scaling.
    using Buffer = std::vector<float>;

private:
    static Buffer Shot(float pitch, float body);
    static Buffer Landing();
    static Buffer Win();
    static Buffer Lose();
    static Buffer Purchase();
    static Buffer Music();
    static Buffer Blip();
    /// A bell-like note: a sine with a softer octave, struck and decaying.
    static void Bell(Buffer& out, double start, double frequency, double length, float gain,
                     bool wrap = false);
    static void Pluck(Buffer& out, double start, double frequency, double length, float gain,
                      bool wrap);
    static void Pad(Buffer& out, double start, double frequency, double length, float gain,
                    bool wrap);
    /// Scales the samples to `peak` of full scale.
    static std::vector<int16_t> ToPcm(Buffer samples, float peak, bool oneShot = true);
};

}  // namespace app
