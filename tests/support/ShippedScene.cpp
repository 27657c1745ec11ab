/*
 * Reads the scene file from an assets folder fixed at build time and cuts smaller scenes out of it
 * for tests. An unreadable file or an unknown name throws, so a test stops at the cause.
 */
#include "support/ShippedScene.h"

#include <fstream>
#include <stdexcept>

namespace support {

nlohmann::json ShippedScene() {
    std::ifstream in(std::string(SKYPUTT_ASSETS_DIR) + "/scene.json");
    if (!in) throw std::runtime_error("cannot read the shipped scene");
    return nlohmann::json::parse(in);
}

nlohmann::json ShippedSceneWith(const std::vector<std::string>& names) {
    nlohmann::json shipped = ShippedScene();
    nlohmann::json scene = {{"settings", shipped["settings"]},
                            {"objects", nlohmann::json::array()},
                            {"prefabs", shipped["prefabs"]}};
    for (const std::string& name : names) {
        bool found = false;
        // The scan doesn't stop at the first match, so root objects sharing a name are all copied.
        for (const auto& o : shipped["objects"]) {
            if (o["name"] != name) continue;
            scene["objects"].push_back(o);
            found = true;
        }
        if (!found) throw std::runtime_error("the shipped scene has no root object " + name);
    }
    return scene;
}

}  // namespace support
