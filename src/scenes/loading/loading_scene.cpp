/*
 * Builds the loading page from the title art, a caption and a bar with a cookie as its thumb, then
 * adds the script that loads the next scene.
 */
#include "scenes/loading/loading_scene.h"

#include "map_scene/scene_loaders.h"
#include "platform/scene/camera.h"
#include "platform/widgets/slider.h"
#include "scenes/kit/kit.h"
#include "scenes/loading/title_art.h"

namespace crumb {

void buildLoadingScene(Node& scene) {
    Node& ui = addInterface(scene);
    addTitleArt(ui);
    kit::label(ui, "caption", "Warming the ovens...", {0, -346}, kit::plum(22));

    Image& filling = kit::bar(ui, "LoadingBar", "pink", {0, -308}, {250, 30});
    // kit::bar returns the filling, so the bar itself, which holds slider, thumb and script, is
    // its parent.
    Node& bar = *filling.node().parent();
    auto& slider = bar.add<Slider>(filling);
    slider.thumb = kit::picture(bar, "thumb", "map/props/cookie").node();
    slider.thumb->get<Image>()->offset = {0, 25};
    slider.setValue(0);
    bar.add<LoadSceneScript>();
}

}  // namespace crumb
