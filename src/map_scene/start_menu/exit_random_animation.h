// Gives the exit panel one of three looks, each with its own way in and out.
#pragma once

#include <array>
#include <string>

#include "platform/draw/label.h"

namespace crumb {

/// The clips belong to the `Animator` beside it.
class ExitRandomAnimation final : public Component {
public:
    static constexpr int kVariants = 3;
    static constexpr std::array<const char*, kVariants> kOpeningClips{"exitPanel", "exitPanel1", "exitPanel2"};
    static constexpr std::array<const char*, kVariants> kClosingClips{"exitPanel_back", "exitPanel1_back",
                                                                      "exitPanel2_back"};

    std::array<std::string, kVariants> app_urls;
    std::array<Ref<Node>, kVariants> banners;
    Ref<Label> banner_url;

    void randomAnimation();
    /// False when there is no closing clip to wait for.
    bool randomAnimation_close();
};

}  // namespace crumb
