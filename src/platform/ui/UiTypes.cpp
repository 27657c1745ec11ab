#include "platform/scene/TypeInfo.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

namespace platform {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("align", &Text::align)
        .Field("bold", &Text::bold);
}

void AddUiTypes(std::vector<TypeInfo>& types) {
    AddType<RectTransform>(types);
    AddType<Canvas>(types);
    AddType<Image>(types);
    AddType<Text>(types);
    AddType<Button>(types);
    AddType<KeyFocus>(types);
}

}  // namespace platform
