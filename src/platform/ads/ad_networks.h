// The advertising networks that the setting `ads` chooses: "off", where nothing ever loads, or the local stand-ins.
#pragma once

#include <memory>

#include "platform/ads/display_ad_network.h"
#include "platform/ads/video_ad_network.h"

namespace crumb {

std::unique_ptr<DisplayAdNetwork> makeDisplayAdNetwork();
std::unique_ptr<VideoAdNetwork> makeVideoAdNetwork();

}  // namespace crumb
