#include "scenes/save_notice.h"

#include "platform/motion/tween.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "scenes/kit/kit.h"

namespace crumb {
namespace {

constexpr float kShownSeconds = 12;
constexpr int kAboveEverything = 10000;

}  // namespace

void showSaveNotice(const std::string& keptAs) {
    Node& notice = world().lasting().addChild("SaveNotice");
    notice.layer = Layer::Interface;
    notice.at(Vec2{0, 320} * kUnitsPerPoint).scaled(kUnitsPerPoint).ordered(kAboveEverything);
    kit::picture(notice, "card", "ui/panel/card", {0, 0}, {440, 120});
    kit::label(notice, "text",
               "Your saved game could not be read, so a new one begins. The old file is kept in the data folder as " +
                   keptAs + ".",
               {0, 2}, kit::plum(18, {400, 92}));
    fadeTo(notice, 0, 0.5F).delay(kShownSeconds).realTime().then([&notice] { notice.destroy(); });
}

}  // namespace crumb
