#include "platform/audio/AudioSystem.h"

#include <cmath>

namespace platform {

void AudioMixer::SetFloat(const std::string& name, float decibels) {
    _params[name] = decibels;
    if (name == "Volume" && _backend) _backend->SetGroupVolume("Music", decibels);
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    auto it = _params.find(name);
    if (it == _params.end()) return false;
    decibels = it->second;
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
    float db = 0.0f;
    if (group == "Music") GetFloat("Volume", db);
    return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f);
}

void AudioSystem::Play(const PlayedSound& sound) {
    if (_played.size() > 4096) _played.erase(_played.begin(), _played.begin() + 2048);
    _played.push_back(sound);
    if (_backend) _backend->Play(sound);
}

void AudioSystem::StopAll() {
    if (_backend) _backend->StopAll();
}

}  // namespace platform
