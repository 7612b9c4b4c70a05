// The window that promotes the maker's other games, one at a time and no more often than every few hours.
#pragma once

#include <optional>
#include <string>

#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "platform/scene/lasting_service.h"
#include "platform/widgets/button.h"
#include "services/promotion/app_descriptor.h"

namespace crumb {
inline namespace Orlvane {
inline namespace CrossPromo {

class CrossPromoController final : public LastingService<CrossPromoController> {
public:
    static constexpr const char* kTypeName = "CrossPromoController";
    static constexpr const char* kDescriptorFile = "adsFull.json";
    /// Preference key: the place in the list of the game to show next.
    static constexpr const char* kRotationKey = "AdsFullIndex";

    /// The current game's picture is at hand, so the window can be shown.
    static inline bool AdLoaded = false;

    /// The least time between two showings.
    int hours = 4;
    /// When empty, nothing is requested.
    std::string DescriptorUrl;
    bool LogOn = true;

    Ref<Node> PromoWindow;
    Ref<Image> PromoImage;
    /// The picture is fitted into this.
    Vec2 pictureBox{0};
    Ref<Label> gameTitle;
    Ref<Button> PlayBtn;
    Ref<Button> OkBtn;
    Ref<Label> debugText;  ///< Optional.

    /// The present scene's button for opening the window. It shows once there is something to promote.
    void setPromoButton(Node& button);

    /// The argument has no effect: the time gate is asked once, when the game starts.
    void ShowPromoWindow(int hour);
    void HidePromoWindow() { PromoWindow->setActive(false); }
    bool IsPromoWindowShow() const { return PromoWindow->activeSelf(); }
    bool CrossPromoLoaded() const { return AdLoaded; }
    /// Prepares the game whose turn it is now.
    void UpdatePromoSprite();

protected:
    void setUp() override;

private:
    bool CanShowAds() const;
    void checkForUpdates();
    Routine DownloadJsonDescriptor();
    void HandleResponse(const std::string& text);
    void updateUI(bool force);
    Routine CheckAndLoadImage(bool forceReplace);
    Routine downloadImage(std::string name);
    void advanceRotation() const;
    void showPromoButton(bool shown);
    void CrossDebug(const std::string& message) const;

    static inline const ResetHook reset_{[] { AdLoaded = false; }};

    std::optional<CrossPromoDescriptor> _currentDesc;
    // The game whose turn it is.
    std::string _curPromoSpriteUrl;
    std::string _curPromoPkg;
    std::string promoTitle_;
    Ref<Node> PromoButton;
    bool promoButtonShown_ = false;
    /// Pictures of the present list prepared in this run.
    int startImageTag = 0;
    /// A download of the list has been started in this run, or found not to be due.
    bool _updatesChecked = false;
    RoutineHandle preparing_;
};

}  // namespace CrossPromo
}  // namespace Orlvane
}  // namespace crumb
