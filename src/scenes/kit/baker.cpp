/*
 * Joins three pictures under one node; the arm and head are offset from their own nodes, so that
 * turning a node swings the part about its joint and not about its middle.
 */
#include "scenes/kit/baker.h"

#include "scenes/kit/pictures.h"

namespace crumb::kit {

Node& baker(Node& parent, Vec2 at) {
    Node& figure = parent.addChild("baker").at(at);
    Image& arm = picture(figure, "arm", "stage/portrait/arm", {22, 74});
    arm.offset = {0, 52};
    arm.node().angle = -68;
    picture(figure, "body", "stage/portrait/body", {0, 48});
    picture(figure, "head", "stage/portrait/head", {0, 92}).offset = {0, 70};
    return figure;
}

}  // namespace crumb::kit
