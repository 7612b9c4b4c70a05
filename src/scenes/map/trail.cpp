// The scrolling trail: a slice a screen, three slices a chapter, and the summit on top.

#include "map_scene/level_map/map_move_event.h"
#include "map_scene/level_map/title_path.h"
#include "scenes/map/chapters.h"
#include "scenes/map/level_button.h"
#include "scenes/map/map_scene.h"

namespace crumb {
namespace {

constexpr std::array kSliceViews{"low", "middle", "high"};
constexpr int kSlicesPerChapter = kSliceViews.size();
constexpr int kSlices = kSlicesPerChapter * kChapterSheets.size();
constexpr float kSliceHeight = kScreenSize.y;
constexpr float kSummitHeight = 480;
/// From a button's middle to where the marker's tip rests on it.
constexpr Vec2 kMarkerSeat{0, 14};

/// Even steps along the course of map/trail.svg, from the middle of a chapter's lower edge.
constexpr std::array<Vec2, kLevelsPerChapter> kStops{
    {{31, 214},   {118, 270},   {158, 363},   {135, 462},   {59, 530},   {-35, 577},  {-118, 635}, {-157, 730},
     {-140, 831}, {-67, 900},   {28, 943},    {115, 998},   {158, 1089}, {149, 1191}, {88, 1272},  {-3, 1321},
     {-93, 1371}, {-150, 1457}, {-150, 1559}, {-95, 1643},  {-5, 1693},  {87, 1741},  {148, 1822}, {151, 1925},
     {94, 2008},  {2, 2052},    {-90, 2100},  {-130, 2192}, {-93, 2283}, {-12, 2346}}};

/// Every second chapter is drawn mirrored.
Vec2 placeOf(int level) {
    const int chapter = (level - 1) / kLevelsPerChapter;
    const Vec2 stop = kStops[(level - 1) % kLevelsPerChapter];
    return {chapter % 2 == 0 ? stop.x : -stop.x,
            stop.y + static_cast<float>(chapter * kSlicesPerChapter) * kSliceHeight};
}

int lastLevelBelow(float height) {
    int level = 0;
    while (level < kLevelCount && placeOf(level + 1).y < height) ++level;
    return level;
}

Template sliceScenery(int slice) {
    const std::string sprite =
        "map/" + std::string{kChapterSheets[slice / kSlicesPerChapter]} + "/" + kSliceViews[slice % kSlicesPerChapter];
    return {"scenery", [sprite, slice](Node& node) {
                node.add<Image>(sprite);
                if (slice == kSlices - 1)
                    kit::picture(node, "summit", "map/summit", {0, (kSliceHeight + kSummitHeight) / 2});
            }};
}

Template sliceButtons(int first, int last, Ref<AudioPlayer> audio) {
    return {"levels", [=](Node& group) {
                for (int level = first; level <= last; ++level) addLevelButton(group, level, *audio).at(placeOf(level));
            }};
}

void addSlices(Node& content, MapMoveEvent& mover, AudioPlayer& audio) {
    Node& scenery = content.addChild("slices");
    Node& buttons = content.addChild("buttons");
    for (int i = 0; i < kSlices; ++i) {
        const float bottom = static_cast<float>(i) * kSliceHeight;
        const int last = lastLevelBelow(bottom + kSliceHeight);
        Node& node = scenery.addChild("slice").at(0, bottom + kSliceHeight / 2).hidden();
        auto& slice = node.add<buttonImageSet>();
        slice.templateName = sliceScenery(i);
        slice.templateNameButtons = sliceButtons(lastLevelBelow(bottom) + 1, last, audio);
        slice.buttonParent = buttons;
        if (i > 0) {
            slice.panelDown = mover.ImageSet.back();
            slice.panelDown->panelUp = slice;
        }
        auto& hook = node.add<SpriteControl>();
        hook.PanelParent = slice;
        hook.size = kScreenSize;
        mover.ImageSet.emplace_back(slice);
        mover.listButtonNum.push_back(last);
    }
}

void addMarker(Node& content) {
    Image& marker = kit::picture(content, "avatar", "map/level/avatar");
    marker.offset = {0, 43};
    auto& walker = marker.node().add<TitlePath>();
    for (int level = 1; level <= kLevelCount; ++level) walker.path.push_back(placeOf(level) + kMarkerSeat);
}

}  // namespace

void addTrail(const MapScene& map) {
    Node& window = map.ui.addChild("Trail");
    Node& content = window.addChild("ScrollViewContent").at(0, -kScreenSize.y / 2);
    auto& view = window.add<ScrollView>(kScreenSize);
    view.content = content;
    view.maxOffset = -kScreenSize.y / 2;
    view.minOffset = kScreenSize.y / 2 - kSlices * kSliceHeight - kSummitHeight;

    auto& mover = window.add<MapMoveEvent>();
    mover.uiEventSys = window;
    mover.ScrollViewContent = view;
    // Brings the level in focus to just below the middle of the screen, so that the way ahead shows.
    mover.startPos = 360 - MapMoveEvent::kFocusHeight;
    for (int level = 1; level <= kLevelCount; ++level) mover.buttonLocalPosY.push_back(placeOf(level).y);

    addSlices(content, mover, map.audio);
    addMarker(content);
}

}  // namespace crumb
