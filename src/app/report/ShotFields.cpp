#include "app/ReportFields.h"

namespace app {

void AddShotFields(nlohmann::json& report, platform::Engine& /*engine*/) {
    report["shots"] = nullptr;
    report["ball"] = nullptr;
}

}  // namespace app
