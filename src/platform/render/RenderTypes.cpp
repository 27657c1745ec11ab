/*
 * Names the fields that scenes may set on labels, sprites, materials, meshes and the sun, and
 * registers the render component types. A Describe function ties a scene key to a member, so
 * renaming a key changes what scene data must say. The registration appends to a list that the
 * caller shares with the other runtime areas.
 */
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

void TextLabel::Describe(TypeBuilder<TextLabel>& t) {
    t.Field("text", &TextLabel::text)
        .Field("color", &TextLabel::color)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("faceCamera", &TextLabel::faceCamera)
        .Field("depth", &TextLabel::depth)
        .Field("sideColor", &TextLabel::sideColor);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color);
}

// Material is a plain value held inside MeshRenderer, not a component, so it is described here but
// has no entry in the type list below.
void Material::Describe(TypeBuilder<Material>& t) {
    t.Field("name", &Material::name)
        .Field("color", &Material::color)
        .Field("shininess", &Material::shininess);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::material)
        .Field("castShadow", &MeshRenderer::castShadow)
        .Field("skin", &MeshRenderer::skin);
}

void DirectionalLight::Describe(TypeBuilder<DirectionalLight>& t) {
    t.Field("direction", &DirectionalLight::direction)
        .Field("color", &DirectionalLight::color)
        .Field("ambient", &DirectionalLight::ambient);
}

// A component left out of this list is not registered by the render area, even if it has a
// Describe function.
void AddRenderTypes(std::vector<TypeInfo>& types) {
    AddType<MeshRenderer>(types);
    AddType<LineRenderer>(types);
    AddType<ParticleSystem>(types);
    AddType<TextLabel>(types);
    AddType<SpriteRenderer>(types);
    AddType<Camera>(types);
    AddType<DirectionalLight>(types);
}

}  // namespace platform
