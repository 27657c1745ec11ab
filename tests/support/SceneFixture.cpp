/*
 * Parses scene text under the name "test.json" and loads the result into the test context's
 * engine.
 */
#include "support/SceneFixture.h"

#include "content/SceneLoader.h"

namespace support {

void LoadSceneJson(GameTestContext& context, const std::string& json,
                   std::shared_ptr<const content::ComponentRegistry> registry) {
    content::SceneLoader::FromText(json, "test.json", std::move(registry))
        .LoadInto(context.engine());
}

}  // namespace support
