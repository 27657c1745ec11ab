#include "platform/ui/UiComponents.h"

namespace platform {

void AddUiTypes(std::vector<TypeInfo>& types) {
    types.push_back(DescribeType<RectTransform>());
    types.push_back(DescribeType<Canvas>());
    types.push_back(DescribeType<Image>());
    types.push_back(DescribeType<Text>());
    types.push_back(DescribeType<Button>());
}

}  // namespace platform
