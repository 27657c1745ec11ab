#include "platform/audio/AudioSystem.h"

#include <cmath>

namespace platform {

std::string AudioMixer::GroupOf(const std::string& name) {
    if (name == "Volume") return "Music";
    if (name == "EffectsVolume") return "Effects";
    return std::string();
}

void AudioMixer::SetFloat(const std::string& name, float decibels) {
    _params[name] = decibels;
    std::string group = GroupOf(name);
    if (!group.empty() && _backend) _backend->SetGroupVolume(group, decibels);
}

void AudioMixer::Reapply() const {
    if (!_backend) return;
    for (const auto& [name, decibels] : _params) {
        std::string group = GroupOf(name);
        if (!group.empty()) _backend->SetGroupVolume(group, decibels);
    }
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    auto it = _params.find(name);
    if (it == _params.end()) return false;
    decibels = it->second;
    return true;
}

// A gain is 10^(dB/20): 0 dB gives 1 and -20 dB gives 0.1. A group with no parameter set stays at
// 1.
float AudioMixer::GroupGain(const std::string& group) const {
    float db = 0.0f;
    for (const auto& [name, decibels] : _params)
        if (!group.empty() && GroupOf(name) == group) db = decibels;
    // -80 dB is the mixer's floor: silence, not a faint whisper.
    return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f);
}

void AudioSystem::SetBackend(AudioBackend* backend) {
    _backend = backend;
    _mixer.Reapply();
}

void AudioSystem::Play(const PlayedSound& sound) {
    // Drops the oldest 2048 in one go, so the costly shift at the front is rare.
    if (_played.size() > 4096) _played.erase(_played.begin(), _played.begin() + 2048);
    _played.push_back(sound);
    if (_backend) _backend->Play(sound);
}

void AudioSystem::StopAll() {
    if (_backend) _backend->StopAll();
}

}  // namespace platform
