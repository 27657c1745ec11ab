#include "app/ReportFields.h"

namespace app {

void AddCourseFields(nlohmann::json& report, platform::Engine& /*engine*/) {
    report["level"] = nullptr;
    report["landings"] = nullptr;
    report["difficulty"] = nullptr;
}

}  // namespace app
