// The play popup's preview of what the chosen level asks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/label.h"

namespace crumb {

class TargetManager final : public Component {
public:
    struct TargetData {
        int targetType = 0;
        int pieceNumbers = 0;
        std::vector<int> pieceNames;  ///< Numbers of `skin`, from 1.
        std::vector<int> piecePerNumbers;
    };

    static constexpr int kSlots = 6;

    /// At level - 1: the type, the number of goals, and icon-count for each, as in "1,2,4-20,2-20".
    std::vector<std::string> levelTarget;
    TargetData tarData;
    /// The first and the last span the width over which the goals are spread.
    std::vector<Ref<Node>> TargetGroup;
    std::vector<Ref<Label>> TargetTypeUILable;
    std::vector<std::string_view> skin;
    Ref<Label> TargetName;

    TargetManager();

    /// The name of the child that shows a slot's icon.
    static std::string iconName(int slot);

    /// Rebuilds the preview if `Commondata::isGotoPlayPanel` asks for it, and clears that flag.
    void setLevelTarget();

protected:
    void onCreate() override;
    void onEnable() override { setLevelTarget(); }

private:
    void rebuild();
    void splitData();
    void ClearData() { tarData = {}; }
    void ClearTarget();
    void InitTarget();
    void adjustPos();

    Vec3 startTargetAniPos{0};
    Vec3 endTargetAniPos{0};
    float distance = 0;
};

}  // namespace crumb
