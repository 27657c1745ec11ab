#include "WindowHarness.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "support/ShippedScene.h"

extern char** environ;

namespace windowtest {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

nlohmann::json Platform(const std::string& name, double z) {
    return {{"name", name},
            {"position", {0, -0.5, z}},
            {"scale", {4, 1, 4}},
            {"components",
             {{{"type", "BoxCollider"}},
              {{"type", "MeshRenderer"},
               {"mesh", "cylinder"},
               {"material", {{"color", {0.96, 0.94, 0.9, 1}}}}}}},
            {"children",
             {{{"name", "Target"},
               {"position", {0, 0.5, 0}},
               {"components", {{{"type", "SpriteRenderer"}, {"sprite", "target"}}}}}}}};
}

/// This process's environment, as a map.
std::map<std::string, std::string> Environment() {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        auto eq = entry.find('=');
        if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    return vars;
}

}  // namespace

unsigned Picture::At(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return (unsigned{rgb[i]} << 16) | (unsigned{rgb[i + 1]} << 8) | rgb[i + 2];
}

size_t Picture::DistinctColours() const {
    std::set<unsigned> colours;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        colours.insert(((rgb[i] >> 4) << 8) | ((rgb[i + 1] >> 4) << 4) | (rgb[i + 2] >> 4));
    return colours.size();
}

float Sound::Peak() const {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

WindowHarness::WindowHarness(const std::string& testName) : _dir("window-" + testName) {
    if (const char* bin = std::getenv("SKYPUTT_BIN")) _bin = bin;
}

WindowHarness::~WindowHarness() {
    _errors.CheckPrinted(_printed, "the program");
}

bool WindowHarness::Available(std::string& why) const {
    if (_bin.empty()) {
        why = "SKYPUTT_BIN is not set (run through ctest)";
        return false;
    }
    if (!OnPath("xvfb-run")) {
        why = "xvfb-run is not installed (scripts/entry/setup.sh installs it)";
        return false;
    }
    return true;
}

fs::path WindowHarness::Write(const std::string& name, const std::string& text) const {
    std::ofstream(_dir / name, std::ios::binary) << text;
    return _dir / name;
}

Outcome WindowHarness::Run(std::vector<std::string> args,
                           const std::map<std::string, std::string>& env) const {
    std::vector<std::string> command = {"xvfb-run",
                                        "-a",
                                        "-s",
                                        "-screen 0 1280x1024x24",
                                        _bin,
                                        "--save-dir",
                                        (_dir / "save").string()};
    command.insert(command.end(), args.begin(), args.end());
    std::map<std::string, std::string> vars = Environment();
    // Under the sanitizers, the GL driver unloads itself before the leak check
    // and leaves blocks no one can name; the game's own code is leak-checked by
    // the headless runs, so the windowed ones check memory errors only.
    std::string asan = vars.count("ASAN_OPTIONS") ? vars["ASAN_OPTIONS"] + ":" : "";
    vars["ASAN_OPTIONS"] = asan + "detect_leaks=0";
    for (const auto& [name, value] : env) vars[name] = value;
    return Spawn(std::move(command), vars);
}

Outcome WindowHarness::RunWithoutDisplay(std::vector<std::string> args,
                                         const std::map<std::string, std::string>& env) const {
    std::vector<std::string> command = {_bin, "--save-dir", (_dir / "save").string()};
    command.insert(command.end(), args.begin(), args.end());
    std::map<std::string, std::string> vars = Environment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) vars.erase(name);
    for (const auto& [name, value] : env) vars[name] = value;
    return Spawn(std::move(command), vars);
}

Outcome WindowHarness::Spawn(std::vector<std::string> command,
                             const std::map<std::string, std::string>& vars) const {
    std::vector<std::string> entries;
    for (const auto& [name, value] : vars) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& e : entries) envp.push_back(e.data());
    envp.push_back(nullptr);

    Outcome outcome = support::RunProgram(std::move(command), envp.data(), _dir.path());
    _printed += outcome.err;
    return outcome;
}

Picture WindowHarness::LoadPng(const fs::path& file) {
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!data) return picture;
    picture.rgb.assign(
        data, data + static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3);
    stbi_image_free(data);
    return picture;
}

Sound WindowHarness::LoadWav(const fs::path& file) {
    // RIFF chunks: "fmt " says the layout (plain or extensible; 16-bit integer or
    // 32-bit float), "data" holds the samples.
    Sound sound;
    std::string bytes = ReadFile(file);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return sound;
    auto u16 = [&](size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    unsigned format = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        size_t size = u32(at + 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16) {
            format = u16(body);
            sound.channels = static_cast<int>(u16(body + 2));
            sound.rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
            if (format == 0xFFFE && size >= 26)
                format = u16(body + 24);  // the sub-format's first word
        } else if (id == "data") {
            size = std::min(size, bytes.size() - body);
            if (format == 3 && bits == 32) {
                sound.samples.resize(size / 4);
                std::memcpy(sound.samples.data(), bytes.data() + body, sound.samples.size() * 4);
            } else if (format == 1 && bits == 16) {
                for (size_t i = 0; i + 1 < size; i += 2)
                    sound.samples.push_back(
                        static_cast<float>(static_cast<int16_t>(u16(body + i))) / 32768.0f);
            }
            break;
        }
        at = body + size + (size & 1);
    }
    return sound;
}

std::string WindowHarness::ShotScene(bool button) {
    nlohmann::json scene =
        support::ShippedSceneWith({"GolfSticks", "Balls", "Ball", "Trajectory", "Shot", "Control"});
    // The game keeps the shot control off until a game begins; here there is no
    // game flow, so it is on from the start.
    for (auto& o : scene["objects"])
        if (o["name"] == "Control") o["active"] = true;
    scene["objects"].push_back({{"name", "Main Camera"},
                                {"position", {0, 4, -7}},
                                {"rotation", {22, 0, 0}},
                                {"components", {{{"type", "Camera"}}}}});
    scene["objects"].push_back({{"name", "Sun"}, {"components", {{{"type", "DirectionalLight"}}}}});
    scene["objects"].push_back(Platform("Ground", 0));
    scene["objects"].push_back(Platform("Next", 9));
    if (button) {
        nlohmann::json canvas = {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}};
        canvas["children"] = {{{"name", "Button"},
                               {"position", {0, 0, 0}},
                               {"components",
                                {{{"type", "RectTransform"},
                                  {"anchor", {0.5, 1}},
                                  {"pivot", {0.5, 1}},
                                  {"size", {1080, 960}}},
                                 {{"type", "Image"}, {"color", {0.2, 0.5, 1, 0.5}}},
                                 {{"type", "Button"}}}}}};
        scene["objects"].push_back(canvas);
    }
    return scene.dump(1);
}

std::string WindowHarness::DragScript() {
    return "0.6 down 540 1200\n"
           "0.7 move 540 1100\n"
           "0.8 move 540 1000\n"
           "0.9 move 540 900\n"
           "1.0 up 540 900\n";
}

}  // namespace windowtest
