// The scrolling trail: a slice a screen, three slices a chapter, and the summit on top.

#include <algorithm>
#include <cmath>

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
/// From the marker's node to the middle of its picture.
constexpr Vec2 kMarkerLift{0, 43};
/// The room that a level's button takes, and that the marker leaves between itself and any button.
constexpr float kButtonSize = 66;
constexpr float kMarkerGap = 4;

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

/// The middle of the marker's picture beside a level's button: the nearest place on the screen, straight above if it
/// can be, where it hides no button, neither its own nor where the trail turns back above it.
Vec2 markerBeside(int level, Vec2 markerSize) {
    // It bobs up from where it stands.
    const Vec2 room = (Vec2{kButtonSize} + markerSize + Vec2{0, TitlePath::kBob}) / 2.F + kMarkerGap;
    const auto isClear = [&](Vec2 middle) {
        const Vec2 bobbing = middle + Vec2{0, TitlePath::kBob / 2};
        if (std::abs(middle.x) + markerSize.x / 2 > kScreenSize.x / 2) return false;
        // The trail never comes back near a button but through its neighbours.
        for (int other = std::max(1, level - 6); other <= std::min(kLevelCount, level + 6); ++other) {
            const Vec2 apart = glm::abs(placeOf(other) - bobbing);
            if (apart.x < room.x && apart.y < room.y) return false;
        }
        return true;
    };
    const Vec2 button = placeOf(level);
    constexpr int kHeadings = 24;
    for (float reach = std::min(room.x, room.y); reach < kScreenSize.y / 2; reach += 4) {
        // Straight up first, then turning both ways in turn.
        for (int turn = 0; turn <= kHeadings / 2; ++turn) {
            for (const int side : {1, -1}) {
                const float angle = glm::radians(90 + static_cast<float>(side * turn) * 360.F / kHeadings);
                const Vec2 middle = button + reach * Vec2{std::cos(angle), std::sin(angle)};
                if (isClear(middle)) return middle;
            }
        }
    }
    return button + Vec2{0, room.y};
}

void addMarker(Node& content) {
    Image& marker = kit::picture(content, "avatar", "map/level/avatar");
    marker.offset = kMarkerLift;
    auto& walker = marker.node().add<TitlePath>();
    for (int level = 1; level <= kLevelCount; ++level) {
        walker.path.push_back(markerBeside(level, marker.shownSize()) - kMarkerLift - TitlePath::kHover);
    }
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
