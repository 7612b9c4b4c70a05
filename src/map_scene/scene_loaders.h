// The components whose whole job is to bring on another scene.
#pragma once

#include <string>

#include "platform/draw/label.h"

namespace crumb {

/// The loading screen: fills the `Slider` beside it while the start menu loads.
class LoadSceneScript final : public Component {
public:
    void LoadGame();
    void SetLoadingPercentage(float silder_num);

protected:
    void onStart() override;

private:
    Routine StartLoading_4(int scene);

    RoutineHandle loading_;
};

/// The title page, with an `AudioPlayer` beside it.
class StartPage final : public Component {
public:
    void startButtonClick();

protected:
    void onUpdate() override;
};

/// A developer's button that shows, and loads, the scene it is named after.
class testLevelSelect final : public Component {
public:
    Ref<Label> levelLabel;

    void levelButtonclick();

protected:
    void onStart() override { levelLabel->text = node().name; }
};

/// Loads a scene when the collider beside it is tapped.
class LoadThisLevel final : public Component {
public:
    std::string sceneName = "SceneNameHere";

protected:
    void onPointerTap() override;
};

}  // namespace crumb
