#include "course/CourseTypes.h"

namespace game {

void AddCourseTypes(std::vector<platform::TypeInfo>& types) {
    (void)types;
}

}  // namespace game
