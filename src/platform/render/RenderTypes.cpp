#include "platform/render/RenderComponents.h"

namespace platform {

void AddRenderTypes(std::vector<TypeInfo>& types) {
    types.push_back(DescribeType<MeshRenderer>());
    types.push_back(DescribeType<LineRenderer>());
    types.push_back(DescribeType<ParticleSystem>());
    types.push_back(DescribeType<TextLabel>());
    types.push_back(DescribeType<SpriteRenderer>());
    types.push_back(DescribeType<Camera>());
    types.push_back(DescribeType<DirectionalLight>());
}

}  // namespace platform
